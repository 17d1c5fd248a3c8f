#pragma once

#include <QByteArray>
#include <QString>

namespace lumicor {

struct SaveResult {
    bool ok = false;
    QString error;  // the system's reason when ok is false
};

// The one routine through which the program writes files: the data goes to a temporary file
// beside the target, which then replaces the target in one rename. A crash or a full disk
// leaves either the old file or the new one, never a half-written one.
SaveResult saveFileAtomically(const QString& path, const QByteArray& data);

// Copies source over target through saveFileAtomically.
SaveResult copyFileAtomically(const QString& source, const QString& target);

}  // namespace lumicor
