/*
 * Drives the main window's field-table step buttons end to end. Each test builds a MainWindow over
 * a temporary program folder with fake message boxes and a fake process launcher, opens a Plant1
 * configuration, then presses a step. Windows and file dialogs the step opens are caught by a
 * handler passed to testing::onNextModal, so the handler has to be registered before the click.
 * The tests check which window class a step opens for each variant, that the EDE step writes a
 * .csv into the project folder, and that the chosen EDE layout is kept across a restart through
 * Lumicor.xml in the program folder.
 */
#include "support/FakeMessageBoxes.h"
#include "support/FakeProcessLauncher.h"
#include "support/TestFiles.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/HttpRestWindow.h"
#include "ui/fieldtables/ModbusTcpMasterWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Windows made by start are locals of the test bodies, so they are destroyed before the fakes and
// the temporary folder they point at.
struct FieldTableSteps : ::testing::Test {
    // Creates the Plant1 folder under the projects folder before opening it, so there is a
    // configuration to open; every window built in one test shares the same fakes and program
    // folder.
    std::unique_ptr<MainWindow> start(int variant)
    {
        // Services holds pointers to the fixture's own fakes, so messages and launches from any
        // window end up in boxes and launcher.
        Services services;
        services.messageBoxes = &boxes;
        services.processLauncher = &launcher;
        auto window = std::make_unique<MainWindow>(programFolder.path(), variant, services);
        QDir(window->context().state.projectsFolder).mkdir(QStringLiteral("Plant1"));
        window->context().state.openConfiguration(QStringLiteral("Plant1"));
        return window;
    }

    // Presses a step and returns the class name of the window it opened (closed at once), or
    // an empty text when nothing opened.
    QString openedBy(MainWindow& window, StepButton step)
    {
        // Stays empty when no modal appears, which is how a step that opens nothing is reported.
        QString opened;
        // className gives the namespace-qualified name, e.g. "lumicor::TFHTTPREST_Server";
        // rejecting closes the window at once so the click can return.
        testing::onNextModal([&opened](QWidget* modal) {
            opened = QLatin1String(modal->metaObject()->className());
            qobject_cast<QDialog*>(modal)->reject();
        });
        QTest::mouseClick(window.stepButton(step), Qt::LeftButton);
        // Flushes pending events so a window the step shows without blocking reaches the handler
        // before opened is returned.
        QCoreApplication::processEvents();
        return opened;
    }

    // Removed with the fixture; Lumicor.xml is written here when a main window closes, as the
    // layout test shows.
    QTemporaryDir programFolder;
    // shown records each message box; an empty list after a step means no error or question was
    // raised.
    testing::FakeMessageBoxes boxes;
    testing::FakeProcessLauncher launcher;
};

TEST_F(FieldTableSteps, StepsOpenTheirWindows)
{
    auto bacnet = start(9);
    EXPECT_EQ(openedBy(*bacnet, StepButton::BacnetSetAccess), "lumicor::TFBACnetSlaveSetAccess");
    auto modbus = start(103);
    EXPECT_EQ(openedBy(*modbus, StepButton::HttpRest), "lumicor::TFHTTPREST_Server");
    EXPECT_EQ(openedBy(*modbus, StepButton::ModbusSetAccess), "lumicor::TFModbus_TCP_Master_Set_Access");
    auto silent = start(101);
    EXPECT_EQ(openedBy(*silent, StepButton::ModbusSetAccess), QString());
    EXPECT_TRUE(boxes.shown.empty());
}

