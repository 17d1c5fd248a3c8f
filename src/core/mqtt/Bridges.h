#pragma once

#include "core/common/MessageBoxes.h"
#include "core/mqtt/TopicDetail.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace lumicor {

struct TBridgeTopic {
    bool fEnable = true;
    QString fLocalTopic;
    QString fRemoteTopic;
    QString fDirection = QStringLiteral("IN");
    QString fQoS = QStringLiteral("QoS0");
    QString fMnemonic;
};

struct TBridge {
    QString fAddress;
    QString fPort;
    QString fVersion;
    bool fCleanSession = false;
    QString fKeepAlive;
    bool fRetain = false;
    bool fUnsecure = false;
    QString fRemoteIDClient;
    QString fUser;
    QString fPassword;
    bool fEnTLS = false;
    QString fCACert;
    QString fClientCert;
    QString fPrivateKey;
    QString fMnemonic;
    std::vector<TBridgeTopic> Topics_List;
};

// Columns of the topics table.
enum BridgeTopicColumn { TopEnable = 1, TopLocal, TopRemote, TopDirection, TopQoS, TopMnemonic };

// Columns of the bridges table.
enum BridgeColumn {
    BrAddress = 1, BrPort, BrVersion, BrCleanSession, BrKeepAlive, BrRetain, BrRemoteIDClient, BrUser, BrPassword,
    BrTLS, BrInsecure, BrCACert, BrClientCert, BrPrivateKey, BrMnemonic
};

// The bridges (MQTT_Bridges.xml). Bridge_List is never empty: the first bridge always exists.
class Bridges : public TopicOwners {
public:
    static constexpr int TopicRows = 511;  // the topics table has 512 rows with its title row
    // The bridges table (one row per bridge) and the topics table, with the MQTT_Bridge and
    // MQTT_Topic attributes of their cells.
    static const ItemRecord<TBridge>& bridgeRecord();
    static const ItemRecord<TBridgeTopic>& topicRecord();

    Bridges() { reset(); }
    // Empties the list and adds the first bridge (Insert_FirstBridge).
    void reset() { Bridge_List.assign(1, TBridge{}); }
    bool validBridge(int index) const { return index >= 0 && index < static_cast<int>(Bridge_List.size()); }
    // Appends an empty bridge; returns its index.
    int addBridge();
    // Removes the bridge and its topics; removing the only bridge leaves an empty first bridge.
    void deleteBridge(int index);

    // ShowBridgesTable / Save_Bridges: one table row per bridge.
    void showBridges(RuleTable& table) const;
    void storeBridges(const RuleTable& table);
    // ShowBridgeTopicsTable / SaveBridgeTopics for the bridge at index.
    int ownerCount() const override { return static_cast<int>(Bridge_List.size()); }
    void showTopics(int index, RuleTable& topics) const override;
    void storeTopics(int index, const RuleTable& topics) override;

    // Check_Data: the first fault: of a bridge on the bridges table (row: the bridge's), of a
    // topic on the topics table (owner: the bridge; row: the topic's position); none when they pass.
    TableFault firstFault() const;
    QString checkData(const Catalogue& catalogue) const { return firstFault().message(catalogue); }
    // Whether the window saves the bridge: a bridge without an address is left out.
    static bool saved(const TBridge& bridge) { return !bridge.fAddress.isEmpty(); }

    std::vector<TBridge> Bridge_List;
};

// Load_Configuration after reset. Returns the reader's error when an element lacks one of its
// attributes; what was read before it is kept.
QString readBridges(const pugi::xml_document& document, Bridges& bridges);
void writeBridges(const Bridges& bridges, pugi::xml_document& document);

// Takes a chosen certificate file into the project's Certificates folder: no copy when it is
// already that folder's file; a file of the same name there is replaced only when the user
// answers Yes to 1858. Returns the name without folder to put in the cell, or nothing when the
// choice is cancelled or the copy fails (the failure is reported).
std::optional<QString> takeCertificate(const QString& chosenPath, const QString& certificatesFolder,
                                       MessageBoxes& boxes, const Catalogue& catalogue);

QString validateBridgesFile(const QString& path, int productVariant, const Catalogue& catalogue);

}  // namespace lumicor
