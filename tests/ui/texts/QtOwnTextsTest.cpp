#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"
#include "ui/common/QtMessageBoxes.h"
#include "ui/update/TFSoftOptions.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace lumicor {
namespace {

// What a message box showed: its title and its buttons' captions, sorted.
struct ShownBox {
    QString title;
    QStringList buttons;
};

// Clicks a language in the options window and answers the question that follows with Yes.
ShownBox pickLanguage(TFSoftOptions& options, const QString& language)
{
    const auto slot = std::find_if(options.L_L.begin(), options.L_L.end(),
                                   [&language](const QAbstractButton* name) { return name->text() == language; });
    EXPECT_NE(slot, options.L_L.end()) << language.toStdString();
    ShownBox shown;
    if (slot == options.L_L.end())
        return shown;
    testing::onNextModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown.title = box->windowTitle();
        for (const QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        shown.buttons.sort();
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(*slot, Qt::LeftButton);
    return shown;
}

// The entries of a text field's context menu, without separators and shortcuts.
QStringList textFieldMenu()
{
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return entries;
}

QString fileDialogCancel()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
}

// Qt's own texts follow the language picked in the options window at once, without a restart:
// the buttons and title of the next question, a text field's menu and the file dialog.
TEST(QtOwnTexts, FollowTheLanguagePickedInTheOptions)
{
    QTemporaryDir programFolder;
    testing::FakeServices fakes;
    QtMessageBoxes boxes;  // the program's own boxes, so what they show is Qt's
    Services services = fakes.services();
    services.messageBoxes = &boxes;
    MainWindow window(programFolder.path(), 9, services);
    AppContext& context = window.context();
    boxes.setCatalogue(&context.catalogue);
    const QString shipped = QDir::cleanPath(testing::testData(QStringLiteral("../../data/LANGUAGE")));
    for (const char* file : {"/Italiano.lng", "/English.lng"})
        testing::writeFile(context.state.languageFolder + QLatin1String(file), testing::readFile(shipped + QLatin1String(file)));
    const QStringList englishMenu = textFieldMenu();
    const QString englishCancel = fileDialogCancel();
    TFSoftOptions& options = *window.FSoftOptions;
    options.show();

    const ShownBox toItalian = pickLanguage(options, QStringLiteral("Italiano"));
    EXPECT_EQ(toItalian.title, QStringLiteral("Confirm"));
    EXPECT_EQ(toItalian.buttons, QStringList({"&No", "&Yes"}));
    EXPECT_EQ(window.stepButton(StepButton::New)->text(), QStringLiteral("Nuova configurazione"));
    const QStringList italianMenu = textFieldMenu();
    EXPECT_TRUE(italianMenu.contains(QStringLiteral("&Incolla"))) << italianMenu.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(italianMenu.contains(QStringLiteral("&Paste")));
    EXPECT_EQ(fileDialogCancel(), QStringLiteral("Annulla"));

    const ShownBox toEnglish = pickLanguage(options, QStringLiteral("English"));
    EXPECT_EQ(toEnglish.title, QStringLiteral("Conferma"));
    EXPECT_EQ(toEnglish.buttons, QStringList({"&No", "&Sì"}));
    EXPECT_EQ(window.stepButton(StepButton::New)->text(), QStringLiteral("New Configuration"));
    EXPECT_EQ(textFieldMenu(), englishMenu);
    EXPECT_EQ(fileDialogCancel(), englishCancel);
    options.hide();
}

}  // namespace
}  // namespace lumicor
