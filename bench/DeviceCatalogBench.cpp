/*
 * Generates a folder of 300 synthetic PROFINET device descriptions once per process, then times
 * parsing every file with pugixml, loading the folder through loadCatalogFolder, and both in
 * alternation. Each section builder returns its XML and records every text id it uses in a shared
 * Texts. The three language blocks of that Texts go into the file last. Modules are added until an
 * estimated size is reached. The folder is a function-local static, so the first benchmark to call
 * it pays for writing it and the rest reuse the same files.
 */
#include "core/profinet/catalogue/CatalogLoad.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <pugixml.hpp>
#include <sys/resource.h>
#include <unistd.h>

// Loading a catalogue folder of 300 device descriptions of realistic size (100 to 400 KB: several
// access points, dozens of modules with IO data, parameter records and value lists, texts in
// three languages), against parsing the same files with pugixml alone on one thread.
namespace {

constexpr int fileCount = 300;

// Picked per file by file % 5 and file % 8, so file 13 gets the fourth family and the sixth
// vendor.
const char* const mainFamilies[] = {"I/O", "Gateway", "Drives", "Sensors", "Switching devices"};
const char* const vendors[] = {"Acme Automation", "Beta Controls", "Gamma Sensorik", "Delta Drives",
                               "Epsilon Systems", "Zeta Electric", "Eta Fieldbus", "Theta Motion"};

// Collects one file's external texts in three languages at once, so every id added has an entry in
// each language block.
struct Texts {
    QString primary;
    QString german;
    QString french;

