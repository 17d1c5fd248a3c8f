/*
 * Tests the network window. It lists devices in a grid, checks property fields when the user
 * leaves them, checks update and answer times, copies and deletes devices, asks before leaving
 * with unsaved changes, and reports devices that could not be loaded. Most tests first write a
 * network file with writeNetworkOf, open the window, and drive it with mouse clicks and keys. They
 * then check the device list, the message boxes the fixture records and the file's bytes. Some
 * tests install real Qt message boxes, so that a box takes the window's activation as it would for
 * a user.
 */
#include "ui/profinet/ProfinetWindowFixture.h"

#include "core/profinet/network/NetworkEditing.h"
#include "ui/common/QtMessageBoxes.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <sys/stat.h>

namespace lumicor {
namespace {

using namespace testing;

struct NetworkWindow : ProfinetWindowFixture {
    // The network file inside the test's project folder, which the OK button writes.
    QString networkFile() const { return profinet::networkFilePath(dir.path()); }

    // Types text into an edit and leaves it for the device grid, as a user moves on.
    void typeAndLeave(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        // Selecting all first makes the typed text replace the field's content. Moving focus to
        // the device grid is what triggers the check made on leaving.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        network.ACG_ListDevice->setFocus();
    }

    // Moves a combo box's choice to the item with that text with the arrow keys.
    static void chooseInCombo(QComboBox* combo, const QString& text)
    {
        const int target = combo->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        combo->setFocus();
        // Each arrow key makes a separate change, so every item between the current one and the
        // target is passed through, as a user stepping through would. If an index does not move,
        // the window put a refused choice back (or the list ended), and the loop stops rather than
        // spinning.
        while (combo->currentIndex() != target) {
            const int before = combo->currentIndex();
            QTest::keyClick(combo, before < target ? Qt::Key_Down : Qt::Key_Up);
            if (combo->currentIndex() == before)
                break;  // refused and put back
        }
    }

