#pragma once

#include <QByteArray>
#include <QString>

namespace lumicor::testing {

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// Path of a file under tests/data.
QString testData(const QString& relativePath);

// A character device for tests of what must never be written: a null device made in folder by a
// process that may make one (root), else /dev/null, which such a process could not replace. A
// fault that wrote over it then harms nothing but the test's own folder.
QString characterDevice(const QString& folder);

}  // namespace lumicor::testing
