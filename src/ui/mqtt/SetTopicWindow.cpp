/*
 * Builds the MQTT set-topic window with publish and subscribe pages over SetTopicRules, plus a
 * CR/LF checkbox in the bottom row. It adds template-editor double-clicks on the columns that
 * opensTemplateEditor selects for the product variant. Each load offers topic choices read from
 * the broker file, renumbers the rows, resets allowCrLf and reads the set-topic file. storeShown
 * copies the checkbox into rules_, and contents appends its state to the snapshot as Y or N.
 */
#include "ui/mqtt/SetTopicWindow.h"

#include "core/mqtt/SetTopicCsv.h"
#include "ui/mqtt/TopicTemplateDialog.h"

namespace lumicor {

TFMQTT_Set_Topic::TFMQTT_Set_Topic(AppContext& context, QWidget* parent)
    : TableWindow(context, "TFMQTT_Set_Topic", QSize(1100, 337), parent, XmlLayout::Compact),
      CB_Allow_CR_LF(new QCheckBox(this))
{
    const auto deleteQuestion = [this](const QString& rows) { return context_.text(1523) + rows; };
    // Publish is added first and becomes page 0, subscribe page 1, which the tab texts in Set_Lang
    // rely on.
    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        RuleTableView* view =
            addPage(rules_.table(which),
                    {false, deleteQuestion, which == MqttTable::Publish ? "publish" : "subscribe", [this, which] {
                         // The import checks what OK would check.
                         storeShown();
                         return setTopicCsvRules(rules_, which, context_.state.productVariant);
                     }});
        (which == MqttTable::Publish ? ACG_Pub : ACG_Sub) = view;
    }
    ACG_Pub->setObjectName(QStringLiteral("ACG_Pub"));
    ACG_Sub->setObjectName(QStringLiteral("ACG_Sub"));
    // PageControl1 and the TS_ members are aliases of the base class's tab widget and the two
    // views.
    PageControl1 = pages;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TS_MQTT_Publish = ACG_Pub;
    TS_MQTT_Subscribe = ACG_Sub;
    CB_Allow_CR_LF->setObjectName(QStringLiteral("CB_Allow_CR_LF"));
    // The checkbox goes at the start of the bottom row, followed by 40 pixels of space.
    bottom()->insertWidget(0, CB_Allow_CR_LF);
    bottom()->insertSpacing(1, 40);

    for (MqttTable which : {MqttTable::Publish, MqttTable::Subscribe}) {
        // Checks columns 1 through fieldCount. Each column that matches gets a handler that
        // captures its table and column.
        for (int c = 1; c <= rules_.table(which).fieldCount(); ++c) {
            if (opensTemplateEditor(context.state.productVariant, which, c))
                viewOf(which)->setDoubleClickAction(c, [this, which, c](int row) { Show_Form_Topic(which, row, c); });
        }
    }
    Set_Lang();
}

void TFMQTT_Set_Topic::Set_Lang()
{
    setFrameTexts(1500, 1501, 1502, 1503, 1508, 1509);
    rowButtons->setTexts(context_.catalogue, 1504, 1510);
    PageControl1->setTabText(0, context_.text(1533));
    PageControl1->setTabText(1, context_.text(1534));
    CB_Allow_CR_LF->setText(context_.text(1599));
    setColumnTexts(ACG_Pub, SetTopicRules::record(MqttTable::Publish));
    setColumnTexts(ACG_Sub, SetTopicRules::record(MqttTable::Subscribe));
}

void TFMQTT_Set_Topic::loadTables()
{
    // Reset to 1 on each load; the template editor receives it when it opens.
    Working_Mode = 1;
    const AppState& state = context_.state;
    // Topic choices come from the broker's file as it stands at this opening.
    const TopicSuggestions suggestions = readTopicSuggestions(state.files.mqttBroker);
    rules_.publish.column(PubTopic).choices = suggestions.publish;
    rules_.subscribe.column(SubTopic).choices = suggestions.subscribe;

    rules_.publish.numberRows();
    rules_.subscribe.numberRows();
    // Cleared before reading so the flag from an earlier opening does not carry over. The checkbox
    // then shows what was read.
    rules_.allowCrLf = false;
    file_.read(state.files.mqttSetTopic,
               [this](const pugi::xml_document& document) { return readSetTopicRules(document, rules_); });
    CB_Allow_CR_LF->setChecked(rules_.allowCrLf);
}

QStringList TFMQTT_Set_Topic::contents()
{
    // The Y or N entry means toggling the checkbox alone changes the snapshot.
    return TableWindow::contents() << (CB_Allow_CR_LF->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
}

void TFMQTT_Set_Topic::Show_Form_Topic(MqttTable which, int row, int column)
{
    // Does nothing until the window's creator has set FTopicTemplate.
    if (!FTopicTemplate)
        return;
    // The editor gets the mode, 0 for publish or 1 for subscribe, and the current cell text. Only
    // an accepted edit is written back into the cell.
    FTopicTemplate->TopicTemplate = 1;
    FTopicTemplate->Working_Mode = Working_Mode;
    FTopicTemplate->Pub_Sub = which == MqttTable::Publish ? 0 : 1;
    FTopicTemplate->RE_TopicTemplate->setPlainText(rules_.table(which).cell(row, column));
    if (FTopicTemplate->exec() == QDialog::Accepted)
        rules_.table(which).setCell(row, column, FTopicTemplate->RE_TopicTemplate->toPlainText());
}

}  // namespace lumicor
