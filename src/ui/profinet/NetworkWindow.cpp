/*
 * Edits the project's list of PROFINET IO devices held in List_PROFINET_Device: load reads the
 * network file into it, the device grid (deviceTable_) and the properties panel show it, and save
 * writes it back. The grid's current row drives the panel through Show_Data_Device. The panel's
 * checkboxes and combos write straight into the selected device, while the name and address fields
 * are taken when the user leaves them (leaveEntry) or, at the latest, by takeShownEntries before
 * the save. Refusals and warnings go through refuse and warn, which raise refusing_ while their
 * box is open. Adding a device and editing its modules run the catalogue and modules windows
 * modally, and they change the list only when accepted.
 */
#include "ui/profinet/NetworkWindow.h"

#include "core/profinet/network/NetworkEditing.h"
#include "core/profinet/network/NetworkSaveQuestion.h"
#include "core/profinet/network/StationNames.h"
#include "ui/profinet/CatalogWindow.h"
#include "ui/profinet/ModulesWindow.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace lumicor {
namespace {

// The label's own font made bold; used for the section headings of the properties panel.
QLabel* boldLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// deviceTable_ starts with one row and the view is built on it. Set_Lang runs last because it
// writes into the widgets made here and in createProperties.
TFPROFINET_Network_Access::TFPROFINET_Network_Access(AppContext& context, TFPROFINETCatalog& catalog,
                                                     TFPROFINET_Modules_Def& modules, QWidget* parent)
    : FramedWindow(context, "TFPROFINET_Network_Access", QSize(1150, 583), parent),
      Btn_Add_Catalog(new QPushButton(this)),
      Btn_Delete_Device(new QPushButton(this)),
      Btn_Copy_Device(new QPushButton(this)),
      Btn_Modules(new QPushButton(this)),
      catalog_(catalog),
      modules_(modules),
      deviceTable_(profinet::deviceListRecord().newTable(1))
{
    ACG_ListDevice = new RuleTableView(deviceTable_, context, this);
    ACG_ListDevice->setObjectName(QStringLiteral("ACG_ListDevice"));
    ACG_ListDevice->setUsesTableOptions(false);
    ACG_ListDevice->verticalHeader()->hide();
    ACG_ListDevice->setSelectionBehavior(QAbstractItemView::SelectRows);
    ACG_ListDevice->horizontalHeader()->setStretchLastSection(true);
    // The view's model rows count from 0, like the list, so the row is passed unchanged as the
    // device index.
    connect(ACG_ListDevice->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Show_Data_Device(current.row()); });
    // A double-click on a device opens its modules; on the empty row or below the rows it adds one.
    connect(ACG_ListDevice, &RuleTableView::cellDoubleClicked, this, [this](int row) {
        if (row <= static_cast<int>(List_PROFINET_Device.size()))
            Modules_Definition();
        else
            Add_Device();
    });
    // Double-clicks that hit no cell are handled in eventFilter.
    ACG_ListDevice->viewport()->installEventFilter(this);

    Btn_Add_Catalog->setObjectName(QStringLiteral("Btn_Add_Catalog"));
    Btn_Delete_Device->setObjectName(QStringLiteral("Btn_Delete_Device"));
    Btn_Copy_Device->setObjectName(QStringLiteral("Btn_Copy_Device"));
    Btn_Modules->setObjectName(QStringLiteral("Btn_Modules"));
    for (QPushButton* button : {Btn_Add_Catalog, Btn_Delete_Device, Btn_Copy_Device, Btn_Modules})
        button->setMinimumSize(90, 32);
    connect(Btn_Add_Catalog, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Add_Device);
    connect(Btn_Delete_Device, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Delete_Device);
    connect(Btn_Copy_Device, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Copy_Device);
    connect(Btn_Modules, &QPushButton::clicked, this, &TFPROFINET_Network_Access::Modules_Definition);

    // The properties panel sits in a fixed-width scroll area that never scrolls sideways, so only
    // the grid grows with the window.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(createProperties());
    ScrollBox1->setFixedWidth(460);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* deviceButtons = new QHBoxLayout;
    deviceButtons->addWidget(Btn_Add_Catalog);
    deviceButtons->addWidget(Btn_Delete_Device);
    deviceButtons->addWidget(Btn_Copy_Device);
    deviceButtons->addWidget(Btn_Modules);
    deviceButtons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(ACG_ListDevice, 1);
    left->addLayout(deviceButtons);
    auto* row = new QHBoxLayout;
    row->addLayout(left, 1);
    row->addWidget(ScrollBox1);
    body()->addLayout(row, 1);
    // The stretch at the front of the bottom row pushes what is already there to the right.
    bottom()->insertStretch(0, 1);
    Set_Lang();
}

