/*
 * Exercises the communication settings window TFParGen for several product variants. It checks
 * which tabs and numbered section panels appear, and how product code, interface and DHCP choices
 * show, hide or move rows. It also checks how the address, PIN and name edits filter keys, and how
 * OK validates and writes the settings file while Cancel discards. The fixture's open() fills the
 * AppContext with a variant, a temporary projects folder and an opened configuration named Plant,
 * then builds and shows the window, so each test calls it before using the helpers. The helpers
 * find children by object name and drive them with simulated mouse and key events.
 */
#include "ui/settings/ParGenWindow.h"

#include "core/settings/ParGenFile.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::FakeMessageBoxes;
using testing::readFile;

class ParGenWindowTest : public ::testing::Test {
protected:
    // All state and the fake boxes are put into the context before make_unique, so the window is
    // built against the chosen variant and folder. Calling open() again would replace and destroy
    // the previous window.
    void open(int variant)
    {
        context.state.productVariant = variant;
        context.state.variant = variantInfo(variant);
        context.state.projectsFolder = dir.path();
        context.state.openConfiguration(QStringLiteral("Plant"));
        QDir().mkpath(context.state.projectFolder);
        context.services.messageBoxes = &boxes;
        window = std::make_unique<TFParGen>(context);
        window->show();
    }
    // Read in OkKeepsEveryValueOfTheFile after openConfiguration() but before open(), so that test
    // opens the configuration itself first.
    QString settingsPath() const { return context.state.files.parGen; }

