/*
 * Collects what a firmware update needs and hands it to an external updater program, over Ethernet
 * or a serial port as Form_Type says. The constructor stacks fixed-width panels in a layout of
 * fixed size. showEvent refreshes the texts and calls layOutMode, which shows only the panels for
 * the current mode and restores the saved option and read-back choice. Btn_UpdateClick stores
 * those choices in the shared app state and then branches. The Ethernet path checks the firmware
 * images, pings the device, writes the update jobs and starts one updater; the serial path starts
 * another updater with a built parameter.
 */
#include "ui/update/TFBoot.h"

#include "core/common/Helpers.h"
#include "core/tables/RowFault.h"
#include "core/update/EchoCheck.h"
#include "core/update/SerialUpdate.h"
#include "core/update/UpdateJobs.h"
#include "ui/common/KeyboardUse.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace lumicor {
namespace {

constexpr int clientWidth = 449;

QWidget* makePanel(QWidget* parent, const char* name, int height)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedSize(clientWidth, height);
    return panel;
}

template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

TFBoot::TFBoot(AppContext& context, QWidget* parent)
    : QDialog(parent), P_Title(new TitlePanel(this)), context_(context)
{
    setObjectName(QStringLiteral("TFBoot"));
    P_Title->setObjectName(QStringLiteral("P_Title"));
    P_Title->setFixedSize(clientWidth, 56);
    createAddressPanel();
    createSearchPanel();
    createOptionsPanel();
    createSerialPanel();
    createButtonPanel();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The panels stack in this order, and hiding one closes its gap because the layout has no
    // spacing.
    for (QWidget* panel : {static_cast<QWidget*>(P_Title), P_IP_Address, P_Eth_Search, P_Options, P_Serial, P_Button})
        layout->addWidget(panel);
    // With a fixed-size constraint, the window's size is set by whichever panels are visible.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    P_Title->L_SW_Code->setText(context.state.variant.configuratorCode);
    Set_Lang();
}

void TFBoot::createAddressPanel()
{
    P_IP_Address = makePanel(this, "P_IP_Address", 72);
    L_IP_Address = new QLabel(P_IP_Address);
    L_IP_Address->setGeometry(16, 8, 420, 18);
    for (size_t n = 0; n < E_IP.size(); ++n) {
        auto* edit = new OctetEdit(P_IP_Address);
        edit->setText(QStringLiteral("0"));
        edit->setObjectName(QStringLiteral("E_IP%1").arg(n + 1));
        // Octets start at 16, 80, 144 and 208; each dot sits 12 px before the next octet.
        edit->setGeometry(16 + 64 * static_cast<int>(n), 32, 48, 24);
        edit->setAlignment(Qt::AlignCenter);
        edit->setCatalogue(context_.catalogue);
        E_IP[n] = edit;
        if (n > 0) {
            auto* dot = new QLabel(QStringLiteral("."), P_IP_Address);
            dot->setGeometry(16 + 64 * static_cast<int>(n) - 12, 36, 8, 18);
        }
    }
    // Called once the four octets exist, so all of them are handed over together.
    OctetEdit::makeAddress(E_IP);
    L_IP_Address->setBuddy(E_IP[0]);
}

void TFBoot::createSearchPanel()
{
    // The device search is kept for its texts only; the window never shows it.
    P_Eth_Search = makePanel(this, "P_Eth_Search", 200);
    L_List_Device = named(new QLabel(P_Eth_Search), "L_List_Device");
    L_List_Device->setGeometry(16, 8, 300, 18);
    ACG_List_Devices = named(new QTableWidget(0, 2, P_Eth_Search), "ACG_List_Devices");
    ACG_List_Devices->setGeometry(16, 30, 300, 160);
    ACG_List_Devices->horizontalHeader()->setStretchLastSection(true);
    Btn_Search = named(new QPushButton(P_Eth_Search), "Btn_Search");
    Btn_Search->setGeometry(330, 30, 100, 28);
    CB_Find_All_Ombrix = named(new QCheckBox(P_Eth_Search), "CB_Find_All_Ombrix");
    CB_Find_All_Ombrix->setGeometry(330, 66, 110, 40);
    P_Eth_Search->hide();
}

void TFBoot::createOptionsPanel()
{
    P_Options = makePanel(this, "P_Options", 64);
    L_Update_Option = named(new QLabel(P_Options), "L_Update_Option");
    L_Update_Option->setGeometry(16, 8, 420, 18);
    CB_Update_Options = named(new QComboBox(P_Options), "CB_Update_Options");
    CB_Update_Options->setGeometry(16, 30, 240, 24);
    L_Update_Option->setBuddy(CB_Update_Options);
    CB_Update_Option_Read_Back = named(new QCheckBox(P_Options), "CB_Update_Option_Read_Back");
    CB_Update_Option_Read_Back->setGeometry(272, 30, 160, 24);
    // Read-back starts checked; layOutMode later replaces this with the saved state.
    CB_Update_Option_Read_Back->setChecked(true);
}

