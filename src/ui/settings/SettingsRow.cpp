/*
 * Builds the widgets of one settings row from its ParGenRow definition and places them on demand.
 * The constructor creates only the widgets the row kind needs: a check box or a label, then an
 * edit, a list or four address octets, plus a browse button for certificates. Each is named after
 * its element's control, and all start hidden. applyHints and setLabel fill in the catalogue
 * texts. place positions and shows the widgets below a given label top and returns the row's
 * bottom, and hide takes them away again. valueWidgets pairs each value widget with the name of
 * the element it edits.
 */
#include "ui/settings/SettingsRow.h"

#include <QRegularExpressionValidator>

namespace lumicor {
namespace {

// The four octets start 62 px apart and are 50 px wide, which leaves 12 px for each dot label
// between them.
constexpr int octetWidth = 50;
constexpr int octetPitch = 62;
constexpr int buttonWidth = 26;

// Turns what is typed into lower case, for device and station names.
class LowerCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // The text is rewritten in place and always accepted, so typing never fails; it only
        // changes case.
        input = input.toLower();
        return Acceptable;
    }
};

QString controlName(const QString& element)
{
    // An element with no ParGen entry keeps its own name as the object name.
    const ParGenElement* found = findParGenElement(element);
    return found ? found->control : element;
}

QLineEdit* makeEdit(const QString& element, const EditLimits& limits, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(controlName(element));
    if (limits.maxLength > 0)
        edit->setMaxLength(limits.maxLength);
    if (limits.lowerCase)
        edit->setValidator(new LowerCaseValidator(edit));
    // When both flags are set, this validator replaces the lower-case one, so only digits are
    // enforced.
    if (limits.digitsOnly)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

}  // namespace

SettingsRow::SettingsRow(const ParGenRow& definition, QWidget* parent) : spec_(definition)
{
    // Check rows get a check box where other rows have a label, so such a row never has a label.
    const bool checkRow = definition.kind == RowKind::Check || definition.kind == RowKind::CheckedAddress;
    if (checkRow) {
        check_ = new QCheckBox(parent);
        // A checked address names its box after checkElement, because element names the octets it
        // switches.
        check_->setObjectName(controlName(definition.kind == RowKind::Check ? definition.element : definition.checkElement));
    } else if (definition.labelEntry >= 0) {
        label_ = new QLabel(parent);
        label_->setObjectName(QStringLiteral("L_") + definition.id);
        if (definition.kind == RowKind::Title) {
            QFont font = label_->font();
            font.setBold(true);
            label_->setFont(font);
        }
    }
    switch (definition.kind) {
    case RowKind::Text:
    case RowKind::Certificate:
        edit_ = makeEdit(definition.element, definition.limits, parent);
        break;
    case RowKind::Choice:
        combo_ = new QComboBox(parent);
        combo_->setObjectName(controlName(definition.element));
        break;
    case RowKind::Address:
    case RowKind::CheckedAddress:
        for (size_t n = 0; n < 4; ++n) {
            octets_[n] = new OctetEdit(parent);
            // The octets are named after the element with 1 to 4 appended, the same names that
            // valueWidgets reports.
            octets_[n]->setObjectName(controlName(definition.element + QString::number(n + 1)));
            if (n < 3) {
                dots_[n] = new QLabel(QStringLiteral("."), parent);
                dots_[n]->setAlignment(Qt::AlignCenter);
            }
        }
        // The four octets are handed to OctetEdit::makeAddress together, once all of them exist.
        OctetEdit::makeAddress(octets_);
        break;
    case RowKind::Title:
    case RowKind::Check:
        break;
    }
    if (label_) {
        // The label names its field for screen readers (an address: its first octet).
        QWidget* field = edit_ ? static_cast<QWidget*>(edit_) : combo_ ? static_cast<QWidget*>(combo_) : octets_[0];
        label_->setBuddy(field);
    }
    if (definition.kind == RowKind::Certificate) {
        button_ = new QPushButton(parent);
        const QString field = controlName(definition.element);  // E_… or RE_…
        // The button takes the field's name after its first underscore, so "E_Abc" gives
        // "Btn_Abc"; a name without an underscore is kept whole, because indexOf returns -1.
        button_->setObjectName(QStringLiteral("Btn_") + field.mid(field.indexOf(u'_') + 1));
        button_->setText(QStringLiteral("..."));
    }
    // Rows stay invisible until place is called, so a row that is never arranged is never seen.
    hide();
}

