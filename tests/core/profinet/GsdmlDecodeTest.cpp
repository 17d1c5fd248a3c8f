/*
 * Tests decoding of GSDML documents into the TGSDML model. A complete minimal document fills the
 * header, identity, family and device access point, and leaves the optional lists null. Documents
 * that lack a required part, cannot be parsed, have another root, cannot be read from disk or
 * declare their own entities give a status and a reason instead. Documents declared as Latin-1,
 * and UTF-16 documents with a byte order mark, are decoded into the right text.
 */
#include "GsdmlTestDocuments.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using gsdml::TDecodeStatus;
using gsdml::TGSDML;
using testing::decode;
using testing::gsdmlDocument;
using testing::gsdmlWithLists;

TEST(GsdmlDecode, ReadsHeaderIdentityFamilyAndAccessPoint)
{
    TGSDML model;
    // The lists argument is empty, so only the parts that every document needs are present.
    const gsdml::TDecodeResult result = decode(model, gsdmlWithLists({}));
    ASSERT_TRUE(result) << result.reason.toStdString();
    EXPECT_TRUE(result.reason.isEmpty());

    EXPECT_EQ(model.ProfileHeader().FProfileName, QStringLiteral("Device Profile for PROFINET Devices"));
    EXPECT_EQ(model.ProfileHeader().ISO15745Reference.FISO15745Part, QStringLiteral("4"));
    EXPECT_EQ(model.ProfileHeader().ISO15745Reference.FISO15745Technology, QStringLiteral("GSDML"));
    const gsdml::TProfileBody& body = model.ProfileBody();
    // Identity numbers are compared as integers, so hexadecimal attributes are converted on
    // decode.
    EXPECT_EQ(body.DeviceIdentity.FVendorID, 0x2A);
    EXPECT_EQ(body.DeviceIdentity.FDeviceID, 0x101);
    EXPECT_EQ(body.DeviceIdentity.FVendorName, QStringLiteral("Acme Devices"));
    EXPECT_EQ(body.DeviceIdentity.FInfoText, QStringLiteral("DevInfo"));
    EXPECT_EQ(body.DeviceFunction.Family.FMainFamily, QStringLiteral("I/O"));
    EXPECT_EQ(body.DeviceFunction.Family.FProductFamily, QStringLiteral("Acme IO"));

    const gsdml::TApplicationProcess& process = body.ApplicationProcess;
    ASSERT_TRUE(process.DeviceAccessPointList);
    ASSERT_EQ(process.DeviceAccessPointList->DevAccPointItemList.size(), 1u);
    const gsdml::TDeviceAccessPointItem& dap = process.DeviceAccessPointList->DevAccPointItemList.front();
    EXPECT_EQ(dap.FID, QStringLiteral("DAP1"));
    EXPECT_EQ(dap.FModuleIdentNumber, 0x100u);
    EXPECT_EQ(dap.FPhysicalSlots, QStringLiteral("0..4"));
    EXPECT_EQ(dap.ModuleInfo.FName, QStringLiteral("DapName"));
    EXPECT_EQ(dap.ModuleInfo.FOrderNumber, QStringLiteral("A-1"));
    EXPECT_EQ(dap.IOConfigData.FMaxInputLength, 244);
    EXPECT_EQ(dap.IOConfigData.FMaxOutputLength, 244);
    // Lists that the document does not have stay null instead of being created empty.
    EXPECT_FALSE(process.ModuleList);
    EXPECT_FALSE(process.SubmoduleList);
    EXPECT_FALSE(process.ValueList);
}

