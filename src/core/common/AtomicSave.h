#pragma once

#include <QByteArray>
#include <QString>

namespace lumicor {

struct SaveResult {
    bool ok = false;
    QString error;  // the system's reason when ok is false ("No space left on device")
};

// The one routine through which the program writes files. The data goes to a temporary file
// beside the target ("<name>.lumicor-tmp-<process>-<random>"); every write, the flush to the disk
// and the close are checked, and only then does one rename replace the target. Whatever fails,
// the old file stays as it was and the temporary file is removed. A link at the target's place
// is replaced itself, never written through. Temporary files of the same target left by a
// process that was killed are removed at the next save.
SaveResult saveFileAtomically(const QString& path, const QByteArray& data);

// The steps of a save, for tests that make one of them fail.
enum class SaveStep { Create, Write, Sync, Close, Rename };

// Test seam: the next save fails at step with the system error errorNumber, as if the system
// had reported it. Production code never calls this.
void failNextSaveAt(SaveStep step, int errorNumber);

// Copies source (a regular file of at most maxBytes) over target through saveFileAtomically.
SaveResult copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes);

}  // namespace lumicor
