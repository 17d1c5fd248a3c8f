#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace lumicor {

struct SaveResult {
    bool ok = false;
    QString error;  // the system's reason when ok is false ("No space left on device")
};

// The one routine through which the program writes files: files::saveAll of the platform file
// layer (core/common/FileLayer.h) for one file, with its guarantees (a hidden temporary file
// replaces the target only once all of it is on the disk; on any failure the old file stays and
// the reason is the system's own; links are replaced, not written through; special files are
// refused; the old file's permissions, owner or attributes are kept).
SaveResult saveFileAtomically(const QString& path, const QByteArray& data);

struct FileToSave {
    QString path;
    QByteArray data;
};

// Saves a set of files all or nothing (files::saveAll): when any step fails for any file, every
// target keeps its old content.
struct FilesSaveResult {
    bool ok = false;
    QString error;       // as SaveResult's
    QString failedPath;  // the file that could not be written, as given
};
FilesSaveResult saveFilesAtomically(const std::vector<FileToSave>& files);

// Copies source (a regular file of at most maxBytes) over target through saveFileAtomically.
SaveResult copyFileAtomically(const QString& source, const QString& target, qint64 maxBytes);

}  // namespace lumicor
