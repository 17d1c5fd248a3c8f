/*
 * Tests for the TFSoftOptions dialog, run against a temporary application folder and fake services
 * so that no real message boxes appear. Each test writes any language files first, then builds and
 * shows the window. It then drives the window by mouse or keyboard and checks the labels, the
 * enabled state of controls and the settings in the shared AppContext. Settings must change only
 * when OK is pressed. A chosen language's texts take effect as soon as the choice is confirmed.
 */
#include "core/app/Startup.h"
#include "support/CheckBoxClick.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "ui/update/TFSoftOptions.h"

#include <QApplication>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

class TFSoftOptionsTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder, and the application state is started inside it, so
    // language files written by one test never reach another.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        startApplication(context.state, context.catalogue, dir.path(), 9);
        // The fake services are installed after startup, so the window's confirmation questions go
        // to the scripted fake message boxes.
        context.services = fakes.services();
    }

    // The default content defines a single entry, which is enough for the file to be listed as a
    // language. The file name without its extension becomes the name shown.
    void addLanguage(const QString& name, const QByteArray& content = "STR0 = x\n")
    {
        testing::writeFile(context.state.languageFolder + QStringLiteral("/") + name + QStringLiteral(".lng"), content);
    }

    // Labels for languages on other pages stay in L_L but are hidden, so only the visible ones
    // describe the current page.
    QStringList visibleLanguages(const TFSoftOptions& window) const
    {
        QStringList names;
        for (const QAbstractButton* label : window.L_L) {
            if (label->isVisible())
                names << label->text();
        }
        return names;
    }

    QTemporaryDir dir;
    testing::FakeServices fakes;
    AppContext context;
    // Incremented by the callback some tests pass to the window. It counts how many times a
    // language change was confirmed.
    int languageChanges = 0;
};

// Seven languages at six per page give two pages. The first page holds the six alphabetically
// earliest names, and the second holds only Polski.
TEST_F(TFSoftOptionsTest, SevenLanguagesMakeTwoPages)
{
    for (const char* name : {"Polski", "English", "Deutsch", "Francais", "Espanol", "Italiano", "Nederlands"})
        addLanguage(QLatin1String(name));
    // A flag file that is not a valid picture must not stop the window from opening or listing the
    // languages.
    testing::writeFile(context.state.languageFolder + QStringLiteral("/DefaultFlag.bmp"), "not a picture");
    TFSoftOptions window(context, {});
    window.show();

    EXPECT_TRUE(window.TS_Language->isVisible());
    // No language has been chosen yet, so the label shows the setting the application started
    // with.
    EXPECT_EQ(window.L_Sel_Lang->text(), QStringLiteral("Selected Language : English"));
    EXPECT_EQ(window.L_Page_Lang->text(), QStringLiteral("Page 1 / 2"));
    EXPECT_EQ(visibleLanguages(window),
              QStringList({"Deutsch", "English", "Espanol", "Francais", "Italiano", "Nederlands"}));
    EXPECT_FALSE(window.Btn_Prev->isVisible());
    EXPECT_TRUE(window.Btn_Next->isVisible());

    QTest::mouseClick(window.Btn_Next, Qt::LeftButton);
    EXPECT_EQ(window.L_Page_Lang->text(), QStringLiteral("Page 2 / 2"));
    EXPECT_EQ(visibleLanguages(window), QStringList({"Polski"}));
    EXPECT_TRUE(window.Btn_Prev->isVisible());
    EXPECT_FALSE(window.Btn_Next->isVisible());

    QTest::mouseClick(window.Btn_Prev, Qt::LeftButton);
    EXPECT_EQ(window.L_Page_Lang->text(), QStringLiteral("Page 1 / 2"));
}

TEST_F(TFSoftOptionsTest, ConnectionCheckBoxesEnableEachOther)
{
    context.state.settings.enableInternet = true;
    context.state.settings.enableUpdate = false;
    TFSoftOptions window(context, {});
    window.show();
    // The connection check boxes are on a separate page, and that page is selected before their
    // state is checked.
    window.pages->setCurrentWidget(window.TS_Con_Options);
    EXPECT_TRUE(window.CB_Update->isEnabled());
    EXPECT_FALSE(window.CB_Update->isChecked());
    // The check-update button follows the update box, and the update box follows the connection
    // box. Turning connections off disables both.
    EXPECT_FALSE(window.Btn_Check_Update->isEnabled());

    testing::clickCheckBox(window.CB_Update);
    EXPECT_TRUE(window.Btn_Check_Update->isEnabled());

    testing::clickCheckBox(window.CB_En_Con);
    EXPECT_FALSE(window.CB_Update->isEnabled());
    EXPECT_FALSE(window.Btn_Check_Update->isEnabled());

    testing::clickCheckBox(window.CB_Soft_Set_Jump_Table);
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(context.state.settings.enableInternet);
    EXPECT_TRUE(context.state.settings.enableUpdate);  // kept checked behind its disabled box
    EXPECT_TRUE(context.state.settings.enableJumpFieldTables);
    // This setting's box was never clicked, so after OK it stays false.
    EXPECT_FALSE(context.state.settings.doubleClickAutoSize);
}

