/*
 * Presents a PROFINET device catalogue as a filterable tree with a details panel. Show_Catalog
 * builds catalogTree_ from the catalogue root on each non-spontaneous show and after a device is
 * added. showMatches filters that tree by the search text into tree_, which the QTreeWidget
 * mirrors node for node, so a widget item's index path addresses tree_. Choosing an item maps that
 * path through profinet::TW_CatalogClick into selection_. selection_ drives the details panel and
 * the double-click accept, and the caller reads it through selection(). The problems link appears
 * only when the catalogue reports a problems line.
 */
#include "ui/profinet/CatalogWindow.h"

#include "core/profinet/catalogue/CatalogAddDevice.h"
#include "core/profinet/catalogue/CatalogProblemsText.h"
#include "ui/common/KeyboardUse.h"
#include "ui/common/PictureButton.h"
#include "ui/common/WindowFrame.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lumicor {

TFPROFINETCatalog::TFPROFINETCatalog(AppContext& context, profinet::TCat_Root& Cat_Root, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      E_Search(new QLineEdit(this)),
      TW_Catalog(new QTreeWidget(this)),
      L_Details(new QLabel(this)),
      L_Problems(new QLabel(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      Btn_AddDevice(new QPushButton(this)),
      context_(context),
      root_(Cat_Root)
{
    setObjectName(QStringLiteral("TFPROFINETCatalog"));
    resize(800, 500);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    titlePanel->setFixedHeight(56);
    E_Search->setObjectName(QStringLiteral("E_Search"));
    E_Search->setClearButtonEnabled(true);
    // Every keystroke re-filters the tree and clears the selection.
    connect(E_Search, &QLineEdit::textChanged, this, &TFPROFINETCatalog::showMatches);
    L_Details->setObjectName(QStringLiteral("L_Details"));
    L_Details->setTextFormat(Qt::RichText);
    L_Details->setWordWrap(true);
    L_Details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    L_Details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    L_Details->setFixedWidth(260);
    L_Details->setFrameShape(QFrame::StyledPanel);
    L_Details->setMargin(6);
    TW_Catalog->setObjectName(QStringLiteral("TW_Catalog"));
    TW_Catalog->setHeaderHidden(true);
    // Long device lines scroll rather than being cut.
    TW_Catalog->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TW_Catalog->header()->setStretchLastSection(false);
    TW_Catalog->setRootIsDecorated(false);
    // The tree is read-only; selecting is its only use.
    TW_Catalog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    L_Problems->setObjectName(QStringLiteral("L_Problems"));
    L_Problems->setTextFormat(Qt::RichText);
    // L_Problems stays hidden until Show_Catalog finds a problems line.
    L_Problems->hide();
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_AddDevice->setObjectName(QStringLiteral("Btn_AddDevice"));
    for (QPushButton* button : {Btn_OK, Btn_Cancel, Btn_AddDevice})
        button->setMinimumSize(90, 32);
    setDefaultButton(*this, Btn_OK);  // Enter takes the device selected with the arrow keys
    // This fires for clicks and arrow keys alike. The item is null when the tree is cleared or has
    // no current item, and TW_CatalogClick then empties the selection.
    connect(TW_Catalog, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { TW_CatalogClick(item); });
    // A double click accepts only when it lands on a device node; on a group node the dialog stays
    // open.
    connect(TW_Catalog, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        TW_CatalogClick(item);
        if (selection_.Selected_GSDML)
            accept();
    });
    // The link's target is ignored; any click on it lists the problems in an information box.
    connect(L_Problems, &QLabel::linkActivated, this,
            [this] { context_.boxes().information(profinet::catalogProblemsList(root_, context_.catalogue)); });
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_AddDevice, &QPushButton::clicked, this, &TFPROFINETCatalog::Btn_AddDeviceClick);
    // The default chooser joins entries 2220 and 2221 with ";;", which Qt reads as two file
    // filters.
    chooseGsdmlFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            context_.text(2220) + QStringLiteral(";;") + context_.text(2221));
    };

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_AddDevice);
    buttons->addStretch(1);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    auto* treeAndDetails = new QHBoxLayout;
    treeAndDetails->addWidget(TW_Catalog, 1);
    treeAndDetails->addWidget(L_Details);
    auto* body = new QVBoxLayout;
    body->addWidget(E_Search);
    body->addLayout(treeAndDetails, 1);
    body->addWidget(L_Problems);
    body->addLayout(buttons);
    // The title panel goes on top and the search, tree with details, problems line and buttons
    // form the body below it.
    layOutWindowFrame(*this, titlePanel, body);
    Set_Lang();
}