void TFBoot::createSerialPanel()
{
    P_Serial = makePanel(this, "P_Serial", 64);
    L_COM_Port = named(new QLabel(P_Serial), "L_COM_Port");
    L_COM_Port->setGeometry(16, 8, 420, 18);
    CB_COM_Port = named(new QComboBox(P_Serial), "CB_COM_Port");
    CB_COM_Port->setGeometry(16, 30, 160, 24);
    L_COM_Port->setBuddy(CB_COM_Port);
    Btn_COM_List = named(new QPushButton(QStringLiteral("..."), P_Serial), "Btn_COM_List");
    Btn_COM_List->setGeometry(184, 30, 32, 24);
    connect(Btn_COM_List, &QPushButton::clicked, this, &TFBoot::update_ComPort);
}

void TFBoot::createButtonPanel()
{
    P_Button = makePanel(this, "P_Button", 48);
    Btn_Cancel = named(new QPushButton(P_Button), "Btn_Cancel");
    // Two 170 px buttons are kept 16 px from the right edge with 8 px between them: Cancel at 449
    // − 364 = 85, Update at 263.
    Btn_Cancel->setGeometry(clientWidth - 16 - 2 * 170 - 8, 10, 170, 28);
    Btn_Update = named(new QPushButton(P_Button), "Btn_Update");
    Btn_Update->setGeometry(clientWidth - 16 - 170, 10, 170, 28);
    setDefaultButton(*this, Btn_Update);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Update, &QPushButton::clicked, this, &TFBoot::Btn_UpdateClick);
}

void TFBoot::Set_Lang()
{
    const AppContext& c = context_;
    const bool serial = Form_Type == Serial;
    // When the product variant is 2, the port label and its two tooltips take their alternate
    // entries.
    const bool usb = context_.state.productVariant == 2;
    setWindowTitle(c.text(serial ? 1200 : 1202));
    P_Title->L_SW_Desc->setText(c.text(serial ? 1201 : 1203));
    L_IP_Address->setText(c.text(1206));
    L_COM_Port->setText(c.text(usb ? 1208 : 1207));
    L_List_Device->setText(c.text(1209));
    Btn_Search->setText(c.text(1210));
    ACG_List_Devices->setHorizontalHeaderLabels({c.text(1211), c.text(1212)});
    CB_Find_All_Ombrix->setText(c.text(1213));
    L_Update_Option->setText(c.text(1214));
    // The list is refilled in the new language; the chosen option is kept by index, and no choice
    // at all becomes the first.
    const int option = CB_Update_Options->currentIndex();
    CB_Update_Options->clear();
    CB_Update_Options->addItems({c.text(1215), c.text(1216), c.text(1217)});
    CB_Update_Options->setCurrentIndex(option < 0 ? 0 : option);
    CB_Update_Option_Read_Back->setText(c.text(1218));
    Btn_Cancel->setText(c.text(1219));
    Btn_Update->setText(c.text(1220));
    for (size_t n = 0; n < E_IP.size(); ++n)
        E_IP[n]->setToolTip(c.text(1221 + static_cast<int>(n)));
    CB_COM_Port->setToolTip(c.text(usb ? 1226 : 1225));
    Btn_COM_List->setToolTip(c.text(usb ? 1228 : 1227));
    Btn_Search->setToolTip(c.text(1229));
    ACG_List_Devices->setToolTip(c.text(1230));
    CB_Find_All_Ombrix->setToolTip(c.text(1231));
    CB_Update_Options->setToolTip(c.text(1232));
    CB_Update_Option_Read_Back->setToolTip(c.text(1233));
    Btn_Cancel->setToolTip(c.text(1234));
    Btn_Update->setToolTip(c.text(1235));
}

void TFBoot::showEvent(QShowEvent* event)
{
    Set_Lang();
    P_Title->L_SW_Code->setText(context_.state.variant.configuratorCode);
    layOutMode();
    QDialog::showEvent(event);
}

