#pragma once

#include "core/app/AppContext.h"
#include "core/profinet/catalogue/CatalogDisplay.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/TitlePanel.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

namespace lumicor {

// "PROFINET Devices Catalog": the catalogue as a tree; OK takes the selected device into the
// network, "Add Device" copies a further description file into the catalogue.
class TFPROFINETCatalog : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    TFPROFINETCatalog(AppContext& context, profinet::TCat_Root& Cat_Root, QWidget* parent = nullptr);

    void Set_Lang() override;
    // Rebuilds the tree from the catalogue.
    void Show_Catalog();
    void TW_CatalogClick(QTreeWidgetItem* item);
    void Btn_AddDeviceClick();

    // The selected device; Selected_GSDML is null unless a device node is selected.
    const profinet::CatalogSelection& selection() const { return selection_; }

    // The file "Add Device" takes: the file dialog, or a test's choice. Empty when cancelled.
    std::function<QString()> chooseGsdmlFile;

    TitlePanel* titlePanel;
    QLineEdit* E_Search;  // filters the tree as the user types
    QTreeWidget* TW_Catalog;
    QLabel* L_Details;  // the selected device's vendor, order number, releases, info, file, ID
    QLabel* L_Problems;  // how many catalogue files could not be read; a click lists them
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_AddDevice;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addNodes(const std::vector<profinet::CatalogNode>& nodes, QTreeWidgetItem* parent);
    // Shows the nodes of the catalogue that match the search text.
    void showMatches();
    void showDetails();

    AppContext& context_;
    profinet::TCat_Root& root_;
    profinet::CatalogDisplayTree catalogTree_;  // the whole catalogue
    profinet::CatalogDisplayTree tree_;         // what the tree view shows
    profinet::CatalogSelection selection_;
};

}  // namespace lumicor
