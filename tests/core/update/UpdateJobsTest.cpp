/*
 * Tests the library that turns an UpdateJobInput into the two XML update jobs and writes them to
 * disk. The fixture builds a program folder with two MASTER firmware images and a project whose
 * bin folder holds two banks. The helpers operation, parameterJob and sitaraOperation build the
 * expected XML by hand, element by element, so each test compares whole documents byte for byte.
 * buildParameterJob and buildSitaraJob are checked for each variant and option. writeUpdateJobs is
 * checked for the hardware name it reads from ParGen.xml and for replacing both files or neither.
 * GetBacknetType is checked against several ParGen.xml files.
 */
#include "core/settings/ProjectProductCode.h"
#include "core/update/UpdateJobs.h"
#include "support/FailingFileSystem.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::readFile;
using testing::writeFile;

// A program folder with its MASTER images and a project whose bin folder holds two banks.
class UpdateJobsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every path below lives in the temporary folder, so the test cannot go on without it.
        ASSERT_TRUE(dir.isValid());
        program = dir.path() + QStringLiteral("/program");
        project = program + QStringLiteral("/PROJECTS/Plant");
        // Variant 9 has its own image; Sim52M01 is the image that variant 0 and the unknown
        // variant 500 use in the cases below.
        writeFile(program + QStringLiteral("/MASTER/Sim52M09.sim"), "abc");       // YWJj
        writeFile(program + QStringLiteral("/MASTER/Sim52M01.sim"), "firmware");  // ZmlybXdhcmU=
        writeFile(project + QStringLiteral("/bin/bank1.bin"), "ab");              // YWI=
        writeFile(project + QStringLiteral("/bin/bank2.bin"), "a");               // YQ==
    }

    // readBack, bacnetType, productCodePosition and pathFirmwareSitara keep their defaults; in the
    // expected XML these show as read-back 1, the IP protection column, no modem suffix and an
    // empty firmware path.
    UpdateJobInput input(int variant, int option) const
    {
        UpdateJobInput in;
        in.productVariant = variant;
        in.optionIndex = option;
        in.ipAddress = QStringLiteral("10.0.0.7");
        in.projectFolder = project;
        in.programFolder = program;
        in.masterFolder = program + QStringLiteral("/MASTER");
        return in;
    }

    void writeProductCode(const char* code) const
    {
        writeFile(project + QStringLiteral("/ParGen.xml"),
                  QByteArray("<ParGen>\n  <Select_Product_Code>") + code + "</Select_Product_Code>\n</ParGen>\n");
    }

    // Paths written into the jobs use the platform's separators, so the expectations must use them
    // too.
    QByteArray native(const QString& path) const { return QDir::toNativeSeparators(path).toUtf8(); }

    QTemporaryDir dir;
    QString program;
    QString project;
};

// One operation's varying fields: encoded file content, start address, bank type, the write-CSS
// flag and the go-to-application-after flag.
struct Op {
    const char* data;
    const char* start;
    const char* bank;
    const char* writeCss;
    const char* goToApp;
};

QByteArray operation(const char* protection, const Op& op, const char* readBack)
{
    // An empty text gives a self-closing element, as for Ope_IP_Address and for Ope_FileData when
    // the source file is missing.
    const auto element = [](const char* name, const char* text) {
        return *text ? QByteArray("      <") + name + ">" + text + "</" + name + ">\n"
                     : QByteArray("      <") + name + " />\n";
    };
    // The element order is fixed and the protection code is repeated in every operation, since any
    // reordering breaks the byte comparison.
    return QByteArray("    <Operation>\n") + element("Ope_Protection_Enabled", protection)
        + element("Ope_GoToBoot_Before", "0") + element("Ope_GoToApp_Before", "0") + element("Ope_IP_Address", "")
        + element("Ope_Port", "2008") + element("Ope_Port_Sec", "2007") + element("Ope_Erase_Memory", "0")
        + element("Ope_FileData", op.data) + element("Ope_Start_Address", op.start) + element("Ope_Memory_Type", "0")
        + element("Ope_Bank_Type", op.bank) + element("Ope_Read_Back", readBack) + element("Ope_Write_CSS", op.writeCss)
        + element("Ope_Address_CSS", "0x07A00") + element("Ope_Command_CSS", "0x02")
        + element("Ope_Write_Internal_Data", "0") + element("Ope_WID_Address", "0x07810")
        + element("Ope_WID_Command", "0x02") + element("Ope_WID_Data", "0x00, 0x00, 0x00, 0x01")
        + element("Ope_GoToApp_After", op.goToApp) + "    </Operation>\n";
}

