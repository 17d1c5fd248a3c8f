#pragma once

#include <QString>
#include <QStringList>

namespace lumicor {

// The text of a bad-row dialog: the window's "Error row " entry, the row number in decimal and
// the fault text (which begins with "!!"), joined with nothing between them.
QString rowFaultMessage(const QString& errorRowText, int row, const QString& faultText);

// Fills the "%s" and "%d" fields of a catalogue text in order with values (for messages that
// name more than a row, such as "User : %s - Row Number : %d - Error in Topic"). Fields without
// a value are left as they are.
QString formatFields(const QString& format, const QStringList& values);

}  // namespace lumicor
