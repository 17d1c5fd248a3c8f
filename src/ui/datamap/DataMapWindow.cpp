/*
 * Runs the data map dialog. It owns the DataMap, lets a DataMapCanvas inside a scroll area draw
 * it, and offers a bytes-per-row choice, stepped zoom and PNG or SVG export. Zoom is an index into
 * a fixed table of factors. zoomBy clamps that index, passes the factor to the canvas and enables
 * the zoom buttons; fitWidth chooses a step whenever the dialog is shown or the row width changes.
 * A clicked range is handed to showRow, and the dialog accepts when that succeeds. Export builds
 * its own geometry and paints the whole map at natural size into memory before saving.
 */
#include "ui/datamap/DataMapWindow.h"

#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileChooser.h"
#include "core/datamap/DataMapText.h"
#include "core/tables/RowFault.h"
#include "ui/common/KeyboardUse.h"
#include "ui/common/WindowFrame.h"
#include "ui/datamap/DataMapPainter.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QShowEvent>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <array>

namespace lumicor {
namespace {

// The zoom factors run from smallest to largest. naturalZoom is the index of 1.0.
constexpr std::array<double, 8> zooms = {0.4, 0.5, 0.65, 0.8, 1.0, 1.25, 1.6, 2.0};
constexpr int naturalZoom = 4;

QPushButton* makeButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

TFDataMap::TFDataMap(AppContext& context, DataMap map, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      CB_Bytes_Per_Row(new QComboBox(this)),
      Btn_Zoom_In(makeButton("Btn_Zoom_In", this)),
      Btn_Zoom_Out(makeButton("Btn_Zoom_Out", this)),
      Btn_Export_PNG(makeButton("Btn_Export_PNG", this)),
      Btn_Export_SVG(makeButton("Btn_Export_SVG", this)),
      SB_Map(new QScrollArea(this)),
      canvas(new DataMapCanvas(context.catalogue, SB_Map)),
      L_Summary(new QLabel(this)),
      L_Note(new QLabel(this)),
      Btn_Close(makeButton("Btn_Close", this)),
      context_(context),
      map_(std::move(map)),
      zoomStep_(naturalZoom)
{
    setObjectName(QStringLiteral("TFDataMap"));
    resize(1000, 700);
    setMinimumSize(560, 360);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    CB_Bytes_Per_Row->setObjectName(QStringLiteral("CB_Bytes_Per_Row"));
    CB_Bytes_Per_Row->addItems({QStringLiteral("32"), QStringLiteral("64")});
    SB_Map->setObjectName(QStringLiteral("SB_Map"));
    SB_Map->setWidget(canvas);
    SB_Map->setBackgroundRole(QPalette::Base);
    L_Summary->setObjectName(QStringLiteral("L_Summary"));
    L_Note->setObjectName(QStringLiteral("L_Note"));
    L_Note->setWordWrap(true);
    // The canvas keeps a pointer to map_, which lives as long as the dialog. 32 matches the combo
    // box's first item, current once added. The change connection is made only below, so this is
    // the only initial setMap.
    canvas->setMap(&map_, 32);

    auto* tools = new QHBoxLayout;
    auto* bytesLabel = new QLabel(this);
    bytesLabel->setObjectName(QStringLiteral("L_Bytes_Per_Row"));
    tools->addWidget(bytesLabel);
    tools->addWidget(CB_Bytes_Per_Row);
    tools->addSpacing(12);
    tools->addWidget(Btn_Zoom_Out);
    tools->addWidget(Btn_Zoom_In);
    tools->addStretch(1);
    tools->addWidget(Btn_Export_PNG);
    tools->addWidget(Btn_Export_SVG);
    auto* body = new QVBoxLayout;
    body->addLayout(tools);
    body->addWidget(SB_Map, 1);
    body->addWidget(L_Summary);
    body->addWidget(L_Note);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Btn_Close);
    layOutWindowFrame(*this, titlePanel, body, bottom);

    // A new row width rebuilds the canvas's geometry from map_, then refits the zoom to the new
    // map width.
    connect(CB_Bytes_Per_Row, &QComboBox::currentIndexChanged, this, [this] {
        canvas->setMap(&map_, CB_Bytes_Per_Row->currentText().toInt());
        fitWidth();
    });
    connect(Btn_Zoom_In, &QPushButton::clicked, this, [this] { zoomBy(1); });
    connect(Btn_Zoom_Out, &QPushButton::clicked, this, [this] { zoomBy(-1); });
    connect(canvas, &DataMapCanvas::zoomWheeled, this, &TFDataMap::zoomBy);
    connect(canvas, &DataMapCanvas::rangeClicked, this, &TFDataMap::rangeClicked);
    connect(Btn_Export_PNG, &QPushButton::clicked, this, [this] { exportPicture(false); });
    connect(Btn_Export_SVG, &QPushButton::clicked, this, [this] { exportPicture(true); });
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    bytesLabel->setBuddy(CB_Bytes_Per_Row);
    placeLastInTabOrder({CB_Bytes_Per_Row, Btn_Zoom_Out, Btn_Zoom_In, Btn_Export_PNG, Btn_Export_SVG, SB_Map, Btn_Close});
    setDefaultButton(*this, Btn_Close);
    Set_Lang();
    // The label is a local widget, so its text is set here rather than in Set_Lang.
    bytesLabel->setText(context_.text(1104));
}

void TFDataMap::Set_Lang()
{
    setWindowTitle(context_.text(1100));
    titlePanel->L_SW_Desc->setText(context_.text(1101));
    Btn_Close->setText(context_.text(1102));
    Btn_Close->setToolTip(context_.text(1103));
    Btn_Zoom_In->setText(context_.text(1105));
    Btn_Zoom_Out->setText(context_.text(1106));
    Btn_Export_PNG->setText(context_.text(1107));
    Btn_Export_SVG->setText(context_.text(1108));
    Btn_Export_PNG->setToolTip(context_.text(1109));
    Btn_Export_SVG->setToolTip(context_.text(1110));
    L_Summary->setText(findingsSummary(map_, context_.catalogue));
    // Counts as empty when no area has a range, including when there are no areas at all, because
    // all_of over nothing is true. The note then takes a different catalogue text.
    const bool empty = std::all_of(map_.areas.begin(), map_.areas.end(),
                                   [](const AreaMap& area) { return area.ranges.empty(); });
    L_Note->setText(context_.text(empty ? 1145 : 1115));
}

void TFDataMap::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitting runs after the base showEvent, when the viewport has its shown width.
    fitWidth();
}

// Steps down from natural size until the map's width times the factor fits the viewport; step 0 is
// kept even if it still does not fit. For example, a 1400-pixel map in a 1000-pixel viewport fails
// at 1.0 (1400) and 0.8 (1120) and fits at 0.65 (910), giving step 2. Going through zoomBy also
// updates the buttons.
void TFDataMap::fitWidth()
{
    const double room = SB_Map->viewport()->width();
    int step = naturalZoom;
    while (step > 0 && canvas->mapGeometry().size().width() * zooms[static_cast<size_t>(step)] > room)
        --step;
    zoomBy(step - zoomStep_);
}

void TFDataMap::zoomBy(int steps)
{
    // Clamping keeps the step within the table, so wheel steps past either end are ignored.
    zoomStep_ = std::clamp(zoomStep_ + steps, 0, static_cast<int>(zooms.size()) - 1);
    canvas->setZoom(zooms[static_cast<size_t>(zoomStep_)]);
    Btn_Zoom_In->setEnabled(zoomStep_ + 1 < static_cast<int>(zooms.size()));
    Btn_Zoom_Out->setEnabled(zoomStep_ > 0);
}

void TFDataMap::rangeClicked(int area, int range)
{
    // area and range index map_'s areas and that area's ranges, as the canvas reports them.
    const MapRange& clicked = map_.areas[static_cast<size_t>(area)].ranges[static_cast<size_t>(range)];
    if (showRow && showRow(clicked.table, clicked.row)) {
        accept();
        return;
    }
    // The dialog stays open when there is no showRow handler or it returns false. The note then
    // fills a catalogue text with the title of that table's window.
    L_Note->setText(formatFields(context_.text(1143), {tableWindowTitle(clicked.table, context_.catalogue)}));
}

QByteArray TFDataMap::picture(bool svg) const
{
    // A fresh geometry at the chosen row width, not the canvas's, keeps the picture at natural
    // size whatever the zoom. Passing the whole map as visible means every part is painted.
    const DataMapGeometry geometry(map_, CB_Bytes_Per_Row->currentText().toInt());
    const QRectF whole(QPointF(0, 0), geometry.size());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const auto paint = [&](QPaintDevice& device) {
        QPainter painter(&device);
        // The image's pixels start uninitialised, so the background is filled white before
        // painting.
        painter.fillRect(whole, Qt::white);
        paintDataMap(painter, geometry, context_.catalogue, whole);
    };
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(whole.size().toSize());
        // Size and view box both equal the map's size, so one SVG unit is one unzoomed pixel.
        generator.setViewBox(whole);
        generator.setTitle(context_.text(1100));
        paint(generator);
    } else {
        QImage image(whole.size().toSize(), QImage::Format_RGB32);
        paint(image);
        image.save(&buffer, "PNG");
    }
    return buffer.data();
}

void TFDataMap::exportPicture(bool svg)
{
    const QString folder = context_.state.projectFolder;
    const QString name = svg ? QStringLiteral("DataMap.svg") : QStringLiteral("DataMap.png");
    // Proposes DataMap.svg or DataMap.png in the project folder. An empty path means the user
    // cancelled, and nothing happens.
    const QString path = context_.services.fileChooser->saveFileName(context_.text(1111), folder + QLatin1Char('/') + name,
                                                                     context_.text(svg ? 1113 : 1112));
    if (path.isEmpty())
        return;
    // The path can be refused against the project folder before anything is rendered. Otherwise
    // the picture is saved atomically, and an error text from either step is shown with the path
    // in one box.
    QString fault = exportTargetRefusal(folder, path, context_.catalogue);
    if (fault.isEmpty())
        fault = saveFileAtomically(path, picture(svg)).error;
    if (!fault.isEmpty())
        context_.boxes().error(formatFields(context_.text(1144), {path, fault}));
}

}  // namespace lumicor