QByteArray parameterJob(const char* title, const char* protection, const std::vector<Op>& ops,
                        const char* readBack = "1")
{
    QByteArray text = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ethernet_Update>\n  <Version>1000</Version>\n"
                                 "  <Title>") + title + "</Title>\n  <IP_Address_Dev>10.0.0.7</IP_Address_Dev>\n"
        "  <Application_Port>10000</Application_Port>\n  <Boot_Port>2008</Boot_Port>\n"
        "  <Boot_Port_Sec>2007</Boot_Port_Sec>\n  <Address_Protection>0x07800</Address_Protection>\n"
        "  <Protections>\n    <Protection>" + protection + "</Protection>\n  </Protections>\n";
    // A job without operations closes the list as a self-closing element rather than an empty pair
    // of tags.
    if (ops.empty())
        return text + "  <Operations />\n</Ethernet_Update>\n";
    text += "  <Operations>\n";
    for (const Op& op : ops)
        text += operation(protection, op, readBack);
    return text + "  </Operations>\n</Ethernet_Update>\n";
}

// In every expected job only the last operation sets Ope_GoToApp_After to 1; bank1Last exists for
// variants whose job ends after the first bank.
const Op firmware09 = {"YWJj", "0x8000", "1", "1", "0"};
const Op bank1 = {"YWI=", "0x07000", "2", "0", "0"};
const Op bank1Last = {"YWI=", "0x07000", "2", "0", "1"};
const Op bank2 = {"YQ==", "0x80000", "2", "0", "1"};

