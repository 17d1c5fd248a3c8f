/*
 * Tests saving and loading the project's PROFINET network file. Save_PROFINET_Netword_Project
 * writes each device with its slots, subslots and parameter groups as XML attributes in a fixed
 * order. Load_PROFINET_Network_Project rebuilds each device from its description copy in the
 * project's GSDML folder, then lays the saved choices over it, and only where the counts at each
 * level still match. The fixture puts copies into that folder, builds devices from them as the
 * window does, and edits the saved XML with pugixml to produce old, damaged or mismatched files. A
 * device that cannot be rebuilt is left out and reported in skipped, while the others still load.
 */
#include "NetworkTestDevice.h"
#include "support/TestFiles.h"

#include "core/profinet/network/NetworkFile.h"
#include "core/profinet/network/ProjectGsdml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sys/stat.h>

namespace lumicor::profinet {
namespace {

using testing::networkTestGsdml;
using testing::slotNumbered;

// Attributes come back in document order, so comparing lists checks order as well as names.
QStringList attributeNames(const pugi::xml_node& element)
{
    QStringList names;
    for (const pugi::xml_attribute& attribute : element.attributes())
        names << QString::fromUtf8(attribute.name());
    return names;
}

// A project folder whose GSDML folder holds copies of the test description.
class NetworkFileTest : public ::testing::Test {
protected:
    QString project() const { return folder.path(); }

    // Without bytes given, the copy holds the test description.
    void putCopy(const QString& fileName, const QByteArray& bytes = networkTestGsdml()) const
    {
        testing::writeFile(projectGsdmlFolder(project()) + QLatin1Char('/') + fileName, bytes);
    }

    // A device built from the project's copy, as the network window adds one.
    std::unique_ptr<TPROFINET_Device> deviceFromCopy(const QString& fileName, const QString& station) const
    {
        // A copy that cannot be decoded has no model, and the helper then returns null instead of
        // a device.
        const ProjectGsdml copy = decodeProjectGsdml(project(), fileName);
        if (!copy.model)
            return nullptr;
        auto device = std::make_unique<TPROFINET_Device>();
        // Name and name text ID pick the access point that ReadInfoFromGSDML builds the slots
        // from, so they are set before it runs.
        device->FDeviceName = QStringLiteral("Net head");
        device->FDeviceNameID = QStringLiteral("T_Dap");
        device->setGSDML(copy.model);
        device->ReadInfoFromGSDML();
        device->FNameOfStation = station;
        return device;
    }

    // A network of devices saved to the file, one per copy name.
    void saveNetwork(const QStringList& copies) const
    {
        ProfinetNetwork network;
        for (const QString& name : copies) {
            putCopy(name);
            // size() is read before the push, so stations are numbered station-1, station-2 and so
            // on by position; later tests look for these names.
            network.push_back(deviceFromCopy(name, QStringLiteral("station-") + QString::number(network.size() + 1)));
        }
        // An ASSERT in this void helper returns only from the helper, so the calling test
        // continues after a failed save.
        ASSERT_TRUE(Save_PROFINET_Netword_Project(network, project()).ok);
    }

    // Edits the saved network file in place.
    void editFile(const std::function<void(pugi::xml_node network)>& edit) const
    {
        pugi::xml_document document;
        // Loads the saved file, hands its Network element to the edit, then writes the result back
        // over the same path.
        ASSERT_TRUE(document.load_file(networkFilePath(project()).toStdString().c_str()));
        edit(document.child("PROFINET_Master_Network").child("Network"));
        ASSERT_TRUE(document.save_file(networkFilePath(project()).toStdString().c_str()));
    }