QWidget* TFPROFINET_Network_Access::createProperties()
{
    // It is made without a parent because the scroll area takes ownership when the constructor
    // passes it to setWidget.
    P_Device_Properties = new QWidget;
    P_Device_Properties->setObjectName(QStringLiteral("P_Device_Properties"));
    L_Dev_DevProp = boldLabel(P_Device_Properties);
    L_Dev_DevProp_NameStation = new QLabel(P_Device_Properties);
    E_Dev_DevProp_NameStation = new QLineEdit(P_Device_Properties);
    E_Dev_DevProp_NameStation->setObjectName(QStringLiteral("E_Dev_DevProp_NameStation"));
    L_Dev_DevProp_IPAddress = new QLabel(P_Device_Properties);
    E_Dev_DevProp_IPAddress = new QLineEdit(P_Device_Properties);
    E_Dev_DevProp_IPAddress->setObjectName(QStringLiteral("E_Dev_DevProp_IPAddress"));
    CB_Dev_DevProp_New_Session_SPI = new QCheckBox(P_Device_Properties);
    CB_Dev_DevProp_New_Session_SPI->setObjectName(QStringLiteral("CB_Dev_DevProp_New_Session_SPI"));
    CB_Dev_DevProp_Reset_Data = new QCheckBox(P_Device_Properties);
    CB_Dev_DevProp_Reset_Data->setObjectName(QStringLiteral("CB_Dev_DevProp_Reset_Data"));
    L_Dev_CycTime = boldLabel(P_Device_Properties);
    L_Dev_CycTime_Update = new QLabel(P_Device_Properties);
    CB_Dev_CycTime_Update = new QComboBox(P_Device_Properties);
    CB_Dev_CycTime_Update->setObjectName(QStringLiteral("CB_Dev_CycTime_Update"));
    L_Dev_CycTime_Answer = new QLabel(P_Device_Properties);
    CB_Dev_CycTime_Answer = new QComboBox(P_Device_Properties);
    CB_Dev_CycTime_Answer->setObjectName(QStringLiteral("CB_Dev_CycTime_Answer"));
    // The answer factor list is filled once, unlike the update times, which Show_Data_Device
    // refills for each device.
    CB_Dev_CycTime_Answer->addItems(profinet::answerFactorChoices());
    CB_Dev_CycTime_Answer->setMinimumWidth(90);
    L_Dev_CycTime_Answer_Real = new QLabel(P_Device_Properties);
    L_Dev_CycTime_Answer_Real->setObjectName(QStringLiteral("L_Dev_CycTime_Answer_Real"));

    // editingFinished also fires when the field loses the focus, for example to a message box;
    // refusing_ keeps that from taking the entry again.
    connect(E_Dev_DevProp_NameStation, &QLineEdit::editingFinished, this,
            [this] { leaveEntry(E_Dev_DevProp_NameStation, &TFPROFINET_Network_Access::takeNameOfStation); });
    connect(E_Dev_DevProp_IPAddress, &QLineEdit::editingFinished, this,
            [this] { leaveEntry(E_Dev_DevProp_IPAddress, &TFPROFINET_Network_Access::takeIpAddress); });
    // activated is emitted only for the user's choices, not for setCurrentIndex, so the handlers
    // can put the combo back without calling themselves again.
    connect(CB_Dev_CycTime_Update, &QComboBox::activated, this,
            &TFPROFINET_Network_Access::CB_Dev_CycTime_UpdateChange);
    connect(CB_Dev_CycTime_Answer, &QComboBox::activated, this,
            &TFPROFINET_Network_Access::CB_Dev_CycTime_AnswerChange);
    // clicked, unlike toggled, is not emitted by setChecked in Show_Data_Device, so showing a
    // device never writes into it. With no device selected the click changes nothing.
    connect(CB_Dev_DevProp_New_Session_SPI, &QCheckBox::clicked, this, [this](bool checked) {
        if (profinet::TPROFINET_Device* device = selectedDevice())
            device->FNewSessionSPI = checked;
    });
    connect(CB_Dev_DevProp_Reset_Data, &QCheckBox::clicked, this, [this](bool checked) {
        if (profinet::TPROFINET_Device* device = selectedDevice())
            device->FResetDataOnFail = checked;
    });

    auto* answer = new QHBoxLayout;
    answer->addWidget(CB_Dev_CycTime_Answer);
    answer->addWidget(L_Dev_CycTime_Answer_Real, 1);
    auto* form = new QFormLayout(P_Device_Properties);
    form->addRow(L_Dev_DevProp);
    form->addRow(L_Dev_DevProp_NameStation, E_Dev_DevProp_NameStation);
    form->addRow(L_Dev_DevProp_IPAddress, E_Dev_DevProp_IPAddress);
    form->addRow(CB_Dev_DevProp_New_Session_SPI);
    form->addRow(CB_Dev_DevProp_Reset_Data);
    form->addRow(L_Dev_CycTime);
    form->addRow(L_Dev_CycTime_Update, CB_Dev_CycTime_Update);
    form->addRow(L_Dev_CycTime_Answer, answer);
    return P_Device_Properties;
}