// A BACnet_Slave.xml with one Analog Input row is exported through the EDE step; the name is
// chosen without an extension, and the written file is expected to have ".csv" added.
TEST_F(FieldTableSteps, EdeStepWritesTheChosenFileWithCsvAdded)
{
    auto window = start(9);
    const QString folder = window->context().state.projectFolder;
    testing::writeFile(folder + "/BACnet_Slave.xml",
                       "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"62\" "
                       "Mnemonic=\"T\"/></BACnet_in_Read></BACnet_to_Modbus>");
    QString startFolder;
    testing::onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A fatal assertion inside the lambda returns only from the lambda, leaving the dialog
        // open.
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        dialog->selectFile(folder + "/objects");
        // Accepts through the slot by name, as pressing the dialog's accept button would.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(window->stepButton(StepButton::BacnetEdeFile), Qt::LeftButton);
    // Absolute paths are compared so the same folder matches however its path is spelled.
    EXPECT_EQ(startFolder, QDir(folder).absolutePath());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    const QByteArray written = testing::readFile(folder + "/objects.csv");
    // The first line carries the configuration name Plant1, and the last line is the row built
    // from Mnemonic T and Eng_Unit 62, both ending in CRLF.
    EXPECT_TRUE(written.startsWith("PROJECT_NAME; Ombrix-GW52M09-Plant1;;;;;;\r\n"));
    EXPECT_TRUE(written.endsWith("_T_0;;T;0;0;T;62;\r\n"));
}

// The dialog offers both layouts, starts with the one chosen last, and the file has the layout
// of the chosen type.
TEST_F(FieldTableSteps, EdeStepOffersBothLayoutsAndRemembersTheChoice)
{
    auto window = start(9);
    const QString folder = window->context().state.projectFolder;
    // The read table is empty, so the one exported row comes from the write table.
    testing::writeFile(folder + "/BACnet_Slave.xml",
                       "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write><row Data_Type=\"Analog Value\" "
                       "Eng_Unit=\"98\" Mnemonic=\"Setpoint\"/></BACnet_in_Write></BACnet_to_Modbus>");
    // Intercepts one EDE export: records the filters offered and the one selected when the dialog
    // opens, switches filter unless filter is empty, saves as name, and returns the starting
    // filter.
    const auto exportAs = [&](MainWindow& main, const QString& name, const QString& filter) {
        QStringList offered;
        QString selectedAtStart;
        testing::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            offered = dialog->nameFilters();
            selectedAtStart = dialog->selectedNameFilter();
            // An empty filter keeps the starting choice, so the export shows which layout was
            // remembered.
            if (!filter.isEmpty())
                dialog->selectNameFilter(filter);
            dialog->selectFile(folder + "/" + name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(main.stepButton(StepButton::BacnetEdeFile), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
        EXPECT_EQ(offered, (QStringList{"Classic - CSV (MS-DOS) (*.csv)", "Standard (EDE 2.3) - CSV (MS-DOS) (*.csv)"}));
        return selectedAtStart;
    };
    // A fresh program folder starts on Classic; choosing Standard writes the EDE 2.3 header and a
    // row with the unit 98 near its end.
    EXPECT_EQ(exportAs(*window, "standard", "Standard (EDE 2.3) - CSV (MS-DOS) (*.csv)"), "Classic - CSV (MS-DOS) (*.csv)");
    const QByteArray standard = testing::readFile(folder + "/standard.csv");
    EXPECT_TRUE(standard.startsWith("# Engineering-Data-Exchange - B.I.G.-EU;")) << standard.left(80).toStdString();
    EXPECT_TRUE(standard.endsWith("_Setpoint_0;;Setpoint;2;0;Setpoint;;;;Y;;;;;98;\r\n"));

    // The second export starts on Standard, the last choice, and writes that layout without any
    // change.
    EXPECT_EQ(exportAs(*window, "again", QString()), "Standard (EDE 2.3) - CSV (MS-DOS) (*.csv)");
    EXPECT_TRUE(testing::readFile(folder + "/again.csv").startsWith("# Engineering-Data-Exchange"));
    // Closing the window stores the choice in Lumicor.xml as ede_standard_layout 1.
    window->close();
    EXPECT_TRUE(testing::readFile(programFolder.filePath("Lumicor.xml")).contains("<ede_standard_layout>1</ede_standard_layout>"));

    // A new main window over the same program folder reads the stored choice back, then choosing
    // Classic writes the PROJECT_NAME layout again.
    auto next = start(9);
    EXPECT_EQ(exportAs(*next, "classic", "Classic - CSV (MS-DOS) (*.csv)"), "Standard (EDE 2.3) - CSV (MS-DOS) (*.csv)");
    EXPECT_TRUE(testing::readFile(folder + "/classic.csv").startsWith("PROJECT_NAME; Ombrix-GW52M09-Plant1;;;;;;\r\n"));
}

}  // namespace
}  // namespace lumicor
