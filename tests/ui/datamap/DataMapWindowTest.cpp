/*
 * Tests the data map window, TFDataMap, opened from a table window's context menu and from the
 * main window's button. The tests check what it draws and counts from saved and unsaved rows,
 * where a click on a drawn range leads, how it exports pictures, and the overlap question the main
 * window asks before building. Helpers build BACnet slave and MQTT topic files as XML text, find a
 * row's range in an area so its centre can be clicked, and reach the modal map through zero-delay
 * timers queued before the menu or dialog opens. DataMapFromTable tests one table window's map,
 * and DataMapFromMainWindow builds a whole MainWindow over a temporary program folder.
 */
#include "support/FakeFileChooser.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"
#include "ui/datamap/DataMapPainter.h"
#include "ui/datamap/DataMapWindow.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/EngUnitPicker.h"
#include "ui/fieldtables/FieldWindowTesting.h"
#include "ui/mqtt/SetTopicWindow.h"

#include <QMenu>
#include <QTimer>

namespace lumicor {
namespace {

using namespace testing;
using B = BacnetSlaveObjects;

// Builds one BACnet row with Eng_Unit 62, an empty Bit and no swapping; the four arguments fill %1
// to %4 in order.
QString bacnetRow(const char* type, int position, int length, const char* mnemonic)
{
    return QStringLiteral("<row Data_Type=\"%1\" Eng_Unit=\"62\" Position=\"%2\" Bit=\"\" Length=\"%3\" Swap=\"N\" "
                          "SwapWord=\"N\" Mnemonic=\"%4\"/>")
        .arg(QLatin1String(type))
        .arg(position)
        .arg(length)
        .arg(QLatin1String(mnemonic));
}

// An empty QString gives an empty read or write section.
QByteArray bacnetFile(const QString& readRows, const QString& writeRows)
{
    return ("<BACnet_to_Modbus><BACnet_in_Read>" + readRows + "</BACnet_in_Read><BACnet_in_Write>" + writeRows
            + "</BACnet_in_Write></BACnet_to_Modbus>")
        .toUtf8();
}

// One publish rule at position 0 with dimension 4, named Setpoint, and no subscribe rules.
const QByteArray topicsFile =
    "<MQTT_Set_Topic><MQTT_Publish>"
    "<row Topic=\"a/b\" Retained=\"N\" QoS=\"0\" DataType=\"Float\" Dimension=\"4\" Position=\"0\" Template=\"$VALUE$\" "
    "Mnemonic=\"Setpoint\"/>"
    "</MQTT_Publish><MQTT_Subscribe/></MQTT_Set_Topic>";

// The index of a row's range in an area of the map.
int rangeOf(const TFDataMap& map, int area, MapTable table, int row)
{
    // These are the ranges drawn in area number area; the index found is the one rangeCentre
    // expects.
    const std::vector<MapRange>& ranges = map.map().areas[static_cast<size_t>(area)].ranges;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].table == table && ranges[i].row == row)
            return static_cast<int>(i);
    }
    // ADD_FAILURE marks the test failed but lets it go on, with -1 returned.
    ADD_FAILURE() << "no range of row " << row;
    return -1;
}

void clickRange(TFDataMap& map, int area, MapTable table, int row)
{
    QTest::mouseClick(map.canvas, Qt::LeftButton, {}, map.canvas->rangeCentre(area, rangeOf(map, area, table, row)));
}

// Runs use on the data map that "Data Map..." of the table's context menu opens.
void openDataMapFromMenu(RuleTableView& view, std::function<void(TFDataMap&)> use)
{
    // The callback is queued before the context menu event is sent. It runs from the event loop
    // once the menu has become the active popup.
    QTimer::singleShot(0, [use] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // This second callback is queued before the entry is clicked. It runs once the map is up
        // as the active modal widget.
        QTimer::singleShot(0, [use] {
            auto* map = qobject_cast<TFDataMap*>(QApplication::activeModalWidget());
            ASSERT_NE(map, nullptr);
            use(*map);
            // The map is rejected when use left it open, so its modal loop ends and the sent event
            // can return.
            if (map->isVisible())
                map->reject();
        });
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Data Map..."))
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        // Without a "Data Map..." entry the menu is closed, so the test fails instead of waiting
        // on an open popup.
        menu->close();
        ADD_FAILURE() << "no Data Map entry";
    });
    const QPoint at = view.viewport()->rect().center();
    // The event is aimed at the viewport's centre, with the global position mapped from it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
}

