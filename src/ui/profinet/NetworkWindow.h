#pragma once

#include "core/profinet/network/NetworkEditing.h"
#include "core/tables/RuleTable.h"
#include "ui/common/FramedWindow.h"
#include "ui/common/RuleTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace lumicor {

class TFPROFINETCatalog;
class TFPROFINET_Modules_Def;

// "PROFINET Network Access": the IO devices of the project's PROFINET network, added from the
// device catalogue, with the selected device's properties. Each show reloads the network file;
// OK saves it, Cancel discards the edits after asking.
class TFPROFINET_Network_Access : public FramedWindow {
    Q_OBJECT
public:
    TFPROFINET_Network_Access(AppContext& context, TFPROFINETCatalog& catalog, TFPROFINET_Modules_Def& modules,
                              QWidget* parent = nullptr);

    void Set_Lang() override;
    void Show_Device_List();
    // The properties of device index; an index outside the list clears them.
    void Show_Data_Device(int index);
    void Add_Device();
    void Delete_Device();
    // A copy of the selected device: same description and modules, its own name, no address.
    void Copy_Device();
    void Modules_Definition();

    profinet::ProfinetNetwork List_PROFINET_Device;

    RuleTableView* ACG_ListDevice;
    QPushButton* Btn_Add_Catalog;
    QPushButton* Btn_Delete_Device;
    QPushButton* Btn_Copy_Device;
    QPushButton* Btn_Modules;
    QScrollArea* ScrollBox1;
    QWidget* P_Device_Properties;
    QLabel* L_Dev_DevProp;
    QLabel* L_Dev_DevProp_NameStation;
    QLineEdit* E_Dev_DevProp_NameStation;
    QLabel* L_Dev_DevProp_IPAddress;
    QLineEdit* E_Dev_DevProp_IPAddress;
    QLabel* L_Dev_CycTime;
    QLabel* L_Dev_CycTime_Update;
    QComboBox* CB_Dev_CycTime_Update;
    QLabel* L_Dev_CycTime_Answer;
    QComboBox* CB_Dev_CycTime_Answer;
    QLabel* L_Dev_CycTime_Answer_Real;
    QCheckBox* CB_Dev_DevProp_New_Session_SPI;
    QCheckBox* CB_Dev_DevProp_Reset_Data;

protected:
    // Each show: the network file, the first device selected; devices it could not load are
    // named at once.
    void load() override;
    QStringList contents() override;
    // OK: asks before leaving out devices the load could not read, then saves the network file.
    bool save() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createProperties();
    // The device of the grid's current row; null when none.
    profinet::TPROFINET_Device* selectedDevice() const;
    int selectedIndex() const;
    void selectRow(int index);
    // Take the name of station or the IP address as shown into the selected device; the refusal's
    // message when it is not taken.
    QString takeNameOfStation();
    QString takeIpAddress();
    // Leaving a name or address field: the entry is taken or its refusal told.
    void leaveEntry(QLineEdit* edit, QString (TFPROFINET_Network_Access::*take)());
    // Before the save: a name or address shown but not held by the device (typed, or refused as
    // the focus came to OK) is taken; false, with the refusal told, when it is refused.
    bool takeShownEntries();
    void CB_Dev_CycTime_UpdateChange(int position);
    void CB_Dev_CycTime_AnswerChange(int index);
    // Shows a refused edit's message and gives the control the focus again.
    void refuse(const QString& message, QWidget* control);
    // Shows what is to be said about a stored entry (names and addresses used twice), if anything.
    void warn(const QStringList& warnings);

    TFPROFINETCatalog& catalog_;
    TFPROFINET_Modules_Def& modules_;
    RuleTable deviceTable_;
    profinet::UpdateTimeChoices updateTimes_;  // what the update time combo offers
    QString droppedQuestion_;  // what the last load could not read; asked before saving
    bool refusing_ = false;
};

}  // namespace lumicor
