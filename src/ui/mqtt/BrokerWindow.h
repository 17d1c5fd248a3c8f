/*
 * Declares the broker window: its public widgets, a read-only view of users_, and overrides that
 * load from and save to file_ through brokerUsersFile. The first fault comes from users_, and
 * showing a fault is handed to the topics detail.
 */
#pragma once

#include "core/mqtt/BrokerUsersCsv.h"
#include "ui/common/PictureButton.h"
#include "ui/common/TableWindow.h"
#include "ui/mqtt/TopicMasterDetail.h"

#include <QLabel>
#include <QLineEdit>

namespace lumicor {

// Step "Set MQTT Broker": the broker's users and their topic permissions (MQTTBroker.xml).
class TFMQTT_Broker : public TableWindow {
    Q_OBJECT
public:
    explicit TFMQTT_Broker(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Returns users_ as last stored. Edits still only in the tables appear once storeShown runs.
    const BrokerUsers& users() const { return users_; }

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

protected:
    void loadTables() override;
    TableFile& tableFile() override { return file_; }
    TableFault firstFault() const override { return users_.firstFault(); }
    void buildDocument(pugi::xml_document& document) const override { brokerUsersFile().write(users_, document); }
    QStringList contents() override;
    void storeShown() override;
    // Fault display goes to topics_, which holds both views.
    TableFault showFault(const TableFault& fault) override { return topics_->showFault(fault); }

private:
    void ACG_UsersClick();
    void Btn_Users_Click(QAbstractButton* sender);
    void ShowUsersTable() { users_.showUsers(usersTable_, context_.catalogue); }
    void updateTopicsLabel();
    // The user's own question before "Delete"; true when it is to go.
    bool confirmUserDeletion(int index);

    // users_ is the data; usersTable_ and topicsTable_ are the tables that show it.
    BrokerUsers users_;
    RuleTable usersTable_;
    RuleTable topicsTable_;
    TableFile file_;
    TopicMasterDetail* topics_ = nullptr;
};

}  // namespace lumicor
