/*
 * Checks the version check, the vendor links and the ICMP echo against real local services. The
 * fixture points the vendor address at a LocalHttpServer on loopback and replaces the fake HTTP
 * client with a real QtHttpClient, while every other service stays fake. Each test sets
 * server.body to the version answer it needs, and then reads back the request lines, the shown
 * notices, the timer or the URLs the fake opener recorded.
 */
#include "core/app/Startup.h"
#include "core/app/Version.h"
#include "platform/IcmpEchoClient.h"
#include "platform/QtHttpClient.h"
#include "support/CheckBoxClick.h"
#include "support/FakeServices.h"
#include "support/LocalHttpServer.h"
#include "support/TestFiles.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"
#include "ui/update/TFAbout.h"
#include "ui/update/TFSoftOptions.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// The real HTTP client against a server on 127.0.0.1; the vendor address points there.
class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // This is set before start-up and before any window is built, so every vendor address is
        // formed on the local server. TearDown removes it so later tests see the usual
        // environment.
        qputenv("LUMICOR_VENDOR_URL", server.baseUrl().toUtf8());
        startApplication(context.state, context.catalogue, dir.path(), 9);
        context.services = fakes.services();
        context.services.httpClient = &http;
        // Both switches are on, so the options window and the main window are allowed to ask for a
        // version.
        context.state.settings.enableInternet = true;
        context.state.settings.enableUpdate = true;
    }
    void TearDown() override { qunsetenv("LUMICOR_VENDOR_URL"); }

    QTemporaryDir dir;
    testing::LocalHttpServer server;
    QtHttpClient http;
    testing::FakeServices fakes;
    AppContext context;
};

TEST_F(VersionCheckTest, OptionsWindowShowsTheNoticeOnlyForANewerVersion)
{
    TFSoftOptions window(context, {});
    window.show();
    window.pages->setCurrentWidget(window.TS_Con_Options);
    EXPECT_FALSE(window.LL_Check_Update->isVisible());

    server.body = QByteArray("VER. 1.002\r\n");
    QTest::mouseClick(window.Btn_Check_Update, Qt::LeftButton);
    // One click sends exactly one request, with the program's code in the query.
    ASSERT_EQ(server.requestLines.size(), 1);
    EXPECT_EQ(server.requestLines.first(), QStringLiteral("GET /home/download/GetversionSW.asp?nomesw=CF52M09 HTTP/1.1"));
    EXPECT_TRUE(window.LL_Check_Update->isVisible());
    const QString link = server.baseUrl() + QStringLiteral("/Home/download/download.asp#GW52M09");
    EXPECT_EQ(window.LL_Check_Update->text(),
              QStringLiteral("<a href=\"%1\">New Version Available. Click Here for more Details</a>").arg(link));
    // The signal is emitted directly rather than by clicking the rich text, so the test does not
    // depend on where the link is drawn.
    emit window.LL_Check_Update->linkActivated(link);
    EXPECT_EQ(fakes.urls.opened, QStringList({link}));

    // An equal version and a lower-case answer both end in the same "No Update Available" text.
    for (const char* answer : {"VER. 1.000", "ver. 0.000"}) {
        server.body = QByteArray(answer);
        QTest::mouseClick(window.Btn_Check_Update, Qt::LeftButton);
        EXPECT_EQ(window.LL_Check_Update->text(), QStringLiteral("No Update Available")) << answer;
    }
}

TEST_F(VersionCheckTest, ASilentServerIsGivenUpAfterTheLimit)
{
    QElapsedTimer waited;
    waited.start();
    // No value means no answer within the 300 ms limit. The 3000 ms bound only proves the client
    // gave up rather than hanging, and the single request line shows the request reached the
    // server.
    EXPECT_FALSE(http.get(server.baseUrl() + QStringLiteral("/home/download/GetversionSW.asp"), 300).has_value());
    EXPECT_LT(waited.elapsed(), 3000);
    EXPECT_EQ(server.requestLines.size(), 1);
}

