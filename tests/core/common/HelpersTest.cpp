/*
 * Checks the small text and file helpers: IPv4 splitting, the spellings accepted as true, the name
 * character check, decimal parsing with a fallback, Base64 encoding of a file, and the atomic save
 * both on success and on a path that cannot be written.
 */
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/common/Helpers.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(Helpers, Ipv4SplitAndCheck)
{
    // Blanks around the whole address and around each dot are accepted. A fifth part, a missing
    // octet, a value above 255, a letter or a sign makes the address invalid.
    const std::pair<const char*, bool> cases[] = {
        {" 192.168.2.205 ", true}, {"0.0.0.0", true},       {"255.255.255.255", true}, {"192.168.2", false},
        {"192.168.2.256", false},  {"192.168.x.1", false},  {"1.2.3.4.5", false},      {"", false},
        {"1 . 2 . 3 . 4", true},   {"-1.2.3.4", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(splitIpv4(QString::fromLatin1(text)).valid, valid) << text;
    // Text after the fourth dot stays in the last octet, so 1.2.3.4.5 splits into 1, 2, 3 and 4.5.
    // A short address still fills the leading octets.
    const Ipv4Split five = splitIpv4(QStringLiteral("1.2.3.4.5"));
    EXPECT_EQ(five.octets[3], QStringLiteral("4.5"));
    EXPECT_EQ(splitIpv4(QStringLiteral("10.1")).octets[0], QStringLiteral("10"));
}

TEST(Helpers, TextChecks)
{
    // isTrueText trims and ignores case but accepts no other spelling such as 1 or yes.
    // isTrueAsWritten ignores case but not surrounding blanks.
    EXPECT_TRUE(isTrueText(QStringLiteral("true")));
    EXPECT_TRUE(isTrueText(QStringLiteral(" True ")));
    EXPECT_FALSE(isTrueText(QStringLiteral("1")));
    EXPECT_FALSE(isTrueText(QStringLiteral("yes")));
    EXPECT_TRUE(isTrueAsWritten(QStringLiteral("tRuE")));
    EXPECT_FALSE(isTrueAsWritten(QStringLiteral(" TRUE")));
    // An empty name counts as having no other characters, while a hyphen, a blank or an accented
    // letter does.
    EXPECT_FALSE(nameHasOtherCharacters(QStringLiteral("Device01")));
    EXPECT_FALSE(nameHasOtherCharacters(QString()));
    EXPECT_TRUE(nameHasOtherCharacters(QStringLiteral("dev-1")));
    EXPECT_TRUE(nameHasOtherCharacters(QStringLiteral("dev 1")));
    EXPECT_TRUE(nameHasOtherCharacters(QStringLiteral("devè")));
    // decimalOr trims and allows a leading plus. It returns the fallback for a lone sign, an inner
    // blank or a value too large to hold.
    EXPECT_EQ(decimalOr(QStringLiteral(" +12 "), -1), 12);
    EXPECT_EQ(decimalOr(QStringLiteral("-"), -1), -1);
    EXPECT_EQ(decimalOr(QStringLiteral("1 2"), -1), -1);
    EXPECT_EQ(decimalOr(QStringLiteral("99999999999"), -1), -1);
}

TEST(Helpers, FileToBase64)
{
    QTemporaryDir dir;
    // The three non-empty cases cover Base64 padding of zero, one and two characters, and the same
    // file is rewritten for each case.
    const std::pair<QByteArray, const char*> cases[] = {{"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""}};
    for (const auto& [bytes, encoded] : cases) {
        const QString path = dir.filePath(QStringLiteral("f.bin"));
        testing::writeFile(path, bytes);
        EXPECT_EQ(fileToBase64(path, dir.path(), readLimit::bank).text, QString::fromLatin1(encoded));
    }
    // A file that does not exist yields empty text and no error message.
    const FileBase64 missing = fileToBase64(dir.filePath(QStringLiteral("missing")), dir.path(), readLimit::bank);
    EXPECT_TRUE(missing.text.isEmpty());
    EXPECT_TRUE(missing.error.isEmpty());
}

TEST(AtomicSave, ReplacesTheTargetAndReportsFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ParGen.xml"));
    testing::writeFile(path, "old");
    EXPECT_TRUE(saveFileAtomically(path, "new").ok);
    EXPECT_EQ(testing::readFile(path), QByteArray("new"));
    // Listing hidden files too shows that no temporary file from the replacement remains.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary file left

    // The parent directory does not exist, so the save must fail and give a reason.
    const SaveResult failed = saveFileAtomically(dir.filePath(QStringLiteral("missing/ParGen.xml")), "x");
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());
}

}  // namespace
}  // namespace lumicor
