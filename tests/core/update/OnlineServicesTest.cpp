/*
 * Checks the helpers that reach out to the network or to the user's choices. Version answers are
 * parsed and compared through a fake HTTP client that records each request. Vendor addresses are
 * built from a variant number and an environment override. Language files are sorted into pages,
 * with a flag picture for each language. The software options decide which controls are enabled
 * and copy the user's choices into AppSettings. Each language test builds its own folder of .lng
 * and .bmp files, so paging, the merging of two folders and the flag fallback are all exercised
 * against real files.
 */
#include "core/update/LanguagePages.h"
#include "core/update/SoftOptions.h"
#include "core/update/VendorLinks.h"
#include "core/update/VersionCheck.h"
#include "support/FakeOnlineServices.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(VersionCheck, ConvVersion)
{
    struct Case {
        const char* text;
        int number;
    };
    // The value is the integer part times 1000 plus three required decimals, so "2.015" gives
    // 2015. Surrounding spaces and a "VER. " prefix are accepted, and a comma separates like a
    // point ("1,234" gives 1234). Two decimals, a letter, an empty text or "VER." with no space
    // after it give -1.
    const Case cases[] = {
        {"1.000", 1000}, {"VER. 1.002", 1002}, {"VER.   2.015  ", 2015}, {"VER. 1.00", -1},
        {"", -1},        {"VER. x.000", -1},   {"1,234", 1234},           {"VER.1.002", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Conv_Version(QLatin1String(c.text)), c.number) << c.text;
}

TEST(VersionCheck, OnlyANewerVersionAnswers)
{
    struct Case {
        std::optional<QByteArray> answer;
        bool newer;
    };
    // Only a version above 1.000 counts as newer: "VER. 1.002" parses to 1002, which is greater
    // than 1000. Surrounding CR/LF and spaces are ignored; an equal or older version, an HTML
    // page, an empty body and a failed request all answer false.
    const Case cases[] = {
        {QByteArray("VER. 1.002"), true},
        {QByteArray("\r\n VER. 1.002 \r\n"), true},
        {QByteArray("VER. 1.000"), false},
        {QByteArray("ver. 0.000"), false},
        {QByteArray("<html>Not found</html>"), false},
        {QByteArray(""), false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        testing::FakeHttpClient http;
        // std::nullopt makes the fake answer as a failed request.
        http.answer = c.answer;
        EXPECT_EQ(Check_Version(http, 9), c.newer) << (c.answer ? c.answer->constData() : "failed");
        // Each check sends exactly one request, whatever the answer, and never retries.
        ASSERT_EQ(http.requested.size(), 1);
        // The request must give up within 5 s, so a slow server cannot hold the check longer.
        EXPECT_LE(http.lastTimeoutMs, 5000);
    }
}

TEST(VendorLinks, AddressesCarryTheVariantCodes)
{
    // The override replaces the base address; it is read at each call, since unsetting it later
    // changes the next result.
    qputenv("LUMICOR_VENDOR_URL", "http://127.0.0.1:8080/");
    // Variant 9 becomes model M09 and 106 becomes R16; the version and home links use the CF
    // prefix, while the download anchor uses GW.
    EXPECT_EQ(versionServiceUrl(9), QStringLiteral("http://127.0.0.1:8080/home/download/GetversionSW.asp?nomesw=CF52M09"));
    EXPECT_EQ(downloadPageUrl(106), QStringLiteral("http://127.0.0.1:8080/Home/download/download.asp#GW52R16"));
    EXPECT_EQ(homePageUrl(106), QStringLiteral("http://127.0.0.1:8080/HOME/default.asp?frompg=CF52R16"));
    // A value without its own texts asks with variant 0's codes and has no home-page link.
    EXPECT_EQ(versionServiceUrl(500), QStringLiteral("http://127.0.0.1:8080/home/download/GetversionSW.asp?nomesw=CF52M00"));
    EXPECT_EQ(downloadPageUrl(500), QStringLiteral("http://127.0.0.1:8080/Home/download/download.asp#GW52M00"));
    EXPECT_EQ(homePageUrl(500), QString());
    // Clearing the override makes the next call fall back to the built-in public address, and
    // keeps the variable from leaking into later tests.
    qunsetenv("LUMICOR_VENDOR_URL");
    EXPECT_EQ(homePageUrl(9), QStringLiteral("https://www.ombrix.com/HOME/default.asp?frompg=CF52M09"));
}

TEST(LanguagePages, SevenFilesMakeTwoSortedPages)
{
    QTemporaryDir dir;
    // Seven language files: six fill the first page and the seventh starts a second page.
    for (const char* name : {"italiano", "English", "deutsch", "Francais", "Espanol", "Polski", "Nederlands"})
        testing::writeFile(dir.path() + QStringLiteral("/%1.lng").arg(QLatin1String(name)), "STR0 = x\n");
    // None of these may be listed: a file without the .lng extension, Locked.lng (empty and
    // read-only), and a folder named Folder.lng.
    testing::writeFile(dir.path() + QStringLiteral("/notes.txt"), "");
    testing::writeFile(dir.path() + QStringLiteral("/Locked.lng"), "");
    QFile::setPermissions(dir.path() + QStringLiteral("/Locked.lng"), QFileDevice::ReadOwner);
    testing::writeFile(dir.path() + QStringLiteral("/Folder.lng/inside"), "");
    testing::writeFile(dir.path() + QStringLiteral("/English.bmp"), "BM");
    // DefaultFlag.bmp is the picture used for a language without its own .bmp.
    testing::writeFile(dir.path() + QStringLiteral("/DefaultFlag.bmp"), "BM");

    LanguagePages pages;
    pages.load({dir.path()});
    EXPECT_EQ(pages.pageCount(), 2);
    // The list is sorted without regard to case, so deutsch comes before English and italiano
    // after Francais.
    EXPECT_EQ(pages.page(1), QStringList({"deutsch.lng", "English.lng", "Espanol.lng", "Francais.lng", "italiano.lng",
                                          "Nederlands.lng"}));
    EXPECT_EQ(pages.page(2), QStringList({"Polski.lng"}));
    // languageAt takes a page and a 1-based slot and returns the name without .lng; a slot past
    // the end of the page gives an empty string.
    EXPECT_EQ(pages.languageAt(2, 1), QStringLiteral("Polski"));
    EXPECT_EQ(pages.languageAt(2, 2), QString());
    EXPECT_EQ(pages.flagPicture(QStringLiteral("English")), dir.path() + QStringLiteral("/English.bmp"));
    EXPECT_EQ(pages.flagPicture(QStringLiteral("Polski")), dir.path() + QStringLiteral("/DefaultFlag.bmp"));
    // Deleting the default picture changes the next answer, so flagPicture checks the files at
    // each call rather than at load.
    QFile::remove(dir.path() + QStringLiteral("/DefaultFlag.bmp"));
    EXPECT_EQ(pages.flagPicture(QStringLiteral("Polski")), QString());
}

TEST(LanguagePages, AnEmptyFolderOffersEnglish)
{
    QTemporaryDir dir;
    LanguagePages pages;
    pages.load({dir.path()});
    // With no .lng files there is still one page, holding English.
    EXPECT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.languageAt(1, 1), QStringLiteral("English"));
}

TEST(LanguagePages, TheUsersAndTheShippedFolderListEachLanguageOnce)
{
    QTemporaryDir user;
    QTemporaryDir shipped;
    for (const char* name : {"Italiano.lng", "Italiano.bmp"})
        testing::writeFile(user.filePath(QLatin1String(name)), "x");
    for (const char* name : {"Italiano.lng", "Italiano.bmp", "English.lng", "English.bmp", "Polski.lng", "DefaultFlag.bmp"})
        testing::writeFile(shipped.filePath(QLatin1String(name)), "x");

    LanguagePages pages;
    // The user's folder comes first: Italiano is listed once and takes the user's flag, English
    // takes the shipped flag, and Polski falls back to the shipped DefaultFlag.bmp.
    pages.load({user.path(), shipped.path()});
    EXPECT_EQ(pages.files(), QStringList({"English.lng", "Italiano.lng", "Polski.lng"}));
    EXPECT_EQ(pages.flagPicture(QStringLiteral("Italiano")), user.filePath(QStringLiteral("Italiano.bmp")));
    EXPECT_EQ(pages.flagPicture(QStringLiteral("English")), shipped.filePath(QStringLiteral("English.bmp")));
    EXPECT_EQ(pages.flagPicture(QStringLiteral("Polski")), shipped.filePath(QStringLiteral("DefaultFlag.bmp")));
}

TEST(SoftOptions, ConnectionControlsAndOk)
{
    struct Case {
        bool internet, update, updateEnabled, checkEnabled;
    };
    // Each case gives internet and update as inputs, then the two expected outputs: the update box
    // is enabled only with internet, and the check button needs both options.
    const Case cases[] = {
        {true, true, true, true}, {true, false, true, false}, {false, true, false, false}, {false, false, false, false}};
    for (const Case& c : cases) {
        const ConnectionControls controls = connectionControls(c.internet, c.update);
        EXPECT_EQ(controls.updateEnabled, c.updateEnabled);
        EXPECT_EQ(controls.checkButtonEnabled, c.checkEnabled);
    }
    AppSettings settings;
    // The fields are, in order, language name, internet, update, jump-field tables and
    // double-click auto-size, as the checks below read them back.
    applySoftOptions({QStringLiteral("Deutsch"), false, true, true, false}, settings);
    EXPECT_EQ(settings.languageName, QStringLiteral("Deutsch"));
    EXPECT_FALSE(settings.enableInternet);
    EXPECT_TRUE(settings.enableUpdate);  // kept even while its box is disabled
    EXPECT_TRUE(settings.enableJumpFieldTables);
    EXPECT_FALSE(settings.doubleClickAutoSize);
}

}  // namespace
}  // namespace lumicor
