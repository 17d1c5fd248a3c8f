#pragma once

#include "core/app/AppContext.h"
#include "core/mqtt/Bridges.h"
#include "core/tables/ProjectXmlFile.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/PictureButton.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"
#include "ui/mqtt/TopicMasterDetail.h"

#include <QDialog>
#include <QPushButton>
#include <functional>

namespace lumicor {

// Step "MQTT Set Bridges": the bridges to remote brokers and their topics (MQTT_Bridges.xml).
class TFMQTT_Bridges : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    explicit TFMQTT_Bridges(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;
    // Esc, Cancel and the close button: asks before discarding unsaved changes.
    void reject() override;

    const Bridges& bridges() const { return bridges_; }

    // OD_Certificate: asks for a PEM file starting in the given folder; empty when cancelled.
    // Tests replace it.
    std::function<QString(const QString& startFolder)> OD_Certificate;

    TitlePanel* titlePanel;
    PictureButton* Btn_Bridge_Add;
    PictureButton* Btn_Bridge_Delete;
    RuleTableView* ACG_Bridges;
    RuleTableView* ACG_BridgeTopics;
    RowButtonBar* rowButtons;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void FormShow();
    void ShowBridgesTable();
    void Save_Bridges();
    void ACG_BridgesDblClickCell(int row, int column);
    void Btn_Bridge_AddClick();
    void Btn_Bridge_DeleteClick();
    void Btn_OKClick();
    QString certificatesFolder() const;

    AppContext& context_;
    Bridges bridges_;
    RuleTable bridgesTable_;
    RuleTable topicsTable_;
    ProjectXmlFile file_;
    TopicMasterDetail* topics_ = nullptr;
    UnsavedChangesGuard unsaved_{*this, context_, [this] {
        Save_Bridges();
        topics_->store();
        QStringList contents = tableContents(bridgesTable_);
        for (const TBridge& bridge : bridges_.Bridge_List) {
            for (const TBridgeTopic& t : bridge.Topics_List)
                contents << QString::number(t.fEnable) << t.fLocalTopic << t.fRemoteTopic << t.fDirection << t.fQoS
                         << t.fMnemonic;
            contents << QString();  // end of the bridge's topics
        }
        return contents;
    }};
};

}  // namespace lumicor
