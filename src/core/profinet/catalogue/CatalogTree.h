#pragma once

#include "core/profinet/catalogue/CatalogFile.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <vector>

// The device catalogue: decoded GSDML files filed by main family, vendor and product family.
// Every level keeps its children in the order the files were first met; keys are compared
// exactly, letter case included.
namespace lumicor::profinet {

struct TCat_GSDML {
    SharedCatalogFile GSDML;  // what is kept of the decoded file
};

struct TCat_ProductFamily {
    QString FProductFamily;
    std::vector<TCat_GSDML> GSDML_List;
    // The file of that name; null when none.
    TCat_GSDML* SearchGSDML(const QString& Name_GSDML);
};

struct TCat_Vendor {
    QString FVendor;
    std::vector<TCat_ProductFamily> ProductFamily_List;
    TCat_ProductFamily* SearchProductFamily(const QString& ProductFamily);
};

struct TCat_MainFamily {
    QString FMainFamily;
    std::vector<TCat_Vendor> Vendor_List;
    TCat_Vendor* SearchVendor(const QString& Vendor);
};

// A catalogue file that could not be filed, and why: the reason is the catalogue entry's text
// with reason in its field, or (entry 0) the decoder's own text.
struct CatalogProblem {
    QString fileName;
    QString reason;
    int entry = 0;
    friend bool operator==(const CatalogProblem&, const CatalogProblem&) = default;
    QString text(const Catalogue& catalogue) const;
};

enum class FilingResult { Added, Replaced };

// Search results point into the lists and are valid until the next filing.
class TCat_Root {
public:
    std::vector<TCat_MainFamily> MainFamily_List;
    // Files of the catalogue folder that were not taken or did not decode, in scan order.
    std::vector<CatalogProblem> problems;
    // Why the catalogue folder could not be read; empty otherwise.
    QString folderError;

    TCat_MainFamily* SearchMainFamily(const QString& MainFamily);

    // Files a decoded file under its main family, vendor and product family, creating the
    // levels that are missing. False, and nothing filed, when the product family already holds
    // a file of that name.
    bool AddGSDML(SharedCatalogFile GSDML);

    // "Add Device": like AddGSDML, but a file of that name already filed in its product family
    // is replaced in place. An entry of the same file elsewhere (its content now belongs to
    // another family) is taken out, and levels left empty with it.
    FilingResult fileReplacing(SharedCatalogFile GSDML);

private:
    void removeFile(const QString& path, const QString& fileName);
};

}  // namespace lumicor::profinet
