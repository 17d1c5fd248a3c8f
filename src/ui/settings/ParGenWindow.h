#pragma once

#include "core/app/AppContext.h"
#include "core/settings/ParGenLayout.h"
#include "core/settings/ParGenModel.h"
#include "ui/common/CollapsibleSection.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"
#include "ui/settings/SettingsRow.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace lumicor {

// Step 2, "Set Communication": the settings of ParGen.xml on two tabs of numbered, collapsible
// panels. The window binds its controls to a ParGenModel; which rows show, the validation and
// the file live in core.
class TFParGen : public QDialog {
    Q_OBJECT
public:
    explicit TFParGen(AppContext& context, QWidget* parent = nullptr);
    ~TFParGen() override;

    void Set_Lang();
    // Arranges the panels and rows for the settings as they stand.
    void Show_CategoryPanel();
    void Btn_OKClick();
    // Esc, Cancel and the close button: asks before discarding unsaved changes.
    void reject() override;

    const ParGenModel& model() const { return model_; }
    // Asks the user for a certificate file, starting in the given folder; empty when cancelled.
    std::function<QString(const QString& folder)> chooseCertificateFile;

    TitlePanel* P_Title;
    QTabBar* CT_BusSelection;
    QScrollArea* CPG_MQTT;
    QScrollArea* CPG;
    QWidget* P_Button;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Panel {
        ParGenPanelSpec definition;
        CollapsibleSection* section;
        std::vector<std::unique_ptr<SettingsRow>> rows;
    };

    QScrollArea* makeGroup(const char* name);
    void createPanels();
    void bind(SettingsRow& row);
    void Configure_Tab();
    void loadControls();
    void arrangePanel(Panel& panel, const PanelPlacement& placement);
    void Btn_OnCertificate(const SettingsRow& row);
    // The octet "." moves on to: the next of the panel's address chain that can take the focus.
    QLineEdit* nextOctet(const QLineEdit* octet) const;

    AppContext& context_;
    ParGenModel model_;
    std::vector<Panel> panels_;
    std::map<QString, QWidget*> controls_;  // element name → its control
    bool loading_ = false;
    UnsavedChangesGuard unsaved_{*this, context_, [this] {
        QStringList contents;
        for (const ParGenElement* element : model_.elements())
            contents << element->name << model_.value(element->name);
        return contents;
    }};
};

}  // namespace lumicor
