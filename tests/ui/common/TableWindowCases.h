#pragma once

#include "core/app/AppContext.h"
#include "core/app/ProductVariant.h"
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/HttpRestRules.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "support/FakeFileChooser.h"
#include "support/FakeMessageBoxes.h"
#include "support/RuleTableTestHelpers.h"
#include "support/TestFiles.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/EngUnitPicker.h"
#include "ui/fieldtables/HttpRestWindow.h"
#include "ui/fieldtables/ModbusTcpMasterWindow.h"
#include "ui/mqtt/BridgesWindow.h"
#include "ui/mqtt/BrokerWindow.h"
#include "ui/mqtt/SetTopicWindow.h"
#include "ui/profinet/MasterMappingWindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace lumicor::testing {

// One rule-table window opened as its step opens it, with the table under test on its page.
struct OpenedTableWindow {
    OpenedTableWindow() = default;
    OpenedTableWindow(OpenedTableWindow&&) = default;
    OpenedTableWindow& operator=(OpenedTableWindow&&) = default;
    // Closed before it goes, so that an open cell editor stores into tables that still exist.
    ~OpenedTableWindow()
    {
        if (window)
            window->hide();
    }

    std::unique_ptr<QDialog> helper;  // a picker the window refers to
    std::unique_ptr<QDialog> window;
    RuleTableView* view = nullptr;
    QAbstractButton* ok = nullptr;
    QAbstractButton* cancel = nullptr;
    RowButtonBar* rowButtons = nullptr;
};

struct TableWindowCase {
    std::string name;
    int variant;
    int textColumn;  // a plain text column
    int keyColumn;   // the column whose blank cell ends the rows that are saved
    // Topics of a broker user or bridge: the window deletes its own rows and moves rows up past
    // empty ones, so none is lost.
    bool masterDetail;
    std::function<OpenedTableWindow(AppContext&)> open;
    // A row that passes the window's checks, and the text that makes one of its cells fail them.
    QStringList validRow;
    int faultColumn;
    QString faultText;
    // Topics: the cells of an owner, in the first row of the list, whose topics the window checks.
    QStringList validOwner = {};
};

