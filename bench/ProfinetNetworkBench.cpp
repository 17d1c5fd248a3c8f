/*
 * Generates a modular PROFINET device description with 60 modules and 10 pluggable submodules,
 * writes ten copies into a temporary project's GSDML folder, and times three operations. The first
 * builds a device's slot list from an already decoded model, the second saves a ten-device
 * network, and the third loads that network again. benchProject() builds the folder once as a
 * function-local static and decodes the first copy into a shared model. device(index) decodes copy
 * index anew, so each network device gets a model of its own. The load benchmark saves the network
 * itself before its loop, so it works whether or not the save benchmark ran first.
 */
#include "core/profinet/network/NetworkFile.h"
#include "core/profinet/network/ProjectGsdml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A modular IO device of 60 slots: every one of its 60 modules is allowed in every slot and each
// slot uses one; modules carry a parameterised virtual submodule and pluggable submodules.
namespace {

using namespace lumicor::profinet;

// Each module gets its own ModuleItemRef with UsedInSlots equal to its index, so slots 1 to 60 are
// each filled by one module.
constexpr int moduleCount = 60;
// Submodules are SM_0 to SM_9; modules refer to them by index modulo this count, so every
// reference names a submodule that exists.
constexpr int submoduleCount = 10;
// Number of description copies written and of devices placed in the saved network.
constexpr int networkSize = 10;

// Each record has its own texts and value list, as descriptions of real modules do.
QByteArray recordXml(int index)
{
    // Modules pass 1 to 60 and submodules pass 100 to 109, so record Index values, text IDs and
    // value-item IDs never collide. The VI_Mode_%1 target is defined by valueItemXml with the same
    // index.
    return QStringLiteral(R"(
              <RecordDataList>
                <ParameterRecordDataItem Index="%1" Length="8">
                  <Name TextId="T_Rec_%1"/>
                  <Const ByteOffset="0" Data="0x01,0x02,0x03,0x04"/>
                  <Ref ValueItemTarget="VI_Mode_%1" ByteOffset="0" DataType="Unsigned8" DefaultValue="1" AllowedValues="0..3" TextId="T_Mode_%1"/>
                  <Ref ByteOffset="1" BitOffset="2" BitLength="3" DataType="BitArea" DefaultValue="0" TextId="T_Diag_%1"/>
                  <Ref ByteOffset="2" DataType="Unsigned16" DefaultValue="100" AllowedValues="0..1000" TextId="T_Limit_%1"/>
                  <Ref ByteOffset="4" DataType="Integer32" DefaultValue="0" TextId="T_Offset_%1"/>
                </ParameterRecordDataItem>
              </RecordDataList>)")
        .arg(index)
        .toUtf8();
}

// Defines the texts of one record: its name, its four Ref entries and the four assignments of its
// value item.
QByteArray recordTextsXml(int index)
{
    return QStringLiteral(R"(
          <Text TextId="T_Rec_%1" Value="Channel parameters of record %1"/><Text TextId="T_Mode_%1" Value="Operating mode %1"/>
          <Text TextId="T_Diag_%1" Value="Diagnostics %1"/><Text TextId="T_Limit_%1" Value="Upper limit %1"/>
          <Text TextId="T_Offset_%1" Value="Offset %1"/><Text TextId="T_Off_%1" Value="Off"/><Text TextId="T_On_%1" Value="On"/>
          <Text TextId="T_Auto_%1" Value="Automatic"/><Text TextId="T_Test_%1" Value="Test"/>)")
        .arg(index)
        .toUtf8();
}

// Four assignments, Content 0 to 3, covering the AllowedValues range "0..3" of the mode Ref in
// recordXml.
QByteArray valueItemXml(int index)
{
    return QStringLiteral(R"(
        <ValueItem ID="VI_Mode_%1"><Assignments><Assign Content="0" TextId="T_Off_%1"/><Assign Content="1" TextId="T_On_%1"/>
          <Assign Content="2" TextId="T_Auto_%1"/><Assign Content="3" TextId="T_Test_%1"/></Assignments></ValueItem>)")
        .arg(index)
        .toUtf8();
}

// Built from three pieces: a head formatted with the index and the ident, the record, and a tail
// with its own arg chain. The ident is index + 0x100 in eight hex digits, so index 60 gives
// "0x0000013c". In the tail, %2 to %4 are index, index + 1 and index + 2 modulo 10; index 9 refers
// to SM_9, SM_0 and SM_1. Only the first reference marks subslot 2 as used.
QByteArray moduleXml(int index)
{
    return QStringLiteral(R"(
        <ModuleItem ID="MOD_%1" ModuleIdentNumber="0x%2" PhysicalSubslots="1..2">
          <ModuleInfo><Name TextId="T_Mod_%1"/><InfoText TextId="T_ModInfo_%1"/><OrderNumber Value="AC-%1"/></ModuleInfo>
          <SubslotList><SubslotItem SubslotNumber="1" TextId="T_Channel"/><SubslotItem SubslotNumber="2" TextId="T_Extra"/></SubslotList>
          <VirtualSubmoduleList>
            <VirtualSubmoduleItem ID="VSM_%1" SubmoduleIdentNumber="0x%2" FixedInSubslots="1">
              <IOData>
                <Input><DataItem DataType="Unsigned16" TextId="T_In"/><DataItem DataType="Float32+Status8" TextId="T_In"/></Input>
                <Output><DataItem DataType="Integer32" TextId="T_Out"/></Output>
              </IOData>)")
               .arg(index)
               .arg(index + 0x100, 8, 16, QLatin1Char('0'))
               .toUtf8()
        + recordXml(index) + QStringLiteral(R"(
              <ModuleInfo><Name TextId="T_Mod_%1"/><InfoText TextId="T_ModInfo_%1"/></ModuleInfo>
            </VirtualSubmoduleItem>
          </VirtualSubmoduleList>
          <UseableSubmodules>
            <SubmoduleItemRef SubmoduleItemTarget="SM_%2" AllowedInSubslots="2" UsedInSubslots="2"/>
            <SubmoduleItemRef SubmoduleItemTarget="SM_%3" AllowedInSubslots="2"/>
            <SubmoduleItemRef SubmoduleItemTarget="SM_%4" AllowedInSubslots="2"/>
          </UseableSubmodules>
        </ModuleItem>)")
                                .arg(index)
                                .arg(index % submoduleCount)
                                .arg((index + 1) % submoduleCount)
                                .arg((index + 2) % submoduleCount)
                                .toUtf8();
}

// The ident is index + 0x900, so SM_0 gets "0x00000900". The record is numbered 100 + index to
// stay clear of the module records.
QByteArray submoduleXml(int index)
{
    return QStringLiteral(R"(
        <SubmoduleItem ID="SM_%1" SubmoduleIdentNumber="0x%2">
          <IOData><Input><DataItem DataType="Unsigned8" TextId="T_In"/></Input></IOData>)")
               .arg(index)
               .arg(index + 0x900, 8, 16, QLatin1Char('0'))
               .toUtf8()
        + recordXml(100 + index) + QStringLiteral(R"(
          <ModuleInfo><Name TextId="T_Sub_%1"/><InfoText TextId="T_Sub_%1"/></ModuleInfo>
        </SubmoduleItem>)")
                                       .arg(index)
                                       .toUtf8();
}

QByteArray deviceDocument()
{
    QByteArray modules;
    QByteArray references;
    QByteArray texts;
    QByteArray values;
    // Modules, their texts, their value items and their slot references are built in the same
    // pass, so each index's IDs line up across the document's sections.
    for (int index = 1; index <= moduleCount; ++index) {
        modules += moduleXml(index);
        texts += recordTextsXml(index);
        values += valueItemXml(index);
        // Every module is allowed in slots 1 to 60 but used only in the slot equal to its index;
        // module 5 gives AllowedInSlots="1..60" UsedInSlots="5".
        references += QStringLiteral(R"(<ModuleItemRef ModuleItemTarget="MOD_%1" AllowedInSlots="1..%2" UsedInSlots="%1"/>)")
                          .arg(index)
                          .arg(moduleCount)
                          .toUtf8();
        texts += QStringLiteral(R"(<Text TextId="T_Mod_%1" Value="Module %1, 4 inputs 2 outputs"/>
          <Text TextId="T_ModInfo_%1" Value="Module %1 with diagnostics per channel"/>)")
                     .arg(index)
                     .toUtf8();
    }
    QByteArray submodules;
    // Starts at 0 because the modulo references in moduleXml can name SM_0.
    for (int index = 0; index < submoduleCount; ++index) {
        submodules += submoduleXml(index);
        texts += recordTextsXml(100 + index);
        values += valueItemXml(100 + index);
        texts += QStringLiteral(R"(<Text TextId="T_Sub_%1" Value="Submodule %1"/>)").arg(index).toUtf8();
    }
    // The texts block is inserted twice, under the primary language and under the German language,
    // so the text volume is doubled.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<ISO15745Profile xmlns="http://www.profibus.com/GSDML/2003/11/DeviceProfile">
  <ProfileHeader><ProfileIdentification>PROFINET Device Profile</ProfileIdentification></ProfileHeader>
  <ProfileBody>
    <DeviceIdentity VendorID="0x02A1" DeviceID="0x0060"><VendorName Value="Acme Automation"/></DeviceIdentity>
    <DeviceFunction><Family MainFamily="I/O" ProductFamily="Acme Modular IO"/></DeviceFunction>
    <ApplicationProcess>
      <DeviceAccessPointList>
        <DeviceAccessPointItem ID="DAP" ModuleIdentNumber="0x00000001" PhysicalSlots="0..60" FixedInSlots="0"
            MinDeviceInterval="32" ImplementationType="ACME-MOD" PhysicalSubslots="1 32768..32770">
          <ModuleInfo><Name TextId="T_Dap"/><InfoText TextId="T_Dap"/><OrderNumber Value="AC-HEAD"/></ModuleInfo>
          <SubslotList><SubslotItem SubslotNumber="32768" TextId="T_If"/><SubslotItem SubslotNumber="32769" TextId="T_Port"/></SubslotList>
          <IOConfigData MaxInputLength="1440" MaxOutputLength="1440"/>
          <UseableModules>)"
           + references + R"(</UseableModules>
          <VirtualSubmoduleList>
            <VirtualSubmoduleItem ID="DAP_SM" SubmoduleIdentNumber="0x1"><IOData/></VirtualSubmoduleItem>
          </VirtualSubmoduleList>
          <SystemDefinedSubmoduleList>
            <InterfaceSubmoduleItem ID="IF" SubmoduleIdentNumber="0x8000" SubslotNumber="32768" TextId="T_If">
              <ApplicationRelations><TimingProperties SendClock="8 16 32 64 128" ReductionRatio="1 2 4 8 16 32 64 128 256 512"/></ApplicationRelations>
            </InterfaceSubmoduleItem>
            <PortSubmoduleItem ID="P1" SubmoduleIdentNumber="0x8001" SubslotNumber="32769" TextId="T_Port"/>
            <PortSubmoduleItem ID="P2" SubmoduleIdentNumber="0x8002" SubslotNumber="32770" TextId="T_Port"/>
          </SystemDefinedSubmoduleList>
        </DeviceAccessPointItem>
      </DeviceAccessPointList>
      <ModuleList>)"
           + modules + R"(</ModuleList>
      <SubmoduleList>)"
           + submodules + R"(</SubmoduleList>
      <ValueList>)"
           + values + R"(</ValueList>
      <ExternalTextList>
        <PrimaryLanguage>
          <Text TextId="T_Dap" Value="Modular head"/><Text TextId="T_If" Value="Interface"/><Text TextId="T_Port" Value="Port"/>
          <Text TextId="T_Channel" Value="Channel"/><Text TextId="T_Extra" Value="Extension"/>
          <Text TextId="T_In" Value="Input"/><Text TextId="T_Out" Value="Output"/>)"
           + texts + R"(
        </PrimaryLanguage>
        <Language xml:lang="de">)"
           + texts + R"(
        </Language>
      </ExternalTextList>
    </ApplicationProcess>
  </ProfileBody>
