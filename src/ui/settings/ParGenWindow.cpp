/*
 * A dialog for the parameter file at context_.state.files.parGen: a ParGenModel holds the values,
 * and the rows of collapsible panels on two tabs show and edit them. createPanels builds the
 * panels for the product variant, bind registers each row's value widgets in controls_ and
 * connects them to the model, loadControls copies the model into them, and Show_CategoryPanel asks
 * arrangeParGen which panels and rows to show. loading_ marks the model-to-widget copies so the
 * change handlers do not write them back. Each show rereads the file, OK validates and writes it,
 * and Cancel asks unsaved_ first.
 */
#include "ui/settings/ParGenWindow.h"

#include "core/settings/Certificates.h"
#include "core/settings/ParGenFile.h"
#include "core/settings/ParGenValidation.h"
#include "core/texts/FormatFields.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/Colours.h"
#include "ui/common/KeyboardUse.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace lumicor {
namespace {

// Used as both minimum and maximum width, so the dialog cannot be resized sideways.
constexpr int clientWidth = 460;
constexpr int initialHeight = 700;
constexpr int panelBottomMargin = 12;

// Returns an empty string when the user cancels, which Btn_OnCertificate treats as no choice.
QString defaultCertificateChooser(QWidget* parent, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

}  // namespace

// Panels are built before Set_Lang, which sets their captions and labels, and before loadControls,
// which fills the controls that bind registered. model_ starts with new defaults, and showEvent
// replaces it with the file on each show.
TFParGen::TFParGen(AppContext& context, QWidget* parent)
    : QDialog(parent),
      P_Title(new TitlePanel(this)),
      CT_BusSelection(new QTabBar(this)),
      CPG_MQTT(makeGroup("CPG_MQTT")),
      CPG(makeGroup("CPG")),
      P_Button(new QWidget(this)),
      Btn_OK(new QPushButton(P_Button)),
      Btn_Cancel(new QPushButton(P_Button)),
      context_(context),
      model_(context.state.productVariant, ParGenModel::Defaults::New)
{
    setObjectName(QStringLiteral("TFParGen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours::background);
    setPalette(palette);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setMinimumWidth(clientWidth);
    setMaximumWidth(clientWidth);
    resize(clientWidth, initialHeight);

    P_Title->setObjectName(QStringLiteral("P_Title"));
    P_Title->setFixedHeight(69);
    P_Title->L_SW_Code->setText(context.state.variant.configuratorCode);
    CT_BusSelection->setObjectName(QStringLiteral("CT_BusSelection"));
    // Configure_Tab names the two tabs; tab 0 shows CPG_MQTT and tab 1 shows CPG.
    CT_BusSelection->addTab(QString());
    CT_BusSelection->addTab(QString());
    CT_BusSelection->setExpanding(false);
    P_Button->setObjectName(QStringLiteral("P_Button"));
    P_Button->setFixedHeight(40);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    auto* buttons = new QHBoxLayout(P_Button);
    buttons->setContentsMargins(8, 6, 8, 6);
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QWidget* part : std::initializer_list<QWidget*>{P_Title, CT_BusSelection, CPG_MQTT, CPG, P_Button})
        column->addWidget(part);

    createPanels();
    // Tab goes from the page tabs down the panels, then to OK and Cancel.
    placeLastInTabOrder({Btn_OK, Btn_Cancel});
    setDefaultButton(*this, Btn_OK);
    // chooseCertificateFile is a member that can be replaced; this default opens a file dialog
    // filtered by catalogue text 867.
    chooseCertificateFile = [this](const QString& folder) {
        return defaultCertificateChooser(this, folder, context_.text(867));
    };
    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);
    // Cancel goes to the overridden reject.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CT_BusSelection, &QTabBar::currentChanged, this, &TFParGen::Show_CategoryPanel);

    Set_Lang();
    Configure_Tab();
    CT_BusSelection->setCurrentIndex(0);
    loadControls();
    Show_CategoryPanel();
}

TFParGen::~TFParGen() = default;

QScrollArea* TFParGen::makeGroup(const char* name)
{
    auto* group = new QScrollArea(this);
    group->setObjectName(QLatin1String(name));
    group->setWidgetResizable(true);
    group->setFrameShape(QFrame::NoFrame);
    group->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel's fields take the focus, and the group scrolls to show the one that has it.
    group->setFocusPolicy(Qt::NoFocus);
    auto* column = new QWidget(group);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    group->setWidget(column);
    return group;
}

// Panels whose tab is 0 go to CPG_MQTT, all others to CPG. panels_ keeps the order parGenPanels
// returned, and Show_CategoryPanel relies on it when it pairs panels_[i] with placements[i]. The
// final stretches pack the sections at the top.
void TFParGen::createPanels()
{
    for (ParGenPanelSpec& definition : parGenPanels(context_.state.productVariant)) {
        QScrollArea* group = definition.tab == 0 ? CPG_MQTT : CPG;
        auto* section = new CollapsibleSection(group->widget());
        section->setObjectName(definition.objectName);
        group->widget()->layout()->addWidget(section);
        Panel panel{std::move(definition), section, {}};
        // The rows come from panel.definition, because definition itself has been moved from.
        for (const ParGenRow& rowSpec : panel.definition.rows) {
            // Each row sits in a unique_ptr, so its address stays the same when panels_ grows; the
            // certificate button's lambda in bind keeps a reference to it.
            panel.rows.push_back(std::make_unique<SettingsRow>(rowSpec, section->content()));
            bind(*panel.rows.back());
        }
        panels_.push_back(std::move(panel));
    }
    for (QScrollArea* group : {CPG_MQTT, CPG})
        static_cast<QVBoxLayout*>(group->widget()->layout())->addStretch();
}

void TFParGen::bind(SettingsRow& row)
{
    for (const auto& [elementName, widget] : row.valueWidgets()) {
        const QString name = elementName;  // a plain copy: lambdas below capture it
        const ParGenElement* element = findParGenElement(name);
        controls_[name] = widget;
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // A checkbox can change what the other values show, so after storing it the controls
            // are reloaded from the model and the panels rearranged.
            connect(box, &QCheckBox::toggled, this, [this, name](bool checked) {
                if (loading_)
                    return;
                model_.setChecked(name, checked);
                loadControls();
                Show_CategoryPanel();
            });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The combo's name must be found by findParGenElement, since its items, kind and name
            // are read through element.
            combo->addItems(model_.items(*element));
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, element](int index) {
                if (loading_)
                    return;
                // Index-kind values store the position as a number, e.g. "2" for the third item;
                // others store the item's text.
                const bool byIndex = element->kind == ValueKind::Index;
                model_.setValue(element->name, byIndex ? QString::number(index) : combo->itemText(index));
                Show_CategoryPanel();
            });
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Edits only store their text; they do not rearrange the panels.
            connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
                if (!loading_)
                    model_.setValue(name, text);
            });
        }
    }
    for (OctetEdit* octet : row.octets()) {
        if (octet) {
            // Each octet gets a callback that returns the next octet of its panel from nextOctet;
            // null entries are skipped.
            octet->next = [this, octet] { return nextOctet(octet); };
            octet->setCatalogue(context_.catalogue);
        }
    }
    if (row.button())
        connect(row.button(), &QPushButton::clicked, this, [this, &row] { Btn_OnCertificate(row); });
}