    template <class W>
    W* find(const QString& name) const
    {
        // findChild searches all descendants by object name. EXPECT_NE instead of ASSERT lets the
        // test go on and prints which name was missing.
        W* widget = window->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QWidget* widget(const QString& name) const { return find<QWidget>(name); }
    CollapsibleSection* panel(const QString& name) const { return find<CollapsibleSection>(name); }
    // isVisibleTo(window) asks whether the widget would be visible with the window, so it is
    // independent of the window's own shown state.
    bool shown(const QString& name) const { return widget(name)->isVisibleTo(window.get()); }
    QString panelCaption(const QString& name) const
    {
        // Folding visibility into the result lets one compare check both, e.g. "5. Mobile
        // Internet" against "hidden".
        return shown(name) ? panel(name)->caption() : QStringLiteral("hidden");
    }

    void click(const QString& checkBox) const
    {
        auto* box = find<QCheckBox>(checkBox);
        // Clicks 6 pixels from the left edge at half height, which is over the check indicator
        // rather than the label text.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void choose(const QString& comboName, const QString& item) const
    {
        auto* combo = find<QComboBox>(comboName);
        const int index = combo->findText(item);
        // findText gives -1 for a missing item. An ASSERT in a void helper only returns from the
        // helper, so the calling test goes on after the failure.
        ASSERT_GE(index, 0) << item.toStdString();
        // setCurrentIndex emits the combo's index-change signals just as a user pick does, so
        // dependent panels update.
        combo->setCurrentIndex(index);
    }
    void type(const QString& editName, const QString& text) const
    {
        auto* edit = find<QLineEdit>(editName);
        edit->setFocus();
        // Ctrl+A then Delete clears the old text through key events, so the edit's key filters see
        // the new text typed into an empty field.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QString text(const QString& editName) const { return find<QLineEdit>(editName)->text(); }
    void showTab(int tab) const
    {
        // Clicks the centre of the tab's rectangle so the switch goes through the tab bar's mouse
        // handling.
        QTest::mouseClick(window->CT_BusSelection, Qt::LeftButton, {}, window->CT_BusSelection->tabRect(tab).center());
    }
    void pressOk() const { QTest::mouseClick(window->Btn_OK, Qt::LeftButton); }

    QTemporaryDir dir;
    AppContext context;
    FakeMessageBoxes boxes;
    // Members are destroyed in reverse order, so the window goes before the boxes and the context
    // it was built with, and the temporary folder goes last.
    std::unique_ptr<TFParGen> window;
};

TEST_F(ParGenWindowTest, Variant9PanelsFollowTheProductCode)
{
    // Variant 9 has MQTT Broker and BACnet Slave tabs and ten product codes. Panels are numbered 1
    // to 4 while the mobile and VPN panels stay hidden.
    open(9);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Set Communication"));
    EXPECT_EQ(window->width(), 460);
    EXPECT_EQ(window->CT_BusSelection->tabText(0), QStringLiteral("MQTT Broker"));
    EXPECT_EQ(window->CT_BusSelection->tabText(1), QStringLiteral("BACnet Slave"));
    EXPECT_TRUE(window->CPG_MQTT->isVisibleTo(window.get()));
    EXPECT_FALSE(window->CPG->isVisibleTo(window.get()));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("CB_ProductCode"))->count(), 10);
    EXPECT_EQ(panelCaption(QStringLiteral("CP_Select_Product_Code")), QStringLiteral("1. Select Product Code"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_Ethernet_Interfaces")), QStringLiteral("2. Ethernet Interfaces"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_MQTT_Broker")), QStringLiteral("3. MQTT Broker"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_NTP")), QStringLiteral("4. NTP (Network Time Protocol)"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_GSM_GPRS")), QStringLiteral("hidden"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_VPN")), QStringLiteral("hidden"));

    // This code brings in the mobile and VPN panels as 5 and 6, with both SIM choices. The eSIM
    // network mode combo is not created at all, so findChild gives null.
    choose(QStringLiteral("CB_ProductCode"), QStringLiteral("GW52M09-MSTP-N5T-E-VPN-B2"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_GSM_GPRS")), QStringLiteral("5. Mobile Internet"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_VPN")), QStringLiteral("6. Virtual Private Network"));
    EXPECT_TRUE(shown(QStringLiteral("CB_GSM_GPRS_En_Physical_SIM")));
    EXPECT_TRUE(shown(QStringLiteral("E_GSM_GPRS_PIN_eSIM")));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("CB_GSM_GPRS_NetWork_Mode_eSIM")), nullptr);
    EXPECT_FALSE(shown(QStringLiteral("CB_VPN_Associate_Interface")));
    // The VPN interface combo only shows once VPN is enabled.
    click(QStringLiteral("CB_VPN_Enable"));
    EXPECT_TRUE(shown(QStringLiteral("CB_VPN_Associate_Interface")));
    // Checking the eSIM box after the physical SIM box leaves the physical one unchecked: the two
    // exclude each other.
    click(QStringLiteral("CB_GSM_GPRS_En_Physical_SIM"));
    click(QStringLiteral("CB_GSM_GPRS_En_E_SIM"));
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("CB_GSM_GPRS_En_Physical_SIM"))->isChecked());

    // Tab 1 hides the MQTT group. Under the current code it shows the MSTP baudrate but not the IP
    // slave address, and the WiFi DHCP box is disabled.
    showTab(1);
    EXPECT_FALSE(window->CPG_MQTT->isVisibleTo(window.get()));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_Ethernet_Connection")), QStringLiteral("1. Ethernet Connection"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_BACnet_Slave")), QStringLiteral("2. BACnet Slave"));
    EXPECT_TRUE(shown(QStringLiteral("CB_BACnet_MSTP_Slave_Baudrate")));
    EXPECT_FALSE(shown(QStringLiteral("E_BACnet_IP_Slave_IP1")));
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("CB_EthConn_En_DHCP_WiFi"))->isEnabled());

    showTab(0);
    // The other code hides the physical SIM box, moves the PIN edit to the first row, and on tab 1
    // swaps the MSTP baudrate for the IP slave address.
    choose(QStringLiteral("CB_ProductCode"), QStringLiteral("GW52M09-IP-N5T-VPN-B2"));
    EXPECT_FALSE(shown(QStringLiteral("CB_GSM_GPRS_En_Physical_SIM")));
    EXPECT_EQ(widget(QStringLiteral("E_GSM_GPRS_PIN"))->y(), 9);  // moved up to the first row
    showTab(1);
    EXPECT_TRUE(shown(QStringLiteral("E_BACnet_IP_Slave_IP1")));
    EXPECT_FALSE(shown(QStringLiteral("CB_BACnet_MSTP_Slave_Baudrate")));
}

