#pragma once

#include "core/compile/Json.h"

#include <QString>

namespace lumicor {

class ParGenSettings;
struct CompileProject;

// One Ethernet port of the network document.
struct TEthernet {
    bool EnDHCP = false;
    QString IP;
    QString SM;
    bool EnDNS = false;
    QString DNS;
    bool EnGAT = false;
    QString GAT;
    QString HostName;
};

// One SIM of the cellular interface.
struct TSimStruct {
    bool EnabledSim = false;
    QString Pin;
    QString APN;
    QString User;
    QString Password;
    QString NetMode = QStringLiteral("all");
};

// The settings that network.json is built from.
struct TNetwork {
    int Interface_Conf = 1;  // 0 separate Ethernet interfaces, 1 one bridged interface
    TEthernet Eth0;
    TEthernet Eth1;
    QString Ntp_Server;
    bool SimPresent = false;
    TSimStruct Sim;
    bool eSimPresent = false;
    TSimStruct eSim;
};

struct SimOptions {
    bool cellular = false;
    bool eSim = false;
};

// 0 for "SEPARATE ETHERNET INTERFACES" (trimmed, any letter case), 1 for anything else.
int Get_Interface_Mode(const QString& text);
// Cellular and eSIM options of a product code.
SimOptions Get_Product_Options(const QString& productCode);

// The network of a project without ParGen.xml.
TNetwork Load_Default_Network();
// The network from ParGen.xml, each element on its own with its default.
TNetwork Load_Network_Settings(const ParGenSettings& parGen);

JsonValue networkDocument(const TNetwork& network);

// Writes bin/network.json; throws CompileError when the file cannot be written.
void Save_Network_Json(const CompileProject& project);

}  // namespace lumicor
