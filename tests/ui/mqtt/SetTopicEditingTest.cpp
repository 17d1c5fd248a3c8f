/*
 * Checks that editable list cells in the publish grid store exactly the typed text even where a
 * list of choices is offered. Keys go to whichever widget has focus, so each case types into the
 * editor the view opens and Enter commits it.
 */
#include "MqttWindowFixture.h"
#include "ui/mqtt/SetTopicWindow.h"

#include <QApplication>

namespace lumicor {
namespace {

using namespace testing;

// Suggestions are offered, but Enter keeps exactly what was typed.
TEST_F(MqttWindowFixture, EditableListCellsKeepWhatWasTyped)
{
    writeFile(context.state.files.mqttBroker,
              "<MQTT_Users_Topics><MQTT_Users><MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\">"
              "<MQTT_Topics><MQTT_Topic Enable=\"TRUE\" Topic=\"plant/temp\" AccessType=\"Read\" Mnemonic=\"\"/>"
              "</MQTT_Topics></MQTT_User></MQTT_Users></MQTT_Users_Topics>");
    TFMQTT_Set_Topic window(context);
    open(window);
    // The broker's single topic becomes the only choice of the publish topic column.
    ASSERT_EQ(window.rules().publish.column(PubTopic).choices, QStringList{"plant/temp"});
    // A prefix of the choice and the choice in other case must not be completed or corrected to
    // plant/temp; a template cell is checked too.
    const std::vector<std::pair<int, QString>> cases = {
        {PubTopic, "plant/t"}, {PubTopic, "PLANT/TEMP"}, {PubTemplate, "$VALUE"}};
    // Each case uses its own row, from row 1 down.
    int row = 1;
    for (const auto& [column, text] : cases) {
        RuleTableView& view = *window.ACG_Pub;
        view.setFocus();
        view.setCurrentCell({row, column});
        for (const QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        pressEnterIn(QApplication::focusWidget());
        EXPECT_EQ(window.rules().publish.cell(row, column), text);
        ++row;
    }
    // Opened and left with Enter, a cell keeps its text as it was.
    window.rules().publish.setCell(row, PubTopic, "PLANT/TEMP");
    window.ACG_Pub->setCurrentCell({row, PubTopic});
    // F2 opens the editor on the existing text; Enter without typing must not swap it for the
    // matching choice.
    QTest::keyClick(window.ACG_Pub, Qt::Key_F2);
    pressEnterIn(QApplication::focusWidget());
    EXPECT_EQ(window.rules().publish.cell(row, PubTopic), "PLANT/TEMP");
}

}  // namespace
}  // namespace lumicor