    QTemporaryDir folder;
};

TEST_F(NetworkFileTest, SaveWritesDevicesSlotsSubslotsAndParametersInOrder)
{
    putCopy(QStringLiteral("GSDML-net.xml"));
    ProfinetNetwork network;
    network.push_back(deviceFromCopy(QStringLiteral("GSDML-net.xml"), QStringLiteral("io-1")));
    ASSERT_TRUE(Save_PROFINET_Netword_Project(network, project()).ok);

    pugi::xml_document document;
    // parse_comments keeps the version comment as a node; the default parse drops it.
    ASSERT_TRUE(document.load_file(networkFilePath(project()).toStdString().c_str(),
                                   pugi::parse_default | pugi::parse_comments));
    const pugi::xml_node root = document.first_child();
    EXPECT_STREQ(root.name(), "PROFINET_Master_Network");
    EXPECT_EQ(root.next_sibling().type(), pugi::node_comment);
    EXPECT_STREQ(root.next_sibling().value(), "SW_VERSION = 1.000");
    const pugi::xml_node device = root.child("Network").child("Device");
    // Attribute order in the file is part of what Save must keep.
    EXPECT_EQ(attributeNames(device),
              QStringList({"GSDML_FileName", "NameOfStation", "DeviceName", "DeviceNameID", "DeviceCategoryRef",
                           "IPAddress", "NewSessionSPI", "ResetDataOnFail", "UpdateTime", "SendClock",
                           "ReductionRadio", "AnswerTime", "ObjectUUID_LocalIndex", "DeviceAccessPointID"}));
    EXPECT_STREQ(device.attribute("GSDML_FileName").value(), "GSDML-net.xml");
    EXPECT_STREQ(device.attribute("NewSessionSPI").value(), "0");
    EXPECT_STREQ(device.attribute("ObjectUUID_LocalIndex").value(), "7");

    const pugi::xml_node head = device.child("Slots").child("Slot");
    EXPECT_EQ(attributeNames(head), QStringList({"Module_ID", "ModuleIdentNumber", "SlotNumber"}));
    EXPECT_STREQ(head.attribute("ModuleIdentNumber").value(), "256");
    // The port subslot is found by number, not by position.
    const pugi::xml_node port = head.child("Subslots").find_child_by_attribute("SubslotNumber", "32769");
    EXPECT_EQ(attributeNames(port),
              QStringList({"SubslotNumber", "Submodule_ID", "Submodule_IdentNumber", "Submodule_LenIN",
                           "Submodule_LenOUT", "API", "ParameterizationDisallowed", "StartAddIn", "QuantityIn",
                           "StartAddOut", "QuantityOut", "Status", "Word_Pos", "Mnemonic"}));
    // Booleans are spelled true/false here, while Status uses N/Y.
    EXPECT_STREQ(port.attribute("ParameterizationDisallowed").value(), "true");
    EXPECT_STREQ(port.attribute("Status").value(), "N");
    // An empty subslot is still written, with an empty ID and ident number 0.
    const pugi::xml_node empty = head.child("Subslots").find_child_by_attribute("SubslotNumber", "32770");
    EXPECT_STREQ(empty.attribute("Submodule_ID").value(), "");
    EXPECT_STREQ(empty.attribute("Submodule_IdentNumber").value(), "0");
    EXPECT_STREQ(empty.attribute("ParameterizationDisallowed").value(), "false");

    // Slot 1 has no module: empty ID, ident 0 and no subslots.
    const pugi::xml_node slot1 = device.child("Slots").find_child_by_attribute("SlotNumber", "1");
    EXPECT_STREQ(slot1.attribute("Module_ID").value(), "");
    EXPECT_STREQ(slot1.attribute("ModuleIdentNumber").value(), "0");
    EXPECT_FALSE(slot1.child("Subslots"));

    const pugi::xml_node slot2 = device.child("Slots").find_child_by_attribute("SlotNumber", "2");
    // Slot 2's last subslot holds the parameter submodule; the group Index is the record index
    // that show prints.
    const pugi::xml_node group = slot2.child("Subslots").last_child().child("Parameters").child("ParamGroup");
    EXPECT_EQ(attributeNames(group), QStringList({"GroupName", "Index", "DataConst", "DataByteOffset", "Length"}));
    EXPECT_STREQ(group.attribute("Index").value(), "7");
    EXPECT_EQ(attributeNames(group.child("Param")),
              QStringList({"Value", "Mnemonic", "ByteOffset", "BitOffset", "BitLength", "Name", "Length", "DataType",
                           "DefaultValue"}));
    EXPECT_STREQ(group.child("Param").attribute("BitOffset").value(), "3");
    // A subslot without parameters gets no Parameters element at all.
    EXPECT_FALSE(slot2.child("Subslots").first_child().child("Parameters"));
}

TEST_F(NetworkFileTest, LoadRebuildsEachDeviceAndLaysTheChoicesOverIt)
{
    putCopy(QStringLiteral("GSDML-net.xml"));
    ProfinetNetwork network;
    network.push_back(deviceFromCopy(QStringLiteral("GSDML-net.xml"), QStringLiteral("io-1")));
    TPROFINET_Device& saved = *network.front();
    saved.FIPAddress = QStringLiteral("192.168.1.10");
    saved.FNewSessionSPI = true;
    saved.FUpdateTime = 2;
    // Checking index 2 sets the clock and ratio that go with it, so the load finds ratio 4.
    ASSERT_TRUE(saved.CheckUpdateTime(2));
    saved.FAnswerTime = 5;
    TPROFINET_Slot& slot1 = *slotNumbered(saved, 1);
    slot1.selectModule(slot1.ModulesList[0]);
    TPROFINET_Subslot& subslot = slot1.SubSlotList[1];
    subslot.selectSubmodule(subslot.SubmodulesList[1]);
    subslot.FStartAddIn = 4;
    subslot.FQuantityOut = 2;
    subslot.FWord_Pos = true;
    subslot.FMnemonic = QStringLiteral("valve");
    subslot.ParametersList[0].Parameters_List[0].FValue = QStringLiteral("1");
    subslot.ParametersList[0].Parameters_List[1].FMnemonic = QStringLiteral("limit");
    // Module A, which the rebuild chooses for slot 2, is removed before saving.
    slotNumbered(saved, 2)->selectModule(nullptr);
    ASSERT_TRUE(Save_PROFINET_Netword_Project(network, project()).ok);

    // problems() joins the read error and the skipped devices into messages; empty means every
    // device loaded.
    const NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    const QStringList problems = loaded.problems(Catalogue());
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(loaded.devices.size(), 1u);
    TPROFINET_Device& device = *loaded.devices.front();
    EXPECT_EQ(device.FNameOfStation, QStringLiteral("io-1"));
    EXPECT_EQ(device.FIPAddress, QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(device.FNewSessionSPI);
    // This flag was never set on the saved device, so it loads as false.
    EXPECT_FALSE(device.FResetDataOnFail);
    EXPECT_EQ(device.FUpdateTime, 2);
    EXPECT_EQ(device.FReductionRadio, 4);
    EXPECT_EQ(device.FAnswerTime, 5);
    EXPECT_EQ(device.GSDML_FileName(), QStringLiteral("GSDML-net.xml"));

    const TPROFINET_Slot& loadedSlot1 = *slotNumbered(device, 1);
    ASSERT_TRUE(loadedSlot1.Selected_Module);
    EXPECT_EQ(loadedSlot1.Selected_Module->FID, QStringLiteral("MOD_A"));
    const TPROFINET_Subslot& loadedSubslot = loadedSlot1.SubSlotList[1];
    ASSERT_TRUE(loadedSubslot.Selected_SubModule);
    EXPECT_EQ(loadedSubslot.Selected_SubModule->FID, QStringLiteral("SM_OUT"));
    EXPECT_EQ(loadedSubslot.FStartAddIn, 4);
    EXPECT_EQ(loadedSubslot.FQuantityOut, 2);
    EXPECT_TRUE(loadedSubslot.FWord_Pos);
    EXPECT_FALSE(loadedSubslot.FStatus);
    EXPECT_EQ(loadedSubslot.FMnemonic, QStringLiteral("valve"));
    EXPECT_EQ(loadedSubslot.ParametersList[0].Parameters_List[0].FValue, QStringLiteral("1"));
    EXPECT_EQ(loadedSubslot.ParametersList[0].Parameters_List[1].FMnemonic, QStringLiteral("limit"));
    // The rebuild chose module A in slot 2; the file's empty Module_ID clears it.
    EXPECT_FALSE(slotNumbered(device, 2)->Selected_Module);
    EXPECT_TRUE(slotNumbered(device, 2)->SubSlotList.empty());
}

// Interface and port items without an ID, as older descriptions of drives and IO heads have them.
TEST_F(NetworkFileTest, InterfaceAndPortItemsWithoutIdSurviveSaveAndLoad)
{
    QByteArray withoutIds = networkTestGsdml();
    // Both items lose their ID attribute.
    withoutIds.replace("<InterfaceSubmoduleItem ID=\"IF\" ", "<InterfaceSubmoduleItem ");
    withoutIds.replace("<PortSubmoduleItem ID=\"P1\" ", "<PortSubmoduleItem ");
    putCopy(QStringLiteral("GSDML-old.xml"), withoutIds);
    ProfinetNetwork network;
    network.push_back(deviceFromCopy(QStringLiteral("GSDML-old.xml"), QStringLiteral("drive-1")));
    ASSERT_TRUE(Save_PROFINET_Netword_Project(network, project()).ok);
    const QByteArray saved = testing::readFile(networkFilePath(project()));
    // Items without an ID are saved under a key made of their kind and subslot number.
    EXPECT_TRUE(saved.contains("Submodule_ID=\"Interface@32768\""));
    EXPECT_TRUE(saved.contains("Submodule_ID=\"Port@32769\""));

    NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 1u);
    // Loading and saving again must give the same bytes.
    ASSERT_TRUE(Save_PROFINET_Netword_Project(loaded.devices, project()).ok);
    EXPECT_EQ(testing::readFile(networkFilePath(project())), saved);

    // A file written before the keys named them by an empty ID: found by subslot and ident number.
    editFile([](pugi::xml_node network) {
        for (pugi::xml_node subslot : network.child("Device").child("Slots").child("Slot").child("Subslots").children()) {
            // Only the generated keys, which contain '@', are blanked.
            if (QByteArray(subslot.attribute("Submodule_ID").value()).contains('@'))
                subslot.attribute("Submodule_ID").set_value("");
        }
    });
    loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 1u);
    // Row 2 of the head slot is the port subslot, matched by number and ident number even though
    // its ID is empty.
    const TPROFINET_Subslot& port = loaded.devices.front()->SlotList[0].SubSlotList[2];
    ASSERT_EQ(port.FSubslotNum, 32769);
    ASSERT_TRUE(port.Selected_SubModule);
    EXPECT_EQ(port.Selected_SubModule->FName, QStringLiteral("Port 1"));
    ASSERT_TRUE(Save_PROFINET_Netword_Project(loaded.devices, project()).ok);
    EXPECT_EQ(testing::readFile(networkFilePath(project())), saved);
}

// Two access points with one name (and name text ID): the chosen one is kept by its ID.
TEST_F(NetworkFileTest, TheChosenOfTwoAccessPointsOfOneNameIsKept)
{
    QByteArray twins = networkTestGsdml();
    // Gives the second access point the same name text and category as the first, plus an order
    // number.
    twins.replace("<ModuleInfo><Name TextId=\"T_Other\"/><InfoText TextId=\"T_DapInfo\"/></ModuleInfo>",
                  "<ModuleInfo CategoryRef=\"CAT_Head\"><Name TextId=\"T_Dap\"/><InfoText TextId=\"T_DapInfo\"/>"
                  "<OrderNumber Value=\"NET-2\"/></ModuleInfo>");
    putCopy(QStringLiteral("GSDML-twins.xml"), twins);
    ProfinetNetwork network;
    network.push_back(deviceFromCopy(QStringLiteral("GSDML-twins.xml"), QStringLiteral("head-1")));
    network.push_back(std::make_unique<TPROFINET_Device>());
    TPROFINET_Device& second = *network.back();
    second.FDeviceNameID = QStringLiteral("T_Dap");
    second.FDeviceName = QStringLiteral("Net head");
    second.FDeviceCategoryRef = QStringLiteral("CAT_Head");
    second.FDeviceAccessPointID = QStringLiteral("DAP_2");
    second.setGSDML(network.front()->GSDML());
    second.ReadInfoFromGSDML();
    EXPECT_EQ(second.FNameOfStation, QStringLiteral("OTHER"));
    // One slot instead of five shows the device was built from the second access point.
    ASSERT_EQ(second.SlotList.size(), 1u);
    ASSERT_TRUE(Save_PROFINET_Netword_Project(network, project()).ok);

    NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 2u);
    // After the load each device keeps its own access point and slot count.
    EXPECT_EQ(loaded.devices[0]->SlotList.size(), 5u);
    EXPECT_EQ(loaded.devices[1]->FDeviceAccessPointID, QStringLiteral("DAP_2"));
    EXPECT_EQ(loaded.devices[1]->SlotList.size(), 1u);

