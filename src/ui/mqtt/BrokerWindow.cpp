#include "ui/mqtt/BrokerWindow.h"

#include "core/mqtt/BrokerUsersCsv.h"
#include "core/tables/RowFault.h"
#include "ui/common/WindowFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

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

PictureButton* userButton(QWidget* parent, const char* name, const char* glyph)
{
    auto* button = new PictureButton(QLatin1String(glyph), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(110, 30);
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
      Btn_User_Add(userButton(this, "Btn_User_Add", "new")),
      Btn_User_Modify(userButton(this, "Btn_User_Modify", "settings")),
      Btn_User_Delete(userButton(this, "Btn_User_Delete", "close")),
      LTopics_User(new QLabel(this)),
      rowButtons(new RowButtonBar(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context),
      usersTable_(usersColumns(), 1),
      topicsTable_(brokerTopicColumns(), BrokerUsers::TopicRows)
{
    setObjectName(QStringLiteral("TFMQTT_Broker"));
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    EUserName->setObjectName(QStringLiteral("EUserName"));
    EPassword->setObjectName(QStringLiteral("EPassword"));

    ACG_Users = new RuleTableView(usersTable_, context.state.settings, this);
    ACG_Users->setObjectName(QStringLiteral("ACG_Users"));
    ACG_Users->setUsesTableOptions(false);
    ACG_Users->tableModel()->setCellEditable([](int row, int) { return row >= 2; });
    ACG_Users->tableModel()->setColumnBackground(UEnable, QColor(255, 228, 196));
    ACG_Users->tableModel()->setColumnBackground(UUser, QColor(224, 255, 255));
    ACG_Users->tableModel()->setColumnBackground(UPassword, QColor(204, 255, 204));
    ACG_Users->tableModel()->setColumnBackground(UMnemonic, QColor(Qt::white));

    LTopics_User->setObjectName(QStringLiteral("LTopics_User"));
    ACG_UserTopics = new RuleTableView(topicsTable_, context.state.settings, this);
    ACG_UserTopics->setObjectName(QStringLiteral("ACG_UserTopics"));
    ACG_UserTopics->setMessageBoxes(context.services.messageBoxes);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton* button : {Btn_OK, Btn_Cancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(90, 28);
    }
    layOut();

    topics_ = new TopicMasterDetail(context, users_, ACG_Users, ACG_UserTopics, BtTopic, rowButtons, {1453, 1452}, this);
    topics_->ownerShown = [this] { ACG_UsersClick(); };
    const auto checked = std::make_shared<BrokerUsersCsvImport>();
    topics_->setFlatExchange(
        QStringLiteral("broker-users"),
        [this] {
            SaveUsers();
            topics_->store();
            return exportBrokerUsersCsv(users_, context_.catalogue);
        },
        [this, checked](const QByteArray& csv) {
            *checked = importBrokerUsersCsv(csv, context_.catalogue);
            return checked->csv;
        },
        [this, checked] {
            users_ = std::move(checked->users);
            topics_->ownersChanged([this] { ShowUsersTable(); }, 0);
        });
    topics_->setTopicsExchange(QStringLiteral("broker-user-topics"), [this](int owner) {
        SaveUsers();
        return brokerTopicsCsvRules(users_, owner, context_.catalogue);
    });
    for (PictureButton* button : {Btn_User_Add, Btn_User_Modify, Btn_User_Delete})
        connect(button, &QAbstractButton::clicked, this, [this, button] { Btn_Users_Click(button); });
    connect(Btn_OK, &QPushButton::clicked, this, &TFMQTT_Broker::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFMQTT_Broker::layOut()
{
    // The first size is the smallest; the tables take what the window grows by.
    setMinimumSize(1150, 560);
    resize(1150, 560);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* userFields = new QGridLayout;
    userFields->addWidget(L_UserName, 0, 0);
    userFields->addWidget(L_Password, 0, 1);
    userFields->addWidget(EUserName, 1, 0);
    userFields->addWidget(EPassword, 1, 1);
    for (QLineEdit* edit : {EUserName, EPassword})
        edit->setFixedWidth(196);
    auto* userRow = new QHBoxLayout;
    userRow->addLayout(userFields);
    for (PictureButton* button : {Btn_User_Add, Btn_User_Modify, Btn_User_Delete})
        userRow->addWidget(button, 0, Qt::AlignBottom);
    userRow->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(rowButtons);
    bottom->addStretch();
    bottom->addWidget(Btn_OK);
    bottom->addWidget(Btn_Cancel);
    auto* body = new QVBoxLayout;
    body->addLayout(userRow);
    body->addWidget(ACG_Users, 2);
    body->addWidget(LTopics_User);
    body->addWidget(ACG_UserTopics, 3);
    layOutWindowFrame(*this, titlePanel, body, bottom);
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
    topics_->actions()->clearCopied();
    topics_->ownersChanged([this] { ShowUsersTable(); }, 0);
    ACG_UserTopics->setCurrentCell({1, 1});
    unsaved_.markLoaded();
    file_.reportProblem(context_.boxes());
}

void TFMQTT_Broker::ShowUsersTable()
{
    usersTable_.setRowCount(static_cast<int>(users_.UserList.size()));
    usersTable_.setRowTexts(1, {QStringLiteral("Y"), {}, {}, QStringLiteral("Anonymous Access")});
    for (size_t i = 1; i < users_.UserList.size(); ++i) {
        const TUser& user = users_.UserList[i];
        usersTable_.setRowTexts(static_cast<int>(i) + 1, {user.fEnable ? QStringLiteral("Y") : QStringLiteral("N"),
                                                          user.fUserName, user.fPassword, user.fMnemonic});
    }
}

void TFMQTT_Broker::ACG_UsersClick()
{
    const int index = topics_->selectedOwner();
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
    const int shown = topics_ ? topics_->shownOwner() : -1;
    if (shown >= 0)
        label += shown == 0 ? QStringLiteral("Anonymous") : users_.UserList[static_cast<size_t>(shown)].fUserName;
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

bool TFMQTT_Broker::confirmUserDeletion(int index)
{
    if (index < 1 || !users_.validUser(index))
        return true;  // refused below with its own message
    const QString name = users_.UserList[static_cast<size_t>(index)].fUserName;
    return context_.boxes().confirm(formatFields(context_.text(1455), {name}));
}

void TFMQTT_Broker::Btn_Users_Click(QAbstractButton* sender)
{
    SaveUsers();
    topics_->store();
    const int index = topics_->selectedOwner();
    int refusal = 0;
    int select = index;
    if (sender == Btn_User_Add) {
        refusal = users_.addUser(EUserName->text(), EPassword->text());
        select = static_cast<int>(users_.UserList.size()) - 1;
    } else if (sender == Btn_User_Modify) {
        refusal = users_.modifyUser(index, EUserName->text(), EPassword->text());
    } else {
        if (!confirmUserDeletion(index))
            return;
        refusal = users_.deleteUser(index);
        select = std::min(index, static_cast<int>(users_.UserList.size()) - 1);
    }
    if (refusal != 0) {
        context_.boxes().error(context_.text(refusal));
        return;
    }
    topics_->ownersChanged([this] { ShowUsersTable(); }, select);
}

void TFMQTT_Broker::reject()
{
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void TFMQTT_Broker::Btn_OkClick()
{
    SaveUsers();
    topics_->store();
    const auto write = [this](pugi::xml_document& document) { writeBrokerUsers(users_, document); };
    const QString fault = users_.checkData(context_.catalogue, topics_->rowOf());
    if (file_.saveIfValid(fault, write, XmlLayout::Compact, context_.boxes()))
        accept();
}

}  // namespace lumicor
