#pragma once

#include "core/app/AppContext.h"
#include "core/tables/TableFile.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

namespace lumicor {

// The frame shared by the field-table windows: title panel, the tables (one, or one per page),
// the row buttons, OK and Cancel. Each show reloads the file; OK validates, then saves and
// closes. A window supplies its tables, its file and its texts.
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

protected:
    FieldTableWindow(AppContext& context, const char* objectName, QSize clientSize, QWidget* parent);

    // The window's only table.
    RuleTableView* addTable(RuleTable& table, RuleTableActions::TableRules rules);
    // A table on its own page.
    RuleTableView* addPage(RuleTable& table, RuleTableActions::TableRules rules);

    // Titles of columns 0 to n from catalogue entries; hints of columns 1 to n (none when empty).
    void setColumnTexts(RuleTableView* view, std::initializer_list<int> titles, std::initializer_list<int> hints);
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
    RuleTableView* makeView(RuleTable& table, RuleTableActions::TableRules rules, QWidget* parent);
    QVBoxLayout* body_;
};

}  // namespace lumicor
