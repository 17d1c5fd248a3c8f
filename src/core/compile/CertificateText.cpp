/*
 * Turns a certificate or key setting into single-line text, reading it from the project's
 * Certificates folder when the setting is a plain file name.
 */
#include "core/compile/CertificateText.h"

#include "core/common/FileRead.h"
#include "core/compile/CompileError.h"

namespace lumicor {
namespace {

bool isPlainFileName(const QString& value)
{
    return !value.isEmpty() && !value.contains(u'/') && !value.contains(u'\\') && value != QLatin1String(".")
           && value != QLatin1String("..");
}

}  // namespace

QString Load_Certificate_Text(const QString& projectFolder, const QString& value)
{
    QString text = value;
    if (isPlainFileName(value)) {
        const QString relative = QStringLiteral("Certificates/") + value;
        const FileRead read = readFileInside(projectFolder + QLatin1Char('/') + relative, projectFolder,
                                             readLimit::certificate);
        // Only a refused read throws. Any other failed read keeps the value as typed-in
        // certificate text.
        if (read.status == FileRead::Status::Refused)
            throw CompileError(QStringLiteral("%1 could not be read: %2").arg(relative, read.error));
        if (read)
            text = QString::fromUtf8(read.bytes);
    }
    // For example, lines A and B separated by CR LF become A, a backslash, n and B on one line.
    text.remove(u'\r');
    text.replace(u'\n', QStringLiteral("\\n"));
    return text;
}

}  // namespace lumicor
