#pragma once

#include "core/profinet/catalogue/CatalogTree.h"

#include <QList>
#include <QString>
#include <vector>

// What the catalogue window shows: the tree it maps onto its tree view, rebuilt at every show,
// and the selection a click on one of its nodes makes.
namespace lumicor::profinet {

enum class CatalogNodeKind { MainFamily, Vendor, ProductFamily, Category, SubCategory, Device };

// Images of the window's image list.
constexpr int groupImage = 0;
constexpr int deviceImage = 1;

// The access point behind a device node.
struct TCat_Node {
    QString FModuleNameID;  // text ID of the access point's name
    QString FModuleName;    // that name resolved through the file's texts
    QString FCategoryRef;   // the access point's category, resolved the same way
    QString FSubCategory1Ref;  // left empty
};

struct CatalogNode {
    CatalogNodeKind kind = CatalogNodeKind::MainFamily;
    QString text;
    int imageIndex = groupImage;
    // Device nodes only: the file, its access point and what the selection copies.
    SharedCatalogFile file;
    const CatalogAccessPoint* accessPoint = nullptr;
    TCat_Node device;
    std::vector<CatalogNode> children;
};

// The main-family nodes, each with its vendors, product families, categories and devices.
using CatalogDisplayTree = std::vector<CatalogNode>;

// A node of the tree by the row of each level, from the top: {0, 1} is the second vendor of
// the first main family.
using CatalogNodePath = QList<int>;

// The window's selection; empty (Selected_GSDML null) unless a device node is selected.
struct CatalogSelection {
    SharedCatalogFile Selected_GSDML;  // the network takes its path and file name
    const CatalogAccessPoint* accessPoint = nullptr;
    QString Selected_Device_ID;
    QString Selected_Device;
    QString Selected_CategoryRef;
};

// The display tree of the catalogue. Categories and sub-categories are grouped per file: two
// files of one product family with the same category text give two category nodes.
CatalogDisplayTree Show_Catalog(const TCat_Root& Cat_Root);

// The node at path; null when the path leads nowhere.
const CatalogNode* catalogNodeAt(const CatalogDisplayTree& tree, const CatalogNodePath& path);

// The selection a click on the node at path makes.
CatalogSelection TW_CatalogClick(const CatalogDisplayTree& tree, const CatalogNodePath& path);

// The catalogue search: the device nodes whose name, order number, file name, vendor, family,
// category or sub-category holds text (letter case ignored), with the groups above them. A
// blank text keeps the whole tree.
CatalogDisplayTree filteredCatalog(const CatalogDisplayTree& tree, const QString& text);

// One line of the details pane: the catalogue entry of its label and the value.
struct CatalogDetail {
    int label;
    QString value;
};
// What the details pane shows for the selection: vendor, order number, hardware and software
// release, info text, file and access point ID. Empty without a selected device.
std::vector<CatalogDetail> catalogDetails(const CatalogSelection& selection);

}  // namespace lumicor::profinet