// Variant 9, the MQTT topic file, and a BACnet file with an empty read section and two write rows.
// The constructor body writes these files after picker and window have already been constructed.
struct DataMapFromTable : FieldWindowFixture {
    DataMapFromTable()
    {
        context.state.productVariant = 9;
        writeFile(context.state.files.mqttSetTopic, topicsFile);
        writeFile(context.state.files.bacnetSlave,
                  bacnetFile({}, bacnetRow("Analog Out", 0, 4, "Setpoint") + bacnetRow("Analog Value", 8, 4, "Limit")));
    }

    // Members are built in declaration order, so the picker exists before the window that is given
    // it.
    TFBACnet_Eng_Unit picker{context};
    TFBACnetSlaveSetAccess window{context, picker};
};

TEST_F(DataMapFromTable, ShowsTheWindowsUnsavedRowsAndAClickSelectsTheRow)
{
    open(window);
    window.pages->setCurrentIndex(1);
    RuleTableView& write = *window.ACG_BACnet_in_Write;
    // Setting position 2 moves write row 2's range, and the map must show this unsaved value.
    typeInCell(write, {2, B::Position}, "2");  // not saved: the map shows it
    // Page 0 is shown again, so a later switch to page 1 can only come from the click on the map.
    window.pages->setCurrentIndex(0);
    // Starts at -1, so the check below fails if the callback never ran.
    int overlaps = -1;
    openDataMapFromMenu(*window.ACG_BACnet_in_Read, [&](TFDataMap& map) {
        overlaps = map.map().count(FindingKind::Overlap);
        const QImage drawn = map.canvas->grab().toImage();
        // Counts the pixels painted in the publish table's colour; more than 100 means the rule's
        // range was drawn.
        int publishPixels = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                publishPixels += drawn.pixelColor(x, y) == tableColour(MapTable::Publish) ? 1 : 0;
        }
        EXPECT_GT(publishPixels, 100) << "the publish rule's range is drawn in its colour";
        EXPECT_EQ(map.L_Summary->text(), "Overlaps: 1   Unfilled reads: 0   Beyond the table: 0   Unread fills: 1");
        // Clicks write row 2's range in area 0, which belongs to this window.
        clickRange(map, 0, MapTable::BacnetWrite, 2);
        EXPECT_FALSE(map.isVisible()) << "the map closes once the row is shown";
    });
    EXPECT_EQ(overlaps, 1);
    EXPECT_EQ(window.pages->currentIndex(), 1) << "the write table's page comes to the front";
    EXPECT_EQ(write.currentRow(), 2);
    EXPECT_EQ(write.selectedRows(), std::vector<int>{2});
}

TEST_F(DataMapFromTable, ARowOfAnotherWindowIsNamedNotShown)
{
    open(window);
    openDataMapFromMenu(*window.ACG_BACnet_in_Read, [&](TFDataMap& map) {
        clickRange(map, 0, MapTable::Publish, 1);
        // A range of the publish table belongs to the MQTT window, so the map stays open and only
        // names that window.
        EXPECT_TRUE(map.isVisible());
        EXPECT_EQ(map.L_Note->text(),
                  "This row is edited in the window \"Set MQTT Topics\"; open the Data Map from the main window to go "
                  "to it.");
    });
    // Row 1 of the read table stays current, because the click moved nothing.
    EXPECT_EQ(window.ACG_BACnet_in_Read->currentRow(), 1);
}

