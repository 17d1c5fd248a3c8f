/*
 * Builds the start window for one product variant: controls at fixed positions, the steps that
 * variant shows, and every child window, all sharing one context. Clicks on step and shell buttons
 * go through Btn_Click, which maps them to a StepAction that runAction dispatches to a dialog or a
 * check. A timer asks the version service and shows a download link, and a loader fills the
 * PROFINET catalogue in the background once the window is shown. Settings are written when the
 * options are accepted and when the window closes.
 */
#include "ui/app/MainWindow.h"

#include "core/app/Startup.h"
#include "core/compile/DeviceCompiler.h"
#include "core/datamap/ProjectMapTables.h"
#include "core/fieldtables/BacnetEdeStep.h"
#include "core/project/ProjectCheck.h"
#include "core/settings/ProjectProductCode.h"
#include "core/tables/RowFault.h"
#include "core/update/VendorLinks.h"
#include "core/update/VersionCheck.h"
#include "ui/app/LoadingIndicator.h"
#include "ui/app/NewProjectDialog.h"
#include "ui/app/OpenConfigurationDialog.h"
#include "ui/app/StepButtons.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/Colours.h"
#include "ui/common/KeyboardUse.h"
#include "ui/common/RuleTableActions.h"
#include "ui/datamap/DataMapWindow.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/EdeFileDialog.h"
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

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <optional>

