#pragma once

#include "core/app/AppState.h"
#include "core/common/MessageBoxes.h"
#include "core/fieldtables/BacnetEdeLayout.h"
#include "core/texts/Catalogue.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lumicor {

// What the save dialog returns: the chosen name (empty when the user cancelled) and the layout
// of the chosen file type.
struct EdeFileChoice {
    QString name;
    EdeLayout layout = EdeLayout::Classic;
};

// The file types of the save dialog, one per layout in the order of EdeLayout.
QStringList edeFileFilters(const Catalogue& catalogue);
EdeLayout edeLayoutOfFilter(const QString& filter, const Catalogue& catalogue);
QString edeFilterOf(EdeLayout layout, const Catalogue& catalogue);

// The layout the dialog offers first: the one chosen last time.
EdeLayout rememberedEdeLayout(const AppSettings& settings);

// The name the EDE file is written to: the chosen name, with ".csv" appended unless it already
// ends in ".csv" in any letter case.
QString edeFileNameFor(const QString& chosenName);

// BACnet_EDE_File once the save dialog has closed. A chosen layout is remembered for the next
// time. A name that exportTargetRefusal refuses is reported; an existing file is replaced only
// when the user answers Yes to entry 1303. Export failures are shown, and after writing what a
// reader of the file would get wrong (edeFindings). True when the file was written.
bool runBacnetEdeStep(AppState& state, const EdeFileChoice& choice, const QDateTime& now, MessageBoxes& boxes,
                      const Catalogue& catalogue);

}  // namespace lumicor