TEST_F(DataMapFromTable, ExportsThePictureAsPngOrSvgButNeverOverAProjectFile)
{
    FakeFileChooser files;
    context.services.fileChooser = &files;
    const QString png = dir.filePath("map.png");
    const QString svg = dir.filePath("map.svg");
    // Three answers are queued for the three exports in order: a PNG path, an SVG path, and then
    // the project's own BACnet file.
    files.answerNext(png);
    files.answerNext(svg);
    files.answerNext(context.state.files.bacnetSlave);
    // The BACnet file as it was, kept to show the refused export left it byte for byte unchanged.
    const QByteArray bacnet = readFile(context.state.files.bacnetSlave);
    // A map built directly for variant 9 from an empty row set, with no parent.
    TFDataMap map(context, buildDataMap(9, {}), nullptr);
    QTest::mouseClick(map.Btn_Export_PNG, Qt::LeftButton);
    QTest::mouseClick(map.Btn_Export_SVG, Qt::LeftButton);
    QTest::mouseClick(map.Btn_Export_PNG, Qt::LeftButton);
    // The first file begins as a PNG file does, and the second holds SVG markup.
    EXPECT_TRUE(readFile(png).startsWith("\x89PNG"));
    EXPECT_TRUE(readFile(svg).contains("<svg"));
    // The first chooser call proposed DataMap.png inside the fixture's folder.
    EXPECT_EQ(files.proposed.value(0), dir.filePath("DataMap.png"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Exporting over a project file is refused with one message naming that path.
    EXPECT_TRUE(boxes.lastText().startsWith("The Data Map could not be saved to " + context.state.files.bacnetSlave));
    EXPECT_EQ(readFile(context.state.files.bacnetSlave), bacnet);
}

// The main window opens the map of the saved files; a click opens the row's table window there.
class DataMapFromMainWindow : public ::testing::Test {
protected:
    DataMapFromMainWindow()
    {
        services.messageBoxes = &boxes;
        // The window is built in the body after boxes and services are set up, and it opens the
        // configuration "Plant". The files are written to the paths that configuration gives.
        window = std::make_unique<MainWindow>(program.path(), 9, services);
        window->context().state.openConfiguration(QStringLiteral("Plant"));
        files = window->context().state.files;
        writeFile(files.mqttSetTopic, topicsFile);
        writeFile(files.bacnetSlave,
                  bacnetFile(bacnetRow("Analog Input", 0, 4, "Flow"), bacnetRow("Analog Out", 0, 4, "Setpoint")
                                                                          + bacnetRow("Analog Out", 2, 4, "Limit")));
    }

    QTemporaryDir program;
    FakeMessageBoxes boxes;
    Services services;
    // Declared after boxes and services, so the window is destroyed before them.
    std::unique_ptr<MainWindow> window;
    ProjectFiles files;
};

TEST_F(DataMapFromMainWindow, AClickOpensTheRowsTableWindowAtTheRow)
{
    int shownRow = 0;
    bool publishPage = false;
    // The map is modal and blocks the button click. The handler for it registers the next modal
    // handler, for the topics window, before it clicks the range that opens that window.
    onNextModal([&](QWidget* modal) {
        auto* map = qobject_cast<TFDataMap*>(modal);
        ASSERT_NE(map, nullptr);
        onNextModal([&](QWidget* next) {
            auto* topics = qobject_cast<TFMQTT_Set_Topic*>(next);
            ASSERT_NE(topics, nullptr);
            // The topics window is read on a timer bound to it, after it is shown. Rejecting it
            // and then letting the map close unwinds both modal loops.
            QTimer::singleShot(0, topics, [&, topics] {
                shownRow = topics->ACG_Pub->currentRow();
                publishPage = topics->PageControl1->currentWidget() == topics->TS_MQTT_Publish;
                topics->reject();
            });
        });
        clickRange(*map, 0, MapTable::Publish, 1);
    });
    QTest::mouseClick(window->Btn_Data_Map, Qt::LeftButton);
    // Publish row 1's range opened the topics window on its publish page with row 1 current.
    EXPECT_EQ(shownRow, 1);
    EXPECT_TRUE(publishPage);
}

TEST_F(DataMapFromMainWindow, UpdateDeviceAsksBeforeCompilingOverlappingFills)
{
    // No is queued for the question about overlapping write rows: positions 0 and 2, each four
    // long, overlap.
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(window->stepButton(StepButton::CreateBin), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Overlapping ranges in the data areas: 1.")) << boxes.lastText().toStdString();
    // With No the build stops before any network.json is written.
    EXPECT_FALSE(QFileInfo::exists(window->context().state.projectFolder + "/bin/network.json")) << "No stops the update";
}

TEST_F(DataMapFromMainWindow, TheButtonIsShownOnlyWhereTablesAddressTheAreas)
{
    EXPECT_TRUE(window->Btn_Data_Map->isVisibleTo(window.get()));
    // A temporary window for variant 100 is checked without being shown, so visibility is asked
    // relative to no ancestor.
    EXPECT_FALSE(MainWindow(program.path(), 100, services).Btn_Data_Map->isVisibleTo(nullptr));
}

}  // namespace
}  // namespace lumicor
