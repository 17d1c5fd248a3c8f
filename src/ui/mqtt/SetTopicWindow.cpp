#include "ui/mqtt/SetTopicWindow.h"

#include "core/mqtt/SetTopicCsv.h"
#include "core/tables/RowGap.h"
#include "ui/common/RowGapCheck.h"
#include "ui/common/WindowFrame.h"
#include "ui/mqtt/TopicTemplateDialog.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lumicor {
namespace {

// Catalogue entries of the hints of the field columns, in column order.
const std::vector<int> publishHints = {1519, 1520, 1521, 1540, 1541, 1542, 1564, 1602, 1565,
                                       1536, 1582, 1586, 1587, 1588, 1591, 1595, 1596, 1522};
const std::vector<int> subscribeHints = {1529, 1530, 1531, 1547, 1548, 1549, 1570, 1571,
                                         1572, 1573, 1603, 1550, 1597, 1598, 1532};

void applyTexts(RuleTable& table, const Catalogue& catalogue, const std::vector<int>& titles,
                const std::vector<int>& hints)
{
    for (int c = 1; c <= table.fieldCount(); ++c) {
        table.column(c).title = catalogue.text(titles[static_cast<size_t>(c)]);
        table.column(c).hint = catalogue.text(hints[static_cast<size_t>(c - 1)]);
    }
}

QWidget* pageWith(RuleTableView* view)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(view);
    return page;
}

}  // namespace

