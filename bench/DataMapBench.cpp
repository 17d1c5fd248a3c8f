#include "core/texts/Catalogue.h"
#include "support/DataMapTestTables.h"
#include "ui/datamap/DataMapCanvas.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using lumicor::MapTable;

// A full variant-9 project: 1000 BACnet objects in each table (every fifth an analog value of 4
// bytes, the others single bits) and 1024 publish and 1024 subscribe rules of 1 to 4 bytes.
lumicor::testing::DataMapTestTables& fullProject()
{
    static lumicor::testing::DataMapTestTables tables = [] {
        lumicor::testing::DataMapTestTables project;
        for (const MapTable table : {MapTable::BacnetRead, MapTable::BacnetWrite}) {
            const bool read = table == MapTable::BacnetRead;
            int bit = 0;
            for (int row = 1; row <= 1000; ++row) {
                const QString name = "Object " + QString::number(row);
                if (row % 5 == 0) {
                    bit = (bit + 7) / 8 * 8;
                    project.bacnet(table, row, read ? "Analog Input" : "Analog Out", bit / 8, "", "4", name);
                    bit += 32;
                } else {
                    project.bacnet(table, row, read ? "Binary Input" : "Binary Out", bit / 8, QString::number(bit % 8),
                                   "1", name);
                    ++bit;
                }
            }
        }
        for (const MapTable table : {MapTable::Publish, MapTable::Subscribe}) {
            for (int row = 1; row <= 1024; ++row)
                project.mqtt(table, row, (row * 7) % 1436, 1 + row % 4, "Rule " + QString::number(row));
        }
        return project;
    }();
    return tables;
}

}  // namespace

// The map of a full project, from its tables to every finding.
static void BM_DataMapBuild(benchmark::State& state)
{
    const lumicor::MapTables tables = fullProject().all();
    for (auto _ : state)
        benchmark::DoNotOptimize(lumicor::buildDataMap(9, tables));
    const lumicor::DataMap map = lumicor::buildDataMap(9, tables);
    if (map.areas.size() != 2 || map.areas[0].ranges.size() != 2024)
        state.SkipWithError("the map does not hold every row");
}
BENCHMARK(BM_DataMapBuild)->Unit(benchmark::kMillisecond);

// One screen of the Data Map window (984 x 560 pixels of the canvas, at the start of the densest
// area) drawn as the window draws it, 32 or 64 bytes per row.
static void BM_DataMapDraw(benchmark::State& state)
{
    const lumicor::DataMap map = lumicor::buildDataMap(9, fullProject().all());
    const lumicor::Catalogue catalogue;
    lumicor::DataMapCanvas canvas(catalogue);
    canvas.setMap(&map, static_cast<int>(state.range(0)));
    QImage screen(984, 560, QImage::Format_RGB32);
    const QRegion shown(0, 0, screen.width(), screen.height());
    for (auto _ : state)
        canvas.render(&screen, QPoint(), shown);
}
BENCHMARK(BM_DataMapDraw)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// Laying the map out again, as a change of the bytes per row does.
static void BM_DataMapLayout(benchmark::State& state)
{
    const lumicor::DataMap map = lumicor::buildDataMap(9, fullProject().all());
    for (auto _ : state)
        benchmark::DoNotOptimize(lumicor::DataMapGeometry(map, 64));
}
BENCHMARK(BM_DataMapLayout)->Unit(benchmark::kMillisecond);