    // The German and French values are the English text with a suffix, so all three blocks grow by
    // nearly the same amount; ids are not checked for repeats.
    void add(const QString& id, const QString& english)
    {
        primary += QStringLiteral("\n          <Text TextId=\"%1\" Value=\"%2\"/>").arg(id, english);
        german += QStringLiteral("\n          <Text TextId=\"%1\" Value=\"%2 (de)\"/>").arg(id, english);
        french += QStringLiteral("\n          <Text TextId=\"%1\" Value=\"%2 (fr)\"/>").arg(id, english);
    }
    // Counts UTF-16 code units, which the size estimate treats as bytes; the generated text is
    // ASCII, so the two agree after UTF-8 encoding.
    qsizetype size() const { return primary.size() + german.size() + french.size(); }
};

// Lists MOD_1 to MOD_moduleCount as usable, so it must be called after the module count is fixed;
// it also adds two texts of its own.
QString accessPointXml(int file, int index, int moduleCount, Texts& texts)
{
    // The usable list can run to hundreds of entries. The final multi-argument arg call inserts
    // it, filling %3 and %4 in one pass without scanning the inserted text for placeholders.
    QString usable;
    for (int module = 1; module <= moduleCount; ++module)
        usable += QStringLiteral("\n            <ModuleItemRef ModuleItemTarget=\"MOD_%1\" AllowedInSlots=\"1..64\"/>").arg(module);
    texts.add(QStringLiteral("T_DAP_%1").arg(index), QStringLiteral("Interface module %1 of device %2").arg(index).arg(file));
    texts.add(QStringLiteral("T_DAP_Info_%1").arg(index),
              QStringLiteral("Bus interface with two ports, up to 64 modules, variant %1").arg(index));
    // %1 is the access point index and %2 the file number; ModuleIdentNumber joins the two, so
    // index 2 of file 17 gives 0x000217.
    return QStringLiteral(R"(
        <DeviceAccessPointItem ID="DAP_%1" PNIO_Version="V2.35" PhysicalSlots="0..64" ModuleIdentNumber="0x000%1%2" MinDeviceInterval="32" ImplementationType="ACME-%2" DNS_CompatibleName="device-%2" FixedInSlots="0" ObjectUUID_LocalIndex="%1" MultipleWriteSupported="true" CheckDeviceID_Allowed="true" LLDP_NoD_Supported="true" ResetToFactoryModes="2">
          <ModuleInfo CategoryRef="CAT_Heads" SubCategory1Ref="%3">
            <Name TextId="T_DAP_%1"/>
            <InfoText TextId="T_DAP_Info_%1"/>
            <VendorName Value="Acme"/>
            <OrderNumber Value="AC-%2-%1"/>
            <HardwareRelease Value="2"/>
            <SoftwareRelease Value="V2.1.%1"/>
          </ModuleInfo>
          <CertificationInfo ConformanceClass="B" ApplicationClass="" NetloadClass="II"/>
          <SubslotList>
            <SubslotItem SubslotNumber="32768" TextId="T_Interface"/>
            <SubslotItem SubslotNumber="32769" TextId="T_Port1"/>
            <SubslotItem SubslotNumber="32770" TextId="T_Port2"/>
          </SubslotList>
          <IOConfigData MaxInputLength="1440" MaxOutputLength="1440"/>
          <UseableModules>%4
          </UseableModules>
          <VirtualSubmoduleList>
            <VirtualSubmoduleItem ID="SM_DAP_%1" SubmoduleIdentNumber="0x00000001" Writeable_IM_Records="1 2 3" MayIssueProcessAlarm="false">
              <IOData/>
              <RecordDataList>
                <ParameterRecordDataItem Index="100" Length="4">
                  <Name TextId="T_Params"/>
                  <Const ByteOffset="0" Data="0x01,0x00,0x00,0x00"/>
                  <Ref ValueItemTarget="VI_1" ByteOffset="1" DataType="Unsigned8" DefaultValue="1" AllowedValues="0..3" TextId="T_Mode"/>
                </ParameterRecordDataItem>
              </RecordDataList>
              <ModuleInfo><Name TextId="T_DAP_%1"/><InfoText TextId="T_DAP_Info_%1"/></ModuleInfo>
            </VirtualSubmoduleItem>
          </VirtualSubmoduleList>
          <SystemDefinedSubmoduleList>
            <InterfaceSubmoduleItem ID="IF_%1" SubmoduleIdentNumber="0x00008000" SubslotNumber="32768" TextId="T_Interface" SupportedRT_Classes="RT_CLASS_1" SupportedProtocols="SNMP;LLDP" DCP_HelloSupported="true">
              <ApplicationRelations StartupMode="Advanced" NumberOfAR="2">
                <TimingProperties SendClock="32" ReductionRatio="1 2 4 8 16 32 64 128 256 512"/>
              </ApplicationRelations>
              <MediaRedundancy SupportedRole="Client"/>
            </InterfaceSubmoduleItem>
            <PortSubmoduleItem ID="Port1_%1" SubmoduleIdentNumber="0x00008001" SubslotNumber="32769" TextId="T_Port1" MaxPortRxDelay="350" MaxPortTxDelay="160">
              <MAUTypeList><MAUTypeItem Value="16"/></MAUTypeList>
            </PortSubmoduleItem>
            <PortSubmoduleItem ID="Port2_%1" SubmoduleIdentNumber="0x00008002" SubslotNumber="32770" TextId="T_Port2" MaxPortRxDelay="350" MaxPortTxDelay="160">
              <MAUTypeList><MAUTypeItem Value="16"/></MAUTypeList>
            </PortSubmoduleItem>
          </SystemDefinedSubmoduleList>
          <ApplicationRelations><TimingProperties SendClock="32 64 128" ReductionRatio="1 2 4 8 16 32 64 128 256 512"/></ApplicationRelations>
          <Graphics><GraphicItemRef Type="DeviceSymbol" GraphicItemTarget="G_Symbol"/></Graphics>
        </DeviceAccessPointItem>)")
        .arg(index)
        .arg(file)
        .arg(index % 2 ? QStringLiteral("SUB_Copper") : QStringLiteral("SUB_Fibre"), usable);
}

// Builds MOD_index and adds its four texts; CategoryRef cycles through CAT_0 to CAT_4 by index %
// 5, matching category texts added in deviceDescription.
QString moduleXml(int index, Texts& texts)
{
    const QString id = QString::number(index);
    texts.add(QStringLiteral("T_Mod_") + id, QStringLiteral("Module %1, 8 analog inputs with status").arg(index));
    texts.add(QStringLiteral("T_ModInfo_") + id,
              QStringLiteral("Module %1: 8 channels, 16 bit, diagnostics per channel, configurable filter").arg(index));
    texts.add(QStringLiteral("T_Rec_") + id, QStringLiteral("Channel parameters of module %1").arg(index));
    texts.add(QStringLiteral("T_In_") + id, QStringLiteral("Input channel value of module %1").arg(index));
    // Both ident numbers are index + 0x100 as eight hex digits, so module 5 gives 0x00000105.
    return QStringLiteral(R"(
        <ModuleItem ID="MOD_%1" ModuleIdentNumber="0x%2" PhysicalSubslots="1">
          <ModuleInfo CategoryRef="CAT_%3">
            <Name TextId="T_Mod_%1"/>
            <InfoText TextId="T_ModInfo_%1"/>
            <OrderNumber Value="AC-AI8-%1"/>
            <HardwareRelease Value="1"/>
            <SoftwareRelease Value="V1.2.%1"/>
          </ModuleInfo>
          <VirtualSubmoduleList>
            <VirtualSubmoduleItem ID="SM_%1" SubmoduleIdentNumber="0x%2" API="0" MayIssueProcessAlarm="true">
              <IOData>
                <Input Consistency="All items consistency">
                  <DataItem DataType="Integer16" TextId="T_In_%1"/>
                  <DataItem DataType="Integer16" TextId="T_In_%1"/>
                  <DataItem DataType="Integer16" TextId="T_In_%1"/>
                  <DataItem DataType="Integer16" TextId="T_In_%1"/>
                  <DataItem DataType="Unsigned8" TextId="T_Status" UseAsBits="true">
                    <BitDataItem BitOffset="0" TextId="T_Bit0"/>
                    <BitDataItem BitOffset="1" TextId="T_Bit1"/>
                  </DataItem>
                </Input>
                <Output Consistency="All items consistency">
                  <DataItem DataType="Unsigned8" TextId="T_Control"/>
                </Output>
              </IOData>
              <RecordDataList>
                <ParameterRecordDataItem Index="1" Length="16" TransferSequence="1">
                  <Name TextId="T_Rec_%1"/>
                  <Const ByteOffset="0" Data="0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,0x0B,0x0C,0x0D,0x0E,0x0F,0x10"/>
                  <Ref ValueItemTarget="VI_1" ByteOffset="0" DataType="Unsigned8" DefaultValue="1" AllowedValues="0..3" TextId="T_Mode"/>
                  <Ref ValueItemTarget="VI_2" ByteOffset="1" DataType="Unsigned8" DefaultValue="0" AllowedValues="0..7" TextId="T_Filter"/>
                  <Ref ValueItemTarget="VI_3" ByteOffset="2" DataType="Unsigned8" DefaultValue="2" AllowedValues="0 1 2 4" TextId="T_Range"/>
                  <Ref ByteOffset="3" BitOffset="0" DataType="Bit" DefaultValue="0" TextId="T_Diag" Changeable="true" Visible="true"/>
                  <Ref ByteOffset="3" BitOffset="1" DataType="Bit" DefaultValue="1" TextId="T_WireBreak" Changeable="true" Visible="true"/>
                  <Ref ByteOffset="4" DataType="Unsigned16" DefaultValue="100" AllowedValues="0..1000" TextId="T_Limit"/>
                  <Ref ByteOffset="6" DataType="Integer16" DefaultValue="0" AllowedValues="-1000..1000" TextId="T_Offset"/>
                  <Ref ByteOffset="8" DataType="Integer32" DefaultValue="0" TextId="T_Scale"/>
                </ParameterRecordDataItem>
              </RecordDataList>
              <ModuleInfo><Name TextId="T_Mod_%1"/><InfoText TextId="T_ModInfo_%1"/></ModuleInfo>
            </VirtualSubmoduleItem>
          </VirtualSubmoduleList>
        </ModuleItem>)")
        .arg(id)
        .arg(index + 0x100, 8, 16, QLatin1Char('0'))
        .arg(index % 5);
}

// Twenty value lists of six choices each, 120 texts; the modules' VI_1 to VI_3 references resolve
// within them.
QString valueListXml(Texts& texts)
{
    QString items;
    for (int item = 1; item <= 20; ++item) {
        QString assigns;
        for (int value = 0; value < 6; ++value) {
            // arg(value) fills %1 and arg(item) fills %2, so the id reads T_VI_item_value,
            // matching the text added next: item 3, value 5 gives T_VI_3_5.
            assigns += QStringLiteral("<Assign Content=\"%1\" TextId=\"T_VI_%2_%1\"/>").arg(value).arg(item);
            texts.add(QStringLiteral("T_VI_%1_%2").arg(item).arg(value), QStringLiteral("Choice %1 of list %2").arg(value).arg(item));
        }
        items += QStringLiteral("\n        <ValueItem ID=\"VI_%1\"><Help TextId=\"T_Mode\"/><Assignments>%2</Assignments></ValueItem>")
                     .arg(item)
                     .arg(assigns);
    }
    return QStringLiteral("\n      <ValueList>%1\n      </ValueList>").arg(items);
}

// Twelve channel diagnoses with error types 256 to 267, each adding a name and a help text.
QString diagnosisXml(Texts& texts)
{
    QString items;
    for (int item = 1; item <= 12; ++item) {
        items += QStringLiteral("\n        <ChannelDiagItem ErrorType=\"%1\"><Name TextId=\"T_Diag_%1\"/><Help TextId=\"T_DiagHelp_%1\"/></ChannelDiagItem>")
                     .arg(item + 255);
        texts.add(QStringLiteral("T_Diag_%1").arg(item + 255), QStringLiteral("Channel fault %1").arg(item));
        texts.add(QStringLiteral("T_DiagHelp_%1").arg(item + 255),
                  QStringLiteral("Check the wiring and the sensor of the channel (fault %1)").arg(item));
    }
    return QStringLiteral("\n      <ChannelDiagList>%1\n      </ChannelDiagList>").arg(items);
}

// One device description of about targetBytes.
QByteArray deviceDescription(int file, qsizetype targetBytes)
{
    Texts texts;
    // Base texts are added first, so they count in the size estimate from the start.
    for (const char* id : {"T_Interface", "T_Port1", "T_Port2", "T_Params", "T_Mode", "T_Filter", "T_Range", "T_Diag",
                           "T_WireBreak", "T_Limit", "T_Offset", "T_Scale", "T_Status", "T_Bit0", "T_Bit1", "T_Control",
                           "CAT_Heads", "SUB_Copper", "SUB_Fibre", "CAT_0", "CAT_1", "CAT_2", "CAT_3", "CAT_4"})
        texts.add(QString::fromLatin1(id), QStringLiteral("Text of %1").arg(QString::fromLatin1(id)));
    // Built before the module loop so their texts are already in texts.size() when the estimate is
    // taken.
    const QString lists = valueListXml(texts) + diagnosisXml(texts);
    QString modules;
    int moduleCount = 0;
    // Three to five access points, since file % 3 adds 0, 1 or 2. The loop below adds modules
    // until the module text, the texts, about 80 bytes per module per access point and 8000 bytes
    // per access point reach targetBytes; if the estimate starts at or above the target, no module
    // is added.
    const int accessPoints = 3 + file % 3;
    // Each access point lists every module, so a module costs about 80 bytes per access point too.
    while (modules.size() + texts.size() + moduleCount * 80 * accessPoints + 8000 * accessPoints < targetBytes)
        modules += moduleXml(++moduleCount, texts);
    // Built after the modules because each lists all of them; their own texts were not in the
    // estimate.
    QString dapList;
    for (int index = 1; index <= accessPoints; ++index)
        dapList += accessPointXml(file, index, moduleCount, texts);
    // %1 and %2 are filled one at a time while the template is still small, and %3 to %11 come
    // from one multi-argument call, so the large sections are not searched for placeholders.
    // VendorID is 0x100 + file % 8 and DeviceID the file number, both as four hex digits: file 43
    // gives 0103 and 002b.
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<ISO15745Profile xmlns="http://www.profibus.com/GSDML/2003/11/DeviceProfile">
  <ProfileHeader>
    <ProfileIdentification>PROFINET Device Profile</ProfileIdentification>
    <ProfileRevision>1.00</ProfileRevision>
    <ProfileName>Device Profile for PROFINET Devices</ProfileName>
    <ProfileSource>PROFIBUS Nutzerorganisation e. V. (PNO)</ProfileSource>
    <ProfileClassID>Device</ProfileClassID>
    <ISO15745Reference><ISO15745Part>4</ISO15745Part><ISO15745Edition>1</ISO15745Edition><ProfileTechnology>GSDML</ProfileTechnology></ISO15745Reference>
  </ProfileHeader>
  <ProfileBody>
    <DeviceIdentity VendorID="0x%1" DeviceID="0x%2"><InfoText TextId="T_Interface"/><VendorName Value="%3"/></DeviceIdentity>
    <DeviceFunction><Family MainFamily="%4" ProductFamily="Product line %5"/></DeviceFunction>
    <ApplicationProcess>
      <DeviceAccessPointList>%6
      </DeviceAccessPointList>
      <ModuleList>%7
      </ModuleList>%8
      <GraphicsList><GraphicItem ID="G_Symbol" GraphicFile="GSDML-Symbol"/></GraphicsList>
      <CategoryList><CategoryItem ID="CAT_Heads" TextId="CAT_Heads"/><CategoryItem ID="CAT_0" TextId="CAT_0"/></CategoryList>
      <ExternalTextList>
        <PrimaryLanguage>%9
        </PrimaryLanguage>
        <Language xml:lang="de">%10
        </Language>
        <Language xml:lang="fr">%11
        </Language>
      </ExternalTextList>
    </ApplicationProcess>
  </ProfileBody>
</ISO15745Profile>
)")
        .arg(0x100 + file % 8, 4, 16, QLatin1Char('0'))
        .arg(file, 4, 16, QLatin1Char('0'))
        .arg(QLatin1String(vendors[file % 8]), QLatin1String(mainFamilies[file % 5]), QString::number(file % 23), dapList,
             modules, lists, texts.primary, texts.german, texts.french)
        .toUtf8();
}