void TFBoot::layOutMode()
{
    const AppState& state = context_.state;
    for (QWidget* panel : {P_IP_Address, P_Eth_Search, P_Options, P_Serial})
        panel->hide();
    // The option and read-back choice come from the app state, so they survive closing and
    // reopening the window.
    CB_Update_Options->setCurrentIndex(state.updateOptionIndex);
    CB_Update_Option_Read_Back->setChecked(state.readBack);
    if (Form_Type == Ethernet) {
        P_IP_Address->show();
        const Ipv4Split last = splitIpv4(state.settings.lastDeviceAddress);
        // A stored address that does not split into four octets leaves the fields as they are, "0"
        // on first show.
        if (last.valid) {
            for (size_t n = 0; n < E_IP.size(); ++n)
                E_IP[n]->setText(last.octets[n]);
        }
        // Each mode lists its own visible controls first, then the hidden ones.
        placeLastInTabOrder({E_IP[0], E_IP[1], E_IP[2], E_IP[3], Btn_Search, CB_Update_Options,
                              CB_Update_Option_Read_Back, Btn_Cancel, Btn_Update, CB_COM_Port, Btn_COM_List});
        E_IP[0]->enter();
    } else {
        P_Serial->show();
        P_Options->show();
        placeLastInTabOrder({CB_COM_Port, Btn_COM_List, CB_Update_Options, CB_Update_Option_Read_Back,
                              Btn_Cancel, Btn_Update, E_IP[0], E_IP[1], E_IP[2], E_IP[3], Btn_Search});
        // The port list is read afresh each time the serial mode is shown.
        update_ComPort();
        CB_COM_Port->setFocus();
    }
    // The client size follows the visible panels at once, not at the next layout pass.
    layout()->activate();
}

void TFBoot::update_ComPort()
{
    CB_COM_Port->clear();
    // Each port number gets the prefix COM; with no ports the list stays empty and nothing is
    // selected.
    for (const QString& number : context_.services.serialPorts->portNumbers())
        CB_COM_Port->addItem(QStringLiteral("COM") + number);
    CB_COM_Port->setCurrentIndex(0);
}

QString TFBoot::ipAddressText() const
{
    QStringList octets;
    for (const QLineEdit* edit : E_IP)
        octets << edit->text();
    return octets.join(QLatin1Char('.'));
}

void TFBoot::Btn_UpdateClick()
{
    AppState& state = context_.state;
    // No selected option (index −1) is stored as the first option.
    state.updateOptionIndex = std::max(0, CB_Update_Options->currentIndex());
    state.readBack = CB_Update_Option_Read_Back->isChecked();
    if (Form_Type == Ethernet)
        updateByEthernet();
    else
        updateBySerial();
}

void TFBoot::updateByEthernet()
{
    const AppState& run = context_.state;
    UpdateJobInput job;
    job.productVariant = run.productVariant;
    job.bacnetType = BACnetType;
    job.optionIndex = run.updateOptionIndex;
    job.readBack = run.readBack;
    job.projectFolder = run.projectFolder;
    job.programFolder = run.programFolder;
    job.masterFolder = run.masterFolder;
    job.pathFirmwareSitara = GetPathToTestExe();
    // Asked before anything is sent: the device would otherwise get an empty firmware image.
    const QString missingImage = missingFirmwareImage(job);
    // Declining the question stops the update before the device is contacted.
    if (!missingImage.isEmpty()
        && !context_.boxes().confirm(formatFields(context_.text(1239), {QDir::toNativeSeparators(missingImage)})))
        return;
    const QString host = ipAddressText();
    // The window keeps painting while it waits, but takes no clicks that could start a second
    // update or close it half-way.
    const EchoCheckResult echo = Send_Ping(*context_.services.echoClient, host, [] {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    switch (decideAfterEcho(echo)) {
    case EchoDecision::DeviceNotFound:
        context_.boxes().warning(context_.text(1236));
        return;
    case EchoDecision::AddressNotUsable:
        context_.boxes().error(context_.text(1237));
        return;
    case EchoDecision::Update:
        break;
    }
    // The address is remembered once the echo allows the update, even if writing the jobs fails
    // afterwards.
    context_.state.settings.lastDeviceAddress = host;
    job.ipAddress = host;
    const JobWriteResult written = writeUpdateJobs(job);
    if (!written.ok) {
        context_.boxes().error(context_.text(1240) + QLatin1Char('\n') + written.error);
        return;
    }
    // The Ethernet updater takes no parameter; what it needs comes from the jobs just written.
    startUpdater(QStringLiteral("Ethernet_Update_Https.exe"), QString());
}

void TFBoot::updateBySerial()
{
    const AppState& state = context_.state;
    // Only product variant 1 has a serial updater; for any other variant the click does nothing.
    if (state.productVariant != 1)
        return;
    startUpdater(QStringLiteral("Ser_52477_Update.exe"),
                 serialUpdaterParameter(CB_COM_Port->currentText(), state.updateOptionIndex, state.readBack,
                                        state.masterFolder, state.projectFolder));
}

void TFBoot::startUpdater(const QString& programName, const QString& parameter)
{
    // The native-separator folder is used only in the error message; the program path itself is
    // built with "/".
    const QString folder = QDir::toNativeSeparators(context_.state.programFolder);
    const QString program = context_.state.programFolder + QStringLiteral("/") + programName;
    // Only a failure to start is reported; how the updater then runs is not checked here.
    if (context_.services.processLauncher->startProgram(program, parameter, false) == ProgramRun::NotStarted) {
        context_.boxes().error(formatFields(context_.text(1241), {programName, folder}));
    }
}

}  // namespace lumicor