// Catalogue numbers pick the texts; the column captions come from the same record that built
// deviceTable_.
void TFPROFINET_Network_Access::Set_Lang()
{
    setFrameTexts(2000, 2001, 2024, 2026, 2025, 2027);
    ACG_ListDevice->verticalHeader()->hide();
    setColumnTexts(ACG_ListDevice, profinet::deviceListRecord());
    setButtonTexts(Btn_Add_Catalog, 2008, 2009);
    setButtonTexts(Btn_Delete_Device, 2010, 2011);
    setButtonTexts(Btn_Copy_Device, 2042, 2043);
    setButtonTexts(Btn_Modules, 2012, 2013);
    L_Dev_DevProp->setText(context_.text(2014));
    L_Dev_DevProp_NameStation->setText(context_.text(2015));
    E_Dev_DevProp_NameStation->setToolTip(context_.text(2016));
    L_Dev_DevProp_IPAddress->setText(context_.text(2017));
    E_Dev_DevProp_IPAddress->setToolTip(context_.text(2018));
    L_Dev_CycTime->setText(context_.text(2019));
    L_Dev_CycTime_Update->setText(context_.text(2020));
    CB_Dev_CycTime_Update->setToolTip(context_.text(2021));
    L_Dev_CycTime_Answer->setText(context_.text(2022));
    CB_Dev_CycTime_Answer->setToolTip(context_.text(2023));
    setButtonTexts(CB_Dev_DevProp_New_Session_SPI, 2036, 2037);
    setButtonTexts(CB_Dev_DevProp_Reset_Data, 2038, 2039);
}

void TFPROFINET_Network_Access::load()
{
    // Each show replaces the whole list with the file's content, so edits left from an earlier
    // cancelled show are gone.
    profinet::NetworkLoad load = profinet::Load_PROFINET_Network_Project(context_.state.projectFolder);
    List_PROFINET_Device = std::move(load.devices);
    // Kept until save, which asks this question before writing a file that would leave those
    // devices out.
    droppedQuestion_ = profinet::droppedDevicesQuestion(load, context_.catalogue);
    Show_Device_List();
    // With no devices, -1 clears the selection and disables the panel.
    selectRow(List_PROFINET_Device.empty() ? -1 : 0);
    // Told as soon as the window is up, not first when a save would drop them.
    if (const QString unloaded = profinet::unloadedDevicesMessage(load, context_.catalogue); !unloaded.isEmpty())
        QTimer::singleShot(0, this, [this, unloaded] { context_.boxes().warning(unloaded); });
}

QStringList TFPROFINET_Network_Access::contents()
{
    // One text for the whole network, built from the list as it stands.
    return {profinet::networkText(List_PROFINET_Device)};
}