void TFPROFINETCatalog::Set_Lang()
{
    setWindowTitle(context_.text(2200));
    titlePanel->L_SW_Desc->setText(context_.text(2201));
    Btn_OK->setText(context_.text(2202));
    Btn_OK->setToolTip(context_.text(2203));
    Btn_Cancel->setText(context_.text(2204));
    Btn_Cancel->setToolTip(context_.text(2205));
    Btn_AddDevice->setText(context_.text(2206));
    Btn_AddDevice->setToolTip(context_.text(2207));
    E_Search->setPlaceholderText(context_.text(2212));
    // This re-renders the details labels in the new language.
    showDetails();
}

void TFPROFINETCatalog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events, such as a restore from minimized, skip the rebuild, so the search
    // results and the selection stay.
    if (event->spontaneous())
        return;
    Show_Catalog();
}

void TFPROFINETCatalog::Show_Catalog()
{
    catalogTree_ = profinet::Show_Catalog(root_);
    showMatches();
    const QString problems = profinet::catalogProblemsLine(root_, context_.catalogue);
    // The problem text is HTML-escaped so that it shows literally inside the link.
    L_Problems->setText(QStringLiteral("<a href=\"problems\">%1</a>").arg(problems.toHtmlEscaped()));
    // An empty problems line hides the label.
    L_Problems->setVisible(!problems.isEmpty());
}

void TFPROFINETCatalog::showMatches()
{
    // Cleared before tree_ is replaced, so no selection refers to the old tree while the widget is
    // refilled.
    selection_ = {};
    tree_ = profinet::filteredCatalog(catalogTree_, E_Search->text());
    TW_Catalog->clear();
    addNodes(tree_, nullptr);
    TW_Catalog->expandAll();
    // With no current item, nothing is selected after a search.
    TW_Catalog->setCurrentItem(nullptr);
    // Cleared again once the widget has settled, whatever the currentItemChanged signals set along
    // the way.
    selection_ = {};
    showDetails();
}

void TFPROFINETCatalog::showDetails()
{
    QString rows;
    // Each detail becomes one row of label and value, both escaped; an empty selection gives no
    // rows and an empty panel.
    for (const profinet::CatalogDetail& detail : profinet::catalogDetails(selection_)) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(context_.text(detail.label).toHtmlEscaped(), detail.value.toHtmlEscaped());
    }
    L_Details->setText(rows.isEmpty() ? QString() : QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(rows));
}

void TFPROFINETCatalog::addNodes(const std::vector<profinet::CatalogNode>& nodes, QTreeWidgetItem* parent)
{
    // The icons are static, so they are created once, on the first call.
    static const QIcon groupIcon = glyphIcon(QStringLiteral("open"));
    static const QIcon deviceIcon = glyphIcon(QStringLiteral("network"));
    for (const profinet::CatalogNode& node : nodes) {
        // A null parent makes the item a top-level item of the tree.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TW_Catalog);
        item->setText(0, node.text);
        item->setIcon(0, node.imageIndex == profinet::deviceImage ? deviceIcon : groupIcon);
        // Children are added in tree_'s order, which the index path in TW_CatalogClick relies on.
        addNodes(node.children, item);
    }
}

void TFPROFINETCatalog::TW_CatalogClick(QTreeWidgetItem* item)
{
    profinet::CatalogNodePath path;
    // Builds the path from the root down. For the third child of the second top-level item, it
    // prepends 2 and then 1, giving [1, 2].
    for (QTreeWidgetItem* level = item; level; level = level->parent())
        path.prepend(level->parent() ? level->parent()->indexOfChild(level) : TW_Catalog->indexOfTopLevelItem(level));
    // A null item gives an empty selection rather than looking up an empty path.
    selection_ = item ? profinet::TW_CatalogClick(tree_, path) : profinet::CatalogSelection{};
    showDetails();
}

void TFPROFINETCatalog::Btn_AddDeviceClick()
{
    // An empty name means the choice was cancelled.
    const QString chosen = chooseGsdmlFile();
    if (chosen.isEmpty())
        return;
    const profinet::AddDeviceResult result = profinet::addDeviceToCatalog(
        root_, context_.state.profinetCatalogFolder, chosen, context_.boxes(), context_.catalogue);
    // After any result other than NotAdded the tree is rebuilt, which re-applies the search and
    // clears the selection.
    if (result != profinet::AddDeviceResult::NotAdded)
        Show_Catalog();
}

}  // namespace lumicor
