/*
 * Benchmarks device compilation on two projects filled to the row limits of their windows, and a
 * floor that repeats only the parse and the atomic save of the same files. Generator functions
 * build each XML file as one byte string, and a fill function writes a set of them into a
 * temporary folder once. Each benchmark iteration then calls Compile_Device_Files on that folder.
 * The floor compiles once untimed to obtain the output files, then times parsing every project XML
 * file, rewriting every output, or both.
 */
#include "core/common/AtomicSave.h"
#include "core/common/Xml.h"
#include "core/compile/DeviceCompiler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

// Full-size projects as the windows allow them, compiled the way "Update Device" does.
namespace {

// Overwrites any existing file; if the file cannot be opened nothing is written and the caller is
// not told.
void writeText(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray number(int value)
{
    return QByteArray::number(value);
}

// Users 0 to 100 inclusive, so 101 users of 20 topics each, 2020 topics in all; user 7 gets
// site/area7/point0 to point19.
QByteArray brokerUsers()
{
    QByteArray xml = "<MQTT_Users_Topics><MQTT_Users>";
    for (int user = 0; user <= 100; ++user) {
        xml += R"(<MQTT_User Enable="TRUE" UserName="user)" + number(user) + R"(" Password="secret/)" + number(user)
               + R"(" Mnemonic=""><MQTT_Topics>)";
        for (int topic = 0; topic < 20; ++topic) {
            xml += R"(<MQTT_Topic Enable="TRUE" Topic="site/area)" + number(user) + "/point" + number(topic)
                   + R"(" AccessType="ReadWrite" Mnemonic="point"/>)";
        }
        xml += "</MQTT_Topics></MQTT_User>";
    }
    // Ends with the same trailing XML comment as the other generated files except the client
    // rules.
    return xml + "</MQTT_Users></MQTT_Users_Topics><!--SW_VERSION = 1.000-->";
}

// Ten bridges of 20 topic mappings each; the certificate and key attributes all name one file,
// which this benchmark does not create.
QByteArray bridges()
{
    QByteArray xml = "<MQTT_Bridges_Topics><MQTT_Bridges>";
    for (int bridge = 0; bridge < 10; ++bridge) {
        xml += R"(<MQTT_Bridge Address="broker)" + number(bridge)
               + R"(.example" Port="8883" Version="MQTTV311" CleanSession="TRUE" KeepAlive="60" Retain="FALSE" )"
                 R"(Unsecure="FALSE" RemoteIDClient="gw" User="u" Password="p" EnTLS="TRUE" CACert="ca.pem" )"
                 R"(ClientCert="ca.pem" PrivateKey="ca.pem" Mnemonic=""><MQTT_Topics>)";
        for (int topic = 0; topic < 20; ++topic) {
            xml += R"(<MQTT_Topic Enable="TRUE" LocalTopic="local/)" + number(topic) + R"(/" RemoteTopic="remote/)"
                   + number(topic) + R"(/" Direction="BOTH" QoS="QoS1" Mnemonic="bridged"/>)";
        }
        xml += "</MQTT_Topics></MQTT_Bridge>";
    }
    return xml + "</MQTT_Bridges></MQTT_Bridges_Topics><!--SW_VERSION = 1.000-->";
}

// 1024 publish and 1024 subscribe rules; each rule's position equals its index, so positions run 0
// to 1023 without repeats.
QByteArray clientRules()
{
    QByteArray xml = "<MQTT_Set_Topic><MQTT_Publish>";
    for (int rule = 0; rule < 1024; ++rule) {
        // The template uses &quot; entities, so the parsed value holds literal double quotes
        // around the key.
        xml += R"(<row Topic="site/out/)" + number(rule) + R"(" Retained="N" QoS="1" DataType="Float" Dimension="4" Position=")"
               + number(rule) + R"(" IPAddress="" FormatHex="N" InputTemplate="" Template="{&quot;value&quot;:$VALUE$}" )"
                 R"(OnChange="Y" OnCMD="N" OnTimer="Y" Time="1000" Mnemonic=""/>)";
    }
    xml += "</MQTT_Publish><MQTT_Subscribe>";
    for (int rule = 0; rule < 1024; ++rule) {
        xml += R"(<row Topic="site/in/)" + number(rule) + R"(" Retained="N" QoS="0" DataType="Int" Dimension="2" Position=")"
               + number(rule) + R"(" IPAddress="" Port="" EthType="" InputTemplate="" FormatHex="N" Template="$VALUE$" Mnemonic=""/>)";
    }
    return xml + "</MQTT_Subscribe><MQTT_Options><Option_Allow_CR_LF>N</Option_Allow_CR_LF></MQTT_Options></MQTT_Set_Topic>";
}

