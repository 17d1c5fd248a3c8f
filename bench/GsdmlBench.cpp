/*
 * Builds a large GSDML-shaped device description in memory, writes it once into a temporary folder
 * and times four ways of reading it back: a plain pugixml parse, a pugixml parse followed by a
 * full recursive visit, the decode into the project's TGSDML model, and a walk with the decoder's
 * XmlCursor. The document is a fixed header and footer with one ModuleItem fragment per module
 * placed in ModuleList and a matching block of Text entries placed in the external text list.
 * largeFile() keeps the generated file in a function-local static, so it is built on first use and
 * shared by every benchmark. Each benchmark reports throughput as iterations times the generated
 * document's byte size.
 */
#include "core/common/XmlCursor.h"
#include "core/profinet/gsdml/Gsdml.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <pugixml.hpp>

// A device description of the size large modular devices ship: about 5 MB, hundreds of modules,
// each with IO data, a parameter record and its texts.
namespace {

// Number of module fragments, numbered 1 to 1800; the same number becomes each module's ID suffix,
// record Index and text IDs, so every value stays unique in the document.
constexpr int moduleCount = 1800;

// QString::arg fills the lowest marker first and replaces every occurrence of it: %1 is the index,
// %2 is index + 0x100 as eight zero-padded hex digits, and %3 is index % 7. For index 1 that gives
// ModuleIdentNumber "0x00000101" and CategoryRef "CAT_1"; index 7 gives "CAT_0".
QByteArray moduleXml(int index)
{
    return QStringLiteral(R"(
        <ModuleItem ID="MOD_%1" ModuleIdentNumber="0x%2" PhysicalSubslots="1">
          <ModuleInfo CategoryRef="CAT_%3">
            <Name TextId="T_Mod_%1"/>
            <InfoText TextId="T_ModInfo_%1"/>
            <OrderNumber Value="AC-%1"/>
          </ModuleInfo>
          <VirtualSubmoduleList>
            <VirtualSubmoduleItem ID="SM_%1" SubmoduleIdentNumber="0x%2" API="0" MayIssueProcessAlarm="false">
              <IOData>
                <Input Consistency="All items consistency">
                  <DataItem DataType="Unsigned16" TextId="T_In_%1"/>
                  <DataItem DataType="Float32+Status8" TextId="T_InF_%1"/>
                  <DataItem DataType="Unsigned8" TextId="T_InB_%1" UseAsBits="true">
                    <BitDataItem BitOffset="0" TextId="T_Bit0"/>
                    <BitDataItem BitOffset="1" TextId="T_Bit1"/>
                  </DataItem>
                </Input>
                <Output Consistency="All items consistency">
                  <DataItem DataType="Integer32" TextId="T_Out_%1"/>
                </Output>
              </IOData>
              <RecordDataList>
                <ParameterRecordDataItem Index="%1" Length="12" TransferSequence="1">
                  <Name TextId="T_Rec_%1"/>
                  <Const ByteOffset="0" Data="0x01,0x02,0x03,0x04,0x05,0x06,0x07,0x08,0x09,0x0A,0x0B,0x0C"/>
                  <Ref ValueItemTarget="VI_Mode" ByteOffset="0" DataType="Unsigned8" DefaultValue="1" AllowedValues="0..3" TextId="T_Mode"/>
                  <Ref ByteOffset="1" BitOffset="0" DataType="Bit" DefaultValue="0" TextId="T_Diag" Changeable="true" Visible="true"/>
                  <Ref ByteOffset="2" DataType="Unsigned16" DefaultValue="100" AllowedValues="0..1000" TextId="T_Limit"/>
                  <Ref ByteOffset="4" DataType="Integer32" DefaultValue="0" TextId="T_Offset"/>
                </ParameterRecordDataItem>
              </RecordDataList>
              <ModuleInfo>
                <Name TextId="T_Mod_%1"/>
                <InfoText TextId="T_ModInfo_%1"/>
              </ModuleInfo>
            </VirtualSubmoduleItem>
          </VirtualSubmoduleList>
        </ModuleItem>)")
        .arg(index)
        .arg(index + 0x100, 8, 16, QLatin1Char('0'))
        .arg(index % 7)
        .toUtf8();
}

// Defines the seven per-module texts whose TextId suffix matches the ModuleItem built by moduleXml
// for the same index.
QByteArray textsXml(int index)
{
    return QStringLiteral(R"(
          <Text TextId="T_Mod_%1" Value="Module %1 with mixed analog and digital channels"/>
          <Text TextId="T_ModInfo_%1" Value="Module %1: two words in, one word out, diagnostics per channel"/>
          <Text TextId="T_In_%1" Value="Input word %1"/>
          <Text TextId="T_InF_%1" Value="Input value %1 with status"/>
          <Text TextId="T_InB_%1" Value="Input bits %1"/>
          <Text TextId="T_Out_%1" Value="Output double word %1"/>
          <Text TextId="T_Rec_%1" Value="Parameters of module %1"/>)")
        .arg(index)
        .toUtf8();
}

QByteArray largeDocument()
{
    QByteArray modules;
    QByteArray texts;
    // The loop runs 1 to moduleCount inclusive, matching the numbering moduleXml expects. Modules
    // and texts are gathered apart because they sit in different parts of the document, ModuleList
    // and ExternalTextList.
    for (int index = 1; index <= moduleCount; ++index) {
        modules += moduleXml(index);
        texts += textsXml(index);
    }
    // The raw-string prefix is a const char*, so each + yields a QByteArray; the generated parts
    // are spliced between the fixed fragments.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<ISO15745Profile xmlns="http://www.profibus.com/GSDML/2003/11/DeviceProfile">
  <ProfileHeader>
    <ProfileIdentification>PROFINET Device Profile</ProfileIdentification>
    <ProfileRevision>1.00</ProfileRevision>
    <ProfileName>Device Profile for PROFINET Devices</ProfileName>
    <ISO15745Reference><ISO15745Part>4</ISO15745Part><ProfileTechnology>GSDML</ProfileTechnology></ISO15745Reference>
  </ProfileHeader>
  <ProfileBody>
    <DeviceIdentity VendorID="0x02A1" DeviceID="0x0099"><VendorName Value="Acme Automation"/></DeviceIdentity>
    <DeviceFunction><Family MainFamily="I/O" ProductFamily="Acme Modular IO"/></DeviceFunction>
    <ApplicationProcess>
      <DeviceAccessPointList>
        <DeviceAccessPointItem ID="DAP" ModuleIdentNumber="0x00000001" PhysicalSlots="0..64" FixedInSlots="0">
          <ModuleInfo><Name TextId="T_Dap"/><InfoText TextId="T_Dap"/></ModuleInfo>
          <IOConfigData MaxInputLength="1440" MaxOutputLength="1440"/>
        </DeviceAccessPointItem>
      </DeviceAccessPointList>
      <ModuleList>)"
           + modules + R"(
      </ModuleList>
      <ValueList>
        <ValueItem ID="VI_Mode"><Assignments><Assign Content="0" TextId="T_Off"/><Assign Content="1" TextId="T_On"/></Assignments></ValueItem>
      </ValueList>
      <ExternalTextList>
        <PrimaryLanguage>
          <Text TextId="T_Dap" Value="Modular head"/>)"
           + texts + R"(
        </PrimaryLanguage>
      </ExternalTextList>
    </ApplicationProcess>
  </ProfileBody>
