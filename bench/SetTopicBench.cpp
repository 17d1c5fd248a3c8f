/*
 * Times the opening of the MQTT publish and subscribe window over a project whose two rule tables
 * are full. writeFullRules fills every row of both tables and saves them in compact layout. The
 * benchmark then points an application context at a temporary project and builds the window, and
 * each iteration shows it, processes events and repaints it. Message boxes go to a fake, so any
 * dialog is recorded rather than blocking the run.
 */
#include "core/app/AppContext.h"
#include "core/common/Xml.h"
#include "core/mqtt/SetTopicRules.h"
#include "support/FakeMessageBoxes.h"
#include "ui/mqtt/SetTopicWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A project whose publish and subscribe tables are both full (1024 rules each).
void writeFullRules(const QString& path)
{
    lumicor::SetTopicRules rules;
    for (int row = 1; row <= lumicor::SetTopicRules::RuleRows; ++row) {
        const QString n = QString::number(row);
        // The topic and one further column carry the row number, so each row differs and the last
        // row can be checked after the run.
        rules.publish.setRowTexts(row, {"plant/line/" + n, "N", "1", "Int", "2", n, "", "N", "", "{\"v\":$VALUE$}",
                                        "Y", "N", "Y", "1000", "", "N", "N", "publish rule " + n});
        rules.subscribe.setRowTexts(row, {"cmd/line/" + n, "N", "0", "Float", "4", n, "", "", "", "", "N", "$VALUE$",
                                          "N", "N", "subscribe rule " + n});
    }
    pugi::xml_document document;
    lumicor::writeSetTopicRules(rules, 9, document);
    lumicor::saveXmlFile(document, path, nullptr, lumicor::XmlLayout::Compact);
}

}  // namespace

// Opening the publish/subscribe window: the file is read into both tables and the window is
// shown and painted. The target is under 100 ms.
static void BM_SetTopicWindowShowFullTables(benchmark::State& state)
{
    QTemporaryDir project;
    lumicor::testing::FakeMessageBoxes boxes;
    lumicor::AppContext context;
    context.services.messageBoxes = &boxes;
    context.state.projectFolder = project.path();
    context.state.files = lumicor::projectFilesFor(project.path());
    // The rules file is written before the window is built, so the file is already in place when
    // the window loads its tables.
    writeFullRules(context.state.files.mqttSetTopic);
    lumicor::TFMQTT_Set_Topic window(context);
    for (auto _ : state) {
        window.show();
        QApplication::processEvents();
        window.repaint();
        state.PauseTiming();
        // Hiding while paused means every timed show starts from a hidden window.
        window.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // A recorded message box, or row 1024 lacking its generated topic, shows the tables did not
    // load fully, so the results are marked as skipped.
    if (!boxes.shown.empty() || window.rules().subscribe.cell(1024, 1) != QLatin1String("cmd/line/1024"))
        state.SkipWithError("the rules were not loaded");
}
BENCHMARK(BM_SetTopicWindowShowFullTables)->Unit(benchmark::kMillisecond);
