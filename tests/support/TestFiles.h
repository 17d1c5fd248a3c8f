#pragma once

#include <QByteArray>
#include <QString>

namespace lumicor::testing {

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// Path of a file under tests/data.
QString testData(const QString& relativePath);

}  // namespace lumicor::testing
