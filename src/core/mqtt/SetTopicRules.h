#pragma once

#include "core/tables/ColumnRecord.h"
#include "core/tables/TableFault.h"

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
    static const TableRecord& record(MqttTable which);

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

// Controllo_dati: the first fault of the rows before the first empty topic (its table is the
// MqttTable); none when the tables pass.
TableFault checkSetTopicRules(const SetTopicRules& rules, int productVariant);

// Whether a double-click on the cell opens the template editor.
bool opensTemplateEditor(int productVariant, MqttTable which, int column);

QString validateSetTopicFile(const QString& path, int productVariant, const Catalogue& catalogue);

}  // namespace lumicor