TFMQTT_Set_Topic::TFMQTT_Set_Topic(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      PageControl1(new QTabWidget(this)),
      CB_Allow_CR_LF(new QCheckBox(this)),
      rowButtons(new RowButtonBar(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context),
      unsaved_(*this, context, [this] {
          return tableContents(rules_.publish) + tableContents(rules_.subscribe)
              + QStringList{CB_Allow_CR_LF->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")};
      })
{
    setObjectName(QStringLiteral("TFMQTT_Set_Topic"));
    resize(1100, 337);
    setMinimumSize(1100, 337);
    titlePanel->setFixedHeight(56);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    ACG_Pub = new RuleTableView(rules_.publish, context.state.settings);
    ACG_Sub = new RuleTableView(rules_.subscribe, context.state.settings);
    ACG_Pub->setObjectName(QStringLiteral("ACG_Pub"));
    ACG_Sub->setObjectName(QStringLiteral("ACG_Sub"));
    for (RuleTableView* view : {ACG_Pub, ACG_Sub})
        view->setMessageBoxes(context.services.messageBoxes);
    TS_MQTT_Publish = pageWith(ACG_Pub);
    TS_MQTT_Subscribe = pageWith(ACG_Sub);
    TS_MQTT_Publish->setObjectName(QStringLiteral("TS_MQTT_Publish"));
    TS_MQTT_Subscribe->setObjectName(QStringLiteral("TS_MQTT_Subscribe"));
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(TS_MQTT_Publish, QString());
    PageControl1->addTab(TS_MQTT_Subscribe, QString());
    CB_Allow_CR_LF->setObjectName(QStringLiteral("CB_Allow_CR_LF"));
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton* button : {Btn_OK, Btn_Cancel}) {
        button->setAutoDefault(false);
        button->setFixedSize(90, 28);
    }
    // The tables take every pixel the window gains.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CB_Allow_CR_LF);
    bottom->addSpacing(40);
    bottom->addWidget(rowButtons, 1);
    bottom->addWidget(Btn_OK);
    bottom->addWidget(Btn_Cancel);
    auto* body = new QVBoxLayout;
    body->addWidget(PageControl1);
    layOutWindowFrame(*this, titlePanel, body, bottom);

    actions_ = new RuleTableActions(context, rowButtons, this);
    const auto deleteQuestion = [this](const QString& rows) { return context_.text(1523) + rows; };
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        actions_->addTable(viewOf(which), {false, deleteQuestion,
                                           which == MqttTable::Publish ? "publish" : "subscribe", [this, which] {
                                               // The import checks what OK would check.
                                               rules_.allowCrLf = CB_Allow_CR_LF->isChecked();
                                               return setTopicCsvRules(rules_, which, context_.state.productVariant,
                                                                       context_.catalogue);
                                           }});
    }
    actions_->activeTable = [this] { return static_cast<int>(activeTable()); };

    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        for (int c = 1; c <= rules_.table(which).fieldCount(); ++c) {
            if (opensTemplateEditor(context.state.productVariant, which, c))
                viewOf(which)->setDoubleClickAction(c, [this, which, c](int row) { Show_Form_Topic(which, row, c); });
        }
    }
    connect(Btn_OK, &QPushButton::clicked, this, &TFMQTT_Set_Topic::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFMQTT_Set_Topic::Set_Lang()
{
    const Catalogue& texts = context_.catalogue;
    setWindowTitle(texts.text(1500));
    titlePanel->L_SW_Desc->setText(texts.text(1501));
    Btn_OK->setText(texts.text(1502));
    Btn_Cancel->setText(texts.text(1503));
    Btn_OK->setToolTip(texts.text(1508));
    Btn_Cancel->setToolTip(texts.text(1509));
    rowButtons->setTexts(texts, 1504, 1510);
    PageControl1->setTabText(0, texts.text(1533));
    PageControl1->setTabText(1, texts.text(1534));
    CB_Allow_CR_LF->setText(texts.text(1599));
    ACG_Pub->setNumberTitle(texts.text(1514));
    ACG_Sub->setNumberTitle(texts.text(1524));
    applyTexts(rules_.publish, texts, SetTopicRules::PublishTitles, publishHints);
    applyTexts(rules_.subscribe, texts, SetTopicRules::SubscribeTitles, subscribeHints);
    ACG_Pub->refreshHeaders();
    ACG_Sub->refreshHeaders();
}

void TFMQTT_Set_Topic::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFMQTT_Set_Topic::FormShow()
{
    Working_Mode = 1;
    PageControl1->setCurrentWidget(TS_MQTT_Publish);
    const AppState& state = context_.state;
    const TopicSuggestions suggestions = readTopicSuggestions(state.files.mqttBroker);
    rules_.publish.column(PubTopic).choices = suggestions.publish;
    rules_.subscribe.column(SubTopic).choices = suggestions.subscribe;

    pugi::xml_document document;
    rules_.publish.numberRows();
    rules_.subscribe.numberRows();
    rules_.allowCrLf = false;
    if (file_.open(state.files.mqttSetTopic, document)) {
        const QString error = readSetTopicRules(document, rules_);
        if (!error.isEmpty())
            file_.markUnreadable(error);
    }
    CB_Allow_CR_LF->setChecked(rules_.allowCrLf);
    actions_->clearCopied();
    ACG_Pub->startAtHome();
    ACG_Sub->startAtHome();
    unsaved_.markLoaded();
    file_.reportProblem(context_.boxes());
}

MqttTable TFMQTT_Set_Topic::activeTable() const
{
    return PageControl1->currentWidget() == TS_MQTT_Subscribe ? MqttTable::Subscribe : MqttTable::Publish;
}

void TFMQTT_Set_Topic::Show_Form_Topic(MqttTable which, int row, int column)
{
    if (!FTopicTemplate)
        return;
    FTopicTemplate->TopicTemplate = 1;
    FTopicTemplate->Working_Mode = Working_Mode;
    FTopicTemplate->Pub_Sub = which == MqttTable::Publish ? 0 : 1;
    FTopicTemplate->RE_TopicTemplate->setPlainText(rules_.table(which).cell(row, column));
    if (FTopicTemplate->exec() == QDialog::Accepted)
        rules_.table(which).setCell(row, column, FTopicTemplate->RE_TopicTemplate->toPlainText());
}

void TFMQTT_Set_Topic::reject()
{
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void TFMQTT_Set_Topic::Btn_OKClick()
{
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        const int key = which == MqttTable::Publish ? int(PubTopic) : int(SubTopic);
        if (!findRowGap(rules_.table(which), key))
            continue;
        PageControl1->setCurrentWidget(which == MqttTable::Publish ? TS_MQTT_Publish : TS_MQTT_Subscribe);
        refuseRowGap(*viewOf(which), key, context_.boxes());
        return;
    }
    rules_.allowCrLf = CB_Allow_CR_LF->isChecked();
    const RuleFault fault = checkSetTopicRules(rules_, context_.state.productVariant, context_.catalogue);
    if (!fault.message.isEmpty()) {
        PageControl1->setCurrentWidget(fault.table == MqttTable::Publish ? TS_MQTT_Publish : TS_MQTT_Subscribe);
        viewOf(fault.table)->setCurrentCell({fault.row, 1});
        context_.boxes().error(fault.message);
        return;
    }
    const auto write = [this](pugi::xml_document& document) { writeSetTopicRules(rules_, context_.state.productVariant, document); };
    if (file_.saveReporting(write, XmlLayout::Compact, context_.boxes()))
        accept();
}

}  // namespace lumicor