    // A file without the attribute loads as before: the first access point of that name.
    editFile([](pugi::xml_node network) {
        // Without the attribute, the second device is rebuilt from the first access point of that
        // name, with five slots.
        for (pugi::xml_node device : network.children())
            device.remove_attribute("DeviceAccessPointID");
    });
    loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 2u);
    EXPECT_EQ(loaded.devices[1]->SlotList.size(), 5u);
}

TEST_F(NetworkFileTest, CountMismatchesKeepTheRebuiltDefaultsAtThatLevel)
{
    saveNetwork({QStringLiteral("GSDML-net.xml")});
    editFile([](pugi::xml_node network) {
        pugi::xml_node slotList = network.child("Device").child("Slots");
        // Slot count is untouched, so this cleared module is applied on load.
        slotList.find_child_by_attribute("SlotNumber", "2").attribute("Module_ID").set_value("");
        pugi::xml_node head = slotList.first_child().child("Subslots");
        head.last_child().attribute("Mnemonic").set_value("spare");
        // Removing one head subslot makes that slot's subslot count differ, so the mnemonic edited
        // above is not applied.
        head.remove_child(head.first_child());
    });
    NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 1u);
    // Slots match, so slot 2 is cleared; the head slot's subslots do not, so they stay as rebuilt.
    EXPECT_FALSE(slotNumbered(*loaded.devices.front(), 2)->Selected_Module);
    EXPECT_TRUE(loaded.devices.front()->SlotList[0].SubSlotList.back().FMnemonic.isEmpty());

    // A description with one more slot than the file: every slot as rebuilt, settings still read.
    putCopy(QStringLiteral("GSDML-net.xml"), networkTestGsdml(QStringLiteral("0..4")));
    loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 1u);
    EXPECT_EQ(loaded.devices.front()->FNameOfStation, QStringLiteral("station-1"));
    EXPECT_EQ(loaded.devices.front()->SlotList.size(), 6u);
    ASSERT_TRUE(slotNumbered(*loaded.devices.front(), 2)->Selected_Module);
}

