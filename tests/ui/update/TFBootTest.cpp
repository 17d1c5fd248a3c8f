/*
 * Checks the update window in Ethernet and serial mode with every service faked: fakes.echo
 * scripts the pings, fakes.boxes records and answers message boxes, and fakes.launcher records the
 * programs started. The fixture starts variant 9 with a Plant configuration and writes a firmware
 * image plus two bank files, so an update has everything it needs unless a test removes it. The
 * tests cover typing, tabbing and pasting into the four octet edits, and the question about a
 * missing firmware image. They also cover the two job files, a device that does not answer, a
 * missing updater, an unwritable job, and serial mode.
 */
#include "core/app/Startup.h"
#include "core/update/UpdateJobs.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "ui/update/TFBoot.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::readFile;
using testing::writeFile;

class TFBootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        startApplication(context.state, context.catalogue, dir.path(), 9);
        // The bin folder is where the parameter job is written.
        // UnwritableJobIsReportedAndNothingStarts removes it to make that write fail.
        QDir().mkpath(context.state.projectsFolder + QStringLiteral("/Plant/bin"));
        context.state.openConfiguration(QStringLiteral("Plant"));
        context.services = fakes.services();
        // MissingFirmwareImageIsNamedAndAsked deletes this image to raise its question.
        writeFile(context.state.masterFolder + QStringLiteral("/Sim52M09.sim"), "firmware");
        writeFile(context.state.projectFolder + QStringLiteral("/bin/bank1.bin"), "bank1");
        writeFile(context.state.projectFolder + QStringLiteral("/bin/bank2.bin"), "bank2");
    }

    // These paths come from the same helpers the job code uses, so the tests read exactly the
    // files the window writes.
    QString parameterJob() const { return parameterJobPath(context.state.projectFolder); }
    QString sitaraJob() const { return sitaraJobPath(context.state.programFolder); }

    // Types text into whichever octet edit has the focus, key by key, as a user would.
    static void typeIntoFocus(const QString& text)
    {
        // Keys go to whichever widget holds the focus at each step, so the focus moves the window
        // makes between octets are part of what is typed. toLatin1 limits the text to plain ASCII.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    void showEthernetWindow(TFBoot& window)
    {
        // Form_Type is set before show, because the title, the shown panels and the size below
        // depend on it.
        window.Form_Type = TFBoot::Ethernet;
        window.show();
        window.activateWindow();
        // Key clicks go to the focus widget, which only exists once the window is active. The
        // assert stops the test instead of typing into nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QTemporaryDir dir;
    testing::FakeServices fakes;
    AppContext context;
};

TEST_F(TFBootTest, ShowsTheRememberedAddressAndDotsMoveBetweenOctets)
{
    context.state.settings.lastDeviceAddress = QStringLiteral("127.0.0.9");
    TFBoot window(context);
    showEthernetWindow(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Update Device by Ethernet (UDP)"));
    EXPECT_EQ(window.P_Title->L_SW_Desc->text(), QStringLiteral("Update Device Using the Ethernet Port"));
    EXPECT_TRUE(window.P_IP_Address->isVisible());
    EXPECT_FALSE(window.P_Options->isVisible());
    EXPECT_FALSE(window.P_Serial->isVisible());
    // Where the serial window at 850 has two parts of 64, this one has one of 72, matching
    // P_IP_Address shown in place of P_Serial and P_Options.
    EXPECT_EQ(window.size(), QSize(449, 56 + 72 + 48));
    EXPECT_EQ(window.E_IP[3]->text(), QStringLiteral("9"));
    EXPECT_EQ(QApplication::focusWidget(), window.E_IP[0]);

    for (QLineEdit* edit : window.E_IP)
        edit->clear();
    // Each "." moves to the next octet. The trailing dot after the fourth has nowhere to go, so
    // the focus stays on E_IP[3].
    typeIntoFocus(QStringLiteral("1.2.3.4."));
    const QStringList octets = {window.E_IP[0]->text(), window.E_IP[1]->text(), window.E_IP[2]->text(),
                                window.E_IP[3]->text()};
    EXPECT_EQ(octets, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(QApplication::focusWidget(), window.E_IP[3]);
}

QStringList octetTexts(const TFBoot& window)
{
    QStringList octets;
    for (const QLineEdit* edit : window.E_IP)
        octets << edit->text();
    return octets;
}

TEST_F(TFBootTest, TypedAddressReplacesTheShownOne)
{
    context.state.settings.lastDeviceAddress = QStringLiteral("192.168.2.205");
    TFBoot window(context);
    showEthernetWindow(window);
    typeIntoFocus(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(octetTexts(window), QStringList({"127", "0", "0", "1"}));

    // Tab moves on as "." does, selecting the octet it reaches.
    window.E_IP[0]->setFocus();
    QTest::keyClick(window.E_IP[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.E_IP[1]);
    // "10" replaces the selected "0" in the second octet only.
    typeIntoFocus(QStringLiteral("10"));
    EXPECT_EQ(octetTexts(window), QStringList({"127", "10", "0", "1"}));
}

TEST_F(TFBootTest, OctetRefusesAFourthDigitAndValuesOver255)
{
    TFBoot window(context);
    showEthernetWindow(window);
    QLineEdit* first = window.E_IP[0];
    // With the text selected, the first digit replaces it.
    first->selectAll();
    // The 2 and the 5 are taken. The 6 is refused because 256 exceeds 255.
    typeIntoFocus(QStringLiteral("256"));
    EXPECT_EQ(first->text(), QStringLiteral("25")) << "6 would make 256";
    // The 5 makes 255, and the 1 would be a fourth digit, so it is refused.
    typeIntoFocus(QStringLiteral("51"));
    EXPECT_EQ(first->text(), QStringLiteral("255")) << "a fourth digit is refused";
    // A full octet does not move the focus on; only "." or Tab does.
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(TFBootTest, PastingADottedAddressFillsAllFourOctets)
{
    TFBoot window(context);
    showEthernetWindow(window);
    // The spaces around the address are trimmed, and pasting into the third octet still fills all
    // four from the first.
    QApplication::clipboard()->setText(QStringLiteral(" 10.1.2.3 "));
    window.E_IP[2]->setFocus();
    QTest::keyClick(window.E_IP[2], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(octetTexts(window), QStringList({"10", "1", "2", "3"}));

    // 300 is over 255, so the whole paste is refused and every octet keeps its value.
    QApplication::clipboard()->setText(QStringLiteral("10.1.2.300"));
    QTest::keyClick(window.E_IP[2], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(octetTexts(window), QStringList({"10", "1", "2", "3"})) << "not an address: nothing changes";

    // The context menu's Paste does the same.
    QApplication::clipboard()->setText(QStringLiteral("127.0.0.9"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4), window.E_IP[0]->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(window.E_IP[0], &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](QAction* action) { return action->text().startsWith(QLineEdit::tr("&Paste")); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    menu->close();
    EXPECT_EQ(octetTexts(window), QStringList({"127", "0", "0", "9"}));
}

TEST_F(TFBootTest, MissingFirmwareImageIsNamedAndAsked)
{
    // Every ping answers with data, so the device counts as present and only the missing image can
    // stop the update.
    fakes.echo.whenScriptEnds = EchoReply::WithData;
    QFile::remove(context.state.masterFolder + QStringLiteral("/Sim52M09.sim"));
    context.state.settings.lastDeviceAddress = QStringLiteral("127.0.0.1");
    TFBoot window(context);
    showEthernetWindow(window);

    // No: nothing is started and no parameter job appears.
    fakes.boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(window.Btn_Update, Qt::LeftButton);
    ASSERT_EQ(fakes.boxes.shown.size(), 1u);
    EXPECT_EQ(fakes.boxes.shown.front().icon, MessageIcon::Question);
    EXPECT_TRUE(fakes.boxes.lastText().contains(
        QDir::toNativeSeparators(context.state.masterFolder + QStringLiteral("/Sim52M09.sim"))));
    EXPECT_TRUE(fakes.launcher.started.isEmpty());
    EXPECT_FALSE(QFile::exists(parameterJob()));

    // Yes: the update goes ahead with an empty image in the job.
    fakes.boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(window.Btn_Update, Qt::LeftButton);
    EXPECT_EQ(fakes.launcher.started.size(), 1);
    EXPECT_TRUE(readFile(parameterJob()).contains("<Ope_FileData></Ope_FileData>")
                || readFile(parameterJob()).contains("<Ope_FileData />"))
        << "the job is written as before, with an empty image";

    // Without the firmware in the update there is nothing to ask.
    fakes.boxes.shown.clear();
    // With ConfigurationOnly the firmware image is not needed, so no question comes even though it
    // is still missing.
    context.state.updateOptionIndex = ConfigurationOnly;
    window.hide();
    showEthernetWindow(window);
    QTest::mouseClick(window.Btn_Update, Qt::LeftButton);
    EXPECT_TRUE(fakes.boxes.shown.empty()) << fakes.boxes.lastText().toStdString();
    EXPECT_EQ(fakes.launcher.started.size(), 2);
}

TEST_F(TFBootTest, AnsweringDeviceGetsBothJobsAndTheUpdater)
{
    fakes.echo.whenScriptEnds = EchoReply::WithData;
    writeFile(context.state.projectFolder + QStringLiteral("/ParGen.xml"),
              "<ParGen><Select_Product_Code>GW52M09-MSTP-N5T-B2</Select_Product_Code></ParGen>");
    TFBoot window(context);
    // This value reaches the job as expected.bacnetType below.
    window.BACnetType = 1;
    showEthernetWindow(window);
    for (QLineEdit* edit : window.E_IP)
        edit->clear();
    typeIntoFocus(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(window.Btn_Update, Qt::LeftButton);

    EXPECT_TRUE(fakes.boxes.shown.empty()) << fakes.boxes.lastText().toStdString();
    // Two pings reach the typed address, and the address is remembered only after it answered.
    EXPECT_EQ(fakes.echo.hosts, QStringList({"127.0.0.1", "127.0.0.1"}));
    EXPECT_EQ(context.state.settings.lastDeviceAddress, QStringLiteral("127.0.0.1"));

    // The expected input mirrors what the window gathers from the state, the typed address and the
    // product code in ParGen.xml. Both job files must equal the builders' output byte for byte.
    UpdateJobInput expected;
    expected.productVariant = 9;
    expected.bacnetType = 1;
    expected.ipAddress = QStringLiteral("127.0.0.1");
    expected.projectFolder = context.state.projectFolder;
    expected.programFolder = context.state.programFolder;
    expected.masterFolder = context.state.masterFolder;
    expected.pathFirmwareSitara = GetPathToTestExe();
    expected.productCodePosition = 6;
    EXPECT_EQ(readFile(parameterJob()), buildParameterJob(expected));
    EXPECT_EQ(readFile(sitaraJob()), buildSitaraJob(expected));
    EXPECT_TRUE(readFile(parameterJob()).contains("<Protection>0x255</Protection>"));

    ASSERT_EQ(fakes.launcher.started.size(), 1);
    // The Ethernet updater is started from the program folder, with no parameters and not hidden.
    EXPECT_EQ(fakes.launcher.started.first(), context.state.programFolder + QStringLiteral("/Ethernet_Update_Https.exe"));
    EXPECT_EQ(fakes.launcher.parameters.first(), QString());
    EXPECT_FALSE(fakes.launcher.lastHidden);
    EXPECT_TRUE(window.isVisible());  // the window stays open
}

TEST_F(TFBootTest, SilentDeviceWarnsAndChangesNothing)
{
    // Earlier job files are written first, so the checks below can prove a silent device leaves
    // them untouched.
    writeFile(parameterJob(), "previous parameter job");
    writeFile(sitaraJob(), "previous sitara job");
    context.state.settings.lastDeviceAddress = QStringLiteral("127.0.0.2");
    struct Case {
        EchoReply reply;
        MessageIcon icon;
        const char* text;
    };
    // A reply without data warns that the device is missing, while a failed echo is an error
    // pointing at the address.
    const Case cases[] = {
        {EchoReply::WithoutData, MessageIcon::Warning, "Device Not Found!"},
        {EchoReply::Failed, MessageIcon::Error, "Error!!! Check the Ip Address"},
    };
    for (const Case& c : cases) {
        fakes.boxes.shown.clear();
        fakes.echo.whenScriptEnds = c.reply;
        TFBoot window(context);
        showEthernetWindow(window);
        window.E_IP[3]->setText(QStringLiteral("3"));
        QTest::mouseClick(window.Btn_Update, Qt::LeftButton);
        ASSERT_EQ(fakes.boxes.shown.size(), 1u);
        EXPECT_EQ(fakes.boxes.shown.front().icon, c.icon);
        EXPECT_EQ(fakes.boxes.lastText(), QLatin1String(c.text));
        EXPECT_EQ(readFile(parameterJob()), QByteArray("previous parameter job"));
        EXPECT_EQ(readFile(sitaraJob()), QByteArray("previous sitara job"));
        EXPECT_TRUE(fakes.launcher.started.isEmpty());
        EXPECT_EQ(context.state.settings.lastDeviceAddress, QStringLiteral("127.0.0.2"));
    }
    EXPECT_LE(fakes.echo.hosts.size(), 14);  // the 5 s limit ended the silent check
}

TEST_F(TFBootTest, MissingUpdaterIsReportedWithProgramAndFolder)
{
    fakes.echo.whenScriptEnds = EchoReply::WithData;
    // The launcher reports the updater as not started, which must produce an error naming the
    // program and its folder.
    fakes.launcher.outcome = ProgramRun::NotStarted;
    TFBoot window(context);
    showEthernetWindow(window);
    QTest::mouseClick(window.Btn_Update, Qt::LeftButton);
    ASSERT_EQ(fakes.boxes.shown.size(), 1u);
    EXPECT_EQ(fakes.boxes.shown.front().icon, MessageIcon::Error);
    EXPECT_TRUE(fakes.boxes.lastText().contains(QStringLiteral("Ethernet_Update_Https.exe")));
    EXPECT_TRUE(fakes.boxes.lastText().contains(QDir::toNativeSeparators(context.state.programFolder)));
}

TEST_F(TFBootTest, UnwritableJobIsReportedAndNothingStarts)
{
    fakes.echo.whenScriptEnds = EchoReply::WithData;
    // Without the bin folder the parameter job cannot be written, so the error names
    // Ethernet_Update.xml and no updater starts.
    QDir(context.state.projectFolder + QStringLiteral("/bin")).removeRecursively();
    TFBoot window(context);
    showEthernetWindow(window);
    QTest::mouseClick(window.Btn_Update, Qt::LeftButton);
    ASSERT_EQ(fakes.boxes.shown.size(), 1u);
    EXPECT_EQ(fakes.boxes.shown.front().icon, MessageIcon::Error);
    EXPECT_TRUE(fakes.boxes.lastText().contains(QStringLiteral("Ethernet_Update.xml")));
    EXPECT_TRUE(fakes.launcher.started.isEmpty());
}

TEST(TFBootSerial, SerialModeStartsTheSerialUpdaterWithItsParameter)
{
    QTemporaryDir dir;
    testing::FakeServices fakes;
    AppContext context;
    // This test starts variant 1 instead of 9, and its Plant folder has no bin subfolder.
    startApplication(context.state, context.catalogue, dir.path(), 1);
    QDir().mkpath(context.state.projectsFolder + QStringLiteral("/Plant"));
    context.state.openConfiguration(QStringLiteral("Plant"));
    context.services = fakes.services();
    context.state.updateOptionIndex = FirmwareOnly;
    // Port numbers "1" and "3" become the entries COM1 and COM3.
    fakes.ports.ports = QStringList({"1", "3"});

    TFBoot window(context);
    window.Form_Type = TFBoot::Serial;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Update Device by Serial"));
    EXPECT_TRUE(window.P_Serial->isVisible());
    EXPECT_TRUE(window.P_Options->isVisible());
    EXPECT_FALSE(window.P_IP_Address->isVisible());
    EXPECT_EQ(window.size(), QSize(449, 56 + 64 + 64 + 48));
    EXPECT_EQ(window.CB_Update_Options->currentIndex(), FirmwareOnly);
    ASSERT_EQ(window.CB_COM_Port->count(), 2);
    EXPECT_EQ(window.CB_COM_Port->itemText(1), QStringLiteral("COM3"));
    window.CB_COM_Port->setCurrentIndex(1);
    // Unticking read back is saved in context.state.readBack when Update is clicked.
    window.CB_Update_Option_Read_Back->setChecked(false);
    QTest::mouseClick(window.Btn_Update, Qt::LeftButton);

    EXPECT_FALSE(context.state.readBack);
    ASSERT_EQ(fakes.launcher.started.size(), 1);
    EXPECT_EQ(fakes.launcher.started.first(), context.state.programFolder + QStringLiteral("/Ser_52477_Update.exe"));
    // The parameter starts with the Windows device path of the chosen port.
    EXPECT_TRUE(fakes.launcher.parameters.first().startsWith(QStringLiteral("\\\\.\\COM3 FW NO NO NO \"")));
    // Serial mode pings nothing.
    EXPECT_TRUE(fakes.echo.hosts.isEmpty());
}

}  // namespace
}  // namespace lumicor
