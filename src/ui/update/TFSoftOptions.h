#pragma once

#include "core/app/AppContext.h"
#include "core/update/LanguagePages.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/TitlePanel.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <functional>

namespace lumicor {

// "Software Options": the language, the connection options with the update check, and the
// table-editing preferences. OK makes the choices the application's settings.
class TFSoftOptions : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    // changeLanguage re-applies the texts of every window after a language change.
    TFSoftOptions(AppContext& context, std::function<void()> changeLanguage, QWidget* parent = nullptr);
    void Set_Lang() override;

    void Create_Lang_List();
    void Update_Lang_Page(int Num_Page);
    void LangClick(int slot);  // slot 1 to 6
    void Update_CheckBox();
    void Btn_Check_UpdateClick();
    void Btn_OKClick();

    LanguagePages SL_Languages;
    int Show_Page = 1;
    QString Language_In_Use;

    TitlePanel* titlePanel;
    QTabWidget* pages;
    QWidget* TS_Language;
    QWidget* TS_Con_Options;
    QWidget* TS_Soft_Settings;
    QLabel* L_Sel_Lang;
    QLabel* L_Page_Lang;
    QPushButton* Btn_Prev;
    QPushButton* Btn_Next;
    std::array<QLabel*, LanguagePages::SlotsPerPage> I_L{};  // flag pictures I_L1 to I_L6
    // Language names L_L1 to L_L6: flat buttons, so that a language is chosen with the keyboard too.
    std::array<QPushButton*, LanguagePages::SlotsPerPage> L_L{};
    QCheckBox* CB_En_Con;
    QCheckBox* CB_Update;
    QPushButton* Btn_Check_Update;
    LinkLabel* LL_Check_Update;
    QCheckBox* CB_Soft_Set_Jump_Table;
    QCheckBox* CB_DoubleClick_Auto_Size;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLanguagePage();
    void createConnectionPage();
    void createSettingsPage();
    void showSelectedLanguage();

    AppContext& context_;
    std::function<void()> changeLanguage_;
};

}  // namespace lumicor