</ISO15745Profile>
)";
}

// A project folder whose GSDML folder holds one copy of the device per network device.
struct BenchProject {
    QTemporaryDir folder;
    // Decoded from the first copy; it is null when the description does not decode, which the slot
    // benchmark checks before its loop.
    std::shared_ptr<const lumicor::gsdml::TGSDML> model;
    // Size of one copy of the description, reported as a kilobyte counter.
    qint64 descriptionBytes = 0;

    BenchProject()
    {
        // The GSDML folder must exist before the copies are written; QFile does not create missing
        // directories.
        QDir().mkpath(projectGsdmlFolder(folder.path()));
        const QByteArray document = deviceDocument();
        descriptionBytes = document.size();
        for (int index = 0; index < networkSize; ++index) {
            QFile file(projectGsdmlFolder(folder.path()) + QStringLiteral("/GSDML-modular-%1.xml").arg(index));
            if (file.open(QIODevice::WriteOnly))
                file.write(document);
        }
        // The shared model is decoded only after the files are written, because decodeProjectGsdml
        // reads from the folder.
        model = decodeProjectGsdml(folder.path(), QStringLiteral("GSDML-modular-0.xml")).model;
    }

    // Decodes copy index separately, so the devices of a network do not share one model object.
    // The device reads its information from the model before being returned.
    std::unique_ptr<TPROFINET_Device> device(int index) const
    {
        auto result = std::make_unique<TPROFINET_Device>();
        result->FDeviceName = QStringLiteral("Modular head");
        result->setGSDML(decodeProjectGsdml(folder.path(), QStringLiteral("GSDML-modular-%1.xml").arg(index)).model);
        result->ReadInfoFromGSDML();
        return result;
    }
};