TEST_F(ParGenWindowTest, InterfacesConfigurationAndDhcpRearrangeTheRows)
{
    // In the single-interface layout the title reads "eth0-eth1", and the Eth1 rows and both
    // interface selectors are hidden.
    open(9);  // a new configuration has a single interface
    EXPECT_EQ(find<QLabel>(QStringLiteral("L_Title_Eth0"))->text(), QStringLiteral("eth0-eth1"));
    EXPECT_FALSE(shown(QStringLiteral("E_Ethernet_Eth1_IP1")));
    EXPECT_FALSE(shown(QStringLiteral("CB_Ethernet_Internet_Interface")));
    EXPECT_FALSE(shown(QStringLiteral("CB_MQTT_Broker_Interface")));
    // Captured so the growth of the panel can be checked after the switch to separate interfaces.
    const int singleHeight = panel(QStringLiteral("CP_Ethernet_Interfaces"))->height();

    choose(QStringLiteral("CB_Ethernet_Interfaces_Conf"), QStringLiteral("Separate Ethernet Interfaces"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("L_Title_Eth0"))->text(), QStringLiteral("Ethernet 0"));
    EXPECT_TRUE(shown(QStringLiteral("E_Ethernet_Eth1_IP1")));
    EXPECT_TRUE(shown(QStringLiteral("CB_Ethernet_Internet_Interface")));
    EXPECT_TRUE(shown(QStringLiteral("CB_MQTT_Broker_Interface")));
    EXPECT_GT(panel(QStringLiteral("CP_Ethernet_Interfaces"))->height(), singleHeight);

    EXPECT_TRUE(shown(QStringLiteral("E_Ethernet_Eth0_GAT1")));
    EXPECT_FALSE(shown(QStringLiteral("E_Ethernet_Eth0_HostName")));
    // With DHCP on, Eth0 loses its gateway and DNS rows, gains a host name row, and its IP and
    // mask labels become defaults.
    click(QStringLiteral("CB_Ethernet_Eth0_Enable_DHCP"));
    EXPECT_FALSE(shown(QStringLiteral("E_Ethernet_Eth0_GAT1")));
    EXPECT_FALSE(shown(QStringLiteral("CB_Ethernet_Eth0_En_DNS")));
    EXPECT_TRUE(shown(QStringLiteral("E_Ethernet_Eth0_HostName")));
    EXPECT_EQ(find<QLabel>(QStringLiteral("L_Ethernet_Interfaces_Eth0_IP"))->text(), QStringLiteral("Default IP Address"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("L_Ethernet_Interfaces_Eth0_SM"))->text(),
              QStringLiteral("Default SubNet Mask"));
    // Rows sit 28 pixels apart, edits 3 pixels above their labels.
    EXPECT_EQ(widget(QStringLiteral("E_Ethernet_Eth0_HostName"))->y() - widget(QStringLiteral("E_Ethernet_Eth0_SM1"))->y(),
              28);
    EXPECT_EQ(find<QLabel>(QStringLiteral("L_Ethernet_Interfaces_Eth0_SM"))->y() - widget(QStringLiteral("E_Ethernet_Eth0_SM1"))->y(),
              3);
}

TEST_F(ParGenWindowTest, DotMovesToTheNextOctetAndKeyFiltersApply)
{
    open(9);
    // The "." is not inserted: "12." leaves "12" in IP4, and focus jumps to the next row's first
    // octet, SM1.
    type(QStringLiteral("E_Ethernet_Eth0_IP4"), QStringLiteral("12."));
    EXPECT_EQ(text(QStringLiteral("E_Ethernet_Eth0_IP4")), QStringLiteral("12"));
    EXPECT_EQ(window->focusWidget(), widget(QStringLiteral("E_Ethernet_Eth0_SM1")));

    choose(QStringLiteral("CB_ProductCode"), QStringLiteral("GW52M09-IP-N5T-B2"));
    // The PIN keeps digits only and at most eight: "12ab3456789" loses "ab" and the trailing "9",
    // leaving "12345678".
    type(QStringLiteral("E_GSM_GPRS_PIN"), QStringLiteral("12ab3456789"));
    EXPECT_EQ(text(QStringLiteral("E_GSM_GPRS_PIN")), QStringLiteral("12345678"));
    showTab(1);
    // The device name is lowercased and cut to 15 characters: "Plant7NorthWingAB" (17) becomes
    // "plant7northwing".
    type(QStringLiteral("E_BACnet_IP_Slave_Device_Name"), QStringLiteral("Plant7NorthWingAB"));
    EXPECT_EQ(text(QStringLiteral("E_BACnet_IP_Slave_Device_Name")), QStringLiteral("plant7northwing"));
    // A "." in the last mask octet moves focus to the first gateway octet.
    type(QStringLiteral("E_BACnet_IP_Slave_SM4"), QStringLiteral("."));
    EXPECT_EQ(window->focusWidget(), widget(QStringLiteral("E_BACnet_IP_Slave_GAT1")));
}

