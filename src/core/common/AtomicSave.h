#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumicor {

struct SaveResult {
    bool ok = false;
    QString error;  // the system's reason when ok is false ("No space left on device")
};

// The one routine through which the program writes files. The data goes to a hidden temporary
// file beside the target (".<name>.lumicor-tmp-<process>-<random>"); every write, the flush to
// the disk and the close are checked, and only then does one rename replace the target. Whatever
// fails, the old file stays as it was and the temporary file is removed. A link at the target's
// place is replaced itself, never written through. The new file keeps the permission bits of the
// file it replaces, and its owner and group where the process may set them. Each save removes
// the temporary files in its folder whose writer process no longer runs (it was killed).
SaveResult saveFileAtomically(const QString& path, const QByteArray& data);

struct FileToSave {
    QString path;
    QByteArray data;
};

// Saves a set of files all or nothing, as saveFileAtomically saves one: every file is written to
// its temporary file and flushed to the disk before the first target is replaced. When any step
// fails, the temporary files go and every target keeps its old content (a target replaced before
// a later rename failed gets its old file back).
struct FilesSaveResult {
    bool ok = false;
    QString error;       // as SaveResult's
    QString failedPath;  // the file that could not be written, as given
};
FilesSaveResult saveFilesAtomically(const std::vector<FileToSave>& files);

// Copies source (a regular file of at most maxBytes) over target through saveFileAtomically.
SaveResult copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes);

}  // namespace lumicor
