#pragma once

#include "core/app/AppContext.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/TitlePanel.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumicor {

// "Select the BACnet Engineering Unit": picks a unit code by category for the object tables.
class TFBACnet_Eng_Unit : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    explicit TFBACnet_Eng_Unit(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    // What the caller does before showing the picker: the cell's text in the code field and its
    // description in the label.
    void presetCode(const QString& cellText);
    QString selectedCode() const { return E_Selected_EU->text(); }

    // Fills the unit list with the chosen category's units and selects the first.
    void CB_Select_TypeSelect();
    // Puts the selected unit's code into the code field and its description into the label.
    void Btn_Select_Eng_UnitClick();

    TitlePanel* titlePanel;
    QLabel* Label1;
    QLineEdit* E_Selected_EU;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* CB_Select_Type;
    QLabel* Label4;
    QComboBox* CB_Select_Unit;
    QPushButton* Btn_Select_Eng_Unit;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& context_;
};

}  // namespace lumicor