namespace lumicor {
namespace {

// The label keeps no size here; callers call adjustSize once its text is set.
QLabel* makeLabel(QWidget* parent, const char* name, int left, int top, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void showInGrey(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colours::subtitle);
    label->setPalette(palette);
}

QFrame* makeFrame(QWidget* parent, const char* name, QRect geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setStyleSheet(QStringLiteral("border: 1px solid silver;"));
    return frame;
}

}  // namespace

MainWindow::MainWindow(const QString& programFolder, int productVariant, const Services& services)
{
    setObjectName(QStringLiteral("MainWindow"));
    context_.services = services;
    // productVariant is set before createControls and layOutSteps, which read it before
    // startApplication has run.
    context_.state.productVariant = productVariant;
    createControls();
    layOutSteps();
    startApplication(context_.state, context_.catalogue, programFolder, productVariant);
    qtTexts_.use(context_.catalogue.locale());
    setWindowTitle(context_.state.variant.windowTitle);
    L_SW_Code->setText(context_.state.variant.configuratorCode);
    L_SW_Desc->setText(context_.state.variant.description);
    L_SW_Code->adjustSize();
    L_SW_Desc->adjustSize();
    // The update notice and the catalogue loader read the settings and catalogue folder that
    // startApplication filled. orderTabs and Set_Lang then need the link and the loading label
    // those two create.
    createUpdateNotice();
    createCatalogueLoading();
    orderTabs();
    Set_Lang();
    createWindows();
    // Centres the window on the primary screen's free area; without a screen the window keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    // Without autofill the window would not paint its palette's background colour.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours::background);
    setPalette(palette);
    setFont(QFont(QStringLiteral("Verdana"), 8));

    L_SW_Code = makeLabel(this, "L_SW_Code", 16, 8);
    QFont codeFont = L_SW_Code->font();
    codeFont.setPixelSize(32);
    L_SW_Code->setFont(codeFont);
    showInGrey(L_SW_Code);
    L_SW_Desc = makeLabel(this, "L_SW_Desc", 16, 42, true);
    showInGrey(L_SW_Desc);
    L_Begin = makeLabel(this, "L_Begin", 16, 84, true);
    Shape2 = makeFrame(this, "Shape2", QRect(80, 70, 348, 36));
    L_Name_Conf = makeLabel(this, "L_Name_Conf", 87, 75);
    L_Name_Conf_L2 = makeLabel(this, "L_Name_Conf_L2", 87, 88);
    Btn_Info = PictureButton::iconOnly("Btn_Info", "info", 50, this);
    Btn_Info->move(516, 8);
    Btn_Opz = PictureButton::iconOnly("Btn_Opz", "options", 50, this);
    Btn_Opz->move(574, 8);
    Btn_Close = PictureButton::iconOnly("Btn_Close", "close", 50, this);
    Btn_Close->move(632, 8);
    Btn_Data_Map = PictureButton::iconOnly("Btn_Data_Map", "datamap", 50, this);
    Btn_Data_Map->move(458, 8);
    // The data-map button shows only for variants that have a data-map plan.
    Btn_Data_Map->setVisible(!dataMapPlan(context_.state.productVariant).empty());
    connect(Btn_Data_Map, &QAbstractButton::clicked, this, &MainWindow::Btn_Data_MapClick);
    for (size_t n = 0; n < L_Step.size(); ++n) {
        // Step labels stand 44 pixels apart from y 128, the same pitch as the step buttons, and
        // stay hidden until layOutSteps.
        L_Step[n] = makeLabel(this, "", 16, 128 + 44 * static_cast<int>(n), true);
        L_Step[n]->setObjectName(QStringLiteral("L_Step_%1").arg(n + 1));
        L_Step[n]->hide();
    }
    for (const StepButtonSpec& definition : stepButtonSpecs()) {
        PictureButton* button = PictureButton::named(definition.objectName, definition.glyph, this);
        button->setFixedSize(170, 36);
        button->hide();
        // Each button is captured so the shared handler can tell which one was clicked.
        connect(button, &QAbstractButton::clicked, this, [this, button] { Btn_Click(button); });
        stepButtons_[definition.button] = button;
    }
    for (PictureButton* shell : {Btn_Info, Btn_Opz, Btn_Close})
        connect(shell, &QAbstractButton::clicked, this, [this, shell] { Btn_Click(shell); });
    stepButton(StepButton::New)->move(80, 112);
    stepButton(StepButton::Open)->move(258, 112);
    stepButton(StepButton::PrmGen)->move(80, 156);
    // These four show for every variant; layOutSteps places CreateBin and shows the variant's
    // middle steps.
    for (StepButton always : {StepButton::New, StepButton::Open, StepButton::PrmGen, StepButton::CreateBin})
        stepButton(always)->show();
    Shape1 = makeFrame(this, "Shape1", QRect(10, 0, 674, 1));
    L_Ombrix = new LinkLabel(this);
    L_Ombrix->setObjectName(QStringLiteral("L_Ombrix"));
    QFont linkFont = L_Ombrix->font();
    linkFont.setBold(true);
    L_Ombrix->setFont(linkFont);
    // This sets only the shown text; a click opens homePageUrl for the variant. The link stays
    // hidden until layOutSteps shows it for variants with a step row.
    L_Ombrix->setLink(QStringLiteral("www.ombrix.com"));
    L_Ombrix->adjustSize();
    connect(L_Ombrix, &QLabel::linkActivated, this, &MainWindow::L_OmbrixClick);
    L_Ombrix->hide();
}

void MainWindow::orderTabs()
{
    // As the window reads: the update notice and the buttons at the top, the steps from top to
    // bottom and left to right, the vendor's link.
    std::vector<QWidget*> order{LL_Update, Btn_Data_Map, Btn_Info, Btn_Opz, Btn_Close};
    std::vector<PictureButton*> steps;
    for (const auto& [step, button] : stepButtons_)
        steps.push_back(button);
    // Sorts by row, then column: New at (80, 112) comes before Open at (258, 112), which comes
    // before PrmGen at (80, 156).
    std::sort(steps.begin(), steps.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    order.insert(order.end(), steps.begin(), steps.end());
    order.push_back(L_Ombrix);
    placeLastInTabOrder(order);
    stepButton(StepButton::New)->setFocus();
}

void MainWindow::createUpdateNotice()
{
    LL_Update = new LinkLabel(this);
    LL_Update->setObjectName(QStringLiteral("LL_Update"));
    LL_Update->move(208, 19);
    LL_Update->hide();
    // The link carries the download page URL that Timer_UpdateTimer set.
    connect(LL_Update, &QLabel::linkActivated, this,
            [this](const QString& link) { context_.services.urlOpener->open(link); });
    Timer_Update = new QTimer(this);
    Timer_Update->setObjectName(QStringLiteral("Timer_Update"));
    // The first check runs one minute after start; Timer_UpdateTimer then switches to two-hourly
    // checks.
    Timer_Update->setInterval(60000);
    connect(Timer_Update, &QTimer::timeout, this, &MainWindow::Timer_UpdateTimer);
    enableUpdateTimer();
}

void MainWindow::createCatalogueLoading()
{
    ILoadCat = new LoadingIndicator(this);
    ILoadCat->setObjectName(QStringLiteral("ILoadCat"));
    ILoadCat->move(525, 72);
    ILoadCat->hide();
    LLoadCat = makeLabel(this, "LLoadCat", 564, 81);
    LLoadCat->hide();
    // The loader fills Cat_Root, which the catalogue window created in createWindows reads.
    catalogLoader = std::make_unique<profinet::TPROFINETCatLoad>(Cat_Root, context_.state.profinetCatalogFolder);
    connect(catalogLoader.get(), &profinet::TPROFINETCatLoad::loading, this, [this] {
        ILoadCat->start();
        ILoadCat->show();
        LLoadCat->show();
    });
    connect(catalogLoader.get(), &profinet::TPROFINETCatLoad::ready, this, [this] {
        ILoadCat->hide();
        LLoadCat->hide();
        ILoadCat->stop();
    });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only variant 27 has a catalogue folder; the others have nothing to load.
    if (!context_.state.profinetCatalogFolder.isEmpty())
        catalogLoader->start();
}

void MainWindow::enableUpdateTimer()
{
    // start restarts the countdown with the current interval: one minute before the first check,
    // two hours after it.
    if (updateTimerEnabled(context_.state.settings))
        Timer_Update->start();
    else
        Timer_Update->stop();
}

void MainWindow::Timer_UpdateTimer()
{
    constexpr int recheckIntervalMs = 7200000;  // two hours
    // The timer is stopped during the request and restarted afterwards, so the next check counts
    // from the end of this one.
    Timer_Update->stop();
    const int variant = context_.state.productVariant;
    if (Check_Version(*context_.services.httpClient, variant)) {
        // A newer version shows the download link with catalogue text 19; any other answer,
        // including a failed request, hides it.
        LL_Update->setLink(context_.text(19), downloadPageUrl(variant));
        LL_Update->adjustSize();
        LL_Update->show();
    } else {
        LL_Update->hide();
    }
    Timer_Update->setInterval(recheckIntervalMs);
    Timer_Update->start();
}

void MainWindow::L_OmbrixClick()
{
    const QString url = homePageUrl(context_.state.productVariant);
    if (!url.isEmpty())
        context_.services.urlOpener->open(url);
}

void MainWindow::layOutSteps()
{
    const int variant = context_.state.productVariant;
    const int steps = stepCount(variant);
    const bool labelled = hasStepRow(variant);
    for (int n = 0; n < static_cast<int>(L_Step.size()); ++n)
        L_Step[static_cast<size_t>(n)]->setVisible(labelled && n < steps);
    const std::vector<StepButton> middle = middleSteps(variant);
    for (size_t i = 0; i < middle.size(); ++i) {
        PictureButton* button = stepButton(middle[i]);
        button->move(80, 200 + 44 * static_cast<int>(i));
        button->show();
    }
    // steps counts the rows from New down to CreateBin. With stepCount 5, CreateBin goes to 112 +
    // 44 * 4 = 288, the separator line to 339 and the window height to 440.
    const int updateTop = 112 + 44 * (steps - 1);
    stepButton(StepButton::CreateBin)->move(80, updateTop);
    Shape1->setGeometry(10, updateTop + 51, 674, 1);
    setFixedSize(694, updateTop + 152);
    // Indexing L_Step with steps - 1 requires stepCount to lie between 1 and the number of step
    // labels.
    L_Ombrix->move(565, L_Step[static_cast<size_t>(steps - 1)]->y());
    L_Ombrix->setVisible(labelled);
}

void MainWindow::createWindows()
{
    FNew_Project = std::make_unique<TFNew_Project>(context_, this);
    FOpenConf = std::make_unique<TFOpenConf>(context_, this);
    FAbout = std::make_unique<TFAbout>(context_, this);
    FSoftOptions = std::make_unique<TFSoftOptions>(context_, [this] { Change_Language(); }, this);
    FParGen = std::make_unique<TFParGen>(context_, this);
    FBoot = std::make_unique<TFBoot>(context_, this);
    FMQTT_Broker = std::make_unique<TFMQTT_Broker>(context_, this);
    FMQTT_Set_Topic = std::make_unique<TFMQTT_Set_Topic>(context_, this);
    FTopicTemplate = std::make_unique<TFTopicTemplate>(context_, this);
    // The client-rules window reaches the template picker through this pointer, so the picker is
    // created first.
    FMQTT_Set_Topic->FTopicTemplate = FTopicTemplate.get();
    FMQTT_Bridges = std::make_unique<TFMQTT_Bridges>(context_, this);
    FModbus_TCP_Master_Set_Access = std::make_unique<TFModbus_TCP_Master_Set_Access>(context_, this);
    FHTTPREST_Server = std::make_unique<TFHTTPREST_Server>(context_, this);
    FBACnet_Eng_Unit = std::make_unique<TFBACnet_Eng_Unit>(context_, this);
    // Windows passed by reference here and below are created on earlier lines, and the
    // construction order must keep it that way.
    FBACnetSlaveSetAccess = std::make_unique<TFBACnetSlaveSetAccess>(context_, *FBACnet_Eng_Unit, this);
    FPROFINETCatalog = std::make_unique<TFPROFINETCatalog>(context_, Cat_Root, this);
    FPROFINET_Modules_Def = std::make_unique<TFPROFINET_Modules_Def>(context_, this);
    FPROFINET_Network_Access = std::make_unique<TFPROFINET_Network_Access>(context_, *FPROFINETCatalog,
                                                                           *FPROFINET_Modules_Def, this);
    FPROFINET_Master_Access = std::make_unique<TFPROFINET_Master_Access>(context_, this);
    // Change_Language walks this list, and each entry is called through LanguageAware.
    languageWindows_ = {this,
                        FNew_Project.get(),
                        FOpenConf.get(),
                        FSoftOptions.get(),
                        FMQTT_Broker.get(),
                        FMQTT_Set_Topic.get(),
                        FMQTT_Bridges.get(),
                        FModbus_TCP_Master_Set_Access.get(),
                        FHTTPREST_Server.get(),
                        FBACnetSlaveSetAccess.get(),
                        FBACnet_Eng_Unit.get()};
}

PictureButton* MainWindow::stepButton(StepButton button) const
{
    // at() throws for a button missing from stepButtons_; createControls adds every button of
    // stepButtonSpecs.
    return stepButtons_.at(button);
}

void MainWindow::Set_Lang()
{
    const Catalogue& texts = context_.catalogue;
    L_Begin->setText(texts.text(0));
    // Catalogue entries from 1 onward are the step captions, one per label in order.
    for (size_t n = 0; n < L_Step.size(); ++n)
        L_Step[n]->setText(texts.text(static_cast<int>(n) + 1));
    Btn_Info->setToolTip(texts.text(12));
    Btn_Opz->setToolTip(texts.text(13));
    Btn_Close->setToolTip(texts.text(14));
    Btn_Data_Map->setToolTip(texts.text(90));
    LLoadCat->setText(texts.text(77));
    LLoadCat->adjustSize();
    const int variant = context_.state.productVariant;
    for (const StepButtonSpec& definition : stepButtonSpecs()) {
        PictureButton* button = stepButton(definition.button);
        button->setText(texts.text(definition.captionEntry));
        const int hint = hintEntry(definition.button, variant);
        // A negative hint entry means the button has no tooltip for this variant.
        button->setToolTip(hint >= 0 ? texts.text(hint) : QString());
    }
    for (QLabel* label : std::initializer_list<QLabel*>{L_Begin, L_Step[0], L_Step[1], L_Step[2], L_Step[3],
                                                         L_Step[4], L_Step[5], L_Step[6], L_Step[7]})
        label->adjustSize();
    // Button widths depend on the captions just set, so fitting must follow. The status lines are
    // refreshed because their texts also come from the catalogue.
    fitStepButtons();
    updateStatusLines();
}

void MainWindow::fitStepButtons()
{
    constexpr int designWidth = 170;
    // All step buttons take the widest caption's width and never shrink below 170 pixels. With
    // 200-pixel buttons, everything right of the steps moves 2 * 30 = 60 pixels and the window
    // grows from 694 to 754.
    int width = designWidth;
    for (const auto& [step, button] : stepButtons_)
        width = std::max(width, button->sizeHint().width());
    for (const auto& [step, button] : stepButtons_)
        button->setFixedWidth(width);
    // A wider translation widens the window; what stands right of the steps moves with it.
    const int extra = 2 * (width - designWidth);
    // Open keeps an 8-pixel gap after the first column, which starts at x 80: 88 + 200 = 288 for
    // 200-pixel buttons.
    stepButton(StepButton::Open)->move(88 + width, stepButton(StepButton::Open)->y());
    Btn_Info->move(516 + extra, Btn_Info->y());
    Btn_Opz->move(574 + extra, Btn_Opz->y());
    Btn_Close->move(632 + extra, Btn_Close->y());
    Btn_Data_Map->move(458 + extra, Btn_Data_Map->y());
    L_Ombrix->move(565 + extra, L_Ombrix->y());
    Shape1->resize(674 + extra, 1);
    setFixedWidth(694 + extra);
}

// The windows re-applied, in order: main window, new configuration, open configuration,
// software options, broker users, client rules, bridges, Modbus TCP master rules, HTTP/REST
// rules, BACnet slave objects, BACnet engineering units. The settings window, the template
// picker and the PROFINET windows keep their start-up language until the next start. Qt's own
// texts are made when a dialog or menu opens, so they follow at once everywhere.
void MainWindow::Change_Language()
{
    qtTexts_.use(context_.catalogue.locale());
    for (LanguageAware* window : languageWindows_) {
        window->Set_Lang();
        // Only entries that are also widgets get their controls named again, after their new texts
        // are set.
        if (auto* widget = dynamic_cast<QWidget*>(window))
            nameControls(*widget);
    }
}

void MainWindow::updateStatusLines()
{
    const AppState& state = context_.state;
    // An empty project name means no configuration is open, shown with entries 9 and 10. Otherwise
    // entry 11 is shown with the name below it.
    if (state.settings.projectName.isEmpty()) {
        L_Name_Conf->setText(context_.text(9));
        L_Name_Conf_L2->setText(context_.text(10));
    } else {
        L_Name_Conf->setText(context_.text(11));
        L_Name_Conf_L2->setText(state.settings.projectName);
    }
    L_Name_Conf->adjustSize();
    L_Name_Conf_L2->adjustSize();
}

void MainWindow::Btn_Click(QAbstractButton* sender)
{
    if (sender == Btn_Info)
        return runAction(shellAction(ShellButton::Info));
    if (sender == Btn_Opz)
        return runAction(shellAction(ShellButton::Options));
    if (sender == Btn_Close)
        return runAction(shellAction(ShellButton::Close));
    // The action depends on the button, whether a configuration is open, the variant and whether
    // the catalogue is still loading, so the same button may open a window or refuse.
    for (const auto& [button, widget] : stepButtons_) {
        if (widget == sender) {
            const AppState& state = context_.state;
            return runAction(stepAction(button, state.configurationOpen(), state.productVariant,
                                        catalogLoader->isLoading()));
        }
    }
}

void MainWindow::runAction(StepAction action)
{
    switch (action) {
    case StepAction::NewConfiguration:
        // Unlike the open case below, no configuration is opened here; only the status lines are
        // renewed.
        if (FNew_Project->exec() == QDialog::Accepted)
            updateStatusLines();
        break;
    case StepAction::OpenConfiguration:
        if (FOpenConf->exec() == QDialog::Accepted) {
            context_.state.openConfiguration(FOpenConf->Name_Conf);
            updateStatusLines();
        }
        break;
    case StepAction::About:
        FAbout->exec();
        break;
    case StepAction::Options:
        if (FSoftOptions->exec() == QDialog::Accepted) {
            // Accepted options are saved at once and may switch the update check on or off.
            Save_Setting();
            enableUpdateTimer();
        }
        break;
    case StepAction::CloseProgram:
        close();
        break;
    case StepAction::CommunicationSettings:
        FParGen->exec();
        break;
    case StepAction::MqttBroker:
        FMQTT_Broker->exec();
        break;
    case StepAction::MqttSetTopic:
        FMQTT_Set_Topic->exec();
        break;
    case StepAction::MqttBridges:
        FMQTT_Bridges->exec();
        break;
    case StepAction::RefuseNoProject:
        context_.boxes().error(context_.text(18));
        break;
    case StepAction::ProfinetNetwork:
        FPROFINET_Network_Access->exec();
        break;
    case StepAction::ModbusTcpMaster:
        FModbus_TCP_Master_Set_Access->exec();
        break;
    case StepAction::HttpRest:
        FHTTPREST_Server->exec();
        break;
    case StepAction::BacnetSlave:
        FBACnetSlaveSetAccess->exec();
        break;
    case StepAction::BacnetEde: {
        // The time stamp is the moment of the export, after the dialog has closed.
        const EdeFileChoice choice =
            askEdeFile(this, context_.state.projectFolder, rememberedEdeLayout(context_.state.settings),
                       context_.catalogue);
        runBacnetEdeStep(context_.state, choice, QDateTime::currentDateTime(), context_.boxes(), context_.catalogue);
        break;
    }
    case StepAction::RefuseCatalogueLoading:
        context_.boxes().information(context_.text(71));
        break;
    case StepAction::UpdateDevice:
        Update_Device();
        break;
    default:
        // Steps whose windows this build does not have do nothing.
        break;
    }
}

void MainWindow::Update_Device()
{
    const AppState& state = context_.state;
    // Values the windows refuse would be compiled into wrong device data: check first.
    if (hasCompilePath(state.productVariant)) {
        const QString fault = firstProjectFault(state.projectFolder, state.productVariant, context_.catalogue);
        if (!fault.isEmpty()) {
            context_.boxes().error(fault);
            return;
        }
        // Overlapping fills would make the device serve mixed values; the user may know better.
        const int overlaps = projectDataMap(state.projectFolder, state.productVariant).count(FindingKind::Overlap);
        // Text 91 takes the overlap count as its field; declining stops before anything is
        // compiled.
        if (overlaps > 0 && !context_.boxes().confirm(formatFields(context_.text(91), {QString::number(overlaps)})))
            return;
    }
    // Compiling runs for every variant; hasCompilePath decides only whether the project is checked
    // first.
    const CompileResult result = Compile_Device_Files(state.projectFolder, state.productVariant);
    // A message may come with a successful result too, so it is shown before ok() is checked.
    if (!result.message.isEmpty())
        context_.boxes().error(result.message);
    if (!result.ok())
        return;
    if (usesBacnetType(state.productVariant))
        FBoot->BACnetType = GetBacknetType(state.files.parGen);
    // Form_Type is set before every exec, so the boot window opens in its Ethernet form from here.
    FBoot->Form_Type = TFBoot::Ethernet;
    FBoot->exec();
}

void MainWindow::Btn_Data_MapClick()
{
    const AppState& state = context_.state;
    // Without an open configuration, the same refusal as on the step buttons is shown.
    if (!state.configurationOpen())
        return runAction(StepAction::RefuseNoProject);
    std::optional<std::pair<MapTable, int>> chosen;
    TFDataMap window(context_, projectDataMap(state.projectFolder, state.productVariant), this);
    // The data-map window only records the chosen row and returns true. The table window opens
    // after the data-map window has closed, so the two modal dialogs never stack.
    window.showRow = [&chosen](MapTable table, int row) {
        chosen = {table, row};
        return true;
    };
    window.exec();
    if (chosen)
        openTableAtRow(chosen->first, chosen->second);
}

void MainWindow::openTableAtRow(MapTable table, int row)
{
    // The switch covers every MapTable value, and each case must set tableWindow before it is used
    // below.
    QDialog* tableWindow = nullptr;
    switch (table) {
    case MapTable::BacnetRead:
    case MapTable::BacnetWrite: tableWindow = FBACnetSlaveSetAccess.get(); break;
    case MapTable::ModbusRead:
    case MapTable::ModbusWrite: tableWindow = FModbus_TCP_Master_Set_Access.get(); break;
    case MapTable::Publish:
    case MapTable::Subscribe: tableWindow = FMQTT_Set_Topic.get(); break;
    case MapTable::ProfinetMapping: tableWindow = FPROFINET_Master_Access.get(); break;
    }
    // The window reloads its file when shown; the row is chosen after that.
    QTimer::singleShot(0, tableWindow, [tableWindow, table, row] {
        if (auto* actions = tableWindow->findChild<RuleTableActions*>())
            actions->showRow(mapTableName(table), row);
    });
    tableWindow->exec();
}

void MainWindow::Save_Setting()
{
    QString error;
    // Text 78 takes the settings file path and the error as its two fields.
    if (!writeAppSettings(context_.state.settingsFilePath(), context_.state.settings, &error))
        context_.boxes().error(formatFields(context_.text(78), {context_.state.settingsFilePath(), error}));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Settings are written on every close, however the window is closed.
    Save_Setting();
    QWidget::closeEvent(event);
}

}  // namespace lumicor