TEST_F(VersionCheckTest, MainWindowNoticeTimerAndVendorLink)
{
    // The settings file is written first, so the window starts with internet and update enabled
    // and its timer running. The test at 500 writes none, and its timer starts off.
    writeAppSettings(dir.path() + QStringLiteral("/Lumicor.xml"), context.state.settings);
    MainWindow window(dir.path(), 9, context.services);
    EXPECT_TRUE(window.Timer_Update->isActive());
    // The first check waits 60000 ms. Once a newer version is found, the expectation below is
    // 7200000 ms, two hours.
    EXPECT_EQ(window.Timer_Update->interval(), 60000);
    EXPECT_FALSE(window.LL_Update->isVisible());

    window.show();
    server.body = QByteArray("VER. 1.002");
    // The slot is called directly instead of waiting out the interval.
    window.Timer_UpdateTimer();
    EXPECT_TRUE(window.LL_Update->isVisible());
    EXPECT_TRUE(window.LL_Update->text().contains(QStringLiteral("download.asp#GW52M09\">New Version Available.")));
    EXPECT_TRUE(window.Timer_Update->isActive());
    EXPECT_EQ(window.Timer_Update->interval(), 7200000);

    server.body = QByteArray("VER. 1.000");
    window.Timer_UpdateTimer();
    // An answer that is not newer hides a notice that is already shown.
    EXPECT_FALSE(window.LL_Update->isVisible());

    QTest::mouseClick(window.L_Ombrix, Qt::LeftButton);
    EXPECT_EQ(fakes.urls.opened, QStringList({server.baseUrl() + QStringLiteral("/HOME/default.asp?frompg=CF52M09")}));
}

TEST_F(VersionCheckTest, OptionsConfirmedSaveSettingsAndSwitchTheTimer)
{
    MainWindow window(dir.path(), 9, context.services);
    EXPECT_FALSE(window.Timer_Update->isActive());
    // The handler runs when the options window opens modally: it ticks internet and update check,
    // then confirms with OK.
    testing::onNextModal([](QWidget* modal) {
        auto* options = qobject_cast<TFSoftOptions*>(modal);
        ASSERT_NE(options, nullptr);
        testing::clickCheckBox(options->CB_En_Con);
        testing::clickCheckBox(options->CB_Update);
        QTest::mouseClick(options->Btn_OK, Qt::LeftButton);
    });
    window.Btn_Click(window.Btn_Opz);
    EXPECT_TRUE(window.Timer_Update->isActive());
    const QByteArray saved = testing::readFile(dir.path() + QStringLiteral("/Lumicor.xml"));
    EXPECT_TRUE(saved.contains("<enable_internet>1</enable_internet>"));
    EXPECT_TRUE(saved.contains("<enable_update>1</enable_update>"));

    // Internet on, update check off: the timer stops.
    testing::onNextModal([](QWidget* modal) {
        auto* options = qobject_cast<TFSoftOptions*>(modal);
        ASSERT_NE(options, nullptr);
        // A second click on CB_Update clears it, leaving the internet switch on.
        testing::clickCheckBox(options->CB_Update);
        QTest::mouseClick(options->Btn_OK, Qt::LeftButton);
    });
    window.Btn_Click(window.Btn_Opz);
    EXPECT_FALSE(window.Timer_Update->isActive());
    EXPECT_TRUE(testing::readFile(dir.path() + QStringLiteral("/Lumicor.xml")).contains("<enable_update>0</enable_update>"));
}

TEST_F(VersionCheckTest, AboutWindowShowsTheVariantAndOpensTheHomePage)
{
    TFAbout about(context);
    about.show();
    EXPECT_EQ(about.size(), QSize(425, 148));
    EXPECT_EQ(about.Label2->text(), QStringLiteral("BACnet Slave / MQTT Broker - Converter"));
    EXPECT_EQ(about.Label9->text(), QStringLiteral("CF52M09"));
    EXPECT_EQ(about.Label10->text(), QStringLiteral(LUMICOR_VERSION));
    EXPECT_EQ(about.Label12->text(), QStringLiteral("UM52M09"));
    QTest::mouseClick(about.Label4, Qt::LeftButton);
    EXPECT_EQ(fakes.urls.opened, QStringList({server.baseUrl() + QStringLiteral("/HOME/default.asp?frompg=CF52M09")}));
}

TEST(IcmpEchoClient, LoopbackAnswers)
{
    IcmpEchoClient client;
    int idleCalls = 0;
    // The idle callback is counted only to give echo something to call while it waits; the count
    // is not checked.
    const EchoReply reply = client.echo(QStringLiteral("127.0.0.1"), "abcdefghijklmnopqrstuvwa", 400, [&] { ++idleCalls; });
    // Where the system refuses an ICMP socket, echo returns Failed and the test is skipped rather
    // than failed.
    if (reply == EchoReply::Failed)
        GTEST_SKIP() << "no ICMP socket allowed here";
    EXPECT_EQ(reply, EchoReply::WithData);
    // An unparseable host fails at once, independent of socket rights.
    EXPECT_EQ(client.echo(QStringLiteral("not an address"), "x", 400, {}), EchoReply::Failed);
}

}  // namespace
}  // namespace lumicor
