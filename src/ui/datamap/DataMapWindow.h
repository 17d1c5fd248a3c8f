#pragma once

#include "core/app/AppContext.h"
#include "core/datamap/DataMap.h"
#include "ui/common/TitlePanel.h"
#include "ui/datamap/DataMapCanvas.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <functional>

namespace lumicor {

// The "Data Map" window: one strip per data area, every rule's range coloured by its table,
// with zoom, 32 or 64 bytes per row, and export as PNG or SVG. A click on a range asks the
// opener to show that row; when it can, the map closes.
class TFDataMap : public QDialog {
    Q_OBJECT
public:
    TFDataMap(AppContext& context, DataMap map, QWidget* parent = nullptr);

    // Shows the row in its table window; false when the opener cannot reach that window.
    std::function<bool(MapTable table, int row)> showRow;

    const DataMap& map() const { return map_; }
    // The picture of the whole map at its natural size, as the export writes it.
    QByteArray picture(bool svg) const;

    TitlePanel* titlePanel;
    QComboBox* CB_Bytes_Per_Row;
    QPushButton* Btn_Zoom_In;
    QPushButton* Btn_Zoom_Out;
    QPushButton* Btn_Export_PNG;
    QPushButton* Btn_Export_SVG;
    QScrollArea* SB_Map;
    DataMapCanvas* canvas;
    QLabel* L_Summary;
    QLabel* L_Note;
    QPushButton* Btn_Close;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Set_Lang();
    void zoomBy(int steps);
    // The largest zoom, natural size at most, at which a row fits the window's width.
    void fitWidth();
    void rangeClicked(int area, int range);
    void exportPicture(bool svg);

    AppContext& context_;
    DataMap map_;
    int zoomStep_;
};

}  // namespace lumicor