TEST_F(NetworkFileTest, ParameterValuesNeedMatchingGroupAndParameterCounts)
{
    saveNetwork({QStringLiteral("GSDML-net.xml")});
    editFile([](pugi::xml_node network) {
        pugi::xml_node slot2 = network.child("Device").child("Slots").find_child_by_attribute("SlotNumber", "2");
        pugi::xml_node group = slot2.child("Subslots").last_child().child("Parameters").child("ParamGroup");
        // The first parameter gets 2, and a copied second one gets 3, so the group has one
        // parameter more than the description.
        group.child("Param").attribute("Value").set_value("2");
        group.append_copy(group.child("Param")).attribute("Value").set_value("3");
    });
    NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 1u);
    const TParam& parameter =
        slotNumbered(*loaded.devices.front(), 2)->SubSlotList.back().ParametersList[0].Parameters_List[0];
    // With the count off, the whole group keeps the description's defaults.
    EXPECT_EQ(parameter.FValue, QStringLiteral("0")) << "the description's default";

    editFile([](pugi::xml_node network) {
        pugi::xml_node slot2 = network.child("Device").child("Slots").find_child_by_attribute("SlotNumber", "2");
        pugi::xml_node group = slot2.child("Subslots").last_child().child("Parameters").child("ParamGroup");
        // Removing the extra parameter restores the count, so the 2 is applied.
        group.remove_child(group.last_child());
    });
    loaded = Load_PROFINET_Network_Project(project());
    EXPECT_EQ(slotNumbered(*loaded.devices.front(), 2)->SubSlotList.back().ParametersList[0].Parameters_List[0].FValue,
              QStringLiteral("2"));
}

