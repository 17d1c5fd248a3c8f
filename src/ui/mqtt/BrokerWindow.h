#pragma once

#include "core/app/AppContext.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/tables/ProjectXmlFile.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/PictureButton.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"
#include "ui/mqtt/TopicMasterDetail.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumicor {

// Step "Set MQTT Broker": the broker's users and their topic permissions (MQTTBroker.xml).
class TFMQTT_Broker : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    explicit TFMQTT_Broker(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    const BrokerUsers& users() const { return users_; }
    // Esc, Cancel and the close button: asks before discarding unsaved changes.
    void reject() override;

    TitlePanel* titlePanel;
    QLabel* L_UserName;
    QLineEdit* EUserName;
    QLabel* L_Password;
    QLineEdit* EPassword;
    PictureButton* Btn_User_Add;
    PictureButton* Btn_User_Modify;
    PictureButton* Btn_User_Delete;
    RuleTableView* ACG_Users;
    QLabel* LTopics_User;
    RuleTableView* ACG_UserTopics;
    RowButtonBar* rowButtons;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void FormShow();
    void ACG_UsersClick();
    void Btn_Users_Click(QAbstractButton* sender);
    void ShowUsersTable();
    void updateTopicsLabel();
    void SaveUsers();
    // The user's own question before "Delete"; true when it is to go.
    bool confirmUserDeletion(int index);
    void Btn_OkClick();

    AppContext& context_;
    BrokerUsers users_;
    RuleTable usersTable_;
    RuleTable topicsTable_;
    ProjectXmlFile file_;
    TopicMasterDetail* topics_ = nullptr;
    UnsavedChangesGuard unsaved_{*this, context_, [this] {
        SaveUsers();
        topics_->store();
        pugi::xml_document document;
        writeBrokerUsers(users_, document);
        return QStringList{QString::fromUtf8(serializeXml(document, XmlLayout::Compact))};
    }};
};

}  // namespace lumicor
