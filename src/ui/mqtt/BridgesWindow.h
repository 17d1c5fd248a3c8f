#pragma once

#include "core/mqtt/BridgesCsv.h"
#include "ui/common/PictureButton.h"
#include "ui/common/TableWindow.h"
#include "ui/mqtt/TopicMasterDetail.h"

#include <functional>

namespace lumicor {

// Step "MQTT Set Bridges": the bridges to remote brokers and their topics (MQTT_Bridges.xml).
class TFMQTT_Bridges : public TableWindow {
    Q_OBJECT
public:
    explicit TFMQTT_Bridges(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    const Bridges& bridges() const { return bridges_; }

    // OD_Certificate: asks for a PEM file starting in the given folder; empty when cancelled.
    // Tests replace it.
    std::function<QString(const QString& startFolder)> OD_Certificate;

    PictureButton* Btn_Bridge_Add;
    PictureButton* Btn_Bridge_Delete;
    RuleTableView* ACG_Bridges;
    RuleTableView* ACG_BridgeTopics;

protected:
    void loadTables() override;
    TableFile& tableFile() override { return file_; }
    TableFault firstFault() const override { return bridges_.firstFault(); }
    void buildDocument(pugi::xml_document& document) const override { bridgesFile().write(bridges_, document); }
    QStringList contents() override;
    void storeShown() override;
    TableFault showFault(const TableFault& fault) override { return topics_->showFault(fault); }

private:
    void ShowBridgesTable() { bridges_.showBridges(bridgesTable_); }
    void ACG_BridgesDblClickCell(int row, int column);
    void Btn_Bridge_AddClick();
    void Btn_Bridge_DeleteClick();
    QString certificatesFolder() const;

    Bridges bridges_;
    RuleTable bridgesTable_;
    RuleTable topicsTable_;
    TableFile file_;
    TopicMasterDetail* topics_ = nullptr;
};

}  // namespace lumicor
