#pragma once

#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QStringList>
#include <pugixml.hpp>

namespace lumicor {

// Field columns of the publish table.
enum PublishColumn {
    PubTopic = 1, PubRetained, PubQoS, PubDataType, PubDimension, PubPosition, PubIPAddress, PubFormatHex,
    PubInputTemplate, PubTemplate, PubOnChange, PubOnCMD, PubOnTimer, PubTime, PubChannel, PubSwap, PubSwapWord,
    PubMnemonic
};

// Field columns of the subscribe table.
enum SubscribeColumn {
    SubTopic = 1, SubRetained, SubQoS, SubDataType, SubDimension, SubPosition, SubIPAddress, SubPort, SubEthType,
    SubInputTemplate, SubFormatHex, SubTemplate, SubSwap, SubSwapWord, SubMnemonic
};

enum class MqttTable { Publish = 0, Subscribe = 1 };

// The client's publish and subscribe rules (MQTT_Set_Topic.xml).
struct SetTopicRules {
    static constexpr int RuleRows = 1024;
    static constexpr int ByteIn = 1440;   // Byte_IN: size of the internal input area
    static constexpr int ByteOut = 1440;  // Byte_OUT
    // Catalogue entries of the column titles of each table, the row-number column's first.
    inline static const std::vector<int> PublishTitles = {1514, 1515, 1516, 1517, 1537, 1538, 1539, 1562, 1600, 1563,
                                                          1535, 1581, 1583, 1584, 1585, 1590, 1593, 1594, 1518};
    inline static const std::vector<int> SubscribeTitles = {1524, 1525, 1526, 1527, 1543, 1544, 1545, 1566,
                                                            1567, 1568, 1569, 1601, 1546, 1593, 1594, 1528};

    SetTopicRules();

    RuleTable& table(MqttTable which) { return which == MqttTable::Publish ? publish : subscribe; }
    const RuleTable& table(MqttTable which) const { return which == MqttTable::Publish ? publish : subscribe; }

    RuleTable publish;
    RuleTable subscribe;
    bool allowCrLf = false;  // Option_Allow_CR_LF
    int dmxType = 0;         // DMX_Type: which table variant 14 uses
};

// Topic suggestions from the broker users: the gateway publishes to topics that clients may
// read and subscribes to topics that clients may write.
struct TopicSuggestions {
    QStringList publish;
    QStringList subscribe;
};
TopicSuggestions readTopicSuggestions(const QString& brokerFilePath);

// Empties both tables and the option, then loads the file's rows. Returns the reader's error when
// a row lacks a required attribute (Topic, Retained, QoS, Mnemonic); rows before it are kept.
QString readSetTopicRules(const pugi::xml_document& document, SetTopicRules& rules);
void writeSetTopicRules(const SetTopicRules& rules, int productVariant, pugi::xml_document& document);

// Whether the variant checks and writes a table (variant 14 uses one, chosen by DMX_Type).
bool tableInUse(int productVariant, int dmxType, MqttTable which);

struct RuleFault {
    MqttTable table = MqttTable::Publish;
    int row = 0;
    QString message;  // empty: no fault
};

// Controllo_dati: the first fault of the rows before the first empty topic.
RuleFault checkSetTopicRules(const SetTopicRules& rules, int productVariant, const Catalogue& catalogue);

// Whether a double-click on the cell opens the template editor.
bool opensTemplateEditor(int productVariant, MqttTable which, int column);

QString validateSetTopicFile(const QString& path, int productVariant, const Catalogue& catalogue);

}  // namespace lumicor
