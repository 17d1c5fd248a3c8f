/*
 * Builds the MQTT broker window: user name and password fields, Add, Modify and Delete buttons, a
 * users list, and a topics table for the selected user, paired by TopicMasterDetail. users_ holds
 * the data. storeShown writes the shown tables back into it before each change or snapshot, and
 * ShowUsersTable redraws the list from it. Selecting a user fills the two fields and relabels the
 * topics table. The three buttons share one handler: it stores, applies the change to users_,
 * shows any refusal text, and otherwise tells the detail which user to select.
 */
#include "ui/mqtt/BrokerWindow.h"

#include "core/tables/RowFault.h"

#include <QGridLayout>

namespace lumicor {

TFMQTT_Broker::TFMQTT_Broker(AppContext& context, QWidget* parent)
    : TableWindow(context, "TFMQTT_Broker", QSize(1150, 560), parent, XmlLayout::Compact),
      L_UserName(new QLabel(this)),
      EUserName(new QLineEdit(this)),
      L_Password(new QLabel(this)),
      EPassword(new QLineEdit(this)),
      Btn_User_Add(PictureButton::named("Btn_User_Add", "new", this)),
      Btn_User_Modify(PictureButton::named("Btn_User_Modify", "settings", this)),
      Btn_User_Delete(PictureButton::named("Btn_User_Delete", "close", this)),
      LTopics_User(new QLabel(this)),
      usersTable_(BrokerUsers::userRecord().newTable(1)),
      topicsTable_(BrokerUsers::topicRecord().newTable(BrokerUsers::TopicRows))
{
    EUserName->setObjectName(QStringLiteral("EUserName"));
    EPassword->setObjectName(QStringLiteral("EPassword"));
    LTopics_User->setObjectName(QStringLiteral("LTopics_User"));
    // Buddies let each label's mnemonic move focus to its edit.
    L_UserName->setBuddy(EUserName);
    L_Password->setBuddy(EPassword);
    auto* userFields = new QGridLayout;
    userFields->addWidget(L_UserName, 0, 0);
    userFields->addWidget(L_Password, 0, 1);
    userFields->addWidget(EUserName, 1, 0);
    userFields->addWidget(EPassword, 1, 1);
    for (QLineEdit* edit : {EUserName, EPassword})
        edit->setFixedWidth(196);
    auto* userRow = new QHBoxLayout;
    userRow->addLayout(userFields);
    for (PictureButton* button : {Btn_User_Add, Btn_User_Modify, Btn_User_Delete}) {
        button->setMinimumSize(110, 30);
        // Bottom alignment lines the buttons up with the edits rather than with the labels above
        // them.
        userRow->addWidget(button, 0, Qt::AlignBottom);
    }
    userRow->addStretch();
    body()->addLayout(userRow);

    ACG_Users = addList(usersTable_);
    ACG_Users->setObjectName(QStringLiteral("ACG_Users"));
    // Rows 0 and 1 of the users list are read-only; editing starts at row 2.
    ACG_Users->tableModel()->setCellEditable([](int row, int) { return row >= 2; });
    ACG_Users->tableModel()->setColumnBackground(BuEnable, QColor(255, 228, 196));
    ACG_Users->tableModel()->setColumnBackground(BuUserName, QColor(224, 255, 255));
    ACG_Users->tableModel()->setColumnBackground(BuPassword, QColor(204, 255, 204));
    // The mnemonic column is set to white last, after the coloured columns.
    ACG_Users->tableModel()->setColumnBackground(BuMnemonic, QColor(Qt::white));
    body()->addWidget(ACG_Users, 2);
    body()->addWidget(LTopics_User);
    ACG_UserTopics = addTable(topicsTable_, {true, {}}, 3);
    ACG_UserTopics->setObjectName(QStringLiteral("ACG_UserTopics"));

    topics_ = new TopicMasterDetail(context, users_, ACG_Users, ACG_UserTopics, BtTopic, actions, {1453, 1452}, this);
    // The fields and the topics label follow whichever user the detail shows.
    topics_->ownerShown = [this] { ACG_UsersClick(); };
    topics_->setExchanges(
        users_, brokerUsersFile(), [this] { storeShown(); }, [this] { ShowUsersTable(); },
        QStringLiteral("broker-users"), QStringLiteral("broker-user-topics"));
    for (PictureButton* button : {Btn_User_Add, Btn_User_Modify, Btn_User_Delete})
        connect(button, &QAbstractButton::clicked, this, [this, button] { Btn_Users_Click(button); });
    Set_Lang();
}

void TFMQTT_Broker::Set_Lang()
{
    setFrameTexts(1400, 1401, 1402, 1403, 1408, 1409);
    rowButtons->setTexts(context_.catalogue, 1404, 1410);
    L_UserName->setText(context_.text(1414));
    EUserName->setToolTip(context_.text(1415));
    L_Password->setText(context_.text(1416));
    EPassword->setToolTip(context_.text(1417));
    setButtonTexts(Btn_User_Add, 1418, 1419);
    setButtonTexts(Btn_User_Modify, 1420, 1421);
    setButtonTexts(Btn_User_Delete, 1422, 1423);
    setColumnTexts(ACG_Users, BrokerUsers::userRecord());
    setColumnTexts(ACG_UserTopics, BrokerUsers::topicRecord());
    ACG_Users->setAccessibleName(context_.text(1490));
    ACG_UserTopics->setAccessibleName(context_.text(1491));
    // The label depends on the shown user as well as the language, so it is rebuilt here too.
    updateTopicsLabel();
}

void TFMQTT_Broker::loadTables()
{
    // users_ is cleared before reading, then owner 0 is selected once the list has been redrawn.
    users_.reset();
    file_.read(context_.state.files.mqttBroker,
               [this](const pugi::xml_document& document) { return brokerUsersFile().read(document, users_); });
    topics_->ownersChanged([this] { ShowUsersTable(); }, 0);
}

void TFMQTT_Broker::storeShown()
{
    users_.storeUsers(usersTable_);
    topics_->store();
}

QStringList TFMQTT_Broker::contents()
{
    // The snapshot is the whole document, built as if saving and serialized in compact layout, as
    // a single entry. It therefore matches what would be written.
    storeShown();
    pugi::xml_document document;
    buildDocument(document);
    return QStringList{QString::fromUtf8(serializeXml(document, XmlLayout::Compact))};
}

void TFMQTT_Broker::ACG_UsersClick()
{
    const int index = topics_->selectedOwner();
    // Index 0 and invalid indexes clear both fields; only valid users from index 1 on fill them.
    if (index >= 1 && users_.validUser(index)) {
        EUserName->setText(users_.UserList[static_cast<size_t>(index)].fUserName);
        EPassword->setText(users_.UserList[static_cast<size_t>(index)].fPassword);
    } else {
        EUserName->clear();
        EPassword->clear();
    }
    updateTopicsLabel();
}

void TFMQTT_Broker::updateTopicsLabel()
{
    QString label = context_.text(1451);
    // Guarded because topics_ starts null. With no shown owner, the label is text 1451 alone.
    // Owner 0 appends text 1456; any other owner appends that user's name, so shown 2 appends
    // UserList[2].fUserName.
    const int shown = topics_ ? topics_->shownOwner() : -1;
    if (shown >= 0)
        label += shown == 0 ? context_.text(1456) : users_.UserList[static_cast<size_t>(shown)].fUserName;
    LTopics_User->setText(label);
}

bool TFMQTT_Broker::confirmUserDeletion(int index)
{
    if (index < 1 || !users_.validUser(index))
        return true;  // refused below with its own message
    // The question names the user through catalogue text 1455.
    const QString name = users_.UserList[static_cast<size_t>(index)].fUserName;
    return context_.boxes().confirm(formatFields(context_.text(1455), {name}));
}

void TFMQTT_Broker::Btn_Users_Click(QAbstractButton* sender)
{
    // Shown edits are stored before any change so the redraw after it does not lose them.
    storeShown();
    const int index = topics_->selectedOwner();
    // A refusal of 0 means the change was accepted; any other value is the catalogue entry of the
    // error to show. Add selects the new last user, Modify keeps the index, and Delete keeps the
    // index clamped to the new last one. For example, with 4 users, deleting index 3 leaves 3 and
    // selects 2.
    int refusal = 0;
    int select = index;
    if (sender == Btn_User_Add) {
        refusal = users_.addUser(EUserName->text(), EPassword->text());
        select = static_cast<int>(users_.UserList.size()) - 1;
    } else if (sender == Btn_User_Modify) {
        refusal = users_.modifyUser(index, EUserName->text(), EPassword->text());
    } else {
        // Declining returns before users_ changes, though the shown edits were already stored.
        if (!confirmUserDeletion(index))
            return;
        refusal = users_.deleteUser(index);
        select = std::min(index, static_cast<int>(users_.UserList.size()) - 1);
    }
    // On refusal the detail is not told, so the list is not redrawn.
    if (refusal != 0) {
        context_.boxes().error(context_.text(refusal));
        return;
    }
    topics_->ownersChanged([this] { ShowUsersTable(); }, select);
}

}  // namespace lumicor