// 1000 objects per list; the data type cycles through four names by row % 4, and row % 1500 equals
// row for these rows.
QByteArray bacnetObjects()
{
    const char* const readTypes[] = {"Analog Input", "Analog Value", "Binary Input", "Multi State Input"};
    const char* const writeTypes[] = {"Analog Out", "Binary Value", "Multi State Output", "Integer Value"};
    QByteArray xml = "<BACnet_to_Modbus><BACnet_in_Read>";
    for (int row = 0; row < 1000; ++row) {
        xml += QByteArray(R"(<row Data_Type=")") + readTypes[row % 4] + R"(" Eng_Unit="62" Position=")" + number(row % 1500)
               + R"(" Bit="" Length="4" Swap="N" SwapWord="N" Mnemonic="Read object )" + number(row) + R"("/>)";
    }
    xml += "</BACnet_in_Read><BACnet_in_Write>";
    for (int row = 0; row < 1000; ++row) {
        xml += QByteArray(R"(<row Data_Type=")") + writeTypes[row % 4] + R"(" Eng_Unit="95" Position=")" + number(row % 1500)
               + R"(" Bit="1" Length="4" Swap="Y" SwapWord="N" Mnemonic="Write object )" + number(row) + R"("/>)";
    }
    return xml + "</BACnet_in_Write></BACnet_to_Modbus><!--SW_VERSION = 1.000-->";
}

// 512 read and 512 write requests. Read addresses step by 10 with 10 points each, so row 3 reads
// 30 to 39 and the blocks never overlap; IP last octets repeat every 250 rows.
QByteArray modbusRequests()
{
    QByteArray xml = "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>";
    for (int row = 0; row < 512; ++row) {
        xml += R"(<row Enable="Y" IP_Address="192.168.1.)" + number(row % 250) + R"(" Port="502" Slave_ID="1" )"
               R"(Type="Holding Register" Address=")" + number(row * 10) + R"(" NPoint="10" PollTime="1000" MaxError="0" )"
               R"(Position=")" + number(row % 1500) + R"(" Bit="" Swap="N" SwapWord="N" Index_Topic="-1" Mnemonic=""/>)";
    }
    xml += "</Modbus_Read><Modbus_Write>";
    for (int row = 0; row < 512; ++row) {
        xml += R"(<row Enable="Y" IP_Address="10.0.0.)" + number(row % 250) + R"(" Port="502" Slave_ID="2" )"
               R"(Type="Coil Status" Address=")" + number(row) + R"(" NPoint="8" PollTime="500" OnChange="Y" OnCMD="N" )"
               R"(MaxError="3" Position=")" + number(row % 1500) + R"(" Bit="0" Swap="N" SwapWord="N" Mnemonic=""/>)";
    }
    return xml + "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master><!--SW_VERSION = 1.000-->";
}

// 200 GET endpoints, /api/values/0 to /api/values/199.
QByteArray restRules()
{
    QByteArray xml = "<HTTP_REST_Server>";
    for (int row = 0; row < 200; ++row) {
        xml += R"(<row Enable="Y" Endpoint="/api/values/)" + number(row)
               + R"(" Method="GET" Template="{&quot;value&quot;:$VALUE$}" Mnemonic=""/>)";
    }
    return xml + "</HTTP_REST_Server><!--SW_VERSION = 1.000-->";
}

// General parameters written into both projects.
const QByteArray parGen = "<Par_Gen><Select_Product_Code>GW52M09-IP-N5T-B2</Select_Product_Code>"
                          "<MQTT_Broker_Port>1883</MQTT_Broker_Port><HTTP_REST_En_User_Pass>1</HTTP_REST_En_User_Pass>"
                          "</Par_Gen><!--SW_VERSION = 1.000-->";

// The folder is filled once before the loop, so every iteration compiles the same unchanged inputs
// and only the compile call is timed. A failed compile passes its message to SkipWithError, which
// marks the run as skipped instead of reporting a time.
void runCompile(benchmark::State& state, int variant, void (*fill)(const QString&))
{
    QTemporaryDir directory;
    fill(directory.path());
    for (auto _ : state) {
        const lumicor::CompileResult result = lumicor::Compile_Device_Files(directory.path(), variant);
        if (!result.ok())
            state.SkipWithError(result.message.toStdString().c_str());
    }
}

