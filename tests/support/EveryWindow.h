/*
 * Lists the main window and the windows it holds as name and pointer pairs, so a test can run the
 * same check over each of them and say which one failed.
 */
#pragma once

#include "ui/app/MainWindow.h"
#include "ui/app/NewProjectDialog.h"
#include "ui/app/OpenConfigurationDialog.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/EngUnitPicker.h"
#include "ui/fieldtables/HttpRestWindow.h"
#include "ui/fieldtables/ModbusTcpMasterWindow.h"
#include "ui/mqtt/BridgesWindow.h"
#include "ui/mqtt/BrokerWindow.h"
#include "ui/mqtt/SetTopicWindow.h"
#include "ui/mqtt/TopicTemplateDialog.h"
#include "ui/profinet/CatalogWindow.h"
#include "ui/profinet/MasterMappingWindow.h"
#include "ui/profinet/ModulesWindow.h"
#include "ui/profinet/NetworkWindow.h"
#include "ui/settings/ParGenWindow.h"
#include "ui/update/TFAbout.h"
#include "ui/update/TFBoot.h"
#include "ui/update/TFSoftOptions.h"

#include <utility>
#include <vector>

namespace lumicor::testing {

// Every window the main window owns, itself first, each with a name for messages. The update
// window shows the form its Form_Type holds.
inline std::vector<std::pair<const char*, QWidget*>> everyWindow(MainWindow& w)
{
    // Nineteen entries, the main window first. The pointers come from the main window's members
    // through get(), so the main window keeps ownership and they are valid only while it and those
    // members live. A window added to the main window is only covered by checks over this list
    // once it has a line here.
    return {
        {"main window", &w},
        {"new configuration", w.FNew_Project.get()},
        {"open configuration", w.FOpenConf.get()},
        {"about", w.FAbout.get()},
        {"options", w.FSoftOptions.get()},
        {"update", w.FBoot.get()},
        {"settings", w.FParGen.get()},
        {"broker", w.FMQTT_Broker.get()},
        {"set topic", w.FMQTT_Set_Topic.get()},
        {"topic template", w.FTopicTemplate.get()},
        {"bridges", w.FMQTT_Bridges.get()},
        {"BACnet objects", w.FBACnetSlaveSetAccess.get()},
        {"engineering units", w.FBACnet_Eng_Unit.get()},
        {"Modbus rules", w.FModbus_TCP_Master_Set_Access.get()},
        {"HTTP/REST rules", w.FHTTPREST_Server.get()},
        {"PROFINET catalogue", w.FPROFINETCatalog.get()},
        {"PROFINET network", w.FPROFINET_Network_Access.get()},
        {"PROFINET modules", w.FPROFINET_Modules_Def.get()},
        {"PROFINET mapping", w.FPROFINET_Master_Access.get()},
    };
}

}  // namespace lumicor::testing
