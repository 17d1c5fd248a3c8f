#pragma once

#include "core/compile/DeviceCompiler.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace lumicor::testing {

using Elements = std::vector<std::pair<const char*, QString>>;

// A ParGen.xml holding the given elements under Par_Gen.
QByteArray parGenXml(const Elements& elements);

// Bytes from a hexadecimal text with blanks: "0A 00 FF".
QByteArray bytesFromHex(const char* hex);

// A project folder in a temporary directory, filled by the test, compiled into its bin folder.
class CompileTestProject {
public:
    CompileTestProject();

    const QString& folder() const { return folder_; }
    void write(const QString& fileName, const QByteArray& content) const;
    void writeParGen(const Elements& elements) const { write(QStringLiteral("ParGen.xml"), parGenXml(elements)); }

    CompileResult compile(int productVariant) const;
    bool hasOutput(const QString& fileName) const;
    QByteArray output(const QString& fileName) const;
    // The document without its closing CR LF (checked separately once).
    QString document(const QString& fileName) const;
    // The names of the files in the bin folder, sorted.
    QStringList outputs() const;

private:
    QTemporaryDir directory_;
    QString folder_;
};

}  // namespace lumicor::testing
