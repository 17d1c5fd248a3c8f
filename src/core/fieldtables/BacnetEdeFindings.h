#pragma once

#include "core/fieldtables/BacnetEdeLayout.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor {

// What a reader of a written EDE file would get wrong, told after the file is written (it is
// still written: the tools that read it decide): characters the Windows code page cannot hold
// (written as "?"), objects without a name, a keyname given twice, different names that the
// cut to 16 (32) characters makes equal.
struct EdeFinding {
    int entry = 0;       // the catalogue text of the kind of finding
    QStringList names;   // the keynames (or names) it is about, in file order
    int cutLength = 0;   // the cut the names were made equal by
};

std::vector<EdeFinding> edeFindings(const EdeFileContent& content, EdeLayout layout);

// One line per finding, each naming at most ten objects.
QStringList edeFindingLines(const std::vector<EdeFinding>& findings, const Catalogue& catalogue);
// What the window shows after writing the file: a first line, then the findings.
QString edeFindingsMessage(const std::vector<EdeFinding>& findings, const Catalogue& catalogue);

}  // namespace lumicor
