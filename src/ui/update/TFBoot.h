#pragma once

#include "core/app/AppContext.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/OctetEdit.h"
#include "ui/common/TitlePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <array>

namespace lumicor {

// "Update Device": checks that the gateway answers, writes the updater's job files and starts
// the updater. The main window opens it in its Ethernet mode after a successful compilation.
class TFBoot : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    enum FormType { Serial = 0, Ethernet = 1 };

    explicit TFBoot(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    int Form_Type = Ethernet;  // set by the caller before showing the window
    int BACnetType = 0;        // 0 BACnet/IP, 1 MS/TP; set by the caller for the BACnet variants

    void Btn_UpdateClick();
    void update_ComPort();

    TitlePanel* P_Title;
    QWidget* P_IP_Address;
    QLabel* L_IP_Address;
    std::array<OctetEdit*, 4> E_IP{};  // E_IP1 to E_IP4
    QWidget* P_Eth_Search;
    QLabel* L_List_Device;
    QTableWidget* ACG_List_Devices;
    QPushButton* Btn_Search;
    QCheckBox* CB_Find_All_Ombrix;
    QWidget* P_Options;
    QLabel* L_Update_Option;
    QComboBox* CB_Update_Options;
    QCheckBox* CB_Update_Option_Read_Back;
    QWidget* P_Serial;
    QLabel* L_COM_Port;
    QComboBox* CB_COM_Port;
    QPushButton* Btn_COM_List;
    QWidget* P_Button;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_Update;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createAddressPanel();
    void createSearchPanel();
    void createOptionsPanel();
    void createSerialPanel();
    void createButtonPanel();
    void layOutMode();
    QString ipAddressText() const;
    void updateByEthernet();
    void updateBySerial();
    void startUpdater(const QString& programName, const QString& parameter);

    AppContext& context_;
};

}  // namespace lumicor
