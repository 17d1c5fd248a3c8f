/*
 * Reads ParGen.xml once into a shared document and answers lookups of single children of its root
 * by element name. load() sets root_ only for a file that parsed, so with a missing file `has`
 * finds nothing. text, number, switchOn and octets each narrow the element's text a step further,
 * and each falls back to the caller's default.
 */
#include "core/compile/ParGenSettings.h"

#include "core/common/DecimalText.h"
#include "core/common/Xml.h"
#include "core/compile/CompileError.h"

namespace lumicor {

ParGenSettings ParGenSettings::load(const QString& path)
{
    ParGenSettings settings;
    // The document sits behind a shared_ptr because root_ points into it; copies of the settings
    // then share one live document.
    settings.document_ = std::make_shared<pugi::xml_document>();
    const XmlLoadResult loaded = loadXmlFile(path, *settings.document_);
    if (loaded.missing) {
        // A missing file is not an error. exists_ stays false and root_ stays an empty node.
        settings.document_.reset();
        return settings;
    }
    if (!loaded.ok)
        throw CompileError(QStringLiteral("ParGen.xml could not be read: %1").arg(loaded.error));
    settings.exists_ = true;
    settings.root_ = rootElement(*settings.document_);
    return settings;
}

bool ParGenSettings::has(const char* element) const
{
    return root_.child(element);
}

QString ParGenSettings::text(const char* element, const QString& fallback) const
{
    const ChildText child = childText(root_, element);
    return child.found ? child.text : fallback;
}

qint64 ParGenSettings::number(const char* element, qint64 fallback) const
{
    const ChildText child = childText(root_, element);
    if (!child.found)
        return fallback;
    // Text that does not parse, such as "12a" or a blank, quietly gives the fallback instead of
    // throwing.
    return parseDecimal(child.text).value_or(fallback);
}

bool ParGenSettings::switchOn(const char* element) const
{
    // Only the exact text counts, so "true", " 1" or "01" all read as off.
    return text(element) == QLatin1String("1");
}

std::array<qint64, 4> ParGenSettings::octets(const QString& prefix, const std::array<qint64, 4>& fallback) const
{
    std::array<qint64, 4> result{};
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = number((prefix + QString::number(i + 1)).toLatin1().constData(), fallback[i]);
    return result;
}

}  // namespace lumicor