TEST_F(NetworkFileTest, DeviceWithoutItsGsdmlCopyIsLeftOutAndReported)
{
    // Three devices, each with its own copy; the second copy is then removed and the third
    // replaced with XML that does not parse.
    saveNetwork({QStringLiteral("GSDML-net.xml"), QStringLiteral("GSDML-two.xml"), QStringLiteral("GSDML-bad.xml")});
    ASSERT_TRUE(QFile::remove(projectGsdmlFolder(project()) + QStringLiteral("/GSDML-two.xml")));
    putCopy(QStringLiteral("GSDML-bad.xml"), "<ISO15745Profile><unclosed></ISO15745Profile>");
    editFile([](pugi::xml_node network) {
        // A fourth device whose file name is a path rather than a bare file name.
        network.append_copy(network.first_child()).attribute("GSDML_FileName").set_value("../GSDML/GSDML-net.xml");
    });

    const NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    EXPECT_TRUE(loaded.error.isEmpty());
    ASSERT_EQ(loaded.devices.size(), 1u);
    // Three are skipped (missing, undecodable, path) while the first still loads. Each skipped
    // device keeps its position in the file as its number.
    ASSERT_EQ(loaded.skipped.size(), 3u);
    EXPECT_EQ(loaded.skipped[0].number, 1);
    EXPECT_EQ(loaded.skipped[0].gsdmlFileName, QStringLiteral("GSDML-two.xml"));
    const QStringList problems = loaded.problems(Catalogue());
    ASSERT_EQ(problems.size(), 3);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("device #1 (\"station-2\")")));
    EXPECT_TRUE(problems[0].contains(QStringLiteral("GSDML-two.xml is missing")));
    EXPECT_TRUE(problems[1].contains(QStringLiteral("cannot be decoded")));
    EXPECT_TRUE(problems[2].contains(QStringLiteral("is not the name of a file")));

    // Saving what was loaded writes only the loaded device, so the skipped ones are gone on the
    // next load.
    ASSERT_TRUE(Save_PROFINET_Netword_Project(loaded.devices, project()).ok);
    EXPECT_EQ(Load_PROFINET_Network_Project(project()).devices.size(), 1u);
}

