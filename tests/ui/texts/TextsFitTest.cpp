#include "core/app/AppSettingsFile.h"
#include "support/EveryWindow.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "support/TextFit.h"
#include "ui/datamap/DataMapWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Every window, in English and in Italian, in the delivered build, a series R build and the
// PROFINET build, shows its texts whole. The program starts in the language, as after a
// restart, so the windows that keep their start-up texts are in it too.
class TextsFit : public ::testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    void SetUp() override
    {
        const auto [variant, language] = GetParam();
        const QString folder = programFolder.path();
        QDir(folder).mkpath(QStringLiteral("LANGUAGE"));
        testing::writeFile(folder + QStringLiteral("/LANGUAGE/Italiano.lng"),
                           testing::readFile(QDir::cleanPath(testing::testData(QStringLiteral("../../data/LANGUAGE/Italiano.lng")))));
        AppSettings settings;
        settings.languageName = QLatin1String(language);
        ASSERT_TRUE(writeAppSettings(folder + QStringLiteral("/Lumicor.xml"), settings));
        window = std::make_unique<MainWindow>(folder, variant, fakes.services());
        ASSERT_EQ(window->context().state.settings.languageName, QLatin1String(language));
        AppState& state = window->context().state;
        QDir().mkpath(state.projectsFolder + QStringLiteral("/Plant/bin"));
        state.openConfiguration(QStringLiteral("Plant"));
        window->Change_Language();  // the status lines name the open configuration
    }

    // Shows the window as its step does (without blocking) and lists what it cuts.
    std::string cutIn(QWidget& shown) const
    {
        shown.show();
        const QStringList cut = testing::cutTexts(shown);
        if (&shown != window.get())
            shown.hide();
        return cut.join(QStringLiteral(" | ")).toStdString();
    }

    QTemporaryDir programFolder;
    testing::FakeServices fakes;
    std::unique_ptr<MainWindow> window;
};

TEST_P(TextsFit, InEveryWindow)
{
    MainWindow& w = *window;
    w.FBoot->Form_Type = TFBoot::Serial;
    for (const auto& [name, shown] : testing::everyWindow(w))
        EXPECT_EQ(cutIn(*shown), "") << name;
    w.FBoot->Form_Type = TFBoot::Ethernet;
    EXPECT_EQ(cutIn(*w.FBoot), "") << "update (Ethernet)";
    TFDataMap dataMap(w.context(), DataMap(), &w);
    EXPECT_EQ(cutIn(dataMap), "") << "data map";
    w.FParGen->CT_BusSelection->setCurrentIndex(1);
    EXPECT_EQ(cutIn(*w.FParGen), "") << "settings, second tab";
}

INSTANTIATE_TEST_SUITE_P(VariantsAndLanguages, TextsFit,
                         ::testing::Combine(::testing::Values(9, 103, 27), ::testing::Values("English", "Italiano")));

}  // namespace
}  // namespace lumicor