// The generated catalogue folder, written once per run.
struct CatalogFolder {
    // Deleted with its files when the static folder is destroyed at process exit.
    QTemporaryDir folder;
    QStringList names;
    qint64 totalBytes = 0;
    // Zero means no file seen yet; the first document replaces it.
    qint64 smallest = 0;
    qint64 largest = 0;

    // Writes every file before any benchmark reads the folder. A file that cannot be opened is
    // skipped without notice, but its size still counts in the totals.
    CatalogFolder()
    {
        for (int file = 0; file < fileCount; ++file) {
            // Names carry file % 8 and the file number, so all 300 differ. Targets are (108 + file
            // × 53 mod 292) KB: file 0 gets 108, file 1 gets 161, file 6 gets 134, within 108 to
            // 399 overall.
            const QString name = QStringLiteral("GSDML-V2.35-Vendor%1-Device%2-20240101.xml").arg(file % 8).arg(file);
            // Sizes spread over 100 to 400 KB.
            const QByteArray document = deviceDescription(file, (108 + (file * 53) % 292) * 1024);
            QFile out(folder.filePath(name));
            if (out.open(QIODevice::WriteOnly))
                out.write(document);
            totalBytes += document.size();
            smallest = smallest == 0 ? document.size() : std::min<qint64>(smallest, document.size());
            largest = std::max<qint64>(largest, document.size());
            names << name;
        }
    }
};

