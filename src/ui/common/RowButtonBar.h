#pragma once

#include "core/texts/Catalogue.h"
#include "ui/common/PictureButton.h"

#include <QWidget>
#include <array>

namespace lumicor {

// The "Delete Row", "Insert Row", "Copy Row" and "Paste Row" buttons of a table window, side by
// side, 120 pixels each.
class RowButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit RowButtonBar(QWidget* parent = nullptr);

    // Captions and hints from the window's catalogue block, each four consecutive entries in
    // the order Delete, Insert, Copy, Paste.
    void setTexts(const Catalogue& catalogue, int firstCaption, int firstHint);

    PictureButton* Btn_DelRow;
    PictureButton* Btn_InsRow;
    PictureButton* Btn_CopyRow;
    PictureButton* Btn_PasteRow;
};

}  // namespace lumicor