// Each document lacks one required part; the reason names it.
TEST(GsdmlDecode, MissingRequiredPartsFailTheDecode)
{
    // A device access point with an ID and a %1 slot, so that each case can leave out one child.
    const QString dapWithout = QStringLiteral(R"(<DeviceAccessPointList><DeviceAccessPointItem ID="D">%1
        </DeviceAccessPointItem></DeviceAccessPointList>)");
    const QString moduleInfo = QStringLiteral(R"(<ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo>)");
    const struct {
        QByteArray document;
        const char* missing;
    } cases[] = {
        {gsdmlDocument(QLatin1String(testing::minimalAccessPoint)), "ExternalTextList"},
        {gsdmlDocument(QLatin1String(testing::minimalTexts)), "DeviceAccessPointList"},
        {gsdmlDocument(dapWithout.arg(QStringLiteral("<IOConfigData/>")) + QLatin1String(testing::minimalTexts)),
         "ModuleInfo"},
        {gsdmlDocument(dapWithout.arg(moduleInfo) + QLatin1String(testing::minimalTexts)), "IOConfigData"},
        {gsdmlDocument(dapWithout.arg(QStringLiteral(R"(<ModuleInfo><Name TextId="N"/></ModuleInfo><IOConfigData/>)"))
                       + QLatin1String(testing::minimalTexts)),
         "InfoText"},
        {gsdmlWithLists(QStringLiteral(R"(<ModuleList><ModuleItem ID="M1"/></ModuleList>)")), "ModuleInfo"},
        {gsdmlWithLists(QStringLiteral(R"(<SubmoduleList><SubmoduleItem ID="S1"/></SubmoduleList>)")), "IOData"},
        {gsdmlWithLists(QStringLiteral(R"(<SubmoduleList><SubmoduleItem ID="S1"><IOData/>
             <ModuleInfo><Name TextId="N"/></ModuleInfo></SubmoduleItem></SubmoduleList>)")),
         "InfoText"},
        {gsdmlWithLists(QStringLiteral(R"(<ChannelDiagList><ChannelDiagItem ErrorType="1"/></ChannelDiagList>)")),
         "Name"},
        {QByteArray(gsdmlWithLists({})).replace("<Family MainFamily=\"I/O\" ProductFamily=\"Acme IO\"/>", ""), "Family"},
        {QByteArray(gsdmlWithLists({})).replace("ProfileHeader>", "OtherHeader>"), "ProfileHeader"},
    };
    for (const auto& c : cases) {
        TGSDML model;
        const gsdml::TDecodeResult result = decode(model, c.document);
        // Each case must be reported as incomplete rather than malformed, and the reason must
        // quote the missing name.
        EXPECT_EQ(result.status, TDecodeStatus::Incomplete) << c.missing;
        EXPECT_TRUE(result.reason.contains(QStringLiteral("\"%1\" is missing").arg(QLatin1String(c.missing))))
            << result.reason.toStdString();
    }
}

TEST(GsdmlDecode, UnreadableInputGivesAReasonInsteadOfAModel)
{
    const struct {
        QByteArray bytes;
        TDecodeStatus status;
        const char* reasonPart;
    } cases[] = {
        {"", TDecodeStatus::NotWellFormed, "not well-formed"},
        {"<ISO15745Profile><ProfileHeader>", TDecodeStatus::NotWellFormed, "not well-formed"},
        {"\xff\xfe\x00garbage", TDecodeStatus::NotWellFormed, "not well-formed"},
        {"<Other/>", TDecodeStatus::NotGsdml, "\"Other\""},
    };
    for (const auto& c : cases) {
        TGSDML model;
        const gsdml::TDecodeResult result = decode(model, c.bytes);
        // The result converts to false on any failure status.
        EXPECT_FALSE(result);
        EXPECT_EQ(result.status, c.status) << c.bytes.toStdString();
        EXPECT_TRUE(result.reason.contains(QLatin1String(c.reasonPart))) << result.reason.toStdString();
    }
}

TEST(GsdmlDecode, FromFileJoinsFolderAndNameAndRefusesWhatIsNotAFile)
{
    QTemporaryDir folder;
    // The folder path keeps its trailing separator because the decoder joins the path and the name
    // as given.
    const QString path = folder.path() + QDir::separator();
    testing::writeFile(path + QStringLiteral("GSDML-good.xml"), gsdmlWithLists({}));
    // A folder with a GSDML-style name, so only its being a folder can make the read fail.
    QDir(folder.path()).mkdir(QStringLiteral("GSDML-folder.xml"));

    TGSDML good;
    ASSERT_TRUE(good.Decode_GSDML(path, QStringLiteral("GSDML-good.xml")));
    EXPECT_EQ(good.GSDML_FileName(), QStringLiteral("GSDML-good.xml"));
    EXPECT_EQ(good.GSDML_Path(), path);

    TGSDML missing;
    const gsdml::TDecodeResult noFile = missing.Decode_GSDML(path, QStringLiteral("GSDML-none.xml"));
    EXPECT_EQ(noFile.status, TDecodeStatus::FileNotRead);
    EXPECT_TRUE(noFile.reason.contains(QLatin1String("no such file")));
    // A failed read does not record the file name.
    EXPECT_TRUE(missing.GSDML_FileName().isEmpty());

    TGSDML directory;
    EXPECT_EQ(directory.Decode_GSDML(path, QStringLiteral("GSDML-folder.xml")).status, TDecodeStatus::FileNotRead);
}

// An entity the document declares for itself is not one of the five predefined ones: the
// document is refused rather than read with the reference kept or expanded.
TEST(GsdmlDecode, ExternalEntitiesAreNeverLoaded)
{
    QTemporaryDir folder;
    // A file with marker text that must not show up in any result.
    const QString secret = folder.path() + QStringLiteral("/secret.txt");
    testing::writeFile(secret, "TOP-SECRET");
    QByteArray document = gsdmlWithLists({});
    // Declares an entity that points at that file, then uses it in a text value.
    document.replace("<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                     "<?xml version=\"1.0\"?><!DOCTYPE ISO15745Profile [<!ENTITY xxe SYSTEM \"file://" + secret.toUtf8()
                         + "\">]>");
    document.replace("Value=\"Gateway head\"", "Value=\"&xxe;\"");

    TGSDML model;
    const gsdml::TDecodeResult result = decode(model, document);
    // The entity is treated as undefined, so the whole document fails as not well-formed.
    EXPECT_EQ(result.status, TDecodeStatus::NotWellFormed);
    EXPECT_TRUE(result.reason.contains(QLatin1String("undefined entity"))) << result.reason.toStdString();
    EXPECT_FALSE(result.reason.contains(QLatin1String("TOP-SECRET")));
    // The marker text must appear neither in the reason nor in any decoded text.
    EXPECT_FALSE(model.GetString_ExternalTextList(QStringLiteral("DapName")).contains(QLatin1String("TOP-SECRET")));
}

TEST(GsdmlDecode, DeclaredLatin1DocumentKeepsItsAccents)
{
    QByteArray document = gsdmlWithLists({});
    document.replace("encoding=\"utf-8\"", "encoding=\"ISO-8859-1\"");
    // The accented character is a single Latin-1 byte, which is only right if the declared
    // encoding is honoured.
    document.replace("Gateway head", "T\xeate de passerelle");
    TGSDML model;
    ASSERT_TRUE(decode(model, document));
    EXPECT_EQ(model.GetString_ExternalTextList(QStringLiteral("DapName")), QStringLiteral(u"T\u00eate de passerelle"));
}

TEST(GsdmlDecode, Utf16DocumentsAreRead)
{
    // Text with a character outside Latin-1, so that both UTF-16 byte orders are really needed to
    // encode it.
    const QString text = QString::fromUtf8(gsdmlWithLists({})).replace(QStringLiteral("Gateway head"),
                                                                         QStringLiteral(u"T\u00eate \u2192 A"));
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        // The byte order mark is the only sign of the encoding, since the declaration in the text
        // still says utf-8.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        TGSDML model;
        ASSERT_TRUE(decode(model, encoder.encode(text)));
        EXPECT_EQ(model.GetString_ExternalTextList(QStringLiteral("DapName")), QStringLiteral(u"T\u00eate \u2192 A"));
    }
}

}  // namespace
}  // namespace lumicor