void TFParGen::Set_Lang()
{
    const Catalogue& texts = context_.catalogue;
    setWindowTitle(texts.text(400));
    P_Title->L_SW_Desc->setText(texts.text(401));
    Btn_OK->setText(texts.text(402));
    Btn_Cancel->setText(texts.text(403));
    Btn_OK->setToolTip(texts.text(404));
    Btn_Cancel->setToolTip(texts.text(405));
    for (Panel& panel : panels_) {
        // For example, panel number 3 is captioned "3. " followed by its catalogue text.
        panel.section->setCaption(QString::number(panel.definition.number) + QStringLiteral(". ")
                                  + texts.text(panel.definition.captionEntry));
        for (const auto& row : panel.rows) {
            row->applyHints(texts);
            // false gives the ordinary label; arrangePanel picks the label for each shown row
            // later.
            row->setLabel(texts, false);
        }
    }
}

void TFParGen::Configure_Tab()
{
    const int variant = context_.state.productVariant;
    const int entries[] = {brokerTabCaptionEntry(variant), fieldTabCaptionEntry(variant)};
    // A negative entry leaves that tab without text.
    for (int tab = 0; tab < 2; ++tab)
        CT_BusSelection->setTabText(tab, entries[tab] >= 0 ? context_.text(entries[tab]) : QString());
}

