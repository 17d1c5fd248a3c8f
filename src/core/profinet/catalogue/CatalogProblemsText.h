#pragma once

#include "core/profinet/catalogue/CatalogTree.h"
#include "core/texts/Catalogue.h"

#include <QString>

// What the catalogue window tells about the files of the catalogue folder that could not be read.
namespace lumicor::profinet {

// The line under the tree: the folder's error (entry 2211) when it could not be read, else
// entry 2209 with the count of files not taken; empty when every file was read.
QString catalogProblemsLine(const TCat_Root& Cat_Root, const Catalogue& catalogue);
// The list a click on that line shows: the folder's error, entry 2210, then one line per file
// with its reason.
QString catalogProblemsList(const TCat_Root& Cat_Root, const Catalogue& catalogue);

}  // namespace lumicor::profinet
