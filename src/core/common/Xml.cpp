#include "core/common/Xml.h"

#include "core/common/AtomicSave.h"

#include <QFile>
#include <sstream>

namespace lumicor {
namespace {

constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

}  // namespace

XmlLoadResult loadXmlBuffer(const QByteArray& bytes, pugi::xml_document& document)
{
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                                                               parseOptions);
    if (!parsed)
        return {false, QStringLiteral("%1 (offset %2)").arg(QString::fromUtf8(parsed.description())).arg(parsed.offset)};
    return {true, {}};
}

XmlLoadResult loadXmlFile(const QString& path, pugi::xml_document& document)
{
    document.reset();
    QFile file(path);
    if (!file.exists())
        return {false, QStringLiteral("the file does not exist")};
    if (!file.open(QIODevice::ReadOnly))
        return {false, file.errorString()};
    return loadXmlBuffer(file.readAll(), document);
}

pugi::xml_node rootElement(const pugi::xml_document& document)
{
    return document.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
}

QByteArray serializeXml(const pugi::xml_document& document, XmlLayout layout)
{
    std::ostringstream out;
    const unsigned format = layout == XmlLayout::Indented ? pugi::format_indent : pugi::format_raw;
    document.save(out, "  ", format | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

bool saveXmlFile(const pugi::xml_document& document, const QString& path, QString* error, XmlLayout layout)
{
    const SaveResult result = saveFileAtomically(path, serializeXml(document, layout));
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}

ChildText childText(const pugi::xml_node& parent, const char* name)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
        return {};
    return {true, QString::fromUtf8(child.text().get())};
}

pugi::xml_node appendTextElement(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node element = parent.append_child(name);
    const std::string utf8 = text.toStdString();
    if (!utf8.empty())
        element.append_child(pugi::node_pcdata).set_value(utf8.c_str());
    return element;
}

}  // namespace lumicor