void TFParGen::loadControls()
{
    // While loading_ is set the handlers ignore the changes; a line edit is rewritten only when
    // its text differs from the model.
    loading_ = true;
    for (const auto& [name, widget] : controls_) {
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            box->setChecked(model_.isChecked(name));
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(model_.selectedIndex(*findParGenElement(name)));
        else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->text() != model_.value(name))
            edit->setText(model_.value(name));
    }
    loading_ = false;
}

void TFParGen::Show_CategoryPanel()
{
    // Index 1 is the second tab; any other index, including -1, shows CPG_MQTT.
    const bool fieldTab = CT_BusSelection->currentIndex() == 1;
    CPG_MQTT->setVisible(!fieldTab);
    CPG->setVisible(fieldTab);
    // One placement per panel, in panels_ order.
    const std::vector<PanelPlacement> placements = arrangeParGen(model_);
    for (size_t i = 0; i < panels_.size(); ++i)
        arrangePanel(panels_[i], placements[i]);
    if (isVisible())
        nameControls(*this);  // a row may have taken its other label
}

// Every row is hidden first, then the placement's rows are placed in the placement's order, one
// Pitch apart from FirstTop: the third row shown sits at FirstTop + 2 * Pitch. The section height
// is the last place result plus 12, or just 12 when no row is shown.
void TFParGen::arrangePanel(Panel& panel, const PanelPlacement& placement)
{
    panel.section->setVisible(placement.visible);
    for (const auto& row : panel.rows)
        row->hide();
    int top = SettingsRow::FirstTop;
    int bottom = 0;
    for (const RowPlacement& shown : placement.rows) {
        for (const auto& row : panel.rows) {
            if (row->definition().id != shown.id)
                continue;
            row->setLabel(context_.catalogue, shown.alternateLabel);
            bottom = row->place(top, shown.enabled);
            top += SettingsRow::Pitch;
        }
    }
    panel.section->setContentHeight(bottom + panelBottomMargin);
}

void TFParGen::showEvent(QShowEvent* event)
{
    // Each show rereads the file, dropping the edits of a cancelled earlier show. markLoaded comes
    // after the controls are filled.
    model_ = readParGen(context_.state.files.parGen, context_.state.productVariant);
    loadControls();
    CT_BusSelection->update();
    Show_CategoryPanel();
    unsaved_.markLoaded();
    QDialog::showEvent(event);
}

void TFParGen::reject()
{
    // Escape also comes here, as QDialog sends it to reject. The dialog stays open when mayLeave
    // says no.
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void TFParGen::Btn_OKClick()
{
    // On a validation failure its message is shown, nothing is written and the dialog stays open.
    const QString failure = Controllo_Dati(model_, context_.catalogue);
    if (!failure.isEmpty()) {
        context_.boxes().error(failure);
        return;
    }
    QString error;
    if (!writeParGen(model_, context_.state.files.parGen, &error)) {
        // Closing as if saved would lose the user's settings without a word.
        context_.boxes().error(
            formatFields(context_.text(868), {QDir::toNativeSeparators(context_.state.files.parGen), error}));
        return;
    }
    accept();
}

// The certificates folder is created if needed and the chooser opens there. A cancel does nothing.
// A returned name goes into the row's edit, whose textChanged handler stores it in the model.
void TFParGen::Btn_OnCertificate(const SettingsRow& row)
{
    const QString projectFolder = context_.state.projectFolder;
    ensureCertificatesFolder(projectFolder);
    const QString chosen = chooseCertificateFile(certificatesFolder(projectFolder));
    if (chosen.isEmpty())
        return;
    const std::optional<QString> name = importCertificate(projectFolder, chosen, context_.boxes(), context_.catalogue);
    if (name)
        row.edit()->setText(*name);
}

// The search ends in the panel that holds octet: it returns the next visible, enabled octet after
// it in that panel, across rows, or null when there is none. For octets A, B, C where B is hidden,
// A gives C and C gives null.
QLineEdit* TFParGen::nextOctet(const QLineEdit* octet) const
{
    for (const Panel& panel : panels_) {
        bool found = false;
        for (const auto& row : panel.rows) {
            for (QLineEdit* edit : row->octets()) {
                if (!edit)
                    continue;
                if (found && edit->isVisibleTo(this) && edit->isEnabled())
                    return edit;
                found = found || edit == octet;
            }
        }
        if (found)
            return nullptr;
    }
    return nullptr;
}

}  // namespace lumicor
