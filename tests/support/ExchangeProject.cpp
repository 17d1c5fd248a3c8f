/*
 * Builds the project's rule-table files through the same model classes and writers the windows
 * use, then saves each to the path projectFilesFor gives for the folder. Each writer fills rows
 * from 1 upward and varies them by the row number, so a file holds Y, N and empty check boxes,
 * both variants of a row type and the awkward cell texts that mnemonic and the payloads carry.
 * writeFullProject runs all seven writers into one folder.
 */
#include "support/ExchangeProject.h"

#include "core/app/ProjectFiles.h"
#include "core/common/Xml.h"
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/HttpRestRules.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/mqtt/Bridges.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"

namespace lumicor::testing {
namespace {

// A description with a separator, quotes and text from three scripts.
QString mnemonic(const QString& kind, int n)
{
    // For example mnemonic("AI", 3) starts with AI 3; followed by the quoted word and a space, and
    // ends with the non-ASCII text.
    return QStringLiteral("%1 %2; \"Halle\" ").arg(kind).arg(n) + QString::fromUtf8("\xC3\xA4 \xE2\x82\xAC \xE4\xB8\xAD");
}

QString checkBox(int n)
{
    static const QString values[] = {QStringLiteral("Y"), QStringLiteral("N"), QString()};
    // Cycles through Y, N and empty by n modulo 3: n = 1 gives N, 2 gives empty, 3 gives Y. n must
    // not be negative, or the index leaves the array.
    return values[n % 3];
}

}  // namespace

void writeBacnetFile(const QString& projectFolder, int readRows, int writeRows)
{
    BacnetSlaveObjects objects;
    for (int row = 1; row <= readRows; ++row) {
        // Positions step by 4 and wrap at 1496: row 40 gives 160, row 374 gives 0.
        const QString position = QString::number((row * 4) % 1496);
        // Every fifth row is a binary input with a bit and no length, so 40 rows give 8 of them;
        // the others are analog inputs with a length and no bit.
        if (row % 5 == 0)
            objects.read.setRowTexts(row, {"Binary Input", "95", position, "3", "", checkBox(row), "N", mnemonic("AI", row)});
        else
            objects.read.setRowTexts(row, {"Analog Input", QString::number(row % 256), position, "", "4", checkBox(row),
                                           checkBox(row + 1), mnemonic("AI", row)});
    }
    // Write positions step by 4 and do not wrap.
    for (int row = 1; row <= writeRows; ++row)
        objects.write.setRowTexts(row, {"Analog Out", "98", QString::number(row * 4), "", "4", "N", checkBox(row),
                                        mnemonic("AO", row)});
    pugi::xml_document document;
    objects.buildDocument(document);
    saveXmlFile(document, projectFilesFor(projectFolder).bacnetSlave);
}

void writeModbusFile(const QString& projectFolder, int rows)
{
    ModbusTcpMasterRules rules;
    for (int row = 1; row <= rows; ++row) {
        // The read and write rule of the same row share this position: row 20 gives 200.
        const QString position = QString::number(row * 10);
        // The address ends in the row number, so it differs per row up to row 255.
        rules.read.setRowTexts(row, {"Y", "192.168.1." + QString::number(row), "502", "1", "Holding Register", "100",
                                     "5", "1000", "3", position, "0", checkBox(row), "N", "", mnemonic("read", row)});
        rules.write.setRowTexts(row, {"Y", "10.0.0.7", "502", "2", "Coil Status", "7", "16", "0", "Y", checkBox(row),
                                      "0", position, "2", "N", "N", mnemonic("write", row)});
    }
    // A disabled rule is saved unchecked.
    rules.read.setRowTexts(rows + 1, {"N", "10.0.0.300", "", "", "", "", "", "", "", "", "", "", "", "", "off"});
    pugi::xml_document document;
    rules.buildDocument(document);
    saveXmlFile(document, projectFilesFor(projectFolder).modbusTcpMaster);
}

void writeHttpRestFile(const QString& projectFolder, int rows)
{
    HttpRestRules rules;
    // checkBox(row + 2) starts the cycle at Y for row 1; odd rows use GET, even rows POST, and
    // each body holds a ';', quotes, a line break and the $VALUE$ mark.
    for (int row = 1; row <= rows; ++row)
        rules.table.setRowTexts(row, {checkBox(row + 2), "/api/v1/value" + QString::number(row), row % 2 ? "GET" : "POST",
                                      "{\"value\":$VALUE$;\n\"unit\":\"" + QString::fromUtf8("\xC2\xB0") + "C\"}",
                                      mnemonic("rest", row)});
    pugi::xml_document document;
    rules.buildDocument(document);
    saveXmlFile(document, projectFilesFor(projectFolder).httpRestServer);
}

void writeSetTopicFile(const QString& projectFolder, int rows)
{
    SetTopicRules rules;
    for (int row = 1; row <= rows; ++row) {
        const QString n = QString::number(row);
        // Each publish payload holds a CR LF pair inside the cell, besides the mnemonic's quotes
        // and separator.
        rules.publish.setRowTexts(row, {"plant/line/" + n, checkBox(row), "1", "Int", "2", n, "", "N", "",
                                        "{\"v\":$VALUE$,\r\n\"n\":\"" + mnemonic("p", row) + "\"}", "Y", "N", "Y",
                                        "1000", "", "N", "N", mnemonic("publish", row)});
        rules.subscribe.setRowTexts(row, {"cmd/line/" + n, "N", "0", "Float", "4", n, "", "", "", "", "N", "$VALUE$",
                                          "N", "N", mnemonic("subscribe", row)});
    }
    // Set on the rules before the document is built, since the publish payloads above hold CR LF.
    rules.allowCrLf = true;
    pugi::xml_document document;
    writeSetTopicRules(rules, 9, document);
    // The MQTT files are saved compact, the PROFINET mapping indented.
    saveXmlFile(document, projectFilesFor(projectFolder).mqttSetTopic, nullptr, XmlLayout::Compact);
}

void writeBrokerUsersFile(const QString& projectFolder)
{
    BrokerUsers users;
    // UserList is indexed before anything is pushed, so a new BrokerUsers must already hold a
    // first user; only its topic list is replaced here.
    users.UserList[0].TopicList = {{true, "public/#", "Read", "anyone"}, {false, "public/cmd", "Write", ""}};
    users.UserList.push_back({true, "operator", "s3cret;\"x\"", mnemonic("user", 1),
                              {{true, "plant/$DEVICE$/#", "ReadWrite", mnemonic("topic", 1)},
                               {true, "alarms", "Deny", ""}}});
    // A disabled user with no topics and a non-ASCII name.
    users.UserList.push_back({false, QString::fromUtf8("J\xC3\xBCrgen"), "pw", "", {}});
    users.UserList.push_back({true, "service", "pw2", "", {{true, "service/#", "Write", ""}}});
    pugi::xml_document document;
    writeBrokerUsers(users, document);
    saveXmlFile(document, projectFilesFor(projectFolder).mqttBroker, nullptr, XmlLayout::Compact);
}

void writeBridgesFile(const QString& projectFolder)
{
    Bridges bridges;
    // Bridge_List is indexed before anything is pushed, so a new Bridges must already hold a first
    // bridge; it is overwritten in full and its topic list is filled by the next statement.
    TBridge& cloud = bridges.Bridge_List[0];
    cloud = {"cloud.example.com", "8883", "MQTTV311", true, "60", false, false, "gateway-1", "user", "pw;\"1\"", true,
             "ca.pem", "", "", mnemonic("bridge", 1), {}};
    cloud.Topics_List = {{true, "plant/#", "remote/plant/#", "OUT", "QoS1", mnemonic("bt", 1)},
                         {false, "cmd/#", "remote/cmd/#", "IN", "QoS0", ""}};
    bridges.Bridge_List.push_back({"10.1.1.1", "1883", "MQTTV50", false, "30", true, true, "gateway-2", "", "", false,
                                   "", "", "", "", {}});
    pugi::xml_document document;
    writeBridges(bridges, document);
    saveXmlFile(document, projectFilesFor(projectFolder).mqttBridges, nullptr, XmlLayout::Compact);
}

void writeProfinetMappingFile(const QString& projectFolder)
{
    ProfinetMasterMapping mapping;
    mapping.load(QString());
    const QStringList rows[] = {
        {"Y", "192.168.1.10", "0", "32", "0", "16", "100", "io-device-1", "32", "16", "Pumps; \"east\""},
        {"N", "192.168.1.11", "32", "8", "16", "8", "250", "io-device-2", "8", "8", ""},
    };
    // Table rows start at 1, so row n takes rows[n - 1].
    for (int row = 1; row <= 2; ++row)
        mapping.table.setRowTexts(row, rows[row - 1]);
    pugi::xml_document document;
    mapping.buildDocument(document);
    saveXmlFile(document, projectFilesFor(projectFolder).profinetMaster, nullptr, XmlLayout::Indented);
}

void writeFullProject(const QString& projectFolder)
{
    // 40 read and 12 write objects, 20 Modbus rules plus the disabled one, 15 REST rules and 30
    // rows in each topic table.
    writeBacnetFile(projectFolder, 40, 12);
    writeModbusFile(projectFolder, 20);
    writeHttpRestFile(projectFolder, 15);
    writeSetTopicFile(projectFolder, 30);
    writeBrokerUsersFile(projectFolder);
    writeBridgesFile(projectFolder);
    writeProfinetMappingFile(projectFolder);
}

}  // namespace lumicor::testing