inline void showActive(QDialog& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

template <class W>
OpenedTableWindow frame(std::unique_ptr<W> window, RuleTableView* view)
{
    OpenedTableWindow opened;
    opened.view = view;
    opened.ok = window->Btn_OK;
    opened.cancel = window->Btn_Cancel;
    opened.rowButtons = window->rowButtons;
    opened.window = std::move(window);
    return opened;
}

inline OpenedTableWindow openBacnet(AppContext& context, int page)
{
    auto picker = std::make_unique<TFBACnet_Eng_Unit>(context);
    auto window = std::make_unique<TFBACnetSlaveSetAccess>(context, *picker);
    showActive(*window);
    window->pages->setCurrentIndex(page);
    RuleTableView* view = page == 0 ? window->ACG_BACnet_in_Read : window->ACG_BACnet_in_Write;
    OpenedTableWindow opened = frame(std::move(window), view);
    opened.helper = std::move(picker);
    return opened;
}

inline OpenedTableWindow openModbus(AppContext& context, int page)
{
    auto window = std::make_unique<TFModbus_TCP_Master_Set_Access>(context);
    showActive(*window);
    window->pages->setCurrentIndex(page);
    RuleTableView* view = page == 0 ? window->ACG_Modbus_Read : window->ACG_Modbus_Write;
    return frame(std::move(window), view);
}

inline OpenedTableWindow openHttpRest(AppContext& context)
{
    auto window = std::make_unique<TFHTTPREST_Server>(context);
    showActive(*window);
    RuleTableView* view = window->ACG_HTTP_REST;
    return frame(std::move(window), view);
}

inline OpenedTableWindow openSetTopic(AppContext& context, int page)
{
    auto window = std::make_unique<TFMQTT_Set_Topic>(context);
    showActive(*window);
    window->PageControl1->setCurrentIndex(page);
    RuleTableView* view = page == 0 ? window->ACG_Pub : window->ACG_Sub;
    return frame(std::move(window), view);
}

inline OpenedTableWindow openBroker(AppContext& context)
{
    auto window = std::make_unique<TFMQTT_Broker>(context);
    showActive(*window);
    RuleTableView* view = window->ACG_UserTopics;
    return frame(std::move(window), view);
}

inline OpenedTableWindow openBridges(AppContext& context)
{
    auto window = std::make_unique<TFMQTT_Bridges>(context);
    showActive(*window);
    RuleTableView* view = window->ACG_BridgeTopics;
    return frame(std::move(window), view);
}

inline OpenedTableWindow openProfinetMapping(AppContext& context)
{
    auto window = std::make_unique<TFPROFINET_Master_Access>(context);
    showActive(*window);
    RuleTableView* view = window->ACG;
    return frame(std::move(window), view);
}

// Every rule table of the windows, one case each.
inline std::vector<TableWindowCase> tableWindowCases()
{
    using B = BacnetSlaveObjects;
    using M = ModbusTcpMasterRules;
    using H = HttpRestRules;
    using P = ProfinetMasterMapping;
    const QStringList bacnetRow = {"Analog Input", "95", "0", "", "4", "N", "N", "m"};
    const QStringList modbusRead = {"Y", "192.168.1.10", "502", "1", "Holding Register", "0", "10", "1000", "0",
                                    "0", "0", "N", "N", "", "m"};
    const QStringList modbusWrite = {"Y", "192.168.1.10", "502", "1", "Holding Register", "0", "10", "1000", "Y",
                                     "N", "0", "0", "0", "N", "N", "m"};
    const QStringList publish = {"t", "N", "1", "Int", "2", "0", "", "N", "", "$VALUE$", "N", "N", "N", "", "", "N",
                                 "N", "m"};
    const QStringList subscribe = {"t", "N", "1", "Int", "2", "0", "", "", "", "", "N", "$VALUE$", "N", "N", "m"};
    return {
        {"BacnetRead", 9, B::Mnemonic, B::DataType, false, [](AppContext& c) { return openBacnet(c, 0); },
         bacnetRow, B::EngUnit, "x"},
        {"BacnetWrite", 9, B::Mnemonic, B::DataType, false, [](AppContext& c) { return openBacnet(c, 1); },
         QStringList{"Analog Out"} + bacnetRow.mid(1), B::EngUnit, "x"},
        {"ModbusRead", 103, M::ReadMnemonic, M::ReadIp, false, [](AppContext& c) { return openModbus(c, 0); },
         modbusRead, M::ReadPort, "x"},
        {"ModbusWrite", 103, M::WriteMnemonic, M::WriteIp, false, [](AppContext& c) { return openModbus(c, 1); },
         modbusWrite, M::WritePort, "x"},
        {"HttpRest", 103, H::Mnemonic, H::Endpoint, false, [](AppContext& c) { return openHttpRest(c); },
         {"Y", "/a", "GET", "", ""}, H::Method, ""},
        {"Publish", 9, PubMnemonic, PubTopic, false, [](AppContext& c) { return openSetTopic(c, 0); }, publish,
         PubQoS, ""},
        {"Subscribe", 9, SubMnemonic, SubTopic, false, [](AppContext& c) { return openSetTopic(c, 1); }, subscribe,
         SubQoS, ""},
        {"BrokerTopics", 9, 2, 2, true, [](AppContext& c) { return openBroker(c); }, {"Y", "a", "Read", "m"},
         BtTopic, "a/$x"},
        {"BridgeTopics", 9, 2, 2, true, [](AppContext& c) { return openBridges(c); },
         {"Y", "l", "r", "IN", "QoS0", "m"}, TopQoS, "",
         {"10.0.0.1", "1883", "MQTTV311", "N", "60", "N", "gw", "", "", "N", "N", "", "", "", ""}},
        {"ProfinetMapping", 27, P::Mnemonic, P::IpAddress, false, [](AppContext& c) { return openProfinetMapping(c); },
         {"Y", "192.168.1.10", "0", "4", "0", "4", "100", "io-1", "8", "4", "m"}, P::TimePoll, "0"},
    };
}

inline void PrintTo(const TableWindowCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<TableWindowCase>& info)
{
    return info.param.name;
}

// A context with the fakes, open on a project of the variant in folder.
inline void openProject(AppContext& context, int variant, const QString& folder, FakeMessageBoxes& boxes,
                        FakeFileChooser& files)
{
    context.services.messageBoxes = &boxes;
    context.services.fileChooser = &files;
    context.state.productVariant = variant;
    context.state.variant = variantInfo(variant);
    context.state.projectFolder = folder;
    context.state.files = projectFilesFor(folder);
}

// A project of the case's variant in a temporary folder, the window not yet open.
struct TableWindowTest : ::testing::TestWithParam<TableWindowCase> {
    TableWindowTest() { openProject(context, GetParam().variant, dir.path(), boxes, files); }
    void open() { opened = GetParam().open(context); }
    RuleTableView& view() { return *opened.view; }
    RuleTable& table() { return opened.view->table(); }

    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    FakeFileChooser files;
    AppContext context;
    OpenedTableWindow opened;
};

// Keys sent one after another to whichever widget has the focus, as a fast typist's keys go.
inline QWidget* keyTarget()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : QApplication::activeWindow();
}

inline void typeAtOnce(const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClick(keyTarget(), ch.toLatin1());
}

inline void pressEnterAtOnce()
{
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    // The editor commits on the next turn of the event loop; a refusal shows on the one after.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace lumicor::testing