    // Picks the item with that text from the combo box's open list.
    static void pickInCombo(QComboBox* combo, const QString& text)
    {
        const int target = combo->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        combo->setFocus();
        // Unlike chooseInCombo, this jumps straight to the target in one activation, with no items
        // passed on the way.
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(target, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }

    // A network file of count devices, written as the window's OK writes it.
    void writeNetworkOf(int count)
    {
        profinet::ProfinetNetwork devices;
        // Devices are built through the same catalogue path the window uses and named io-0, io-1
        // and so on in order. The list is then saved with the save function used by OK.
        for (int i = 0; i < count; ++i) {
            profinet::AddedDevice added = profinet::addDeviceFromCatalogue(
                dir.path(), devices, catalogDir.path() + "/GSDML-net.xml", netHeadAccessPoint());
            ASSERT_NE(added.device, nullptr) << added.reason.toStdString();
            added.device->FNameOfStation = QStringLiteral("io-%1").arg(i);
            devices.push_back(std::move(added.device));
        }
        ASSERT_TRUE(profinet::Save_PROFINET_Netword_Project(devices, dir.path()).ok);
    }

    RuleTable& grid() { return network.ACG_ListDevice->table(); }

    // Keys as the window system delivers them: to the focus widget of the window.
    void typeIntoWindow(const QString& text)
    {
        // Keys go to the window handle, so Qt delivers them to the focus widget as for real input.
        // Each character is sent as its Latin-1 code, so these texts stay plain ASCII.
        for (const QChar character : text)
            QTest::keyClick(network.windowHandle(), character.toLatin1());
    }
    void pressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(network.windowHandle(), key, modifiers);
    }
};

// An empty network shows one empty row and a disabled properties panel. After a device is added
// from the catalogue, the grid, the fields and the GSDML copy in the project folder appear. The IP
// address and the reset option survive OK and reopening.
TEST_F(NetworkWindow, AddedDeviceIsListedWithItsStationNameAndSavedOnOk)
{
    openNetwork();
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_TRUE(grid().rowIsEmpty(1));
    EXPECT_FALSE(network.P_Device_Properties->isEnabled());

    addFromCatalogue();
    ASSERT_EQ(network.List_PROFINET_Device.size(), 1u);
    // The smallest update time the device's interval of 2 ms allows, from a sorted list.
    EXPECT_EQ(network.CB_Dev_CycTime_Update->currentText(), "2");
    EXPECT_EQ(network.List_PROFINET_Device[0]->FReductionRadio, 2);
    EXPECT_EQ(grid().cell(1, 1), "0");
    EXPECT_EQ(grid().cell(1, 5), "acme-net") << "ACME-NET made to follow the naming rules";
    EXPECT_EQ(network.E_Dev_DevProp_NameStation->text(), "acme-net");
    EXPECT_EQ(grid().column(7).title, "Input Bytes");
    // Column 7 holds the device's input bytes, 3 for this catalogue device, and column 8 its
    // output bytes.
    EXPECT_EQ(grid().cell(1, 7), "3");
    EXPECT_EQ(grid().cell(1, 8), "0");
    EXPECT_TRUE(QFile::exists(dir.path() + "/GSDML/GSDML-net.xml"));

    typeAndLeave(network.E_Dev_DevProp_IPAddress, "192.168.1.1");
    QTest::mouseClick(network.CB_Dev_DevProp_Reset_Data, Qt::LeftButton);
    QTest::mouseClick(network.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_EQ(network.result(), QDialog::Accepted);

    openNetwork();
    ASSERT_EQ(network.List_PROFINET_Device.size(), 1u);
    EXPECT_EQ(network.E_Dev_DevProp_IPAddress->text(), "192.168.1.1");
    EXPECT_TRUE(network.CB_Dev_DevProp_Reset_Data->isChecked());
    EXPECT_EQ(grid().cell(1, 5), "acme-net");
}

// 31 characters are accepted and 32 are refused; the focus stays in the field and the device keeps
// the last accepted name. An IP part of 256 is refused in the same way, so the only two boxes are
// the two refusals.
TEST_F(NetworkWindow, NameOfStationAndIpAddressAreCheckedWhenLeft)
{
    writeNetworkOf(1);
    openNetwork();
    const profinet::TPROFINET_Device& device = *network.List_PROFINET_Device[0];
    typeAndLeave(network.E_Dev_DevProp_NameStation, QString(31, 'a'));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(device.FNameOfStation, QString(31, 'a'));
    EXPECT_EQ(grid().cell(1, 5), QString(31, 'a'));

    typeAndLeave(network.E_Dev_DevProp_NameStation, QString(32, 'b'));
    EXPECT_EQ(boxes.texts(), QStringList{"PROFINET Name of Station must have 31 characters or less"});
    EXPECT_TRUE(network.E_Dev_DevProp_NameStation->hasFocus());
    EXPECT_EQ(device.FNameOfStation, QString(31, 'a'));

    typeAndLeave(network.E_Dev_DevProp_NameStation, "plc-1");
    typeAndLeave(network.E_Dev_DevProp_IPAddress, "192.168.1.256");
    EXPECT_EQ(boxes.lastText(), "IP Address must be Valid (Ex. 192.168.1.112)");
    EXPECT_TRUE(network.E_Dev_DevProp_IPAddress->hasFocus());
    EXPECT_TRUE(device.FIPAddress.isEmpty());
    typeAndLeave(network.E_Dev_DevProp_IPAddress, "192.168.1.1");
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(device.FIPAddress, "192.168.1.1");
}

// The member pointer lets the same loop check both the IP address and the station name.
TEST_F(NetworkWindow, AnEntryCorrectedAfterARefusalIsStored)
{
    // Real message boxes, answered with Enter: the box takes the window's activation away.
    QtMessageBoxes realBoxes;
    context.services.messageBoxes = &realBoxes;
    writeNetworkOf(2);
    openNetwork();
    const struct {
        QLineEdit* edit;
        QString refused;
        QString corrected;
        QString profinet::TPROFINET_Device::*field;
    } cases[] = {
        {network.E_Dev_DevProp_IPAddress, "192.168.1.256", "192.168.1.20", &profinet::TPROFINET_Device::FIPAddress},
        {network.E_Dev_DevProp_NameStation, QString(32, 'a'), "abb-x", &profinet::TPROFINET_Device::FNameOfStation},
    };
    for (const auto& example : cases) {
        QStringList shown;
        example.edit->setFocus();
        // Ctrl+A selects the field's text so the typed text replaces it.
        pressInWindow(Qt::Key_A, Qt::ControlModifier);
        typeIntoWindow(example.refused);
        // Registered before Tab, because leaving the field with a refused entry opens a modal box,
        // which Return then answers.
        onNextModal([&shown](QWidget* box) {
            shown << qobject_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        pressInWindow(Qt::Key_Tab);
        ASSERT_EQ(shown.size(), 1) << example.refused.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), example.edit);
        pressInWindow(Qt::Key_A, Qt::ControlModifier);
        typeIntoWindow(example.corrected);
        pressInWindow(Qt::Key_Tab);
        // The corrected entry passes on Tab, so no second box appears.
        EXPECT_EQ(shown.size(), 1);

        // Another device and back: the corrected entry is the device's.
        QTest::mouseClick(network.ACG_ListDevice->viewport(), Qt::LeftButton, {}, cellCentre(*network.ACG_ListDevice, {2, 1}));
        QTest::mouseClick(network.ACG_ListDevice->viewport(), Qt::LeftButton, {}, cellCentre(*network.ACG_ListDevice, {1, 1}));
        EXPECT_EQ(example.edit->text(), example.corrected);
        EXPECT_EQ(network.List_PROFINET_Device[0].get()->*example.field, example.corrected);
    }
}

// A refused entry is never saved over: OK keeps the window open and tells the refusal once,
// whether the entry was refused as the focus came to OK or before.
TEST_F(NetworkWindow, OkWithARefusedEntryKeepsTheWindowOpen)
{
    QtMessageBoxes realBoxes;
    context.services.messageBoxes = &realBoxes;
    writeNetworkOf(1);
    const QByteArray before = readFile(networkFile());
    openNetwork();
    QStringList shown;
    const auto answerNextBox = [&shown] {
        onNextModal([&shown](QWidget* modal) {
            shown << qobject_cast<QMessageBox*>(modal)->text();
            QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
        });
    };
    const struct {
        QLineEdit* edit;
        QString refused;
        bool leftFirst;  // refused on Tab, then OK
        QString corrected;
    } cases[] = {
        {network.E_Dev_DevProp_IPAddress, "192.168.1.256", false, "192.168.1.20"},
        {network.E_Dev_DevProp_NameStation, QString(32, 'a'), true, "io-1"},
    };
    for (const auto& example : cases) {
        shown.clear();
        example.edit->setFocus();
        pressInWindow(Qt::Key_A, Qt::ControlModifier);
        typeIntoWindow(example.refused);
        if (example.leftFirst) {
            answerNextBox();
            pressInWindow(Qt::Key_Tab);
        }
        answerNextBox();
        QTest::mouseClick(network.Btn_OK, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown.size(), example.leftFirst ? 2 : 1) << shown.join('|').toStdString();
        EXPECT_TRUE(network.isVisible()) << example.refused.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), example.edit);
        EXPECT_EQ(readFile(networkFile()), before);
        // setText corrects the field without leaving it, which the final OK then has to take as
        // shown.
        example.edit->setText(example.corrected);
    }
    // Corrected but not left: OK takes the entries as shown.
    shown.clear();
    QTest::mouseClick(network.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    EXPECT_FALSE(network.isVisible());
    const QString saved = QString::fromUtf8(readFile(networkFile()));
    EXPECT_TRUE(saved.contains(R"(NameOfStation="io-1")")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"(IPAddress="192.168.1.20")")) << saved.toStdString();
}

// Esc, Cancel and the close button ask before discarding edits of any kind; without edits they
// just close, and a discarded edit never reaches the file.
TEST_F(NetworkWindow, LeavingWithUnsavedChangesAsksFirst)
{
    writeNetworkOf(2);
    const QByteArray before = readFile(networkFile());
    const struct {
        const char* way;
        std::function<void(NetworkWindow&)> leave;
    } ways[] = {
        {"Esc", [](NetworkWindow& test) { test.pressInWindow(Qt::Key_Escape); }},
        {"Cancel", [](NetworkWindow& test) { QTest::mouseClick(test.network.Btn_Cancel, Qt::LeftButton); }},
        {"close button", [](NetworkWindow& test) { test.network.close(); }},
    };
    const struct {
        const char* edit;
        std::function<void(NetworkWindow&)> make;
    } edits[] = {
        {"name typed, still in its field", [](NetworkWindow& test) {
             test.network.E_Dev_DevProp_NameStation->setFocus();
             test.pressInWindow(Qt::Key_A, Qt::ControlModifier);
             test.typeIntoWindow("io-9");
         }},
        {"option ticked", [](NetworkWindow& test) {
             QTest::mouseClick(test.network.CB_Dev_DevProp_Reset_Data, Qt::LeftButton);
         }},
        {"device copied", [](NetworkWindow& test) { QTest::mouseClick(test.network.Btn_Copy_Device, Qt::LeftButton); }},
        {"device deleted", [](NetworkWindow& test) { QTest::mouseClick(test.network.Btn_Delete_Device, Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        openNetwork();
        boxes.shown.clear();
        way.leave(*this);
        EXPECT_TRUE(boxes.shown.empty()) << way.way << ": nothing changed, nothing asked";
        EXPECT_FALSE(network.isVisible()) << way.way;
    }
    for (size_t i = 0; i < std::size(edits); ++i) {
        const auto& way = ways[i % std::size(ways)];
        SCOPED_TRACE(std::string(edits[i].edit) + ", " + way.way);
        openNetwork();
        edits[i].make(*this);
        boxes.shown.clear();
        boxes.answerNext(MessageAnswer::No);
        way.leave(*this);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
        EXPECT_TRUE(network.isVisible());
        boxes.answerNext(MessageAnswer::Yes);
        way.leave(*this);
        EXPECT_EQ(boxes.shown.size(), 2u);
        EXPECT_FALSE(network.isVisible());
        EXPECT_EQ(readFile(networkFile()), before);
    }
}

// The stepping helper passes 2 to 4 and back without a box, but 1 is refused with a message and
// the combo shows 2 again. The shown answer time is the chosen factor times the update time: 121 ×
// 2 = 242 and 3 × 16 = 48. When 121 × 16 = 1936 exceeds 1920, the new update time is kept, a
// warning is shown, and the focus goes to the answer factor.
TEST_F(NetworkWindow, UpdateAndAnswerTimesAreCheckedAndTheAnswerTimeShown)
{
    writeNetworkOf(1);
    openNetwork();
    const profinet::TPROFINET_Device& device = *network.List_PROFINET_Device[0];
    EXPECT_EQ(network.CB_Dev_CycTime_Update->count(), 4);
    chooseInCombo(network.CB_Dev_CycTime_Update, "2");
    chooseInCombo(network.CB_Dev_CycTime_Update, "4");
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    chooseInCombo(network.CB_Dev_CycTime_Update, "2");
    chooseInCombo(network.CB_Dev_CycTime_Update, "1");
    EXPECT_EQ(boxes.texts(), QStringList{"Update Time must be major or equal to 2"});
    EXPECT_EQ(network.CB_Dev_CycTime_Update->currentText(), "2");
    EXPECT_EQ(device.FUpdateTime, 1);

    chooseInCombo(network.CB_Dev_CycTime_Answer, "121");
    EXPECT_EQ(device.FAnswerTime, 118);
    EXPECT_EQ(network.L_Dev_CycTime_Answer_Real->text(), "242");
    chooseInCombo(network.CB_Dev_CycTime_Update, "16");
    EXPECT_EQ(network.CB_Dev_CycTime_Update->currentText(), "16");
    EXPECT_EQ(network.L_Dev_CycTime_Answer_Real->text(), "1936");
    EXPECT_EQ(boxes.lastText(), "Answer Time must be lower or equal to 1920");
    EXPECT_TRUE(network.CB_Dev_CycTime_Answer->hasFocus());

    // A refused factor goes back to the stored one, with its answer time.
    chooseInCombo(network.CB_Dev_CycTime_Answer, "3");
    EXPECT_EQ(network.L_Dev_CycTime_Answer_Real->text(), "48");
    boxes.shown.clear();
    // A direct jump from 3 to 121 at update time 16 is refused, and the combo and shown time go
    // back to the stored factor.
    pickInCombo(network.CB_Dev_CycTime_Answer, "121");
    EXPECT_EQ(boxes.texts(), QStringList{"Answer Time must be lower or equal to 1920"});
    EXPECT_EQ(network.CB_Dev_CycTime_Answer->currentText(), "3");
    EXPECT_EQ(network.L_Dev_CycTime_Answer_Real->text(), "48");
    EXPECT_EQ(device.FAnswerTime, 0);
}

// Copying device 0 appends a third row named "io-0-2" with an empty IP address. A name or address
// used twice, and a name against the naming rules, are still stored but each gives a warning.
// Delete asks for confirmation, and No keeps the device.
TEST_F(NetworkWindow, CopyDeleteAndWarningsAboutNamesAndAddresses)
{
    writeNetworkOf(2);
    openNetwork();
    network.ACG_ListDevice->selectRow(0);
    typeAndLeave(network.E_Dev_DevProp_IPAddress, "192.168.1.10");
    QTest::mouseClick(network.Btn_Copy_Device, Qt::LeftButton);
    ASSERT_EQ(network.List_PROFINET_Device.size(), 3u);
    EXPECT_EQ(network.ACG_ListDevice->currentRow(), 3);
    EXPECT_EQ(grid().cell(3, 5), "io-0-2");
    EXPECT_EQ(network.E_Dev_DevProp_NameStation->text(), "io-0-2");
    EXPECT_TRUE(network.E_Dev_DevProp_IPAddress->text().isEmpty());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();

    // Used twice or against the rules: stored, with a warning.
    typeAndLeave(network.E_Dev_DevProp_NameStation, "io-1");
    typeAndLeave(network.E_Dev_DevProp_IPAddress, "192.168.1.10");
    typeAndLeave(network.E_Dev_DevProp_NameStation, "IO_3");
    ASSERT_EQ(boxes.shown.size(), 3u);
    for (const auto& shown : boxes.shown)
        EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.shown[0].text, "The Name of Station \"io-1\" is also used by the Device # 1.");
    EXPECT_EQ(boxes.shown[1].text, "The IP Address 192.168.1.10 is also used by the Device # 0.");
    EXPECT_TRUE(boxes.shown[2].text.startsWith("The Name of Station \"IO_3\" does not follow the PROFINET rules"));
    EXPECT_EQ(network.List_PROFINET_Device[2]->FNameOfStation, "IO_3");

    // Delete asks first.
    boxes.shown.clear();
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(network.Btn_Delete_Device, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Are you sure to delete the Device # 2?"});
    EXPECT_EQ(network.List_PROFINET_Device.size(), 3u);
    // The second press has no No queued and deletes the device, leaving two.
    QTest::mouseClick(network.Btn_Delete_Device, Qt::LeftButton);
    EXPECT_EQ(network.List_PROFINET_Device.size(), 2u);
}

// With 10 devices present, Add is refused with an error and the catalogue never opens.
TEST_F(NetworkWindow, EleventhDeviceIsRefusedBeforeTheCatalogueOpens)
{
    writeNetworkOf(10);
    openNetwork();
    EXPECT_EQ(grid().rowCount(), 10);
    bool catalogueOpened = false;
    onNextModal([&](QWidget* modal) {
        catalogueOpened = true;
        qobject_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(network.Btn_Add_Catalog, Qt::LeftButton);
    // Lets any queued work run before the test checks whether the catalogue was opened.
    QCoreApplication::processEvents();
    EXPECT_FALSE(catalogueOpened);
    EXPECT_EQ(boxes.texts(), QStringList{"Error!! Maximun number devices are already present"});
}

// Adding and deleting a device changes only the window: after Cancel the file has its old bytes
// and reopening shows the two written devices. Deleting row 1 moves io-1 up and renumbers it to 0.
TEST_F(NetworkWindow, CancelAfterAddingAndDeletingLeavesTheFileUnchanged)
{
    writeNetworkOf(2);
    const QByteArray before = readFile(networkFile());
    openNetwork();
    addFromCatalogue();
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(network.ACG_ListDevice->currentRow(), 3);
    network.ACG_ListDevice->selectRow(0);
    QTest::mouseClick(network.Btn_Delete_Device, Qt::LeftButton);
    EXPECT_EQ(grid().cell(1, 5), "io-1");
    EXPECT_EQ(grid().cell(1, 1), "0");
    QTest::mouseClick(network.Btn_Cancel, Qt::LeftButton);
    EXPECT_EQ(readFile(networkFile()), before);

    openNetwork();
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(grid().cell(1, 5), "io-0");
}

TEST_F(NetworkWindow, DoubleClickAddsBelowTheRowsAndOpensModulesOnARow)
{
    writeNetworkOf(1);
    openNetwork();
    EXPECT_EQ(network.windowTitle(), "PROFINET Network Access");
    EXPECT_EQ(grid().column(5).title, "Name of GSDML");
    QStringList opened;
    const auto recordModal = [&opened](QWidget* modal) {
        opened << modal->objectName();
        qobject_cast<QDialog*>(modal)->reject();
    };
    QWidget* rows = network.ACG_ListDevice->viewport();
    onNextModal(recordModal);
    // A double-click below the last row opens the catalogue, and one on a row opens the modules
    // window. Each is recorded by its object name and rejected.
    QTest::mouseDClick(rows, Qt::LeftButton, {}, QPoint(20, rows->height() - 10));
    onNextModal(recordModal);
    QTest::mouseDClick(rows, Qt::LeftButton, {},
                       network.ACG_ListDevice->visualRect(network.ACG_ListDevice->model()->index(0, 1)).center());
    EXPECT_EQ(opened, (QStringList{"TFPROFINETCatalog", "TFPROFINET_Modules_Def"}));
}

// With no device selected, Delete and Modules each give an error box instead of acting.
TEST_F(NetworkWindow, ActionsWithoutADeviceAreRefused)
{
    openNetwork();
    QTest::mouseClick(network.Btn_Delete_Device, Qt::LeftButton);
    QTest::mouseClick(network.Btn_Modules, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), (QStringList{"Error!! Select a Device before Delete",
                                          "Error!! Select a Device before Managed Modules"}));
}

// Each case writes a fresh two-device file, breaks it in one way and opens the window. One warning
// names the left-out devices with the reason. OK then asks before saving without them, answering
// No leaves the file unchanged, and Cancel closes for the next case.
TEST_F(NetworkWindow, DevicesThatCouldNotBeLoadedAreNamedOnOpeningAndBeforeTheSave)
{
    const struct {
        const char* fault;
        std::function<void(NetworkWindow&)> make;
        int loaded;
        const char* reason;
    } cases[] = {
        {"UpdateTime not a number", [](NetworkWindow& test) {
             QString file = QString::fromUtf8(readFile(test.networkFile()));
             // Only the first UpdateTime attribute is replaced, so device 0 is left out and device
             // 1 still loads.
             const QRegularExpressionMatch first = QRegularExpression(R"( UpdateTime="\d+")").match(file);
             writeFile(test.networkFile(), file.replace(first.capturedStart(), first.capturedLength(),
                                                        R"( UpdateTime="fast")").toUtf8());
         }, 1, "device #0 (\"io-0\") of PROFINET_Master_Network.xml is left out: the attribute UpdateTime is not a number"},
        {"truncated file", [](NetworkWindow& test) {
             const QByteArray file = readFile(test.networkFile());
             // Half of the file cannot be parsed, so no device loads.
             writeFile(test.networkFile(), file.left(file.size() / 2));
         }, 0, "The file PROFINET_Master_Network.xml cannot be read"},
        {"GSDML copy deleted", [](NetworkWindow& test) { QFile::remove(test.dir.path() + "/GSDML/GSDML-net.xml"); }, 0,
         "device #1 (\"io-1\") of PROFINET_Master_Network.xml is left out: the GSDML copy GSDML-net.xml is missing"},
        {"GSDML copy a FIFO", [](NetworkWindow& test) {
             const QString copy = test.dir.path() + "/GSDML/GSDML-net.xml";
             QFile::remove(copy);
             ::mkfifo(QFile::encodeName(copy).constData(), 0600);
         }, 0, "the GSDML copy GSDML-net.xml cannot be read: it is a FIFO (named pipe), not a regular file"},
        {"network file a folder", [](NetworkWindow& test) {
             QFile::remove(test.networkFile());
             QDir().mkpath(test.networkFile());
         }, 0, "The file PROFINET_Master_Network.xml cannot be read: it is a folder, not a file"},
    };
    for (const auto& example : cases) {
        boxes.shown.clear();
        // Removed recursively because the last case turns the network file's path into a folder.
        QDir(networkFile()).removeRecursively();
        QFile::remove(dir.path() + "/GSDML/GSDML-net.xml");
        // Both devices come from the same catalogue file, so they share one GSDML copy; removing
        // or replacing that copy leaves both out.
        writeNetworkOf(2);
        example.make(*this);
        const QByteArray before = readFile(networkFile());
        openNetwork();
        QCoreApplication::processEvents();
        EXPECT_EQ(network.List_PROFINET_Device.size(), size_t(example.loaded)) << example.fault;
        ASSERT_EQ(boxes.shown.size(), 1u) << example.fault;
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(boxes.lastText().startsWith("These devices of the network file could not be loaded"));
        EXPECT_TRUE(boxes.lastText().contains(QLatin1String(example.reason))) << boxes.lastText().toStdString();

        // The question before a save that would drop them stays.
        boxes.answerNext(MessageAnswer::No);
        QTest::mouseClick(network.Btn_OK, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_TRUE(boxes.lastText().endsWith("Save the network without them?"));
        EXPECT_TRUE(network.isVisible());
        EXPECT_EQ(readFile(networkFile()), before);
        QTest::mouseClick(network.Btn_Cancel, Qt::LeftButton);
    }
}

}  // namespace
}  // namespace lumicor
