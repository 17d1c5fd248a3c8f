#pragma once

#include "core/app/AppContext.h"
#include "core/app/StepAction.h"
#include "core/datamap/DataMapPlan.h"
#include "core/profinet/catalogue/CatalogLoader.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/PictureButton.h"
#include "ui/common/QtTranslations.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

namespace lumicor {

class TFNew_Project;
class TFOpenConf;
class TFAbout;
class TFSoftOptions;
class TFBoot;
class TFParGen;
class TFMQTT_Broker;
class TFMQTT_Set_Topic;
class TFTopicTemplate;
class TFMQTT_Bridges;
class TFModbus_TCP_Master_Set_Access;
class TFHTTPREST_Server;
class TFBACnet_Eng_Unit;
class TFBACnetSlaveSetAccess;
class TFPROFINETCatalog;
class TFPROFINET_Network_Access;
class TFPROFINET_Modules_Def;
class TFPROFINET_Master_Access;
class LoadingIndicator;

// The main window: the variant's title and code, the open configuration and the numbered
// steps. It owns the run's application context and every other window.
class MainWindow : public QWidget, public LanguageAware {
    Q_OBJECT
public:
    // Runs the start-up sequence for programFolder and creates every window once.
    MainWindow(const QString& programFolder, int productVariant, const Services& services);
    ~MainWindow() override;

    void Set_Lang() override;
    // Re-applies the texts of the windows that follow a language change at once, and Qt's own
    // texts for the new language's locale.
    void Change_Language();
    // The step dispatcher shared by every step and shell button.
    void Btn_Click(QAbstractButton* sender);
    void Save_Setting();
    // The update notice: asks the version service and shows or hides LL_Update.
    void Timer_UpdateTimer();
    void L_OmbrixClick();
    // The data map of the open configuration's saved files; a click on a range opens its row's
    // table window at that row.
    void Btn_Data_MapClick();

    AppContext& context() { return context_; }
    PictureButton* stepButton(StepButton button) const;

    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
    QLabel* L_Begin;
    QLabel* L_Name_Conf;
    QLabel* L_Name_Conf_L2;
    LinkLabel* L_Ombrix;
    LinkLabel* LL_Update;
    QTimer* Timer_Update;
    std::array<QLabel*, 8> L_Step{};
    PictureButton* Btn_Info;
    PictureButton* Btn_Opz;
    PictureButton* Btn_Close;
    PictureButton* Btn_Data_Map;  // only in variants with tables that address the data areas
    QFrame* Shape1;
    QFrame* Shape2;
    LoadingIndicator* ILoadCat;  // shown with LLoadCat while the PROFINET catalogue loads
    QLabel* LLoadCat;

    std::unique_ptr<TFNew_Project> FNew_Project;
    std::unique_ptr<TFOpenConf> FOpenConf;
    std::unique_ptr<TFAbout> FAbout;
    std::unique_ptr<TFSoftOptions> FSoftOptions;
    std::unique_ptr<TFBoot> FBoot;
    std::unique_ptr<TFParGen> FParGen;
    std::unique_ptr<TFMQTT_Broker> FMQTT_Broker;
    std::unique_ptr<TFMQTT_Set_Topic> FMQTT_Set_Topic;
    std::unique_ptr<TFTopicTemplate> FTopicTemplate;
    std::unique_ptr<TFMQTT_Bridges> FMQTT_Bridges;
    std::unique_ptr<TFModbus_TCP_Master_Set_Access> FModbus_TCP_Master_Set_Access;
    std::unique_ptr<TFHTTPREST_Server> FHTTPREST_Server;
    std::unique_ptr<TFBACnet_Eng_Unit> FBACnet_Eng_Unit;
    std::unique_ptr<TFBACnetSlaveSetAccess> FBACnetSlaveSetAccess;
    // The PROFINET device catalogue, alive for the whole run, and its loader (destroyed first).
    profinet::TCat_Root Cat_Root;
    std::unique_ptr<profinet::TPROFINETCatLoad> catalogLoader;
    std::unique_ptr<TFPROFINETCatalog> FPROFINETCatalog;
    std::unique_ptr<TFPROFINET_Modules_Def> FPROFINET_Modules_Def;
    std::unique_ptr<TFPROFINET_Network_Access> FPROFINET_Network_Access;
    std::unique_ptr<TFPROFINET_Master_Access> FPROFINET_Master_Access;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The first show starts loading the PROFINET catalogue in the background.
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layOutSteps();
    // Tab follows the window as it reads; the focus starts on "New Configuration".
    void orderTabs();
    // Step buttons as wide as their widest caption (at least the design width).
    void fitStepButtons();
    void createWindows();
    void updateStatusLines();
    void runAction(StepAction action);
    void createUpdateNotice();
    void createCatalogueLoading();
    void enableUpdateTimer();
    // Compiles the open configuration into its bin folder; a failure is shown and ends the step,
    // a success opens the update window.
    void Update_Device();
    // Opens the window that edits the table, with the row selected once it is shown.
    void openTableAtRow(MapTable table, int row);

    AppContext context_;
    QtTranslations qtTexts_;
    std::map<StepButton, PictureButton*> stepButtons_;
    std::vector<LanguageAware*> languageWindows_;  // in the order Change_Language visits them
};

}  // namespace lumicor
