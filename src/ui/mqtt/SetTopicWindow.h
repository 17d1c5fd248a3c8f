#pragma once

#include "core/app/AppContext.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/tables/ProjectXmlFile.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

namespace lumicor {

class TFTopicTemplate;

// Step "MQTT Set Topic": the client's publish and subscribe rules (MQTT_Set_Topic.xml).
class TFMQTT_Set_Topic : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    explicit TFMQTT_Set_Topic(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    SetTopicRules& rules() { return rules_; }
    // Esc, Cancel and the close button: asks before discarding unsaved changes.
    void reject() override;

    int Working_Mode = 1;
    // The template editor, created after this window and set by its creator.
    TFTopicTemplate* FTopicTemplate = nullptr;
    TitlePanel* titlePanel;
    QTabWidget* PageControl1;
    QWidget* TS_MQTT_Publish;
    QWidget* TS_MQTT_Subscribe;
    RuleTableView* ACG_Pub;
    RuleTableView* ACG_Sub;
    QCheckBox* CB_Allow_CR_LF;
    RowButtonBar* rowButtons;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Btn_OKClick();
    void Show_Form_Topic(MqttTable which, int row, int column);
    MqttTable activeTable() const;
    RuleTableView* viewOf(MqttTable which) const { return which == MqttTable::Publish ? ACG_Pub : ACG_Sub; }

    AppContext& context_;
    SetTopicRules rules_;
    ProjectXmlFile file_;
    RuleTableActions* actions_;
    UnsavedChangesGuard unsaved_;
};

}  // namespace lumicor
