/*
 * Runs a fixed-layout dialog for picking a BACnet engineering unit code. A category combo fills a
 * unit combo. Picking a unit writes its code into the code field and its description into the
 * label, while typing a code updates the label directly. The caller presets the field from a table
 * cell, runs the dialog and reads selectedCode after OK. The unit list is refilled on each
 * program-driven show.
 */
#include "ui/fieldtables/EngUnitPicker.h"

#include "core/fieldtables/EngineeringUnits.h"
#include "ui/common/KeyboardUse.h"

#include <QShowEvent>

namespace lumicor {

TFBACnet_Eng_Unit::TFBACnet_Eng_Unit(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      Label1(new QLabel(this)),
      E_Selected_EU(new QLineEdit(this)),
      Label5(new QLabel(this)),
      Label2(new QLabel(this)),
      Label3(new QLabel(this)),
      CB_Select_Type(new QComboBox(this)),
      Label4(new QLabel(this)),
      CB_Select_Unit(new QComboBox(this)),
      Btn_Select_Eng_Unit(new QPushButton(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context)
{
    setObjectName(QStringLiteral("TFBACnet_Eng_Unit"));
    // Every child is placed at fixed coordinates, so the dialog's size is fixed to match.
    setFixedSize(548, 306);
    titlePanel->setGeometry(0, 0, 548, 56);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    Label1->setGeometry(16, 66, 300, 18);
    E_Selected_EU->setObjectName(QStringLiteral("E_Selected_EU"));
    E_Selected_EU->setGeometry(16, 86, 120, 24);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(146, 86, 390, 24);
    Label2->setGeometry(16, 122, 400, 18);
    Label3->setGeometry(16, 146, 200, 18);
    CB_Select_Type->setObjectName(QStringLiteral("CB_Select_Type"));
    CB_Select_Type->setGeometry(16, 166, 250, 24);
    Label4->setGeometry(282, 146, 200, 18);
    CB_Select_Unit->setObjectName(QStringLiteral("CB_Select_Unit"));
    CB_Select_Unit->setGeometry(282, 166, 250, 24);
    Btn_Select_Eng_Unit->setObjectName(QStringLiteral("Btn_Select_Eng_Unit"));
    Btn_Select_Eng_Unit->setGeometry(16, 204, 250, 28);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(346, 264, 90, 30);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(442, 264, 90, 30);
    Label1->setBuddy(E_Selected_EU);
    Label3->setBuddy(CB_Select_Type);
    Label4->setBuddy(CB_Select_Unit);
    setDefaultButton(*this, Btn_OK);

    // One empty item per category, in unitCategories order, so the combo's index is the category
    // index.
    for (size_t i = 0; i < unitCategories().size(); ++i)
        CB_Select_Type->addItem(QString());  // named in Set_Lang
    CB_Select_Type->setCurrentIndex(0);
    // activated fires only on a user choice, so setting the index above does not fill the unit
    // list.
    connect(CB_Select_Type, &QComboBox::activated, this, &TFBACnet_Eng_Unit::CB_Select_TypeSelect);
    connect(Btn_Select_Eng_Unit, &QPushButton::clicked, this, &TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick);
    // A unit picked from the list (click, double-click or Enter) is chosen at once.
    connect(CB_Select_Unit, &QComboBox::activated, this, &TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick);
    // The description follows the code as it is typed.
    connect(E_Selected_EU, &QLineEdit::textEdited, this,
            [this](const QString& code) { Label5->setText(unitLabel(code)); });
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFBACnet_Eng_Unit::Set_Lang()
{
    setWindowTitle(context_.text(2700));
    titlePanel->L_SW_Desc->setText(context_.text(2701));
    Btn_OK->setText(context_.text(2702));
    Btn_Cancel->setText(context_.text(2703));
    Label1->setText(context_.text(2704));
    Label2->setText(context_.text(2705));
    Label3->setText(context_.text(2706));
    Label4->setText(context_.text(2707));
    Btn_Select_Eng_Unit->setText(context_.text(2708));
    for (size_t i = 0; i < unitCategories().size(); ++i)
        CB_Select_Type->setItemText(static_cast<int>(i), context_.text(unitCategories()[i].name));
}

void TFBACnet_Eng_Unit::presetCode(const QString& cellText)
{
    E_Selected_EU->setText(cellText);
    Label5->setText(unitLabel(cellText));
}

void TFBACnet_Eng_Unit::CB_Select_TypeSelect()
{
    // The list is cleared first. A negative index, which means no category is selected, leaves the
    // list empty.
    CB_Select_Unit->clear();
    const int category = CB_Select_Type->currentIndex();
    if (category < 0)
        return;
    for (const int code : unitCategories()[static_cast<size_t>(category)].codes)
        CB_Select_Unit->addItem(unitItemText(code));
    CB_Select_Unit->setCurrentIndex(0);
}

void TFBACnet_Eng_Unit::Btn_Select_Eng_UnitClick()
{
    // The code comes from both combo indexes. Its description gets a "-> " prefix, unlike the
    // label text shown for a preset or typed code.
    const int code = unitCodeAt(CB_Select_Type->currentIndex(), CB_Select_Unit->currentIndex());
    E_Selected_EU->setText(QString::number(code));
    Label5->setText(QStringLiteral("-> ") + unitDescription(code));
}

void TFBACnet_Eng_Unit::showEvent(QShowEvent* event)
{
    // Window-system shows, such as restoring a minimised window, are ignored so the user's choice
    // survives. A show by the program resets the unit list to the first unit of the current
    // category, while the code field keeps its preset.
    if (!event->spontaneous())
        CB_Select_TypeSelect();
    QDialog::showEvent(event);
}

}  // namespace lumicor