</ISO15745Profile>
)";
}

// The generated file, written once per run into a temporary folder.
struct LargeFile {
    // The directory is removed when the object is destroyed, which for the static in largeFile()
    // is at program exit.
    QTemporaryDir folder;
    QString name = QStringLiteral("GSDML-V2.35-Acme-ModularIO-20240101.xml");
    // Size of the in-memory document, not of the file on disk; it feeds every SetBytesProcessed
    // call.
    qint64 bytes = 0;

    LargeFile()
    {
        QFile file(folder.path() + QLatin1Char('/') + name);
        const QByteArray document = largeDocument();
        // The size is taken before the write, so it is set whether or not the file opens.
        bytes = document.size();
        if (file.open(QIODevice::WriteOnly))
            file.write(document);
    }
    // Ends with a separator because Decode_GSDML takes the folder and the file name separately,
    // and the other benchmarks join the two by concatenation.
    QString folderPath() const { return folder.path() + QLatin1Char('/'); }
};

const LargeFile& largeFile()
{
    // A function-local static is initialised once, on first call, and the language makes that
    // initialisation thread-safe.
    static const LargeFile file;
    return file;
}

// Both benchmarks time the reading only: the document or model is released outside the timing.
void BM_GsdmlPugixmlParseOnly(benchmark::State& state)
{
    // The path is built outside the loop so string work stays out of the timing.
    const std::string path = (largeFile().folderPath() + largeFile().name).toStdString();
    for (auto _ : state) {
        // The document lives on the heap so its release can be moved into the paused section
        // below.
        auto document = std::make_unique<pugi::xml_document>();
        // DoNotOptimize on the load result keeps the parse from being dropped as unused.
        benchmark::DoNotOptimize(document->load_file(path.c_str(), pugi::parse_default));
        // Freeing the parsed tree happens while the timer is paused, so only the reading is
        // measured.
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * largeFile().bytes);
}
BENCHMARK(BM_GsdmlPugixmlParseOnly)->Unit(benchmark::kMillisecond);