TEST_F(NetworkFileTest, MissingOrBadRequiredNumberLeavesOutThatDeviceOnly)
{
    const struct {
        const char* attribute;
        bool onSubslot;
        bool remove;
        const char* expected;
    } cases[] = {
        {"SendClock", false, true, "device #1 (\"station-2\") of PROFINET_Master_Network.xml is left out: the attribute SendClock is missing"},
        {"AnswerTime", false, false, "the attribute AnswerTime is not a number"},
        {"StartAddIn", true, true, "slot 0, subslot 1: the attribute StartAddIn is missing"},
    };
    for (const auto& example : cases) {
        // Three devices are saved and only the second is damaged; the third must still load after
        // it.
        saveNetwork({QStringLiteral("GSDML-net.xml"), QStringLiteral("GSDML-net.xml"), QStringLiteral("GSDML-net.xml")});
        editFile([&](pugi::xml_node network) {
            pugi::xml_node device = network.first_child().next_sibling();
            // Either the device element itself or the first subslot of its first slot.
            pugi::xml_node element = example.onSubslot ? device.child("Slots").child("Slot").child("Subslots").child("Subslot")
                                                       : device;
            if (example.remove)
                element.remove_attribute(example.attribute);
            else
                element.attribute(example.attribute).set_value("12a");
        });
        const NetworkLoad loaded = Load_PROFINET_Network_Project(project());
        // Only the damaged device is left out; the other two load.
        ASSERT_EQ(loaded.devices.size(), 2u) << example.attribute;
        EXPECT_EQ(loaded.devices[1]->FNameOfStation, QStringLiteral("station-3"));
        EXPECT_TRUE(loaded.error.isEmpty());
        ASSERT_EQ(loaded.skipped.size(), 1u);
        const QString problem = loaded.problems(Catalogue()).value(0);
        // A subslot problem names its slot and subslot.
        EXPECT_TRUE(problem.contains(QLatin1String(example.expected))) << problem.toStdString();
    }
}