std::vector<QWidget*> SettingsRow::allWidgets() const
{
    std::vector<QWidget*> widgets{label_, check_, edit_, combo_, button_};
    widgets.insert(widgets.end(), octets_.begin(), octets_.end());
    widgets.insert(widgets.end(), dots_.begin(), dots_.end());
    // The list keeps a fixed order (label, check, edit, list, button, octets, dots), with the
    // widgets this kind lacks dropped.
    std::erase(widgets, nullptr);
    return widgets;
}

void SettingsRow::applyHints(const Catalogue& catalogue)
{
    // A row without a hint entry gets an empty tooltip, which also clears a tooltip left from an
    // earlier language.
    const QString hint = spec_.hintEntry >= 0 ? catalogue.text(spec_.hintEntry) : QString();
    for (QWidget* widget : std::initializer_list<QWidget*>{check_, edit_, combo_}) {
        if (widget)
            widget->setToolTip(hint);
    }
    for (size_t n = 0; n < 4; ++n) {
        if (octets_[n])
            octets_[n]->setToolTip(catalogue.text(spec_.octetHintEntries[n]));
    }
    if (button_)
        button_->setToolTip(catalogue.text(spec_.buttonHintEntry));
}

void SettingsRow::setLabel(const Catalogue& catalogue, bool alternate)
{
    // The alternate text is used only when it is asked for and the row defines one; otherwise the
    // normal label entry applies.
    const int entry = alternate && spec_.alternateLabelEntry >= 0 ? spec_.alternateLabelEntry : spec_.labelEntry;
    const QString text = entry >= 0 ? catalogue.text(entry) : QString();
    if (label_)
        label_->setText(text);
    if (check_)
        check_->setText(text);
}

int SettingsRow::place(int labelTop, bool enabled)
{
    // Fields sit 3 px above the label top, so a 21 px field lines up with a 16 px label. For
    // labelTop 12, the label spans 12 to 27, the fields span 9 to 29, and place returns 30.
    const int fieldTop = labelTop - 3;
    int bottom = labelTop;
    if (label_) {
        label_->setGeometry(LabelLeft, labelTop, FieldLeft - LabelLeft - 4, 16);
        bottom = label_->geometry().bottom() + 1;
    }
    if (check_) {
        // A lone check box spans label and field columns (191 + 238 − 14 = 415 px); the box of a
        // checked address stops 4 px short of the octets (173 px).
        const bool alone = spec_.kind == RowKind::Check;
        check_->setGeometry(LabelLeft, fieldTop, alone ? FieldLeft + FieldWidth - LabelLeft : FieldLeft - LabelLeft - 4,
                            FieldHeight);
    }
    if (combo_) {
        // The product code has no label: its list takes the whole row.
        const int left = label_ ? FieldLeft : LabelLeft;
        combo_->setGeometry(left, fieldTop, FieldLeft + FieldWidth - left, FieldHeight);
    }
    if (edit_)
        edit_->setGeometry(FieldLeft, fieldTop, button_ ? FieldWidth - buttonWidth - 4 : FieldWidth, FieldHeight);
    if (button_)
        button_->setGeometry(FieldLeft + FieldWidth - buttonWidth, fieldTop, buttonWidth, FieldHeight);
    for (size_t n = 0; n < 4; ++n) {
        if (!octets_[n])
            continue;
        // Octets start at 191, 253, 315 and 377; the last ends at 427, inside the 429 px field
        // column.
        const int left = FieldLeft + static_cast<int>(n) * octetPitch;
        octets_[n]->setGeometry(left, fieldTop, octetWidth, FieldHeight);
        if (n < 3)
            dots_[n]->setGeometry(left + octetWidth, fieldTop, octetPitch - octetWidth, FieldHeight);
    }
    for (QWidget* widget : allWidgets()) {
        // The label is never disabled, so it stays readable while its fields are greyed out.
        if (widget != label_)
            widget->setEnabled(enabled);
        widget->show();
        // The bottom is the lowest edge of any shown widget, which is how the caller stacks the
        // next row.
        bottom = std::max(bottom, widget->geometry().bottom() + 1);
    }
    return bottom;
}

void SettingsRow::hide()
{
    for (QWidget* widget : allWidgets())
        widget->hide();
}

std::vector<std::pair<QString, QWidget*>> SettingsRow::valueWidgets() const
{
    std::vector<std::pair<QString, QWidget*>> widgets;
    if (check_)
        widgets.emplace_back(spec_.kind == RowKind::Check ? spec_.element : spec_.checkElement, check_);
    if (edit_)
        widgets.emplace_back(spec_.element, edit_);
    if (combo_)
        widgets.emplace_back(spec_.element, combo_);
    for (size_t n = 0; n < 4; ++n) {
        if (octets_[n])
            widgets.emplace_back(spec_.element + QString::number(n + 1), octets_[n]);
    }
    return widgets;
}

}  // namespace lumicor
