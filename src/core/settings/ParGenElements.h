#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor {

// The groups of ParGen.xml; a variant writes and reads only the groups that apply to it.
enum class SettingsGroup {
    ProductAndEthernet,
    MqttBroker,
    HttpRest,
    Connectivity,  // NTP, mobile internet, VPN and the field-side Ethernet connection
    ModbusTcpMaster,
    ModbusTcpSlave,
    BacnetSlave,
    ProfinetDevice,
    ProfinetMaster,
};

bool groupAppliesTo(SettingsGroup group, int productVariant);

// How an element's text is read back into its control.
enum class ValueKind {
    Text,         // kept exactly as written
    Flag,         // "1" is checked, any other text unchecked
    Choice,       // an item of a fixed list, stored as its text and matched ignoring case
    ProductCode,  // an item of the variant's product-code list, matched like a choice
    Index,        // an item of a fixed list, stored as its index in decimal
    AlwaysOff,    // a flag whose box is disabled: written as "0" and never read
};

struct ParGenElement {
    QString name;     // element name in the file
    QString control;  // the window's control that shows it
    SettingsGroup group;
    ValueKind kind;
    QString missing;    // taken when the file exists but the element is absent or unreadable
    QString fresh;      // taken when the file does not exist (a new configuration)
    QStringList items;  // the list of a Choice or Index element
};

// Every element of every group, in the order they are written.
const std::vector<ParGenElement>& parGenElements();

// The element of that name, or nullptr.
const ParGenElement* findParGenElement(const QString& name);

// Texts that rules compare against.
inline const QString SeparateInterfaces = QStringLiteral("Separate Ethernet Interfaces");
inline const QString SingleInterface = QStringLiteral("Single Ethernet Interface");

}  // namespace lumicor
