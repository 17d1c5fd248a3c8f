/*
 * Runs the command-line tool's gsdml command and checks what it prints. A readable file gives a
 * summary of identity, access points, modules and records on standard output. A failure gives one
 * line on standard error, which starts with the tool name, the command and the path as given.
 * Wrong argument counts give the usage status instead.
 */
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::CliRun;
using testing::runCli;

TEST(GsdmlCommand, PrintsIdentityAccessPointsModulesAndRecords)
{
    const CliRun run =
        runCli({QStringLiteral("gsdml"), testing::testData(QStringLiteral("gsdml/GSDML-V2.35-Acme-IOGateway-20240101.xml"))});
    EXPECT_EQ(run.status, cli::Success) << run.err.toStdString();
    const QStringList expectedLines = {
        QStringLiteral("File: GSDML-V2.35-Acme-IOGateway-20240101.xml"),
        QStringLiteral("Decode: OK"),
        QStringLiteral("Vendor: Acme Automation (VendorID 0x02A1)"),
        QStringLiteral("Device: DeviceID 0x0007, \"Acme IO gateway, 2 slots\""),
        QStringLiteral("Family: Gateway / Acme IO Gateway"),
        QStringLiteral("Access points: 1"),
        QStringLiteral("  DAP_1 \"IO Gateway\" module ident 0x00000100"),
        QStringLiteral("    IO config: max input 1440, max output 1440, max data 0"),
        QStringLiteral("    submodule SM_DAP \"IO Gateway\" ident 0x00000001: input 0 bytes, output 0 bytes"),
        QStringLiteral("Modules: 2"),
        QStringLiteral("  MOD_DI8 \"8 digital inputs\" ident 0x00000030"),
        QStringLiteral("    submodule SM_DI8 ident 0x00000031: input 1 bytes, output 0 bytes"),
        QStringLiteral("      record 1 \"Input parameters\", 4 bytes: 0x10,0x00,0x00,0x00"),
        QStringLiteral(u"  MOD_AO2 \"Analog output, Sch\u00fctz\" ident 0x00000040"),
        QStringLiteral(u"    submodule SM_AO2 \"Analog output, Sch\u00fctz\" ident 0x00000041: input 1 bytes, output 7 bytes"),
    };
    // Empty lines are dropped, so only the order and text of the summary lines count.
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expectedLines) << run.out.toStdString();
}

// A record may declare a megabyte of constant data; the summary shows its first 64 bytes.
TEST(GsdmlCommand, PrintsTheBeginningOfLongRecords)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/GSDML-long-record.xml");
    QByteArray document = testing::readFile(testing::testData(QStringLiteral("gsdml/GSDML-V2.35-Acme-IOGateway-20240101.xml")));
    // Only the declared length grows; the file still gives four bytes of data, so the rest of the
    // record reads as zeros.
    document.replace("<ParameterRecordDataItem Index=\"1\" Length=\"4\">", "<ParameterRecordDataItem Index=\"1\" Length=\"1048576\">");
    testing::writeFile(path, document);
    const CliRun run = runCli({QStringLiteral("gsdml"), path});
    ASSERT_EQ(run.status, cli::Success) << run.err.toStdString();
    // The expected bytes are the given 0x10 and zeros, padded out to 64 entries.
    QStringList bytes = {QStringLiteral("0x10"), QStringLiteral("0x00"), QStringLiteral("0x00")};
    while (bytes.size() < 64)
        bytes << QStringLiteral("0x00");
    EXPECT_TRUE(run.out.contains(QStringLiteral("      record 1 \"Input parameters\", 1048576 bytes, the first 64: %1\n")
                                     .arg(bytes.join(QLatin1Char(',')))))
        << run.out.toStdString();
    // The output stays small, so the megabyte record is never written out whole.
    EXPECT_LT(run.out.size(), 4000);
}

TEST(GsdmlCommand, FailureAndUsageStatuses)
{
    QTemporaryDir folder;
    const QString broken = folder.path() + QStringLiteral("/GSDML-broken.xml");
    // The root and header are present but the body is not, which makes the file incomplete rather
    // than malformed.
    testing::writeFile(broken, "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");

    // A failure prints its reason once, on standard error, and nothing on standard output.
    const CliRun incomplete = runCli({QStringLiteral("gsdml"), broken});
    EXPECT_EQ(incomplete.status, cli::Failure);
    EXPECT_EQ(incomplete.out, QString());
    EXPECT_TRUE(incomplete.err.startsWith(QStringLiteral("lumicor-cli gsdml: ") + broken + QStringLiteral(": ")));
    EXPECT_TRUE(incomplete.err.contains(QLatin1String("\"ProfileBody\" is missing"))) << incomplete.err.toStdString();
    // A single newline shows that the reason is printed exactly once.
    EXPECT_EQ(incomplete.err.count(QLatin1Char('\n')), 1);

    // Paths are printed as the user gave them.
    for (const QString& path : {QStringLiteral("/lumicor-none.xml"), QStringLiteral("lumicor-none.xml"),
                                folder.path() + QStringLiteral("//none.xml")}) {
        const CliRun missing = runCli({QStringLiteral("gsdml"), path});
        EXPECT_EQ(missing.status, cli::Failure);
        EXPECT_EQ(missing.out, QString());
        EXPECT_EQ(missing.err, QStringLiteral("lumicor-cli gsdml: %1: no such file\n").arg(path));
    }

    const QString notWellFormed = folder.path() + QStringLiteral("/GSDML-bad.xml");
    testing::writeFile(notWellFormed, "<ISO15745Profile>\n  <ProfileHeader>\n  </ProfileBody>\n</ISO15745Profile>");
    EXPECT_EQ(runCli({QStringLiteral("gsdml"), notWellFormed}).err,
              QStringLiteral("lumicor-cli gsdml: %1: not well-formed XML: line 3, column 3: end tag does not match the "
                             "start tag\n")
                  .arg(notWellFormed));

    // Both a missing path and an extra argument are usage errors, not failures.
    EXPECT_EQ(runCli({QStringLiteral("gsdml")}).status, cli::UsageError);
    EXPECT_EQ(runCli({QStringLiteral("gsdml"), broken, broken}).status, cli::UsageError);
}

}  // namespace
}  // namespace lumicor
