#pragma once

#include "core/settings/ParGenModel.h"

#include <QString>
#include <array>
#include <vector>

namespace lumicor {

// What one row of a settings panel shows.
enum class RowKind {
    Title,           // a block title
    Text,            // label and edit
    Choice,          // label and combo box
    Check,           // a check box on its own row
    Address,         // label and four octet edits
    CheckedAddress,  // check box (the row's label) and four octet edits
    Certificate,     // label, file-name field and "..." button
};

struct EditLimits {
    int maxLength = 0;  // 0: no limit
    bool lowerCase = false;
    bool digitsOnly = false;
};

struct ParGenRow {
    QString id;  // unique in the window
    RowKind kind;
    // Text, Choice, Check, Certificate: the element shown; address rows: the octet elements'
    // common prefix (…1 to …4 appended).
    QString element;
    QString checkElement;  // CheckedAddress: the check box's element
    int labelEntry = -1;   // label, check-box caption or title
    int alternateLabelEntry = -1;  // the label shown instead when the row's interface uses DHCP
    int hintEntry = -1;            // hint of the edit, combo or check box
    std::array<int, 4> octetHintEntries{-1, -1, -1, -1};
    int buttonHintEntry = -1;  // Certificate: the "..." button's hint
    EditLimits limits;
};

enum class ParGenPanel {
    ProductCode,
    EthernetInterfaces,
    MqttBroker,
    HttpRest,
    Ntp,
    MobileInternet,
    Vpn,
    EthernetConnection,
    ModbusTcpMaster,
    ModbusTcpSlave,
    BacnetSlave,
    ProfinetDevice,
    ProfinetMaster,
};

struct ParGenPanelSpec {
    ParGenPanel panel;
    QString objectName;  // "CP_Ethernet_Interfaces"
    int tab;             // 0: the gateway's network side, 1: the field-protocol side
    int number;          // shown before the caption
    int captionEntry;
    std::vector<ParGenRow> rows;  // every row the panel can show
};

// The panels the variant's window has, tab 0 first, each with all its rows.
std::vector<ParGenPanelSpec> parGenPanels(int productVariant);

// Catalogue entries of the two tab captions; -1 when the tab has no caption.
int brokerTabCaptionEntry(int productVariant);
int fieldTabCaptionEntry(int productVariant);

struct RowPlacement {
    QString id;
    bool alternateLabel = false;
    bool enabled = true;
};

struct PanelPlacement {
    ParGenPanel panel;
    bool visible = false;
    std::vector<RowPlacement> rows;  // the visible rows, top to bottom
};

// Which panels and rows the window shows for the settings as they stand (Show_CategoryPanel),
// one placement per panel of parGenPanels, in the same order.
std::vector<PanelPlacement> arrangeParGen(const ParGenModel& model);

// The same for one panel.
PanelPlacement arrangePanel(ParGenPanel panel, const ParGenModel& model);

}  // namespace lumicor