TEST_F(NetworkFileTest, GsdmlCopiesAreReadAsRegularFilesOnly)
{
    // A special file given as the description to copy is refused at once, never read to the end.
    const QString fifo = folder.filePath(QStringLiteral("GSDML-fifo.xml"));
    // A FIFO with no writer would block a read, so the copy has to be refused by its file type
    // before any read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString source;
        const char* reason;
    } sources[] = {{fifo, "it is a FIFO"}, {QStringLiteral("/dev/zero"), "it is a device"}};
    for (const auto& example : sources) {
        const SaveResult copied = copyGsdmlIntoProject(project(), example.source);
        EXPECT_FALSE(copied.ok);
        EXPECT_TRUE(copied.error.contains(QLatin1String(example.reason))) << copied.error.toStdString();
    }
    // The device file is not copied under its own name.
    EXPECT_FALSE(QFileInfo::exists(projectGsdmlFolder(project()) + QStringLiteral("/zero")));

    // A copy that is not a regular file is reported as what it is, not as missing.
    QDir().mkpath(projectGsdmlFolder(project()) + QStringLiteral("/GSDML-dir.xml"));
    EXPECT_EQ(decodeProjectGsdml(project(), QStringLiteral("GSDML-dir.xml")).reason,
              QStringLiteral("the GSDML copy GSDML-dir.xml cannot be read: it is a folder, not a file"));
}

TEST_F(NetworkFileTest, BooleansAreTrueOnlyInTheirOwnSpelling)
{
    saveNetwork({QStringLiteral("GSDML-net.xml")});
    editFile([](pugi::xml_node network) {
        pugi::xml_node device = network.child("Device");
        // The save writes these two as 0/1 and Status and Word_Pos as N/Y. Only those exact
        // spellings read as true, so "true" and "y" both read as false.
        device.attribute("NewSessionSPI").set_value("true");
        device.attribute("ResetDataOnFail").set_value("1");
        pugi::xml_node subslot = device.child("Slots").child("Slot").child("Subslots").child("Subslot");
        subslot.attribute("Status").set_value("y");
        subslot.attribute("Word_Pos").set_value("Y");
    });
    const NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    ASSERT_EQ(loaded.devices.size(), 1u);
    EXPECT_FALSE(loaded.devices.front()->FNewSessionSPI);
    EXPECT_TRUE(loaded.devices.front()->FResetDataOnFail);
    EXPECT_FALSE(loaded.devices.front()->SlotList[0].SubSlotList[0].FStatus);
    EXPECT_TRUE(loaded.devices.front()->SlotList[0].SubSlotList[0].FWord_Pos);
}

TEST_F(NetworkFileTest, MissingFileIsAnEmptyNetworkAndAnUnreadableOneIsReported)
{
    // No file at all is an empty network with no problems.
    NetworkLoad loaded = Load_PROFINET_Network_Project(project());
    EXPECT_TRUE(loaded.devices.empty());
    EXPECT_TRUE(loaded.problems(Catalogue()).isEmpty());

    // A truncated file cannot be parsed; the error becomes the first problem and names the file.
    testing::writeFile(networkFilePath(project()), "<PROFINET_Master_Network><Network>");
    loaded = Load_PROFINET_Network_Project(project());
    EXPECT_FALSE(loaded.error.isEmpty());
    EXPECT_TRUE(loaded.problems(Catalogue()).value(0).startsWith(
        QStringLiteral("The file PROFINET_Master_Network.xml cannot be read: ")));
}

}  // namespace
}  // namespace lumicor::profinet