// Built on first call and shared by all benchmarks; each benchmark calls it through
// setFolderCounters before its loop, so writing the folder is never timed.
const CatalogFolder& catalogFolder()
{
    static const CatalogFolder folder;
    return folder;
}

// Reports the file count, the total in millions of bytes, and the smallest and largest file in KiB
// with each benchmark.
void setFolderCounters(benchmark::State& state)
{
    const CatalogFolder& folder = catalogFolder();
    state.counters["files"] = double(folder.names.size());
    state.counters["total_MB"] = double(folder.totalBytes) / 1e6;
    state.counters["smallest_KB"] = double(folder.smallest) / 1024;
    state.counters["largest_KB"] = double(folder.largest) / 1024;
}

// Every file parsed by pugixml on this thread; the reference for the load.
void parseWithPugixml()
{
    const CatalogFolder& folder = catalogFolder();
    // Each document is destroyed at the end of its pass, so at most one parsed file is held at a
    // time; only the status is kept alive.
    for (const QString& name : folder.names) {
        pugi::xml_document document;
        // encodeName gives the path in the local file-system encoding that load_file takes as a
        // char string.
        const pugi::xml_parse_result result =
            document.load_file(QFile::encodeName(folder.folder.filePath(name)).constData(), pugi::parse_default);
        benchmark::DoNotOptimize(result.status);
    }
}