bool TFPROFINET_Network_Access::eventFilter(QObject* watched, QEvent* event)
{
    // Only double-clicks on the grid's viewport that hit no cell are taken here, and they add a
    // device. Returning true keeps the view from handling them; every other event goes on to the
    // base filter.
    if (watched == ACG_ListDevice->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex index = ACG_ListDevice->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!index.isValid()) {
            Add_Device();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFPROFINET_Network_Access::Show_Device_List()
{
    // The table keeps at least one row, so an empty network shows one blank row, which clearRow(1)
    // empties. Table rows count from 1, so device i goes to row i + 1: three devices fill rows 1
    // to 3 and overwrite the cleared row.
    const int count = static_cast<int>(List_PROFINET_Device.size());
    deviceTable_.setRowCount(std::max(1, count));
    deviceTable_.clearRow(1);
    for (int i = 0; i < count; ++i)
        deviceTable_.setRowTexts(i + 1, profinet::deviceListRow(*List_PROFINET_Device[static_cast<size_t>(i)], i));
}

// -1 clears both the current index and the selection.
void TFPROFINET_Network_Access::selectRow(int index)
{
    if (index < 0) {
        ACG_ListDevice->selectionModel()->clearCurrentIndex();
        ACG_ListDevice->clearSelection();
    } else {
        ACG_ListDevice->selectionModel()->setCurrentIndex(ACG_ListDevice->tableModel()->index(index, 0),
                                                          QItemSelectionModel::ClearAndSelect
                                                              | QItemSelectionModel::Rows);
    }
    // Called directly as well, because currentRowChanged fires only when the row changes. After
    // Delete_Device keeps index 0 while another device moves into it, the panel must still be
    // refilled.
    Show_Data_Device(index);
}

int TFPROFINET_Network_Access::selectedIndex() const
{
    const QModelIndex current = ACG_ListDevice->selectionModel()->currentIndex();
    // The blank row of an empty table, or any row past the end of the list, counts as no
    // selection.
    if (!current.isValid() || current.row() >= static_cast<int>(List_PROFINET_Device.size()))
        return -1;
    return current.row();
}

profinet::TPROFINET_Device* TFPROFINET_Network_Access::selectedDevice() const
{
    const int index = selectedIndex();
    // The device stays owned by the list; the pointer holds only until the list changes.
    return index < 0 ? nullptr : List_PROFINET_Device[static_cast<size_t>(index)].get();
}

void TFPROFINET_Network_Access::Show_Data_Device(int index)
{
    // An index outside the list gives a null device: fields emptied, checkboxes cleared, both
    // combos set to -1 and the panel disabled.
    const bool inside = index >= 0 && index < static_cast<int>(List_PROFINET_Device.size());
    const profinet::TPROFINET_Device* device = inside ? List_PROFINET_Device[static_cast<size_t>(index)].get() : nullptr;
    E_Dev_DevProp_NameStation->setText(device ? device->FNameOfStation : QString());
    E_Dev_DevProp_IPAddress->setText(device ? device->FIPAddress : QString());
    CB_Dev_DevProp_New_Session_SPI->setChecked(device && device->FNewSessionSPI);
    CB_Dev_DevProp_Reset_Data->setChecked(device && device->FResetDataOnFail);
    // updateTimes_ is rebuilt for each device. Its texts fill the combo, and its indexes turn a
    // combo position back into the device's choice for CB_Dev_CycTime_UpdateChange.
    updateTimes_ = device ? profinet::updateTimeChoices(*device) : profinet::UpdateTimeChoices{};
    CB_Dev_CycTime_Update->clear();
    CB_Dev_CycTime_Update->addItems(updateTimes_.texts);
    CB_Dev_CycTime_Update->setCurrentIndex(device ? profinet::updateTimeChoicePosition(updateTimes_, *device) : -1);
    // The answer combo's position is FAnswerTime itself.
    CB_Dev_CycTime_Answer->setCurrentIndex(device ? device->FAnswerTime : -1);
    L_Dev_CycTime_Answer_Real->setText(device ? profinet::answerTimeText(*device) : QString());
    P_Device_Properties->setEnabled(device != nullptr);
}

// refusing_ is raised before the box opens and lowered after it closes, and only then does the
// control get the focus back.
void TFPROFINET_Network_Access::refuse(const QString& message, QWidget* control)
{
    refusing_ = true;  // the message box takes the focus: its own leave must not ask again
    context_.boxes().error(message);
    control->setFocus();
    refusing_ = false;
}

// setNameOfStation returns a refusal or empty. Only on success is the grid row redrawn, and
// warnings come only when the stored name really changed, so leaving the field again without a
// change repeats no warning.
QString TFPROFINET_Network_Access::takeNameOfStation()
{
    profinet::TPROFINET_Device* device = selectedDevice();
    if (!device)
        return {};
    const QString before = device->FNameOfStation;
    const QString refused = profinet::setNameOfStation(*device, E_Dev_DevProp_NameStation->text(), context_.catalogue);
    if (!refused.isEmpty())
        return refused;
    const int index = selectedIndex();
    deviceTable_.setRowTexts(index + 1, profinet::deviceListRow(*device, index));
    if (device->FNameOfStation != before)
        warn(profinet::nameOfStationWarnings(List_PROFINET_Device, index, context_.catalogue));
    return {};
}

// As with the name, warnings come only when the stored address changed. The refusal, or empty,
// goes back to the caller.
QString TFPROFINET_Network_Access::takeIpAddress()
{
    profinet::TPROFINET_Device* device = selectedDevice();
    if (!device)
        return {};
    const QString before = device->FIPAddress;
    const QString refused = profinet::setIpAddress(*device, E_Dev_DevProp_IPAddress->text(), context_.catalogue);
    if (refused.isEmpty() && device->FIPAddress != before)
        warn(profinet::ipAddressWarnings(List_PROFINET_Device, selectedIndex(), context_.catalogue));
    return refused;
}

// take is takeNameOfStation or takeIpAddress. Nothing is taken while refusing_ is set, that is,
// while a refusal or warning box is open.
void TFPROFINET_Network_Access::leaveEntry(QLineEdit* edit, QString (TFPROFINET_Network_Access::*take)())
{
    if (refusing_)
        return;
    const QString refused = (this->*take)();
    // Left for OK: OK takes the entry again before it saves and tells the refusal once.
    if (!refused.isEmpty() && QApplication::focusWidget() != Btn_OK)
        refuse(refused, edit);
}

// Fields whose text equals the stored value are skipped, so a valid entry is not taken twice and
// its warnings are not repeated. The name is tried before the address; at the first refusal the
// message is shown, its field gets the focus and false stops the save, so the address is not
// tried.
bool TFPROFINET_Network_Access::takeShownEntries()
{
    const profinet::TPROFINET_Device* device = selectedDevice();
    if (!device)
        return true;
    const struct {
        QLineEdit* edit;
        QString stored;
        QString (TFPROFINET_Network_Access::*take)();
    } entries[] = {{E_Dev_DevProp_NameStation, device->FNameOfStation, &TFPROFINET_Network_Access::takeNameOfStation},
                   {E_Dev_DevProp_IPAddress, device->FIPAddress, &TFPROFINET_Network_Access::takeIpAddress}};
    for (const auto& entry : entries) {
        if (entry.edit->text() == entry.stored)
            continue;
        if (const QString refused = (this->*entry.take)(); !refused.isEmpty()) {
            refuse(refused, entry.edit);
            return false;
        }
    }
    return true;
}

// All the warnings go into one box, one per line.
void TFPROFINET_Network_Access::warn(const QStringList& warnings)
{
    if (warnings.isEmpty())
        return;
    refusing_ = true;  // the box takes the focus: leaving the edit again is not a new entry
    context_.boxes().warning(warnings.join(QLatin1Char('\n')));
    refusing_ = false;
}

// position is the combo position, and updateTimes_.indexes turns it into the choice index that
// chooseUpdateTime takes, along with the answer combo's current position. With no device or a
// position outside indexes (such as -1), nothing happens.
void TFPROFINET_Network_Access::CB_Dev_CycTime_UpdateChange(int position)
{
    profinet::TPROFINET_Device* device = selectedDevice();
    if (!device || position < 0 || size_t(position) >= updateTimes_.indexes.size())
        return;
    const profinet::TimingChoice choice = profinet::chooseUpdateTime(
        *device, updateTimes_.indexes[size_t(position)], CB_Dev_CycTime_Answer->currentIndex(), context_.catalogue);
    // The combo shows what the device holds: a refused choice goes back.
    CB_Dev_CycTime_Update->setCurrentIndex(profinet::updateTimeChoicePosition(updateTimes_, *device));
    // A non-empty answerText is the new real answer time for the label. On a refusal, focusAnswer
    // says which combo the user goes back to.
    if (!choice.answerText.isEmpty())
        L_Dev_CycTime_Answer_Real->setText(choice.answerText);
    if (!choice.message.isEmpty())
        refuse(choice.message, choice.focusAnswer ? CB_Dev_CycTime_Answer : CB_Dev_CycTime_Update);
}

// The combo position goes straight to chooseAnswerTime, and the combo is then set back to whatever
// FAnswerTime holds, so a refused choice is undone on screen.
void TFPROFINET_Network_Access::CB_Dev_CycTime_AnswerChange(int index)
{
    profinet::TPROFINET_Device* device = selectedDevice();
    if (!device)
        return;
    const profinet::TimingChoice choice = profinet::chooseAnswerTime(*device, index, context_.catalogue);
    CB_Dev_CycTime_Answer->setCurrentIndex(device->FAnswerTime);
    if (!choice.answerText.isEmpty())
        L_Dev_CycTime_Answer_Real->setText(choice.answerText);
    if (!choice.message.isEmpty())
        refuse(choice.message, CB_Dev_CycTime_Answer);
}

// The refusal is checked before the catalogue opens. Cancelling the catalogue, or a selection
// without a description file or access point, adds nothing and shows nothing. A failure of
// addDeviceFromCatalogue is shown with its reason. The new device goes last and is selected.
void TFPROFINET_Network_Access::Add_Device()
{
    const QString refusal = profinet::addDeviceRefusal(List_PROFINET_Device, context_.catalogue);
    if (!refusal.isEmpty())
        return context_.boxes().error(refusal);
    if (catalog_.exec() != QDialog::Accepted)
        return;
    const profinet::CatalogSelection selection = catalog_.selection();
    if (!selection.Selected_GSDML || !selection.accessPoint)
        return;
    profinet::AddedDevice added = profinet::addDeviceFromCatalogue(
        context_.state.projectFolder, List_PROFINET_Device,
        selection.Selected_GSDML->path + selection.Selected_GSDML->fileName, *selection.accessPoint);
    if (!added.device)
        return context_.boxes().error(added.reason);
    List_PROFINET_Device.push_back(std::move(added.device));
    Show_Device_List();
    selectRow(static_cast<int>(List_PROFINET_Device.size()) - 1);
}

// Example: with three devices, deleting index 2 selects min(2, 1) = 1, the new last device;
// deleting index 0 selects 0, now the device that moved up; deleting the only device leaves -1 and
// an empty panel.
void TFPROFINET_Network_Access::Delete_Device()
{
    const int index = selectedIndex();
    if (index < 0)
        return context_.boxes().error(context_.text(2028));
    if (!context_.boxes().confirm(profinet::deleteDeviceQuestion(index, context_.catalogue)))
        return;
    List_PROFINET_Device.erase(List_PROFINET_Device.begin() + index);
    Show_Device_List();
    selectRow(List_PROFINET_Device.empty() ? -1 : std::min(index, static_cast<int>(List_PROFINET_Device.size()) - 1));
}

// A missing selection is reported before the add refusal. A null copy adds nothing; otherwise the
// copy goes last and is selected.
void TFPROFINET_Network_Access::Copy_Device()
{
    const int index = selectedIndex();
    if (index < 0)
        return context_.boxes().error(context_.text(2028));
    const QString refusal = profinet::addDeviceRefusal(List_PROFINET_Device, context_.catalogue);
    if (!refusal.isEmpty())
        return context_.boxes().error(refusal);
    std::unique_ptr<profinet::TPROFINET_Device> copy = profinet::copyForNetwork(List_PROFINET_Device, index);
    if (!copy)
        return;
    List_PROFINET_Device.push_back(std::move(copy));
    Show_Device_List();
    selectRow(static_cast<int>(List_PROFINET_Device.size()) - 1);
}

// The modules window gets a fresh working copy of the device and runs modally. Only OK writes the
// copy back, so Cancel leaves the device as it was.
void TFPROFINET_Network_Access::Modules_Definition()
{
    profinet::TPROFINET_Device* device = selectedDevice();
    if (!device)
        return context_.boxes().error(context_.text(2030));
    modules_.Prepare_Temp_Data(*device);
    if (modules_.exec() != QDialog::Accepted)
        return;
    modules_.workingCopy.writeBack(*device);
    const int index = selectedIndex();
    deviceTable_.setRowTexts(index + 1, profinet::deviceListRow(*device, index));  // the IO totals
}

// Shown entries are taken first, so a name or address typed but not yet left is either stored or
// stops the save. Then the dropped-devices question, then the write; any false keeps the window
// open. After a successful write the list is cleared, and the next show reloads it from the file.
bool TFPROFINET_Network_Access::save()
{
    if (!takeShownEntries())
        return false;
    if (!droppedQuestion_.isEmpty() && !context_.boxes().confirm(droppedQuestion_))
        return false;
    const SaveResult saved = profinet::Save_PROFINET_Netword_Project(List_PROFINET_Device, context_.state.projectFolder);
    if (!saved.ok) {
        context_.boxes().error(profinet::networkSaveFailedMessage(saved.error, context_.catalogue));
        return false;
    }
    List_PROFINET_Device.clear();
    return true;
}

}  // namespace lumicor