TEST_F(UpdateJobsTest, ParameterJobOperationsFollowTheOptionAndVariant)
{
    const char* title09 = "Ombrix - GW52M09 Ethernet Update";
    struct Case {
        int variant;
        int option;
        QByteArray expected;
    };
    // Variant 7 keeps its firmware operation with empty data because MASTER has no M07 image.
    // Variants 7 and 0 send only the first bank, while 9 and 103 send both. Variant 500 gets a
    // title without a model, variant 0's protection code and the M01 image.
    const Case cases[] = {
        {9, FirmwareAndConfiguration, parameterJob(title09, "0x199", {firmware09, bank1, bank2})},
        {9, FirmwareOnly, parameterJob(title09, "0x199", {{"YWJj", "0x8000", "1", "1", "1"}})},
        {9, ConfigurationOnly, parameterJob(title09, "0x199", {bank1, bank2})},
        {7, FirmwareAndConfiguration,
         parameterJob("Ombrix - GW52M07 Ethernet Update", "0x912", {{"", "0x8000", "1", "1", "0"}, bank1Last})},
        // Variant 0 runs model 01's firmware image under its own code.
        {0, FirmwareAndConfiguration,
         parameterJob("Ombrix - GW52M00 Ethernet Update", "0x51Y", {{"ZmlybXdhcmU=", "0x8000", "1", "1", "0"}, bank1Last})},
        {103, ConfigurationOnly, parameterJob("Ombrix - GW52R10 Ethernet Update", "0x154", {bank1, bank2})},
        {500, FirmwareOnly, parameterJob("Ombrix - Ethernet Update", "0x51Y", {{"ZmlybXdhcmU=", "0x8000", "1", "1", "1"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildParameterJob(input(c.variant, c.option)), c.expected) << c.variant << " option " << c.option;
}

TEST_F(UpdateJobsTest, ReadBackOffAndMsTpProtection)
{
    UpdateJobInput in = input(9, FirmwareAndConfiguration);
    // Turning read-back off writes 0 into every operation, and BACnet type 1 switches variant 9 to
    // its MS/TP protection code.
    in.readBack = false;
    in.bacnetType = 1;
    EXPECT_EQ(buildParameterJob(in),
              parameterJob("Ombrix - GW52M09 Ethernet Update", "0x255", {firmware09, bank1, bank2}, "0"));
}

TEST_F(UpdateJobsTest, MissingFilesGiveEmptyDataButKeepTheOperation)
{
    // Removing bin deletes both banks, yet both operations stay with empty data, so the job's
    // shape does not depend on which files exist.
    QDir(project + QStringLiteral("/bin")).removeRecursively();
    EXPECT_EQ(buildParameterJob(input(9, ConfigurationOnly)),
              parameterJob("Ombrix - GW52M09 Ethernet Update", "0x199",
                           {{"", "0x07000", "2", "0", "0"}, {"", "0x80000", "2", "0", "1"}}));
}

QByteArray sitaraOperation(const char* endPoint, const QByteArray& fileName, const char* status, const char* description)
{
    // Unlike operation, this helper tests for an empty QByteArray, since file names are built at
    // run time.
    const auto element = [](const char* name, const QByteArray& text) {
        return !text.isEmpty() ? QByteArray("      <") + name + ">" + text + "</" + name + ">\n"
                               : QByteArray("      <") + name + " />\n";
    };
    return QByteArray("    <Operation>\n") + element("EndPoint", endPoint) + element("FileName", fileName)
        + element("EndPointStatus", status) + element("Description", description) + "    </Operation>\n";
}

TEST_F(UpdateJobsTest, SitaraJobOfSeriesMListsTheBrokerAndClientDocuments)
{
    UpdateJobInput in = input(9, FirmwareAndConfiguration);
    // Position 3 makes the hardware name GW52M09-N5T-VPN, while the title and software name use
    // the CF52M09 form; the firmware path is copied as given.
    in.productCodePosition = 3;
    in.pathFirmwareSitara = QStringLiteral("C:\\ProgramData\\Ombrix\\SitaraFW\\");
    const QByteArray bin = native(project + QStringLiteral("/bin/"));
    // The one Kinetis operation sends the project's own Ethernet_Update.xml to the microcontroller
    // endpoint, with a progress endpoint as its status.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ethernet_Update_Sitara>\n"
                                "  <Version>1000</Version>\n  <Title>Ombrix - CF52M09 Ethernet Update</Title>\n"
                                "  <IP_Address_Dev>10.0.0.7</IP_Address_Dev>\n"
                                "  <PathFirmwareSitara>C:\\ProgramData\\Ombrix\\SitaraFW\\</PathFirmwareSitara>\n"
                                "  <SoftwareName>CF52M09</SoftwareName>\n  <SoftwareVersion>1.000</SoftwareVersion>\n"
                                "  <HardwareName>GW52M09-N5T-VPN</HardwareName>\n  <OperationsKinetis>\n"
        + sitaraOperation("/api/microcontrollers/0/updateFile", bin + "Ethernet_Update.xml",
                          "/api/microcontrollers/0/updateFileProgress", "")
        + "  </OperationsKinetis>\n  <OperationsSitara>\n"
        + sitaraOperation("/api/configuration/mqttBroker", bin + "mqttBroker.json", "", "MQTT Broker")
        + sitaraOperation("/api/configuration/mqttClientConverter", bin + "mqttClientConverter.json", "", "MQTT Client")
        + sitaraOperation("/api/configuration/network", bin + "network.json", "", "Network")
        + "  </OperationsSitara>\n</Ethernet_Update_Sitara>\n";
    EXPECT_EQ(buildSitaraJob(in), expected);
}

TEST_F(UpdateJobsTest, SitaraJobOfSeriesRListsTheHttpDocuments)
{
    const QByteArray bin = native(project + QStringLiteral("/bin/"));
    // With the default input the firmware path is empty and becomes a self-closing element, and
    // variant 103 is named R10 with no modem suffix.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Ethernet_Update_Sitara>\n"
                                "  <Version>1000</Version>\n  <Title>Ombrix - CF52R10 Ethernet Update</Title>\n"
                                "  <IP_Address_Dev>10.0.0.7</IP_Address_Dev>\n  <PathFirmwareSitara />\n"
                                "  <SoftwareName>CF52R10</SoftwareName>\n  <SoftwareVersion>1.000</SoftwareVersion>\n"
                                "  <HardwareName>GW52R10</HardwareName>\n  <OperationsKinetis>\n"
        + sitaraOperation("/api/microcontrollers/0/updateFile", bin + "Ethernet_Update.xml",
                          "/api/microcontrollers/0/updateFileProgress", "")
        + "  </OperationsKinetis>\n  <OperationsSitara>\n"
        + sitaraOperation("/api/configuration/httpServerConverter", bin + "httpServerConverter.json", "", "HTTP Server")
        + sitaraOperation("/api/configuration/webserver", bin + "webserver.json", "", "webserver")
        + sitaraOperation("/api/configuration/network", bin + "network.json", "", "Network")
        + "  </OperationsSitara>\n</Ethernet_Update_Sitara>\n";
    EXPECT_EQ(buildSitaraJob(input(103, FirmwareAndConfiguration)), expected);
}

// Series M ends below 100 and series R below 200; past them only the network document is sent.
TEST_F(UpdateJobsTest, SitaraOperationsFollowTheSeriesAtItsBoundaries)
{
    // Variants 99 and 100, then 199 and 200, sit on either side of each series limit.
    const struct {
        int variant;
        std::vector<const char*> endPoints;
    } cases[] = {
        {99, {"mqttBroker", "mqttClientConverter", "network"}},
        {100, {"httpServerConverter", "webserver", "network"}},
        {199, {"httpServerConverter", "webserver", "network"}},
        {200, {"network"}},
    };
    for (const auto& c : cases) {
        const QByteArray job = buildSitaraJob(input(c.variant, FirmwareAndConfiguration));
        // Counting starts at OperationsSitara, so the Kinetis update endpoint is left out of the
        // count.
        const QByteArray sitara = job.mid(job.indexOf("<OperationsSitara>"));
        EXPECT_EQ(sitara.count("<EndPoint>"), qsizetype(c.endPoints.size())) << c.variant;
        for (const char* endPoint : c.endPoints)
            EXPECT_TRUE(sitara.contains(QByteArray("<EndPoint>/api/configuration/") + endPoint + "</EndPoint>"))
                << c.variant << " " << endPoint;
    }
}

TEST_F(UpdateJobsTest, HardwareNameFollowsTheProductCodeInParGen)
{
    struct Case {
        const char* productCode;  // nullptr: no ParGen.xml
        const char* hardwareName;
    };
    // The code is read without regard to case. After the model comes IP or MSTP, then optional
    // N5T, E and VPN parts that make up the suffix, and the trailing B2 is ignored. An unknown
    // second part such as XX drops the suffix entirely.
    const Case cases[] = {
        {nullptr, "GW52M09"},
        {"GW52M09-IP-B2", "GW52M09"},
        {"GW52M09-IP-N5T-VPN-B2", "GW52M09-N5T-VPN"},
        {"gw52m09-ip-n5t-e-b2", "GW52M09-N5T-E"},
        {"GW52M09-MSTP-B2", "GW52M09"},
        {"GW52M09-MSTP-N5T-B2", "GW52M09-N5T"},
        {"GW52M09-MSTP-N5T-E-VPN-B2", "GW52M09-N5T-E-VPN"},
        {"GW52M09-XX-N5T-B2", "GW52M09"},
    };
    for (const Case& c : cases) {
        // The file is removed before each case so the no-file case really has none, whatever the
        // previous case wrote.
        QFile::remove(project + QStringLiteral("/ParGen.xml"));
        if (c.productCode)
            writeProductCode(c.productCode);
        // writeUpdateJobs reads ParGen.xml itself, even though input leaves productCodePosition at
        // its default.
        const JobWriteResult written = writeUpdateJobs(input(9, FirmwareAndConfiguration));
        ASSERT_TRUE(written.ok) << written.error.toStdString();
        const QByteArray sitara = readFile(program + QStringLiteral("/Ethernet_Update_Sitara.xml"));
        EXPECT_TRUE(sitara.contains(QByteArray("<HardwareName>") + c.hardwareName + "</HardwareName>"))
            << (c.productCode ? c.productCode : "no file");
        // The product code changes only the Sitara job; the parameter job stays exactly what
        // buildParameterJob gives.
        EXPECT_EQ(readFile(project + QStringLiteral("/bin/Ethernet_Update.xml")),
                  buildParameterJob(input(9, FirmwareAndConfiguration)));
    }
}

TEST_F(UpdateJobsTest, WriteFailureNamesTheFile)
{
    UpdateJobInput in = input(9, FirmwareAndConfiguration);
    // The project folder does not exist, so the parameter job cannot be written, and the error
    // must name that file.
    in.projectFolder = dir.path() + QStringLiteral("/missing");
    const JobWriteResult written = writeUpdateJobs(in);
    EXPECT_FALSE(written.ok);
    EXPECT_TRUE(written.error.contains(QStringLiteral("Ethernet_Update.xml")));
    // The Sitara job is not written either once the parameter job has failed.
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("/Ethernet_Update_Sitara.xml")));
}

// The two jobs are written together: when the second cannot be, the first keeps its old content.
TEST_F(UpdateJobsTest, BothJobsOrNeitherAreReplaced)
{
    const QString parameterJob = project + QStringLiteral("/bin/Ethernet_Update.xml");
    writeFile(parameterJob, "old job");
    testing::FailingFileSystem files;
    // Only the rename that would put the Sitara job in place fails, with EIO; the error text is
    // that error's standard message after the native path.
    files.failNext(testing::FailingFileSystem::Call::Rename, EIO, "Ethernet_Update_Sitara.xml");
    const JobWriteResult written = writeUpdateJobs(input(9, FirmwareAndConfiguration));
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, QStringLiteral("cannot write %1: Input/output error")
                                 .arg(QDir::toNativeSeparators(program + QStringLiteral("/Ethernet_Update_Sitara.xml"))));
    // The parameter job keeps its old bytes, so a failure on the second file leaves neither file
    // replaced.
    EXPECT_EQ(readFile(parameterJob), QByteArray("old job"));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("/Ethernet_Update_Sitara.xml")));
}

TEST(ProductCodeTest, BacnetTypeFromParGen)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/ParGen.xml");
    // A missing file gives 0; in the cases below an IP code gives 0, an MSTP code gives 1 and an
    // empty code gives 1, while a file without the element or one that is not well formed gives 0.
    EXPECT_EQ(GetBacknetType(path), 0);  // missing file
    struct Case {
        QByteArray content;
        int type;
    };
    const Case cases[] = {
        {"<ParGen><Select_Product_Code>GW52M09-IP-N5T-B2</Select_Product_Code></ParGen>", 0},
        {"<ParGen><Select_Product_Code>GW52M09-MSTP-B2</Select_Product_Code></ParGen>", 1},
        {"<ParGen><Select_Product_Code></Select_Product_Code></ParGen>", 1},
        {"<ParGen><Other/></ParGen>", 0},
        {"<ParGen><Select_Product_Code>", 0},  // not well-formed
    };
    for (const Case& c : cases) {
        // Each case overwrites the same path, so GetBacknetType must read the file afresh on every
        // call.
        testing::writeFile(path, c.content);
        EXPECT_EQ(GetBacknetType(path), c.type) << c.content.constData();
    }
}

}  // namespace
}  // namespace lumicor