// Files paired with variant 9: general parameters, broker users, bridges, client rules and BACnet
// objects.
void fillBacnetProject(const QString& folder)
{
    writeText(folder + QStringLiteral("/ParGen.xml"), parGen);
    writeText(folder + QStringLiteral("/MQTTBroker.xml"), brokerUsers());
    writeText(folder + QStringLiteral("/MQTT_Bridges.xml"), bridges());
    writeText(folder + QStringLiteral("/MQTT_Set_Topic.xml"), clientRules());
    writeText(folder + QStringLiteral("/BACnet_Slave.xml"), bacnetObjects());
}

// Files paired with variant 103: general parameters, Modbus requests and REST endpoints.
void fillModbusProject(const QString& folder)
{
    writeText(folder + QStringLiteral("/ParGen.xml"), parGen);
    writeText(folder + QStringLiteral("/ModbusTCPM_SetAccess.xml"), modbusRequests());
    writeText(folder + QStringLiteral("/HTTP_REST_Server.xml"), restRules());
}

void BM_CompileBacnetBrokerProject(benchmark::State& state)
{
    runCompile(state, 9, &fillBacnetProject);
}
BENCHMARK(BM_CompileBacnetBrokerProject)->Unit(benchmark::kMillisecond);

void BM_CompileModbusMasterProject(benchmark::State& state)
{
    runCompile(state, 103, &fillModbusProject);
}
BENCHMARK(BM_CompileModbusMasterProject)->Unit(benchmark::kMillisecond);

// The floor under a compilation: the same project files parsed with the same XML reader and the
// same output bytes written through the same atomic save, with nothing compiled in between. The
// compile benchmarks divided by these show what the compilation itself costs.
enum class FloorPart { ParseAndSave, ParseOnly, SaveOnly };

// Compiles once, untimed, so the bin folder holds real outputs; a failed compile ends the run
// before any timing. The input list is taken after that compile and holds every .xml file directly
// in the project folder, not those in bin.
void runFloor(benchmark::State& state, int variant, void (*fill)(const QString&), FloorPart part)
{
    QTemporaryDir directory;
    fill(directory.path());
    const lumicor::CompileResult compiled = lumicor::Compile_Device_Files(directory.path(), variant);
    if (!compiled.ok()) {
        state.SkipWithError(compiled.message.toStdString().c_str());
        return;
    }
    const QDir project(directory.path());
    const QStringList inputs = project.entryList({QStringLiteral("*.xml")}, QDir::Files);
    std::vector<std::pair<QString, QByteArray>> outputs;
    const QDir bin(project.filePath(QStringLiteral("bin")));
    // Each output is kept with its full path, so the loop rewrites the same bytes to the same
    // place; an output that cannot be opened is left out.
    for (const QString& name : bin.entryList(QDir::Files)) {
        QFile file(bin.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            outputs.emplace_back(bin.filePath(name), file.readAll());
    }
    for (auto _ : state) {
        if (part != FloorPart::SaveOnly) {
            for (const QString& input : inputs) {
                // A fresh document per file, freed at the end of each pass, so no tree is reused
                // between parses.
                pugi::xml_document document;
                if (!lumicor::loadXmlFile(project.filePath(input), document).ok)
                    state.SkipWithError("a project file could not be parsed");
                // Keeps the parsed tree observable so the parse is not optimised away.
                benchmark::DoNotOptimize(document.first_child());
            }
        }
        if (part != FloorPart::ParseOnly) {
            for (const auto& [path, bytes] : outputs) {
                // Writing back the bytes just read leaves the outputs unchanged between
                // iterations.
                if (!lumicor::saveFileAtomically(path, bytes).ok)
                    state.SkipWithError("an output could not be written");
            }
        }
    }
}

void BM_CompileFloorBacnetBrokerProject(benchmark::State& state, FloorPart part)
{
    runFloor(state, 9, &fillBacnetProject, part);
}
// Registered three times, named parse_and_save, parse_only and save_only, one per part.
BENCHMARK_CAPTURE(BM_CompileFloorBacnetBrokerProject, parse_and_save, FloorPart::ParseAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileFloorBacnetBrokerProject, parse_only, FloorPart::ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileFloorBacnetBrokerProject, save_only, FloorPart::SaveOnly)->Unit(benchmark::kMillisecond);

void BM_CompileFloorModbusMasterProject(benchmark::State& state, FloorPart part)
{
    runFloor(state, 103, &fillModbusProject, part);
}
// The same three parts for the Modbus project, so each can be set against its compile benchmark.
BENCHMARK_CAPTURE(BM_CompileFloorModbusMasterProject, parse_and_save, FloorPart::ParseAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileFloorModbusMasterProject, parse_only, FloorPart::ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompileFloorModbusMasterProject, save_only, FloorPart::SaveOnly)->Unit(benchmark::kMillisecond);

}  // namespace
