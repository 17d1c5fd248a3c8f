/*
 * Times showing the BACnet object window on a project whose object file fills both lists. The
 * project sits in a temporary folder, with fake message boxes in the context, and the picker is
 * built before the window, which is handed it.
 */
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/EngUnitPicker.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A BACnet_Slave.xml with both lists full: 2000 read and 2000 write objects.
QByteArray fullObjectFile()
{
    QByteArray xml = "<BACnet_to_Modbus>";
    for (const char* list : {"BACnet_in_Read", "BACnet_in_Write"}) {
        xml += QByteArray("<") + list + ">";
        // Positions wrap at 1497, so object 1500 gets position 3, while every mnemonic stays
        // unique.
        for (int n = 0; n < 2000; ++n)
            xml += "<row Data_Type=\"Analog Value\" Eng_Unit=\"62\" Position=\"" + QByteArray::number(n % 1497)
                + "\" Bit=\"\" Length=\"4\" Swap=\"N\" SwapWord=\"N\" Mnemonic=\"Object " + QByteArray::number(n)
                + "\"/>";
        xml += QByteArray("</") + list + ">";
    }
    return xml + "</BACnet_to_Modbus>";
}

}  // namespace

// Opening the BACnet object window: reading the file into both 2000-row tables and showing them.
static void BM_BacnetWindowOpenFull(benchmark::State& state)
{
    QTemporaryDir dir;
    lumicor::testing::FakeMessageBoxes boxes;
    lumicor::AppContext context;
    context.services.messageBoxes = &boxes;
    context.state.projectFolder = dir.path();
    context.state.files = lumicor::projectFilesFor(dir.path());
    lumicor::testing::writeFile(context.state.files.bacnetSlave, fullObjectFile());
    lumicor::TFBACnet_Eng_Unit picker(context);
    lumicor::TFBACnetSlaveSetAccess window(context, picker);
    for (auto _ : state) {
        window.show();
        QCoreApplication::processEvents();
        // Row 2000 holds the last generated object (n = 1999), so rows here count from 1.
        benchmark::DoNotOptimize(window.objects.write.cell(2000, lumicor::BacnetSlaveObjects::Mnemonic));
        // Hiding is untimed, so each iteration measures one show plus the events it queues.
        state.PauseTiming();
        window.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // Checked once after the loop: a read table without the last object means the file was never
    // loaded, and the run is marked as failed.
    if (window.objects.read.cell(2000, lumicor::BacnetSlaveObjects::Mnemonic) != QLatin1String("Object 1999"))
        state.SkipWithError("the tables were not filled");
}
BENCHMARK(BM_BacnetWindowOpenFull)->Unit(benchmark::kMillisecond);