TEST_F(ParGenWindowTest, OctetsReplaceRefuseAndTakeAPastedAddress)
{
    open(9);
    window->activateWindow();
    // The window is made active so key focus and the tooltip behave as for a user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QStringList address = {"E_Ethernet_Eth0_IP1", "E_Ethernet_Eth0_IP2", "E_Ethernet_Eth0_IP3",
                                 "E_Ethernet_Eth0_IP4"};
    const auto octets = [&] {
        QStringList texts;
        for (const QString& name : address)
            texts << text(name);
        return texts;
    };
    auto* first = find<QLineEdit>(address[0]);
    first->setFocus();
    // selectAll makes the first typed digit replace the existing octet.
    first->selectAll();
    // Each key goes to whatever has focus now, so the jumps made by "." are followed. "10" fills
    // IP1, "1" fills IP2, and "300" stops at "30" in IP3, where the refused 0 raises the tooltip.
    for (const char key : QByteArray("10.1.300"))
        QTest::keyClick(window->focusWidget(), key);
    EXPECT_EQ(text(address[2]), QStringLiteral("30")) << "the 0 of 300 is refused";
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("300 is more than 255: each part of an address holds 0 to 255."));
    for (const char key : QByteArray(".4"))
        QTest::keyClick(window->focusWidget(), key);
    EXPECT_EQ(octets(), QStringList({"10", "1", "30", "4"})) << "\".\" selects the next";
    // Focus stays in IP4 after "4", so "5" is appended and gives "45".
    QTest::keyClick(window->focusWidget(), '5');
    EXPECT_EQ(text(address[3]), QStringLiteral("45"));
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget(), widget(QStringLiteral("E_Ethernet_Eth0_SM1")));
    // Tab leaves the whole text of SM1 selected, ready to be overwritten.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("E_Ethernet_Eth0_SM1"))->selectedText(),
              text(QStringLiteral("E_Ethernet_Eth0_SM1")));

    // Pasting a full dotted address into IP3 spreads it over all four octets, starting from IP1,
    // not from the field with focus.
    QApplication::clipboard()->setText(QStringLiteral("172.16.0.9"));
    find<QLineEdit>(address[2])->setFocus();
    QTest::keyClick(find<QLineEdit>(address[2]), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(octets(), QStringList({"172", "16", "0", "9"}));
    pressOk();
    // The pasted first octet is what OK stores in the file.
    EXPECT_EQ(readParGen(settingsPath(), 9).value(QStringLiteral("Ethernet_Interfaces_Eth0_IP1")), QStringLiteral("172"));
}

TEST_F(ParGenWindowTest, OkKeepsEveryValueOfTheFile)
{
    // Every text element gets ++n % 200, so the values run 1, 2 … 199, 0, 1 …, and each field is
    // told apart by its own number.
    ParGenModel stored(9, ParGenModel::Defaults::Missing);
    int n = 0;
    for (const ParGenElement* element : stored.elements()) {
        if (element->kind == ValueKind::Text)
            stored.setValue(element->name, QString::number(++n % 200));
    }
    // Non-text settings get explicit values here, and the test expects OK to write all of them
    // back unchanged.
    stored.setValue(QStringLiteral("Select_Product_Code"), QStringLiteral("GW52M09-MSTP-N5T-E-B2"));
    stored.setValue(QStringLiteral("BACnet_Ser_Baudrate"), QStringLiteral("1"));
    stored.setValue(QStringLiteral("BACnet_Ser_Parity"), QStringLiteral("2"));
    stored.setValue(QStringLiteral("Ethernet_Interfaces_Eth1_En_DHCP"), QStringLiteral("1"));
    stored.setValue(QStringLiteral("MQTT_Broker_Associated_Interface"), QStringLiteral("Ethernet 1"));
    stored.setValue(QStringLiteral("BACnet_Ser_NAME_STA"), QStringLiteral("station"));
    stored.setValue(QStringLiteral("MQTT_Broker_Client_Certificate"), QStringLiteral("c.pem"));
    stored.setValue(QStringLiteral("MQTT_Broker_Client_Key"), QStringLiteral("k.pem"));
    stored.setValue(QStringLiteral("Ethernet_Interfaces_Eth1_HostName"), QStringLiteral("host"));
    context.state.projectsFolder = dir.path();
    context.state.openConfiguration(QStringLiteral("Plant"));
    QDir().mkpath(context.state.projectFolder);
    // The file is written before open(), so the window starts from it.
    ASSERT_TRUE(writeParGen(stored, settingsPath()));
    const QByteArray before = readFile(settingsPath());

    open(9);
    pressOk();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_FALSE(window->isVisible());
    // OK without edits must reproduce the file byte for byte, meaning loading and saving keep
    // every value.
    EXPECT_EQ(readFile(settingsPath()), before);
}

