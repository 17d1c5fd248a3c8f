/*
 * Gives the compile tests a throwaway project: a Project folder inside a temporary directory.
 * Source files are written into it, compiled with Compile_Device_Files for a product variant, and
 * read back from its bin folder. parGenXml and bytesFromHex build test input.
 */
#include "CompileTestProject.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

namespace lumicor::testing {

QByteArray parGenXml(const Elements& elements)
{
    QByteArray xml = "<Par_Gen>";
    for (const auto& [name, text] : elements) {
        // Only the text is escaped before UTF-8 encoding. Element names go in raw, so they must be
        // valid XML names.
        xml += QByteArray("<") + name + ">" + text.toHtmlEscaped().toUtf8() + "</" + name + ">";
    }
    xml += "</Par_Gen><!--SW_VERSION = 1.000-->";
    return xml;
}

QByteArray bytesFromHex(const char* hex)
{
    // Spaces are dropped first so that hex can be written in groups: "0a 1b" gives the two bytes
    // 0x0A 0x1B.
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

CompileTestProject::CompileTestProject() : folder_(directory_.path() + QStringLiteral("/Project"))
{
    QDir().mkpath(folder_);
}

void CompileTestProject::write(const QString& fileName, const QByteArray& content) const
{
    writeFile(folder_ + QLatin1Char('/') + fileName, content);
}

CompileResult CompileTestProject::compile(int productVariant) const
{
    return Compile_Device_Files(folder_, productVariant);
}

bool CompileTestProject::hasOutput(const QString& fileName) const
{
    return QFileInfo(folder_ + QStringLiteral("/bin/") + fileName).isFile();
}

QByteArray CompileTestProject::output(const QString& fileName) const
{
    return readFile(folder_ + QStringLiteral("/bin/") + fileName);
}

QString CompileTestProject::document(const QString& fileName) const
{
    QByteArray bytes = output(fileName);
    // Removes only the final CRLF, so a document without one is returned whole.
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    return QString::fromLatin1(bytes);
}

QStringList CompileTestProject::outputs() const
{
    // Lists plain files sorted by name without hidden ones. Tests compare this against sorted name
    // lists.
    return QDir(folder_ + QStringLiteral("/bin")).entryList(QDir::Files, QDir::Name);
}

}  // namespace lumicor::testing
