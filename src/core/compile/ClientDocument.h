#pragma once

#include "core/compile/Json.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace lumicor {

struct CompileProject;

struct TMQTT_Publish {
    int rowNumber = 0;  // position in MQTT_Publish from 1, for messages
    QString Topic;
    bool Retained = false;
    QString QoS;
    QString DataType;  // the code of Get_Data_Type_Code
    QString Size;
    QString Position;
    QString Template;
    bool OnChange = false;
    bool OnCommand = false;
    QString OnTimer;  // period in milliseconds, "0" for none
};

struct TMQTT_Subscribe {
    int rowNumber = 0;  // position in MQTT_Subscribe from 1, for messages
    QString Topic;
    QString QoS;
    QString DataType;
    QString Size;
    QString Position;
    QString Template;
};

struct TMQTT_Client {
    std::vector<TMQTT_Publish> Publish_List;
    std::vector<TMQTT_Subscribe> Subscribe_List;
};

// "SINT" 1, "FLOAT" 2, "STRING" 3, "BINARY" 4, "HEX" 5, "BASE64" 6 (any letter case), else "0".
QString Get_Data_Type_Code(const QString& text);

// Reads MQTT_Set_Topic.xml; throws CompileError on any read error.
TMQTT_Client Load_Client_Rules(const pugi::xml_document& document);

// Throws CompileError when a number member of a rule is not a number.
JsonValue clientDocument(const TMQTT_Client& client);

// Writes bin/mqttClientConverter.json. Any failure throws CompileError whose message starts
// with "Error in MQTT Client JSon"; no document is written then.
void Save_Client_Json(const CompileProject& project);

}  // namespace lumicor
