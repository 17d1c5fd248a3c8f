/*
 * Copies the Italiano language file into the program's language folder, loads it through the
 * catalogue and calls Change_Language. It then checks that the step buttons and their tooltips,
 * the loading label, the step labels, the configuration label and the titles of both configuration
 * dialogs show Italian text. Loading a language name with no file returns "English", and a second
 * Change_Language brings the English texts back.
 */
#include "support/FakeMessageBoxes.h"
#include "support/FakeProcessLauncher.h"
#include "support/TestFiles.h"
#include "ui/app/MainWindow.h"
#include "ui/app/NewProjectDialog.h"
#include "ui/app/OpenConfigurationDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// A language picked at run time reaches the main window and both configuration dialogs at
// once, and going back to a missing language restores English.
TEST(LanguageChange, MainWindowAndDialogsShowTheNewTextsAtOnce)
{
    QTemporaryDir programFolder;
    testing::FakeMessageBoxes boxes;
    testing::FakeProcessLauncher launcher;
    MainWindow window(programFolder.path(), 9, Services{&boxes, &launcher});
    PictureButton* newButton = window.stepButton(StepButton::New);
    ASSERT_EQ(newButton->text(), QStringLiteral("New Configuration"));

    AppContext& context = window.context();
    // cleanPath folds the "../.." segments so the shared data folder is read from its normalised
    // path.
    testing::writeFile(context.state.languageFolder + QStringLiteral("/Italiano.lng"),
                       testing::readFile(QDir::cleanPath(testing::testData(QStringLiteral("../../data/LANGUAGE/Italiano.lng")))));
    // loadLanguage returns the name of the language it actually loaded, here the one requested.
    ASSERT_EQ(context.catalogue.loadLanguage(context.state.languageFolder, QStringLiteral("Italiano")),
              QStringLiteral("Italiano"));
    // In this test it is Change_Language that applies the loaded texts to the window and both
    // dialogs.
    window.Change_Language();

    EXPECT_EQ(newButton->text(), QStringLiteral("Nuova configurazione"));
    EXPECT_EQ(newButton->toolTip(), QStringLiteral("Crea una nuova configurazione per il dispositivo"));
    EXPECT_EQ(window.stepButton(StepButton::PrmGen)->text(), QStringLiteral("Imposta comunicazione"));
    EXPECT_EQ(window.stepButton(StepButton::MqttSetBridges)->text(), QStringLiteral("Imposta bridge MQTT"));
    EXPECT_EQ(window.LLoadCat->text(), QStringLiteral("Caricamento catalogo..."));
    EXPECT_EQ(window.L_Step[0]->text(), QStringLiteral("Passo 1"));
    // The trailing space is part of the expected text.
    EXPECT_EQ(window.L_Name_Conf->text(), QStringLiteral("Nessuna configurazione aperta "));
    EXPECT_EQ(window.FNew_Project->windowTitle(), QStringLiteral("Crea nuova configurazione"));
    EXPECT_EQ(window.FOpenConf->windowTitle(), QStringLiteral("Apri configurazione"));

    // There is no Klingon file, so the call falls back to English and reports that name.
    EXPECT_EQ(context.catalogue.loadLanguage(context.state.languageFolder, QStringLiteral("Klingon")),
              QStringLiteral("English"));
    window.Change_Language();
    EXPECT_EQ(newButton->text(), QStringLiteral("New Configuration"));
    EXPECT_EQ(window.stepButton(StepButton::MqttSetBridges)->text(), QStringLiteral("MQTT Set Bridges"));
    EXPECT_EQ(window.FOpenConf->windowTitle(), QStringLiteral("Open Configuration"));
}

}  // namespace
}  // namespace lumicor