const BenchProject& benchProject()
{
    static const BenchProject project;
    return project;
}

void BM_ProfinetReadInfoFromGsdml60Modules(benchmark::State& state)
{
    const BenchProject& project = benchProject();
    // Without a model the slot benchmark cannot run, so it skips with a message and returns before
    // the loop.
    if (!project.model) {
        state.SkipWithError("the generated description does not decode");
        return;
    }
    for (auto _ : state) {
        // Only device creation, the model assignment and ReadInfoFromGSDML are timed; the decode
        // was done once in BenchProject.
        auto device = std::make_unique<TPROFINET_Device>();
        device->FDeviceName = QStringLiteral("Modular head");
        device->setGSDML(project.model);
        device->ReadInfoFromGSDML();
        benchmark::DoNotOptimize(device->SlotList.data());
        state.PauseTiming();
        // moduleCount + 1 is 61, the count of slots 0 to 60 that the access point declares. The
        // check runs while the timer is paused.
        if (device->SlotList.size() != moduleCount + 1)
            state.SkipWithError("unexpected slot count");
        device.reset();
        state.ResumeTiming();
    }
    state.counters["description_KB"] = double(project.descriptionBytes) / 1024;
}
BENCHMARK(BM_ProfinetReadInfoFromGsdml60Modules)->Unit(benchmark::kMillisecond);