TEST_F(TFSoftOptionsTest, LanguageChangeAppliesTextsAndOkSavesIt)
{
    addLanguage(QStringLiteral("English"));
    addLanguage(QStringLiteral("Deutsch"), "\xef\xbb\xbfSTR302 = Sprache\nSTR304 = \xc2\xb6Gew\xc3\xa4hlte Sprache : \xc2\xb6\n");
    TFSoftOptions window(context, [this] { ++languageChanges; });
    window.show();

    // Answering No changes nothing.
    fakes.boxes.answerNext(MessageAnswer::No);
    // Names are sorted, so the first label is Deutsch ahead of English.
    QTest::mouseClick(window.L_L[0], Qt::LeftButton);
    // The question names both the current language and the clicked one.
    EXPECT_EQ(fakes.boxes.lastText(), QStringLiteral("Do you want to change the Language from English to Deutsch?"));
    EXPECT_EQ(languageChanges, 0);
    EXPECT_EQ(context.text(302), QStringLiteral("Language"));

    QTest::mouseClick(window.L_L[0], Qt::LeftButton);  // the fake answers Yes
    EXPECT_EQ(languageChanges, 1);
    EXPECT_EQ(context.text(302), QStringLiteral("Sprache"));
    EXPECT_EQ(window.L_Sel_Lang->text(), QStringLiteral("Gewählte Sprache : Deutsch"));
    EXPECT_EQ(context.state.settings.languageName, QStringLiteral("English"));  // only OK commits it

    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(context.state.settings.languageName, QStringLiteral("Deutsch"));
}

// Without a mouse: Tab from the page tabs reaches the languages, Space or Enter chooses one,
// Enter then presses OK.
TEST_F(TFSoftOptionsTest, ALanguageIsChosenWithTheKeyboard)
{
    addLanguage(QStringLiteral("English"));
    addLanguage(QStringLiteral("Deutsch"), "STR302 = Sprache\n");
    TFSoftOptions window(context, [this] { ++languageChanges; });
    window.show();
    // The window is made active so that focus moves and key presses behave as they would for a
    // real user.
    QApplication::setActiveWindow(&window);
    window.pages->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.pages->tabBar(), Qt::Key_Tab);
    // A single Tab from the tab bar must land on the first language label.
    ASSERT_EQ(QApplication::focusWidget(), window.L_L[0]);
    EXPECT_EQ(window.L_L[0]->text(), QStringLiteral("Deutsch"));
    fakes.boxes.answerNext(MessageAnswer::No);
    // Space on the focused label asks the same question as a click. The fake's answer of No leaves
    // the language unchanged.
    QTest::keyClick(window.L_L[0], Qt::Key_Space);
    EXPECT_EQ(fakes.boxes.lastText(), QStringLiteral("Do you want to change the Language from English to Deutsch?"));
    QTest::keyClick(window.L_L[0], Qt::Key_Return);  // the fake answers Yes
    EXPECT_EQ(languageChanges, 1);
    EXPECT_TRUE(window.isVisible()) << "Enter on a language chooses it, it does not press OK";

    QTest::keyClick(window.L_L[0], Qt::Key_Tab);
    // From the language label, two Tabs reach OK, so this order of focus is part of what is
    // tested.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.Btn_OK);
    // Enter on OK accepts the dialog and hides it.
    QTest::keyClick(window.Btn_OK, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(context.state.settings.languageName, QStringLiteral("Deutsch"));
}

TEST_F(TFSoftOptionsTest, CancelKeepsTheSettingsButNotTheOldTexts)
{
    addLanguage(QStringLiteral("Deutsch"), "STR302 = Sprache\n");
    context.state.settings.enableInternet = true;
    TFSoftOptions window(context, [this] { ++languageChanges; });
    window.show();
    QTest::mouseClick(window.I_L[0], Qt::LeftButton);  // no flag picture: the name stays clickable
    QTest::mouseClick(window.L_L[0], Qt::LeftButton);
    // Turning the connection off here tests that Cancel throws the change away.
    testing::clickCheckBox(window.CB_En_Con);
    QTest::mouseClick(window.Btn_Cancel, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(context.state.settings.languageName, QStringLiteral("English"));
    EXPECT_TRUE(context.state.settings.enableInternet);
    EXPECT_EQ(context.text(302), QStringLiteral("Sprache"));  // in effect until another choice

    // The next showing starts again from the saved setting.
    window.hide();
    window.show();
    // When the window is shown again, the label is rebuilt from text 304 plus the saved name, not
    // from the language picked before Cancel.
    EXPECT_EQ(window.L_Sel_Lang->text(), context.text(304) + QStringLiteral("English"));
    EXPECT_TRUE(window.CB_En_Con->isChecked());
}

// When the folder holds no language files, English is still offered as the only choice, on a
// single page.
TEST_F(TFSoftOptionsTest, WithoutLanguageFilesEnglishIsOffered)
{
    context.state.settings.languageName = QStringLiteral("English");
    TFSoftOptions window(context, [this] { ++languageChanges; });
    window.show();
    EXPECT_EQ(visibleLanguages(window), QStringList({"English"}));
    EXPECT_EQ(window.L_Page_Lang->text(), QStringLiteral("Page 1 / 1"));
    EXPECT_FALSE(window.Btn_Next->isVisible());
    QTest::mouseClick(window.L_L[0], Qt::LeftButton);
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(context.state.settings.languageName, QStringLiteral("English"));
    // Choosing English again and pressing OK leaves the built-in English texts in effect.
    EXPECT_EQ(context.text(302), QStringLiteral("Language"));
}

}  // namespace
}  // namespace lumicor