// Returns the number of main families filed; the load benchmark treats zero as failure.
std::size_t loadCatalog(lumicor::profinet::TCat_Root& root)
{
    lumicor::profinet::loadCatalogFolder(root, catalogFolder().folder.path());
    return root.MainFamily_List.size();
}

// User plus system time of the whole process, summed over all its threads, in seconds.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The second field of /proc/self/statm is resident pages, multiplied here by the page size; 0 when
// the file cannot be read or has fewer than two fields.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

void BM_DeviceCatalogPugixmlParse(benchmark::State& state)
{
    setFolderCounters(state);
    for (auto _ : state)
        parseWithPugixml();
    state.SetBytesProcessed(state.iterations() * catalogFolder().totalBytes);
}
BENCHMARK(BM_DeviceCatalogPugixmlParse)->Unit(benchmark::kMillisecond);

// Scan, decode on every core and filing. The resident memory the loaded catalogue adds is
// measured from a baseline without free heap pages, and reported against the files' size.
void BM_DeviceCatalogLoad(benchmark::State& state)
{
    setFolderCounters(state);
    double growthRatio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Returns free heap memory to the system so the baseline excludes memory the previous
        // iteration's root released.
        malloc_trim(0);
        const qint64 before = residentBytes();
        // Allocated while paused, so allocating the root object and later destroying it stay out
        // of the timed part.
        auto root = std::make_unique<lumicor::profinet::TCat_Root>();
        state.ResumeTiming();
        // Fails the run if no main family was filed or the root lists any problem.
        if (loadCatalog(*root) == 0 || !root->problems.empty())
            state.SkipWithError("the generated files did not all decode");
        state.PauseTiming();
        // Resident growth per byte of input, e.g. 60 MB of growth over 30 MB of files gives 2; the
        // largest ratio over all iterations is kept.
        growthRatio = std::max(growthRatio, double(residentBytes() - before) / double(catalogFolder().totalBytes));
        root.reset();
        state.ResumeTiming();
    }
    state.counters["rss_growth_per_file_byte_max"] = growthRatio;
    state.SetBytesProcessed(state.iterations() * catalogFolder().totalBytes);
}
BENCHMARK(BM_DeviceCatalogLoad)->Unit(benchmark::kMillisecond);