void BM_ProfinetSaveNetwork10Devices(benchmark::State& state)
{
    const BenchProject& project = benchProject();
    ProfinetNetwork network;
    // The network is built once outside the timing, and each device decodes its own copy.
    for (int index = 0; index < networkSize; ++index)
        network.push_back(project.device(index));
    for (auto _ : state) {
        // Each iteration writes the whole network into the project folder again; a failed save
        // skips the benchmark.
        if (!Save_PROFINET_Netword_Project(network, project.folder.path()).ok)
            state.SkipWithError("the network file cannot be written");
    }
}
BENCHMARK(BM_ProfinetSaveNetwork10Devices)->Unit(benchmark::kMillisecond);

// Loading decodes each device's own GSDML copy and rebuilds the device before laying the choices over it.
void BM_ProfinetLoadNetwork10Devices(benchmark::State& state)
{
    const BenchProject& project = benchProject();
    ProfinetNetwork network;
    for (int index = 0; index < networkSize; ++index)
        network.push_back(project.device(index));
    // Saves once before timing, so the network file exists for the load loop even when this
    // benchmark runs alone.
    if (!Save_PROFINET_Netword_Project(network, project.folder.path()).ok) {
        state.SkipWithError("the network file cannot be written");
        return;
    }
    for (auto _ : state) {
        // Each load decodes every device's own GSDML copy, as described above, so the decode cost
        // is inside the timing.
        NetworkLoad loaded = Load_PROFINET_Network_Project(project.folder.path());
        state.PauseTiming();
        if (loaded.devices.size() != networkSize)
            state.SkipWithError("not every device loaded");
        // Assigning an empty result frees the loaded devices while the timer is paused.
        loaded = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProfinetLoadNetwork10Devices)->Unit(benchmark::kMillisecond);

}  // namespace