TEST_F(ParGenWindowTest, AFailedValidationKeepsTheWindowOpenAndWritesNothing)
{
    open(9);
    // setText bypasses the key filter, so an out-of-range octet reaches validation as it would
    // from a loaded file.
    find<QLineEdit>(QStringLiteral("E_Ethernet_Eth0_IP1"))->setText(QStringLiteral("300"));  // as a file may hold it
    pressOk();
    // A failed check shows one Error box, keeps the window open, writes no file and leaves the bad
    // text in place for correction.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Error Ethernet Interfaces!! (Ethernet 0) IP Address 1 must be between 0 and 255"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_EQ(text(QStringLiteral("E_Ethernet_Eth0_IP1")), QStringLiteral("300"));

    // Once the octet is valid, the same OK closes the window and saves it.
    type(QStringLiteral("E_Ethernet_Eth0_IP1"), QStringLiteral("10"));
    pressOk();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readParGen(settingsPath(), 9).value(QStringLiteral("Ethernet_Interfaces_Eth0_IP1")), QStringLiteral("10"));
}

TEST_F(ParGenWindowTest, CancelDiscardsAndTheNextShowReloads)
{
    open(9);
    type(QStringLiteral("E_NTP_Server_URL"), QStringLiteral("time.example"));
    QTest::mouseClick(window->Btn_Cancel, Qt::LeftButton);
    // Cancel writes nothing, and the next show() reloads the values, so the NTP URL is back to
    // "pool.ntp.org".
    EXPECT_FALSE(QFile::exists(settingsPath()));
    window->show();
    EXPECT_EQ(text(QStringLiteral("E_NTP_Server_URL")), QStringLiteral("pool.ntp.org"));
}

// Keys: Enter on a section header folds it (the window stays); Enter in a field presses OK.
TEST_F(ParGenWindowTest, EnterFoldsAHeaderAndInAFieldPressesOk)
{
    open(9);
    // The window is made the active one so the key clicks below are delivered as keyboard input.
    QApplication::setActiveWindow(window.get());
    SectionHeader* header = panel(QStringLiteral("CP_NTP"))->header();
    header->setFocus(Qt::TabFocusReason);
    // Return on a focused header toggles its panel; a second Return expands it again, and the
    // window stays open.
    QTest::keyClick(header, Qt::Key_Return);
    EXPECT_FALSE(panel(QStringLiteral("CP_NTP"))->isExpanded());
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(header, Qt::Key_Return);
    EXPECT_TRUE(panel(QStringLiteral("CP_NTP"))->isExpanded());

    type(QStringLiteral("E_NTP_Server_URL"), QStringLiteral("time.example"));
    // Return inside an edit acts as OK: no box, the window closes and the typed URL is in the
    // file.
    QTest::keyClick(find<QLineEdit>(QStringLiteral("E_NTP_Server_URL")), Qt::Key_Return);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(readFile(settingsPath()).contains("time.example"));
}