// Reference point for the decode: parsing and then merely visiting every element and reading every
// attribute name and value, which any reader of the parsed document has to do at least.
std::size_t visitAll(const pugi::xml_node& node)
{
    // Sums the lengths of every attribute name and value below the node, recursing once per
    // nesting level. The sum gives the walk a result that DoNotOptimize can consume.
    std::size_t bytes = 0;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
        bytes += std::strlen(attribute.name()) + std::strlen(attribute.value());
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        bytes += visitAll(child);
    return bytes;
}

void BM_GsdmlPugixmlParseAndVisit(benchmark::State& state)
{
    const std::string path = (largeFile().folderPath() + largeFile().name).toStdString();
    for (auto _ : state) {
        auto document = std::make_unique<pugi::xml_document>();
        // The load result is not checked here; the visit below runs over whatever tree was built.
        document->load_file(path.c_str(), pugi::parse_default);
        benchmark::DoNotOptimize(visitAll(*document));
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * largeFile().bytes);
}
BENCHMARK(BM_GsdmlPugixmlParseAndVisit)->Unit(benchmark::kMillisecond);

void BM_GsdmlDecode(benchmark::State& state)
{
    for (auto _ : state) {
        auto model = std::make_unique<lumicor::gsdml::TGSDML>();
        // Each iteration decodes into a fresh model, so no state carries over between runs.
        const lumicor::gsdml::TDecodeResult result = model->Decode_GSDML(largeFile().folderPath(), largeFile().name);
        // A failed decode marks the benchmark as skipped, with the decoder's reason as the
        // message.
        if (!result)
            state.SkipWithError(result.reason.toStdString().c_str());
        // Reading the decoded ModuleList pointer marks the model as used so the decode is not
        // optimised away.
        benchmark::DoNotOptimize(model->ProfileBody().ApplicationProcess.ModuleList.get());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * largeFile().bytes);
}
BENCHMARK(BM_GsdmlDecode)->Unit(benchmark::kMillisecond);

// Reference point: the decoder's own XML walk over the whole file, keeping nothing.
void BM_GsdmlCursorWalk(benchmark::State& state)
{
    const QString path = largeFile().folderPath() + largeFile().name;
    for (auto _ : state) {
        // Opening and reading the file fall inside the timing, as the pugixml benchmarks'
        // load_file also reads the file.
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        lumicor::XmlCursor cursor(file.readAll());
        cursor.enterRoot();
        cursor.leave(1);
        // finishDocument reports whether the walk ended cleanly; on failure the cursor's error
        // text becomes the skip message.
        if (!cursor.finishDocument())
            state.SkipWithError(cursor.error().toStdString().c_str());
    }
    state.SetBytesProcessed(state.iterations() * largeFile().bytes);
}
BENCHMARK(BM_GsdmlCursorWalk)->Unit(benchmark::kMillisecond);

}  // namespace
