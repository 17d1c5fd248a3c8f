#pragma once

#include "core/settings/ParGenLayout.h"
#include "core/texts/Catalogue.h"
#include "ui/common/OctetEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <vector>

namespace lumicor {

// The widgets of one row of a settings panel, created once and placed whenever the panel is
// arranged. Value widgets carry the object names of their controls (E_…, CB_…, RE_…).
class SettingsRow {
public:
    static constexpr int FirstTop = 12;  // the first row's label
    static constexpr int Pitch = 28;
    static constexpr int LabelLeft = 14;
    static constexpr int FieldLeft = 191;
    static constexpr int FieldWidth = 238;
    static constexpr int FieldHeight = 21;

    SettingsRow(const ParGenRow& definition, QWidget* parent);

    const ParGenRow& definition() const { return spec_; }

    void applyHints(const Catalogue& catalogue);
    void setLabel(const Catalogue& catalogue, bool alternate);
    // Shows the row with its label at labelTop; returns the bottom of its lowest control.
    int place(int labelTop, bool enabled);
    void hide();

    // The value widget of each element the row shows, with the element's name.
    std::vector<std::pair<QString, QWidget*>> valueWidgets() const;
    const std::array<OctetEdit*, 4>& octets() const { return octets_; }
    QPushButton* button() const { return button_; }
    QLineEdit* edit() const { return edit_; }

private:
    std::vector<QWidget*> allWidgets() const;

    ParGenRow spec_;
    QLabel* label_ = nullptr;
    QCheckBox* check_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QComboBox* combo_ = nullptr;
    std::array<OctetEdit*, 4> octets_{};
    std::array<QLabel*, 3> dots_{};
    QPushButton* button_ = nullptr;
};

}  // namespace lumicor
