#pragma once

#include "core/mqtt/SetTopicRules.h"
#include "ui/common/TableWindow.h"

#include <QCheckBox>

namespace lumicor {

class TFTopicTemplate;

// Step "MQTT Set Topic": the client's publish and subscribe rules (MQTT_Set_Topic.xml).
class TFMQTT_Set_Topic : public TableWindow {
    Q_OBJECT
public:
    explicit TFMQTT_Set_Topic(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    SetTopicRules& rules() { return rules_; }

    int Working_Mode = 1;
    // The template editor, created after this window and set by its creator.
    TFTopicTemplate* FTopicTemplate = nullptr;
    RuleTableView* ACG_Pub;
    RuleTableView* ACG_Sub;
    // The page control and its pages (each page is its table).
    QTabWidget* PageControl1;
    QWidget* TS_MQTT_Publish;
    QWidget* TS_MQTT_Subscribe;
    QCheckBox* CB_Allow_CR_LF;

protected:
    void loadTables() override;
    TableFile& tableFile() override { return file_; }
    TableFault firstFault() const override { return checkSetTopicRules(rules_, context_.state.productVariant); }
    void buildDocument(pugi::xml_document& document) const override
    {
        writeSetTopicRules(rules_, context_.state.productVariant, document);
    }
    QStringList contents() override;
    void storeShown() override { rules_.allowCrLf = CB_Allow_CR_LF->isChecked(); }

private:
    void Show_Form_Topic(MqttTable which, int row, int column);
    RuleTableView* viewOf(MqttTable which) const { return which == MqttTable::Publish ? ACG_Pub : ACG_Sub; }

    SetTopicRules rules_;
    TableFile file_;
};

}  // namespace lumicor
