/*
 * Builds the software options dialog with three tab pages: languages, connection and update check,
 * and table-editing preferences. The language page shows the entries of SL_Languages in a grid of
 * LanguagePages::SlotsPerPage slots, paged with Prev and Next. Each time the dialog is shown,
 * showEvent reloads the check boxes and the language list from context_.state.settings, so
 * anything left unsaved by Cancel is gone on the next opening. A confirmed language choice loads
 * the catalogue and calls changeLanguage_ at once. The settings themselves change only in
 * Btn_OKClick, through applySoftOptions.
 */
#include "ui/update/TFSoftOptions.h"

#include "core/update/SoftOptions.h"
#include "core/update/VendorLinks.h"
#include "core/update/VersionCheck.h"
#include "ui/common/KeyboardUse.h"

#include <QMouseEvent>
#include <QPixmap>

namespace lumicor {
namespace {

// The connection tab is shown only while context.state.productVariant is at most this value.
constexpr int connectionPageLastVariant = 1000;

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored in one member initializer.
template <typename Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

}  // namespace

// The three page widgets are created without a parent; addTab below gives them to the tab widget.
TFSoftOptions::TFSoftOptions(AppContext& context, std::function<void()> changeLanguage, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      pages(named(new QTabWidget(this), QStringLiteral("pages"))),
      TS_Language(named(new QWidget, QStringLiteral("TS_Language"))),
      TS_Con_Options(named(new QWidget, QStringLiteral("TS_Con_Options"))),
      TS_Soft_Settings(named(new QWidget, QStringLiteral("TS_Soft_Settings"))),
      Btn_OK(named(new QPushButton(this), QStringLiteral("Btn_OK"))),
      Btn_Cancel(named(new QPushButton(this), QStringLiteral("Btn_Cancel"))),
      context_(context),
      changeLanguage_(std::move(changeLanguage))
{
    setObjectName(QStringLiteral("TFSoftOptions"));
    setFixedSize(480, 370);
    titlePanel->setGeometry(0, 0, 480, 56);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    pages->setGeometry(8, 64, 464, 256);
    // The pages must be filled before Set_Lang runs at the end, because Set_Lang dereferences
    // every widget created here.
    createLanguagePage();
    createConnectionPage();
    createSettingsPage();
    pages->addTab(TS_Language, QString());
    pages->addTab(TS_Con_Options, QString());
    pages->addTab(TS_Soft_Settings, QString());
    // The tab is only hidden, not removed, so indexOf still finds it when Set_Lang sets its text.
    pages->setTabVisible(pages->indexOf(TS_Con_Options), context.state.productVariant <= connectionPageLastVariant);
    Btn_OK->setGeometry(276, 332, 90, 28);
    Btn_Cancel->setGeometry(374, 332, 90, 28);
    placeLastInTabOrder({Btn_OK, Btn_Cancel});
    setDefaultButton(*this, Btn_OK);
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // SL_Languages is still empty at this point, so Set_Lang leaves the language grid blank until
    // showEvent loads the list.
    Set_Lang();
}

void TFSoftOptions::createLanguagePage()
{
    L_Sel_Lang = named(new QLabel(TS_Language), QStringLiteral("L_Sel_Lang"));
    L_Sel_Lang->setGeometry(12, 8, 300, 18);
    for (int slot = 0; slot < LanguagePages::SlotsPerPage; ++slot) {
        // Three slots per row: for example, slot 4 gives column 1 and row 1, so left 160 and top
        // 116, and its name button sits at top 152.
        const int left = 12 + (slot % 3) * 148;
        const int top = 36 + (slot / 3) * 80;
        QLabel* flag = named(new QLabel(TS_Language), QStringLiteral("I_L%1").arg(slot + 1));
        flag->setGeometry(left, top, 48, 32);
        flag->setScaledContents(true);
        QPushButton* name = named(new QPushButton(TS_Language), QStringLiteral("L_L%1").arg(slot + 1));
        name->setGeometry(left, top + 36, 140, 22);
        name->setFlat(true);
        name->setCursor(Qt::PointingHandCursor);
        // Slot is captured by value and shifted by one, because LangClick counts slots from 1.
        connect(name, &QPushButton::clicked, this, [this, slot] { LangClick(slot + 1); });
        flag->setCursor(Qt::PointingHandCursor);
        // A QLabel emits no click signal, so the event filter turns a left-button release on a
        // flag into LangClick.
        flag->installEventFilter(this);
        I_L[static_cast<size_t>(slot)] = flag;
        L_L[static_cast<size_t>(slot)] = name;
    }
    L_Page_Lang = named(new QLabel(TS_Language), QStringLiteral("L_Page_Lang"));
    L_Page_Lang->setGeometry(180, 200, 100, 18);
    L_Page_Lang->setAlignment(Qt::AlignCenter);
    Btn_Prev = named(new QPushButton(TS_Language), QStringLiteral("Btn_Prev"));
    Btn_Prev->setGeometry(12, 196, 90, 26);
    Btn_Next = named(new QPushButton(TS_Language), QStringLiteral("Btn_Next"));
    Btn_Next->setGeometry(354, 196, 90, 26);
    // Both handlers keep Show_Page between 1 and pageCount, even if a hidden button were
    // triggered.
    connect(Btn_Prev, &QPushButton::clicked, this, [this] {
        if (Show_Page > 1)
            Update_Lang_Page(--Show_Page);
    });
    connect(Btn_Next, &QPushButton::clicked, this, [this] {
        if (Show_Page < SL_Languages.pageCount())
            Update_Lang_Page(++Show_Page);
    });
}

void TFSoftOptions::createConnectionPage()
{
    CB_En_Con = named(new QCheckBox(TS_Con_Options), QStringLiteral("CB_En_Con"));
    CB_En_Con->setGeometry(12, 12, 430, 22);
    CB_Update = named(new QCheckBox(TS_Con_Options), QStringLiteral("CB_Update"));
    CB_Update->setGeometry(12, 40, 430, 22);
    Btn_Check_Update = named(new QPushButton(TS_Con_Options), QStringLiteral("Btn_Check_Update"));
    Btn_Check_Update->setGeometry(12, 76, 200, 28);
    LL_Check_Update = named(new LinkLabel(TS_Con_Options), QStringLiteral("LL_Check_Update"));
    LL_Check_Update->setGeometry(12, 114, 430, 36);
    LL_Check_Update->setWordWrap(true);
    // Either box re-runs the enabling rule, because the state of each one affects the other
    // controls.
    for (QCheckBox* box : {CB_En_Con, CB_Update})
        connect(box, &QCheckBox::clicked, this, &TFSoftOptions::Update_CheckBox);
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    connect(LL_Check_Update, &QLabel::linkActivated, this,
            [this](const QString& link) { context_.services.urlOpener->open(link); });
}

void TFSoftOptions::createSettingsPage()
{
    CB_Soft_Set_Jump_Table = named(new QCheckBox(TS_Soft_Settings), QStringLiteral("CB_Soft_Set_Jump_Table"));
    CB_Soft_Set_Jump_Table->setGeometry(12, 12, 430, 22);
    CB_DoubleClick_Auto_Size = named(new QCheckBox(TS_Soft_Settings), QStringLiteral("CB_DoubleClick_Auto_Size"));
    CB_DoubleClick_Auto_Size->setGeometry(12, 40, 430, 22);
}

// Texts are looked up by number in the current catalogue; calling this again after a language
// change re-labels the whole dialog.
void TFSoftOptions::Set_Lang()
{
    const AppContext& c = context_;
    setWindowTitle(c.text(300));
    titlePanel->L_SW_Desc->setText(c.text(301));
    pages->setTabText(pages->indexOf(TS_Language), c.text(302));
    pages->setTabText(pages->indexOf(TS_Con_Options), c.text(303));
    pages->setTabText(pages->indexOf(TS_Soft_Settings), c.text(319));
    Btn_Prev->setText(c.text(307));
    Btn_Next->setText(c.text(308));
    CB_En_Con->setText(c.text(309));
    CB_Update->setText(c.text(310));
    Btn_Check_Update->setText(c.text(311));
    Btn_OK->setText(c.text(312));
    Btn_Cancel->setText(c.text(313));
    CB_Soft_Set_Jump_Table->setText(c.text(320));
    CB_DoubleClick_Auto_Size->setText(c.text(321));
    // Redrawing the page refreshes the "selected language" and "page n of m" texts, but only once
    // a language list has been loaded.
    if (!SL_Languages.files().isEmpty())
        Update_Lang_Page(Show_Page);
}

void TFSoftOptions::showEvent(QShowEvent* event)
{
    const AppSettings& settings = context_.state.settings;
    Language_In_Use = settings.languageName;
    Create_Lang_List();
    CB_En_Con->setChecked(settings.enableInternet);
    CB_Update->setChecked(settings.enableUpdate);
    CB_Soft_Set_Jump_Table->setChecked(settings.enableJumpFieldTables);
    CB_DoubleClick_Auto_Size->setChecked(settings.doubleClickAutoSize);
    // setChecked does not emit clicked, so the enabling rule must be applied here by hand.
    Update_CheckBox();
    LL_Check_Update->hide();
    // Every opening starts on the language tab and with the last update-check result hidden.
    pages->setCurrentWidget(TS_Language);
    QDialog::showEvent(event);
}

void TFSoftOptions::Create_Lang_List()
{
    SL_Languages.load(context_.state.languageFolders());
    // Reloading the list always returns to page 1, even if the number of pages has not changed.
    Show_Page = 1;
    Update_Lang_Page(Show_Page);
}

void TFSoftOptions::Update_Lang_Page(int Num_Page)
{
    const int pageCount = SL_Languages.pageCount();
    showSelectedLanguage();
    L_Page_Lang->setText(context_.text(305) + QString::number(Num_Page) + context_.text(306) + QString::number(pageCount));
    // On page 1 of 1 both buttons are hidden; on page 2 of 3 both are shown.
    Btn_Prev->setVisible(Num_Page != 1);
    Btn_Next->setVisible(Num_Page != pageCount);
    for (int slot = 1; slot <= LanguagePages::SlotsPerPage; ++slot) {
        QLabel* flag = I_L[static_cast<size_t>(slot - 1)];
        QPushButton* name = L_L[static_cast<size_t>(slot - 1)];
        const QString language = SL_Languages.languageAt(Num_Page, slot);
        name->setText(language);
        name->adjustSize();
        // Slots past the last language get an empty name, and their button is hidden.
        name->setVisible(!language.isEmpty());
        const QString picture = language.isEmpty() ? QString() : SL_Languages.flagPicture(language);
        flag->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
        // A flag is hidden when no picture is found, even if the language name is still shown.
        flag->setVisible(!picture.isEmpty());
    }
}

void TFSoftOptions::showSelectedLanguage()
{
    L_Sel_Lang->setText(context_.text(304) + Language_In_Use);
}

bool TFSoftOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on one of the flag labels is handled; returning true stops
    // further processing of that event, and every other event goes to the base class.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (size_t slot = 0; slot < I_L.size(); ++slot) {
            if (watched == I_L[slot]) {
                LangClick(static_cast<int>(slot) + 1);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The slot is resolved against the page that is currently shown; an empty slot does nothing.
void TFSoftOptions::LangClick(int slot)
{
    const QString language = SL_Languages.languageAt(Show_Page, slot);
    if (language.isEmpty())
        return;
    const QString question = context_.text(316) + Language_In_Use + context_.text(317) + language + context_.text(318);
    // If the user declines, the catalogue, Language_In_Use and the settings all stay as they were.
    if (!context_.boxes().confirm(question))
        return;
    // A language whose file has gone since the list was built falls back to English.
    Language_In_Use = context_.catalogue.loadLanguage(context_.state.languageFolders(), language);
    if (changeLanguage_)
        changeLanguage_();
    showSelectedLanguage();
}

void TFSoftOptions::Update_CheckBox()
{
    // connectionControls decides, from the two check states, whether CB_Update and the check
    // button can be used.
    const ConnectionControls controls = connectionControls(CB_En_Con->isChecked(), CB_Update->isChecked());
    CB_Update->setEnabled(controls.updateEnabled);
    Btn_Check_Update->setEnabled(controls.checkButtonEnabled);
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
    const int variant = context_.state.productVariant;
    // If Check_Version returns true, the label shows a link to the variant's download page;
    // otherwise it shows a plain message.
    if (Check_Version(*context_.services.httpClient, variant)) {
        LL_Check_Update->setLink(context_.text(314), downloadPageUrl(variant));
    } else {
        LL_Check_Update->setMessage(context_.text(315));
    }
    LL_Check_Update->show();
}

void TFSoftOptions::Btn_OKClick()
{
    // The values in this list must follow the field order of the options struct that
    // applySoftOptions takes. Cancel never reaches this, so the settings keep their old values.
    applySoftOptions({Language_In_Use, CB_En_Con->isChecked(), CB_Update->isChecked(), CB_Soft_Set_Jump_Table->isChecked(),
                      CB_DoubleClick_Auto_Size->isChecked()},
                     context_.state.settings);
    accept();
}

}  // namespace lumicor
