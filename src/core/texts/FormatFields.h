#pragma once

#include <QString>
#include <QStringList>

namespace lumicor {

// Fills the "%s" and "%d" fields of a catalogue text in order with values (for messages that
// name more than a row, such as "User : %s - Row Number : %d - Error in Topic"). Fields without
// a value are left as they are.
QString formatFields(const QString& format, const QStringList& values);

}  // namespace lumicor