// The load against the pugixml parse, alternating, so that load on the machine from elsewhere
// falls on both alike. The reported time is the load's; "vs_pugixml" is load time / parse time.
// The processor times (all threads) show what the load costs when other programs share the cores.
void BM_DeviceCatalogLoadVsPugixml(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    setFolderCounters(state);
    double parseSeconds = 0;
    double loadSeconds = 0;
    double parseCpu = 0;
    double loadCpu = 0;
    for (auto _ : state) {
        // Each iteration runs the parse and then the load, reading the processor time at each
        // boundary, so both halves meet the same outside load.
        const double cpu0 = processCpuSeconds();
        const auto parseStart = Clock::now();
        parseWithPugixml();
        const double cpu1 = processCpuSeconds();
        const auto loadStart = Clock::now();
        // Destroyed at the end of the iteration, after loadEnd and cpu2 but before the next cpu0,
        // so its destruction counts in none of the figures.
        lumicor::profinet::TCat_Root root;
        loadCatalog(root);
        const auto loadEnd = Clock::now();
        const double cpu2 = processCpuSeconds();
        parseCpu += cpu1 - cpu0;
        loadCpu += cpu2 - cpu1;
        parseSeconds += std::chrono::duration<double>(loadStart - parseStart).count();
        loadSeconds += std::chrono::duration<double>(loadEnd - loadStart).count();
        // With UseManualTime this becomes the iteration's reported time, so the parse half is left
        // out of it.
        state.SetIterationTime(std::chrono::duration<double>(loadEnd - loadStart).count());
    }
    // kAvgIterations divides each summed time by the iteration count; vs_pugixml is a ratio of
    // totals and needs no averaging.
    state.counters["parse_ms"] = benchmark::Counter(parseSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["vs_pugixml"] = loadSeconds / parseSeconds;
    state.counters["parse_cpu_ms"] = benchmark::Counter(parseCpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["load_cpu_ms"] = benchmark::Counter(loadCpu * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DeviceCatalogLoadVsPugixml)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
