#pragma once

#include "core/app/AppContext.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/tables/ProjectXmlFile.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/PictureButton.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"
#include "ui/common/TitlePanel.h"
#include "ui/common/UnsavedChangesGuard.h"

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
    void FormShow();
    void ACG_UsersClick();
    void Btn_Users_Click(QAbstractButton* sender);
    void ShowUsersTable(int selectIndex);
    void ShowUserTopicsTable();
    void updateTopicsLabel();
    void SaveUsers();
    void SaveTopicsforUser();
    void Btn_InsRowClick();
    void Btn_DelRowClick();
    void Btn_OkClick();
    // UserList index of the selected users row; -1 when none.
    int selectedUser() const { return ACG_Users->currentRow() - 1; }

    AppContext& context_;
    BrokerUsers users_;
    RuleTable usersTable_;
    RuleTable topicsTable_;
    int shownUser_ = -1;  // the user whose topics the topics table holds
    ProjectXmlFile file_;
    RuleTableActions* actions_;
    UnsavedChangesGuard unsaved_{*this, context_, [this] {
        SaveUsers();
        SaveTopicsforUser();
        pugi::xml_document document;
        writeBrokerUsers(users_, document);
        return QStringList{QString::fromUtf8(serializeXml(document, XmlLayout::Compact))};
    }};
};

}  // namespace lumicor
