#pragma once

#include "core/compile/Json.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace lumicor {

struct CompileProject;

struct TMQTT_Broker_Topic {
    QString Permission;  // access type in lower case
    QString Topic;
};

struct TMQTT_Broker_User {
    QString Username;
    QString Password;
    std::vector<TMQTT_Broker_Topic> Topic_List;
};

struct TMQTT_Broker {
    TMQTT_Broker_User AnonymousUser;
    std::vector<TMQTT_Broker_User> User_List;
};

struct TMQTT_Bridges_Topic {
    QString LocalTopic;
    QString RemoteTopic;
    QString Direction;  // lower case
    QString QoS;        // "0", "1" or "2"
    QString Description;
};

struct TMQTT_Bridges_Bridge {
    int fileNumber = 0;  // position in the file from 1, for messages
    QString Address;
    QString Port;
    QString Version;  // lower case
    bool CleanSession = false;
    QString KeepAliveInterval;
    bool Retain = false;
    bool Unsecure = false;
    QString RemoteIDClient;
    QString Username;
    QString Password;
    bool EnableTLS = false;
    QString CAFile;
    QString CertFile;
    QString KeyFile;
    std::vector<TMQTT_Bridges_Topic> Topic_List;
};

struct TMQTT_ParGen {
    QString Port = QStringLiteral("1883");
    QString BindInterface;  // "eth0", "eth1" or empty for every interface
    QString CertFile;
    QString KeyFile;
    QString CAFile;
    QString PersistentClient = QStringLiteral("10000");
};

// "QOS0" … "QOS2" in any letter case give "0" … "2", anything else "0".
QString Get_QoS_Number(const QString& text);
// The broker's interface name for the settings' choice: "Ethernet 0" or "eth0" give "eth0",
// "Ethernet 1" or "eth1" give "eth1" (trimmed, any letter case); "All" and anything else give
// empty, which binds every interface.
QString bindInterfaceName(const QString& choice);

// Readers of MQTTBroker.xml and MQTT_Bridges.xml; throw CompileError on any read error.
TMQTT_Broker Load_Broker_Users(const pugi::xml_document& document);
std::vector<TMQTT_Bridges_Bridge> Load_Broker_Bridges(const pugi::xml_document& document,
                                                      const QString& projectFolder);
TMQTT_ParGen Load_Broker_Settings(const CompileProject& project);

// Throws CompileError when a number member is not a number.
JsonValue brokerDocument(const TMQTT_ParGen& settings, const TMQTT_Broker& users,
                         const std::vector<TMQTT_Bridges_Bridge>& bridges);

// Writes bin/mqttBroker.json. Any failure throws CompileError whose message starts with
// "Error in MQTT Broker JSon"; no document is written then.
void Save_Broker_Json(const CompileProject& project);

}  // namespace lumicor
