#include "ui/mqtt/BrokerWindow.h"

#include "ui/common/RowGapCheck.h"
#include "ui/mqtt/TopicDeletion.h"

#include <QShowEvent>

namespace lumicor {
namespace {

enum UsersColumn { UEnable = 1, UUser, UPassword, UMnemonic };

std::vector<TableColumn> usersColumns()
{
    std::vector<TableColumn> columns(4);
    columns[0].kind = ColumnKind::CheckBox;
    columns[0].width = 60;
    columns[1].width = 200;
    columns[1].readOnly = true;
    columns[2].width = 200;
    columns[2].readOnly = true;
    columns[3].width = 470;
    return columns;
}

PictureButton* userButton(QWidget* parent, const char* name, const char* glyph, int left)
{
    auto* button = new PictureButton(QLatin1String(glyph), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 96, 110, 30);
    return button;
}

}  // namespace

TFMQTT_Broker::TFMQTT_Broker(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      L_UserName(new QLabel(this)),
      EUserName(new QLineEdit(this)),
      L_Password(new QLabel(this)),
      EPassword(new QLineEdit(this)),
      Btn_User_Add(userButton(this, "Btn_User_Add", "new", 420)),
      Btn_User_Modify(userButton(this, "Btn_User_Modify", "settings", 536)),
      Btn_User_Delete(userButton(this, "Btn_User_Delete", "close", 652)),
      LTopics_User(new QLabel(this)),
      rowButtons(new RowButtonBar(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context),
      usersTable_(usersColumns(), 1),
      topicsTable_(brokerTopicColumns(), BrokerUsers::TopicRows)
{
    setObjectName(QStringLiteral("TFMQTT_Broker"));
    setFixedSize(1150, 560);
    titlePanel->setGeometry(0, 0, 1150, 56);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    L_UserName->setGeometry(8, 62, 200, 16);
    EUserName->setObjectName(QStringLiteral("EUserName"));
    EUserName->setGeometry(8, 80, 196, 24);
    L_Password->setGeometry(212, 62, 200, 16);
    EPassword->setObjectName(QStringLiteral("EPassword"));
    EPassword->setGeometry(212, 80, 196, 24);

    ACG_Users = new RuleTableView(usersTable_, context.state.settings, this);
    ACG_Users->setObjectName(QStringLiteral("ACG_Users"));
    ACG_Users->setGeometry(8, 134, 1134, 150);
    ACG_Users->setUsesTableOptions(false);
    ACG_Users->tableModel()->setCellEditable([](int row, int) { return row >= 2; });
    ACG_Users->tableModel()->setColumnBackground(UEnable, QColor(255, 228, 196));
    ACG_Users->tableModel()->setColumnBackground(UUser, QColor(224, 255, 255));
    ACG_Users->tableModel()->setColumnBackground(UPassword, QColor(204, 255, 204));
    ACG_Users->tableModel()->setColumnBackground(UMnemonic, QColor(Qt::white));

    LTopics_User->setObjectName(QStringLiteral("LTopics_User"));
    LTopics_User->setGeometry(8, 290, 600, 18);
    ACG_UserTopics = new RuleTableView(topicsTable_, context.state.settings, this);
    ACG_UserTopics->setObjectName(QStringLiteral("ACG_UserTopics"));
    ACG_UserTopics->setMessageBoxes(context.services.messageBoxes);
    ACG_UserTopics->setGeometry(8, 310, 1134, 200);
    rowButtons->setGeometry(8, 520, 520, 32);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(955, 522, 90, 28);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(1052, 522, 90, 28);
    for (QPushButton* button : {Btn_OK, Btn_Cancel})
        button->setAutoDefault(false);

    actions_ = new RuleTableActions(context, rowButtons, this);
    actions_->addTable(ACG_UserTopics, {true, {}});
    actions_->replaceAction(RuleTableActions::Button::Insert, [this] { Btn_InsRowClick(); });
    actions_->replaceAction(RuleTableActions::Button::Delete, [this] { Btn_DelRowClick(); });

    connect(ACG_Users->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFMQTT_Broker::ACG_UsersClick);
    for (PictureButton* button : {Btn_User_Add, Btn_User_Modify, Btn_User_Delete})
        connect(button, &QAbstractButton::clicked, this, [this, button] { Btn_Users_Click(button); });
    connect(Btn_OK, &QPushButton::clicked, this, &TFMQTT_Broker::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFMQTT_Broker::Set_Lang()
{
    const Catalogue& texts = context_.catalogue;
    setWindowTitle(texts.text(1400));
    titlePanel->L_SW_Desc->setText(texts.text(1401));
    Btn_OK->setText(texts.text(1402));
    Btn_Cancel->setText(texts.text(1403));
    Btn_OK->setToolTip(texts.text(1408));
    Btn_Cancel->setToolTip(texts.text(1409));
    rowButtons->setTexts(texts, 1404, 1410);
    L_UserName->setText(texts.text(1414));
    EUserName->setToolTip(texts.text(1415));
    L_Password->setText(texts.text(1416));
    EPassword->setToolTip(texts.text(1417));
    Btn_User_Add->setText(texts.text(1418));
    Btn_User_Add->setToolTip(texts.text(1419));
    Btn_User_Modify->setText(texts.text(1420));
    Btn_User_Modify->setToolTip(texts.text(1421));
    Btn_User_Delete->setText(texts.text(1422));
    Btn_User_Delete->setToolTip(texts.text(1423));
    // This window's tables show no header hints.
    ACG_Users->setNumberTitle(texts.text(1424));
    for (int c = 1; c <= usersTable_.fieldCount(); ++c)
        usersTable_.column(c).title = texts.text(BrokerUsers::UserTitles[c]);
    ACG_UserTopics->setNumberTitle(texts.text(1433));
    for (int c = 1; c <= topicsTable_.fieldCount(); ++c)
        topicsTable_.column(c).title = texts.text(BrokerUsers::TopicTitles[c]);
    ACG_Users->refreshHeaders();
    ACG_UserTopics->refreshHeaders();
    updateTopicsLabel();
}

void TFMQTT_Broker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFMQTT_Broker::FormShow()
{
    pugi::xml_document document;
    users_.reset();
    if (file_.open(context_.state.files.mqttBroker, document)) {
        const QString error = readBrokerUsers(document, users_);
        if (!error.isEmpty())
            file_.markUnreadable(error);
    }
    actions_->clearCopied();
    shownUser_ = -1;
    ShowUsersTable(0);
    ACG_UserTopics->setCurrentCell({1, 1});
    unsaved_.markLoaded();
    file_.reportProblem(context_.boxes());
}

void TFMQTT_Broker::ShowUsersTable(int selectIndex)
{
    {
        // The selection is restored below; the rebuild itself is not a user's click.
        const QSignalBlocker blocker(ACG_Users->selectionModel());
        usersTable_.setRowCount(static_cast<int>(users_.UserList.size()));
        usersTable_.setRowTexts(1, {QStringLiteral("Y"), {}, {}, QStringLiteral("Anonymous Access")});
        for (size_t i = 1; i < users_.UserList.size(); ++i) {
            const TUser& user = users_.UserList[i];
            usersTable_.setRowTexts(static_cast<int>(i) + 1,
                                    {user.fEnable ? QStringLiteral("Y") : QStringLiteral("N"), user.fUserName,
                                     user.fPassword, user.fMnemonic});
        }
        if (users_.validUser(selectIndex))
            ACG_Users->setCurrentCell({selectIndex + 1, UUser});
    }
    ACG_UsersClick();
}

void TFMQTT_Broker::ACG_UsersClick()
{
    SaveTopicsforUser();
    const int index = selectedUser();
    if (index >= 1 && users_.validUser(index)) {
        EUserName->setText(users_.UserList[static_cast<size_t>(index)].fUserName);
        EPassword->setText(users_.UserList[static_cast<size_t>(index)].fPassword);
    } else {
        EUserName->clear();
        EPassword->clear();
    }
    ShowUserTopicsTable();
}

void TFMQTT_Broker::ShowUserTopicsTable()
{
    const int index = selectedUser();
    shownUser_ = users_.validUser(index) ? index : -1;
    users_.showTopics(shownUser_, topicsTable_);
    updateTopicsLabel();
}

void TFMQTT_Broker::updateTopicsLabel()
{
    QString label = context_.text(1451);
    if (shownUser_ >= 0)
        label += shownUser_ == 0 ? QStringLiteral("Anonymous") : users_.UserList[static_cast<size_t>(shownUser_)].fUserName;
    LTopics_User->setText(label);
}

void TFMQTT_Broker::SaveUsers()
{
    for (int row = 2; row <= usersTable_.rowCount() && users_.validUser(row - 1); ++row) {
        TUser& user = users_.UserList[static_cast<size_t>(row - 1)];
        user.fEnable = usersTable_.isChecked(row, UEnable);
        user.fMnemonic = usersTable_.cell(row, UMnemonic);
    }
}

void TFMQTT_Broker::SaveTopicsforUser()
{
    if (shownUser_ >= 0)
        users_.storeTopics(shownUser_, topicsTable_);
}

void TFMQTT_Broker::Btn_Users_Click(QAbstractButton* sender)
{
    SaveUsers();
    SaveTopicsforUser();
    const int index = selectedUser();
    int refusal = 0;
    int select = index;
    if (sender == Btn_User_Add) {
        refusal = users_.addUser(EUserName->text(), EPassword->text());
        select = static_cast<int>(users_.UserList.size()) - 1;
    } else if (sender == Btn_User_Modify) {
        refusal = users_.modifyUser(index, EUserName->text(), EPassword->text());
    } else {
        refusal = users_.deleteUser(index);
        select = std::min(index, static_cast<int>(users_.UserList.size()) - 1);
    }
    if (refusal != 0) {
        context_.boxes().error(context_.text(refusal));
        return;
    }
    shownUser_ = -1;  // the list changed under the topics table, which was stored above
    ShowUsersTable(select);
}

void TFMQTT_Broker::Btn_InsRowClick()
{
    if (!users_.validUser(selectedUser()))
        return;
    actions_->insertRow();
}

void TFMQTT_Broker::Btn_DelRowClick()
{
    SaveTopicsforUser();
    const int index = selectedUser();
    const int row = ACG_UserTopics->currentRow();
    const bool valid = users_.validUser(index);
    const int stored = valid ? static_cast<int>(users_.UserList[static_cast<size_t>(index)].TopicList.size()) : 0;
    if (!confirmTopicDeletion(context_, valid, row, stored, 1453, 1452))
        return;
    users_.deleteTopic(index, row);
    ShowUserTopicsTable();
}

void TFMQTT_Broker::reject()
{
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void TFMQTT_Broker::Btn_OkClick()
{
    constexpr int topicColumn = 2;
    if (refuseRowGap(*ACG_UserTopics, topicColumn, context_.boxes()))
        return;
    SaveUsers();
    SaveTopicsforUser();
    const auto write = [this](pugi::xml_document& document) { writeBrokerUsers(users_, document); };
    if (file_.saveIfValid(users_.checkData(context_.catalogue), write, XmlLayout::Compact, context_.boxes()))
        accept();
}

}  // namespace lumicor
