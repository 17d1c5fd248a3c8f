#pragma once

#include "core/app/AppContext.h"
#include "core/fieldtables/TableFile.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

namespace lumicor {

// The frame shared by the field-table windows: title panel, the tables (one, or one per page),
// the row buttons, OK and Cancel. Each show reloads the file and starts at the top left; OK
// refuses a save that would drop rows below an empty one, validates, then saves and closes;
// leaving with unsaved changes asks first. The window's size is its initial and smallest size.
// A window supplies its tables, its file and its texts.
class FieldTableWindow : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    TitlePanel* titlePanel;
    QTabWidget* pages = nullptr;  // only in windows with more than one table
    RowButtonBar* rowButtons;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
    RuleTableActions* actions;

    // OK: validates, asks before leaving out rows not shown, saves and closes.
    void Btn_OKClick();
    // Esc, Cancel and the close button: asks before discarding unsaved changes.
    void reject() override;

protected:
    FieldTableWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent);

    // The window's only table; keyColumn is the column whose blank cell ends the saved rows.
    RuleTableView* addTable(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules);
    // A table on its own page.
    RuleTableView* addPage(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules);

    // Titles of columns 0 to n from catalogue entries; hints of columns 1 to n (none when empty).
    void setColumnTexts(RuleTableView* view, const std::vector<int>& titles, const std::vector<int>& hints);
    // Caption, title panel and the OK and Cancel captions and hints.
    void setFrameTexts(int caption, int description, int ok, int cancel, int okHint, int cancelHint);

    // Fills the tables from the project file (each show).
    virtual void loadTables() = 0;
    virtual TableFile& tableFile() = 0;
    virtual QString validate() const = 0;
    virtual void buildDocument(pugi::xml_document& document) const = 0;

    void showEvent(QShowEvent* event) override;

    AppContext& context_;

private:
    RuleTableView* makeView(RuleTable& table, int keyColumn, RuleTableActions::TableRules rules, QWidget* parent);
    // Shows the first table that would lose rows below an empty row; true when there is one.
    bool refuseRowGaps();

    struct Table {
        RuleTableView* view;
        int keyColumn;
    };
    std::vector<Table> tables_;
    QVBoxLayout* body_;
    UnsavedChangesGuard unsaved_;
};

}  // namespace lumicor