TEST_F(ParGenWindowTest, Variant7ModbusTcpSlave)
{
    // Variant 7 has a Modbus TCP Slave tab and five product codes. With this code the mobile panel
    // shows without the physical SIM choice, and there is no VPN panel.
    open(7);
    EXPECT_EQ(window->CT_BusSelection->tabText(1), QStringLiteral("Modbus TCP Slave"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("CB_ProductCode"))->count(), 5);
    choose(QStringLiteral("CB_ProductCode"), QStringLiteral("GW52M07-N5T-B2"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_GSM_GPRS")), QStringLiteral("5. Mobile Internet"));
    EXPECT_FALSE(shown(QStringLiteral("CB_GSM_GPRS_En_Physical_SIM")));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_VPN")), QStringLiteral("hidden"));
    showTab(1);
    EXPECT_EQ(panelCaption(QStringLiteral("CP_Modbus_TCP_Slave")), QStringLiteral("2. Modbus TCP Slave"));
    EXPECT_TRUE(shown(QStringLiteral("CB_ModbusTCPSlave_ReadInput")));
    // With octets 3 and 4 set to 2 and 206, the slave address matches an MQTT broker address, so
    // OK refuses it and writes no file.
    type(QStringLiteral("E_ModbusTCPSlave_IP3"), QStringLiteral("2"));
    type(QStringLiteral("E_ModbusTCPSlave_IP4"), QStringLiteral("206"));
    pressOk();
    EXPECT_EQ(boxes.lastText(),
              QStringLiteral("Error Modbus TCP Slave!! IP Address must be different from MQTT Broker IP Addresses"));
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(ParGenWindowTest, Variant6ModbusTcpMasterHasNoProductCodes)
{
    // Variant 6 has no product codes, and the mobile panel stays hidden.
    open(6);
    EXPECT_EQ(window->CT_BusSelection->tabText(1), QStringLiteral("Modbus TCP Master"));
    EXPECT_EQ(find<QComboBox>(QStringLiteral("CB_ProductCode"))->count(), 0);
    EXPECT_EQ(panelCaption(QStringLiteral("CP_GSM_GPRS")), QStringLiteral("hidden"));
    showTab(1);
    EXPECT_EQ(panelCaption(QStringLiteral("CP_Modbus_TCP_Master")), QStringLiteral("2. Modbus TCP Master"));
    type(QStringLiteral("E_ModbusTCPMaster_TimeOut"), QStringLiteral("2500"));
    pressOk();
    EXPECT_TRUE(boxes.shown.empty());
    const QByteArray written = readFile(settingsPath());
    EXPECT_TRUE(written.contains("<Modbus_TCP_Master_TimeOut>2500</Modbus_TCP_Master_TimeOut>"));
    // The empty product code is still written as an empty element. Both the spaced and the
    // unspaced empty-element form are accepted.
    EXPECT_TRUE(written.contains("<Select_Product_Code />") || written.contains("<Select_Product_Code/>"))
        << written.left(80).constData();
}

TEST_F(ParGenWindowTest, Variant23ProfinetDevice)
{
    // In variant 23 the PROFINET panel has neither a tunnel port edit nor a diagnostic box.
    open(23);
    showTab(1);
    EXPECT_EQ(window->CT_BusSelection->tabText(1), QStringLiteral("PROFINET"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_PROFINET")), QStringLiteral("2. PROFINET"));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("E_PROFINET_TunnelPort")), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("CB_PROFINET_Diagnostic")), nullptr);
    EXPECT_TRUE(widget(QStringLiteral("E_PROFINET_IP1"))->isEnabled());
    // Cable DHCP disables the PROFINET address and gateway but not the byte counts.
    click(QStringLiteral("CB_EthConn_En_DHCP_Cable"));
    EXPECT_FALSE(widget(QStringLiteral("E_PROFINET_IP1"))->isEnabled());
    EXPECT_FALSE(widget(QStringLiteral("CB_PROFINET_GAT"))->isEnabled());
    EXPECT_TRUE(widget(QStringLiteral("E_PROFINET_NByte_In"))->isEnabled());
    // 1439 is one above the largest accepted output size, 1438, so OK shows the range error.
    type(QStringLiteral("E_PROFINET_NByte_Out"), QStringLiteral("1439"));
    pressOk();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error PROFINET!! Number Bytes Output must be between 0 and 1438"));
}

TEST_F(ParGenWindowTest, Variant27ProfinetMaster)
{
    open(27);
    showTab(1);
    EXPECT_EQ(window->CT_BusSelection->tabText(1), QStringLiteral("PROFINET Master"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_PROFINET_Master")), QStringLiteral("2. PROFINET Master"));
    // The station name is limited to 31 characters and lowercased while typed: "Line-2.Master"
    // keeps its "-" and "." and becomes "line-2.master".
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("E_PROFINET_Master_NameStation"))->maxLength(), 31);
    type(QStringLiteral("E_PROFINET_Master_NameStation"), QStringLiteral("Line-2.Master"));
    EXPECT_EQ(text(QStringLiteral("E_PROFINET_Master_NameStation")), QStringLiteral("line-2.master"));
    pressOk();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_EQ(readParGen(settingsPath(), 27).value(QStringLiteral("PROFINET_Master_NAME_STA")),
              QStringLiteral("line-2.master"));
}

TEST_F(ParGenWindowTest, SeriesRServerPanelAndCertificates)
{
    // Variant 106 shows an HTTP/REST tab and panel in place of the MQTT broker, whose panel is not
    // created.
    open(106);
    EXPECT_EQ(window->CT_BusSelection->tabText(0), QStringLiteral("HTTP/REST"));
    EXPECT_EQ(panelCaption(QStringLiteral("CP_HTTP_REST")), QStringLiteral("3. HTTP/REST"));
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("CP_MQTT_Broker")), nullptr);
    EXPECT_FALSE(shown(QStringLiteral("E_HTTPREST_User")));
    // The user and password rows appear only with that option checked, and the certificate buttons
    // only with custom TLS.
    click(QStringLiteral("CB_HTTPREST_Enable_User_Pass"));
    EXPECT_TRUE(shown(QStringLiteral("E_HTTPREST_User")));
    EXPECT_FALSE(shown(QStringLiteral("Btn_HTTPREST_TLS_Cert")));
    click(QStringLiteral("CB_HTTPREST_En_Custom_TLS"));
    EXPECT_TRUE(shown(QStringLiteral("Btn_HTTPREST_TLS_Cert")));

    const QString chosen = dir.filePath(QStringLiteral("server.pem"));
    testing::writeFile(chosen, "PEM");
    QString startFolder;
    // The file picker is a replaceable function member. Setting it lets the test answer without a
    // dialog and record the folder it starts in.
    window->chooseCertificateFile = [&](const QString& folder) {
        startFolder = folder;
        return chosen;
    };
    QTest::mouseClick(find<QAbstractButton>(QStringLiteral("Btn_HTTPREST_TLS_Cert")), Qt::LeftButton);
    QTest::mouseClick(find<QAbstractButton>(QStringLiteral("Btn_HTTPREST_TLS_Key")), Qt::LeftButton);
    // Both buttons start in the project's Certificates folder. The chosen file is copied there,
    // and only its file name is shown in the edit.
    EXPECT_EQ(startFolder, context.state.projectFolder + QStringLiteral("/Certificates"));
    EXPECT_EQ(text(QStringLiteral("RE_HTTPREST_TLS_Cert")), QStringLiteral("server.pem"));
    EXPECT_EQ(text(QStringLiteral("RE_HTTPREST_TLS_Key")), QStringLiteral("server.pem"));
    EXPECT_EQ(readFile(startFolder + QStringLiteral("/server.pem")), QByteArray("PEM"));

    pressOk();
    // User and password checking was enabled but the user is empty, so the first OK is refused.
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error HTTP/REST!! Username cannot be empty"));
    type(QStringLiteral("E_HTTPREST_User"), QStringLiteral("admin"));
    type(QStringLiteral("E_HTTPREST_Pass"), QStringLiteral("secret"));
    pressOk();
    EXPECT_FALSE(window->isVisible());
    const ParGenModel saved = readParGen(settingsPath(), 106);
    EXPECT_EQ(saved.value(QStringLiteral("HTTP_REST_TLS_Key")), QStringLiteral("server.pem"));
    EXPECT_EQ(saved.value(QStringLiteral("HTTP_REST_Password")), QStringLiteral("secret"));
}

TEST_F(ParGenWindowTest, Variant0HasNoFieldPanels)
{
    // Variant 0 has no second tab caption and no section panels inside CPG.
    open(0);
    EXPECT_EQ(window->CT_BusSelection->tabText(1), QString());
    EXPECT_TRUE(window->CPG->widget()->findChildren<CollapsibleSection*>().isEmpty());
}

}  // namespace
}  // namespace lumicor
