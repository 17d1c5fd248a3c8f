/*
 * Covers the lookups and decisions used by the device update. protectionCode and GetModelType are
 * tables keyed by variant or by product-code position. Update_Options and serialUpdaterParameter
 * build the serial updater's command line. Send_Ping runs against a FakeEchoClient that replays a
 * script of replies and records the hosts asked, the payload sent and a simulated clock, so the
 * timeout is tested without waiting; decideAfterEcho then turns the result into a decision.
 */
#include "core/update/EchoCheck.h"
#include "core/update/SerialUpdate.h"
#include "core/update/UpdateCodes.h"
#include "support/FakeEchoClient.h"

#include <QDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(UpdateCodes, ProtectionCodeTable)
{
    struct Case {
        int variant;
        const char* ip;
        const char* msTp;
    };
    // The second argument chooses the column: 0 for the IP code and 1 for the MS/TP code. Only
    // variants 8, 9, 105 and 106 differ between the two columns. Variants 28, 99, 132 and -1 give
    // the same value as variant 0.
    const Case cases[] = {
        {0, "0x51Y", "0x51Y"},   {1, "0x51Y", "0x51Y"},   {2, "0x46Y", "0x46Y"},   {3, "0x51Y", "0x51Y"},
        {6, "0x51Y", "0x51Y"},   {7, "0x912", "0x912"},   {8, "0x252", "0x901"},   {9, "0x199", "0x255"},
        {10, "0x869", "0x869"},  {11, "0x86A", "0x86A"},  {26, "0x879", "0x879"},  {27, "0x133", "0x133"},
        {28, "0x51Y", "0x51Y"},  {99, "0x51Y", "0x51Y"},  {100, "0x151", "0x151"}, {103, "0x154", "0x154"},
        {104, "0x284", "0x284"}, {105, "0x056", "0x297"}, {106, "0x751", "0x78D"}, {107, "0x01A", "0x01A"},
        {108, "0x01B", "0x01B"}, {130, "0x031", "0x031"}, {131, "0x553", "0x553"}, {132, "0x51Y", "0x51Y"},
        {-1, "0x51Y", "0x51Y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(protectionCode(c.variant, 0), QLatin1String(c.ip)) << c.variant;
        EXPECT_EQ(protectionCode(c.variant, 1), QLatin1String(c.msTp)) << c.variant;
    }
}

TEST(UpdateCodes, ModemSuffixByPosition)
{
    // Positions 0 and 5 add no suffix, 1 to 4 and 6 to 9 repeat the same four suffixes, and
    // position 10 adds nothing.
    const char* expected[] = {"", "-N5T", "-N5T-E", "-N5T-VPN", "-N5T-E-VPN", "", "-N5T", "-N5T-E", "-N5T-VPN", "-N5T-E-VPN", ""};
    for (int position = 0; position < 11; ++position)
        EXPECT_EQ(GetModelType(QStringLiteral("GW52M09"), position), QStringLiteral("GW52M09") + QLatin1String(expected[position]))
            << position;
    EXPECT_EQ(modemSuffix(-1), QString());
}

TEST(UpdateCodes, SerialUpdaterParameter)
{
    // There are four two-letter fields, each followed by a space: FW and FR for the firmware, PW
    // and PR for the parameters. An option that leaves a part out writes NO for it, and read-back
    // false turns FR and PR into NO.
    EXPECT_EQ(Update_Options(QString(), FirmwareAndConfiguration, true), QStringLiteral("FW FR PW PR "));
    EXPECT_EQ(Update_Options(QString(), FirmwareOnly, false), QStringLiteral("FW NO NO NO "));
    EXPECT_EQ(Update_Options(QString(), ConfigurationOnly, true), QStringLiteral("NO NO PW PR "));
    const QString master = QStringLiteral("/prog/MASTER");
    const QString parameter = serialUpdaterParameter(QStringLiteral("COM3"), ConfigurationOnly, false, master,
                                                     QStringLiteral("/prog/PROJECTS/Plant"));
    EXPECT_EQ(parameter, QStringLiteral("\\\\.\\COM3 NO NO PW NO \"") + QDir::toNativeSeparators(master + "/sim52477.sim")
                             + "\" \"" + QDir::toNativeSeparators(QStringLiteral("/prog/PROJECTS/Plant/bin/")) + "\"");
}

TEST(EchoCheck, TwoAnswersWithDataFindTheDevice)
{
    testing::FakeEchoClient client;
    const EchoCheckResult result = Send_Ping(client, QStringLiteral("127.0.0.1"), {});
    EXPECT_FALSE(result.found);  // the fake answers without data unless told otherwise
    EXPECT_EQ(result.pingRes, 2);
    EXPECT_EQ(decideAfterEcho(result), EchoDecision::DeviceNotFound);
    // About 5 s of 400 ms requests, then the limit ends the check.
    EXPECT_EQ(client.hosts.size(), 13);
    // 13 requests at 400 ms each take 5200 ms, just past the 5000 ms limit.
    EXPECT_GT(client.clockMs, 5000);

    testing::FakeEchoClient answering;
    answering.whenScriptEnds = EchoReply::WithData;
    const EchoCheckResult found = Send_Ping(answering, QStringLiteral("127.0.0.1"), {});
    EXPECT_TRUE(found.found);
    // Two answers with data are enough, so the check stops after the second request.
    EXPECT_EQ(answering.hosts.size(), 2);
    // lastData is the payload of the most recent request, and the fake answers it as data.
    EXPECT_EQ(answering.lastData, QByteArray("abcdefghijklmnopqrstuvwa"));
    EXPECT_EQ(decideAfterEcho(found), EchoDecision::Update);
}

TEST(EchoCheck, TheLastReplyDecides)
{
    struct Case {
        std::deque<EchoReply> script;
        EchoReply then;
        EchoDecision decision;
    };
    using R = EchoReply;
    const Case cases[] = {
        // A lost first answer does not matter when two answers follow.
        {{R::WithoutData, R::WithData}, R::WithData, EchoDecision::Update},
        // One answer, then silence until the limit: not found.
        {{R::WithData}, R::WithoutData, EchoDecision::DeviceNotFound},
        // An address that cannot be used ends the check at once.
        {{}, R::Failed, EchoDecision::AddressNotUsable},
    };
    for (const Case& c : cases) {
        testing::FakeEchoClient client;
        // The scripted replies are used in order; once they run out, every further request gets
        // whenScriptEnds.
        client.replies = c.script;
        client.whenScriptEnds = c.then;
        EXPECT_EQ(decideAfterEcho(Send_Ping(client, QStringLiteral("127.0.0.1"), {})), c.decision);
    }
}

}  // namespace
}  // namespace lumicor
