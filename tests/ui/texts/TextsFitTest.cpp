#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "support/TextFit.h"
#include "ui/app/MainWindow.h"
#include "ui/app/NewProjectDialog.h"
#include "ui/app/OpenConfigurationDialog.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/EngUnitPicker.h"
#include "ui/fieldtables/HttpRestWindow.h"
#include "ui/fieldtables/ModbusTcpMasterWindow.h"
#include "ui/mqtt/BridgesWindow.h"
#include "ui/mqtt/BrokerWindow.h"
#include "ui/mqtt/SetTopicWindow.h"
#include "ui/mqtt/TopicTemplateDialog.h"
#include "ui/settings/ParGenWindow.h"
#include "ui/update/TFAbout.h"
#include "ui/update/TFBoot.h"
#include "ui/update/TFSoftOptions.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Every window, in English and in Italian, in the delivered build and in a series R build,
// shows its texts whole.
class TextsFit : public ::testing::TestWithParam<std::tuple<int, const char*>> {
protected:
    void SetUp() override
    {
        const auto [variant, language] = GetParam();
        window = std::make_unique<MainWindow>(programFolder.path(), variant, fakes.services());
        AppState& state = window->context().state;
        QDir().mkpath(state.projectsFolder + QStringLiteral("/Plant/bin"));
        state.openConfiguration(QStringLiteral("Plant"));
        testing::writeFile(state.languageFolder + QStringLiteral("/Italiano.lng"),
                           testing::readFile(QDir::cleanPath(testing::testData(QStringLiteral("../../data/LANGUAGE/Italiano.lng")))));
        window->context().catalogue.loadLanguage(state.languageFolder, QLatin1String(language));
        window->Change_Language();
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
    const std::pair<const char*, QWidget*> windows[] = {
        {"main window", &w},
        {"new configuration", w.FNew_Project.get()},
        {"open configuration", w.FOpenConf.get()},
        {"about", w.FAbout.get()},
        {"options", w.FSoftOptions.get()},
        {"update (serial)", w.FBoot.get()},
        {"settings", w.FParGen.get()},
        {"broker", w.FMQTT_Broker.get()},
        {"set topic", w.FMQTT_Set_Topic.get()},
        {"topic template", w.FTopicTemplate.get()},
        {"bridges", w.FMQTT_Bridges.get()},
        {"BACnet objects", w.FBACnetSlaveSetAccess.get()},
        {"engineering units", w.FBACnet_Eng_Unit.get()},
        {"Modbus rules", w.FModbus_TCP_Master_Set_Access.get()},
        {"HTTP/REST rules", w.FHTTPREST_Server.get()},
    };
    for (const auto& [name, shown] : windows)
        EXPECT_EQ(cutIn(*shown), "") << name;
    w.FBoot->Form_Type = TFBoot::Ethernet;
    EXPECT_EQ(cutIn(*w.FBoot), "") << "update (Ethernet)";
    w.FParGen->CT_BusSelection->setCurrentIndex(1);
    EXPECT_EQ(cutIn(*w.FParGen), "") << "settings, second tab";
}

INSTANTIATE_TEST_SUITE_P(VariantsAndLanguages, TextsFit,
                         ::testing::Combine(::testing::Values(9, 103), ::testing::Values("English", "Italiano")));

}  // namespace
}  // namespace lumicor
