#include "cli/Cli.h"
#include "core/app/Version.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Runs lumicor-cli and returns its standard output; the exit status must be 0.
QString printed(const QStringList& arguments)
{
    QString output;
    QTextStream out(&output);
    QTextStream err(stderr);
    EXPECT_EQ(cli::run(arguments, out, err), cli::Success);
    out.flush();
    return output;
}

TEST(CliDocumentation, VersionIsTheProjectVersion)
{
    EXPECT_EQ(printed({QStringLiteral("--version")}), QStringLiteral("lumicor-cli " LUMICOR_VERSION "\n"));
}

// The manual page is written by hand: every command and option of the help needs its entry.
TEST(CliDocumentation, ManualPageDescribesEveryCommandOfTheHelp)
{
    const QString manualPage = QString::fromUtf8(
        testing::readFile(QDir::cleanPath(testing::testData(QStringLiteral("../../src/cli/lumicor-cli.1")))));
    ASSERT_FALSE(manualPage.isEmpty());
    const QString help = printed({QStringLiteral("--help")});
    const QRegularExpression commandLine(QStringLiteral("^  ([a-z]+) "), QRegularExpression::MultilineOption);
    int commands = 0;
    for (const QRegularExpressionMatch& match : commandLine.globalMatch(help)) {
        ++commands;
        EXPECT_TRUE(manualPage.contains(QStringLiteral("\n.B ") + match.captured(1) + QLatin1Char(' ')))
            << match.captured(1).toStdString();
    }
    EXPECT_GE(commands, 6);
    for (const char* option : {"\\-\\-help", "\\-\\-version"})
        EXPECT_TRUE(manualPage.contains(QLatin1String(option))) << option;
}

}  // namespace
}  // namespace lumicor
