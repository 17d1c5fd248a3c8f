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
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expectedLines) << run.out.toStdString();
}

TEST(GsdmlCommand, FailureAndUsageStatuses)
{
    QTemporaryDir folder;
    const QString broken = folder.path() + QStringLiteral("/GSDML-broken.xml");
    testing::writeFile(broken, "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");

    const CliRun incomplete = runCli({QStringLiteral("gsdml"), broken});
    EXPECT_EQ(incomplete.status, cli::Failure);
    EXPECT_TRUE(incomplete.out.contains(QLatin1String("Decode: failed")));
    EXPECT_TRUE(incomplete.err.contains(QLatin1String("\"ProfileBody\" is missing"))) << incomplete.err.toStdString();

    const CliRun missing = runCli({QStringLiteral("gsdml"), folder.path() + QStringLiteral("/none.xml")});
    EXPECT_EQ(missing.status, cli::Failure);
    EXPECT_TRUE(missing.err.contains(QLatin1String("no such file")));

    EXPECT_EQ(runCli({QStringLiteral("gsdml")}).status, cli::UsageError);
    EXPECT_EQ(runCli({QStringLiteral("gsdml"), broken, broken}).status, cli::UsageError);
}

}  // namespace
}  // namespace lumicor
