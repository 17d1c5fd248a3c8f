/*
 * Loads and saves the project's XML files with pugixml. Loading runs two passes. First XmlCursor
 * walks the whole document and refuses anything that is not well-formed, reporting its first fault
 * as a line and column. Only then does pugixml build the tree. Saving first searches every text
 * and attribute value for a character XML cannot hold, then serialises without a declaration and
 * writes through saveFileAtomically, so a file that could not be read back is never written.
 */
#include "core/common/Xml.h"

#include "core/common/AtomicSave.h"
#include "core/common/XmlCursor.h"

#include <QFileInfo>
#include <algorithm>
#include <sstream>

namespace lumicor {
namespace {

// Only a document the cursor found well-formed is parsed, so pugixml's own handling of
// references is safe. Whitespace-only texts are kept: a value of blanks survives a round trip.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

QString codePointText(char32_t codePoint)
{
    // Pads to four hex digits and uppercases, so 0xF becomes "U+000F".
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

// The first value of the document that XML cannot hold, named for the user: "<row> number 2,
// attribute Endpoint: the character U+000F cannot be written to an XML file".
QString firstUnwritableValue(const pugi::xml_node& node)
{
    for (const pugi::xml_node& child : node.children()) {
        // Text, CDATA, comment and processing-instruction children are checked by value; the
        // message names the element that holds them.
        if (child.type() != pugi::node_element) {
            const QString character = characterXmlCannotHold(QString::fromUtf8(child.value()));
            if (!character.isEmpty())
                return QStringLiteral("the text of <%1>: the character %2 cannot be written to an XML file")
                    .arg(QString::fromUtf8(node.name()), character);
            continue;
        }
        for (const pugi::xml_attribute& attribute : child.attributes()) {
            const QString character = characterXmlCannotHold(QString::fromUtf8(attribute.value()));
            if (character.isEmpty())
                continue;
            // Counts the earlier siblings of the same name, so the message can say which one is
            // meant: the third <row> among its siblings is number 3.
            int number = 1;
            for (pugi::xml_node before = child.previous_sibling(child.name()); before;
                 before = before.previous_sibling(child.name()))
                ++number;
            return QStringLiteral("<%1> number %2, attribute %3: the character %4 cannot be written to an XML file")
                .arg(QString::fromUtf8(child.name()))
                .arg(number)
                .arg(QString::fromUtf8(attribute.name()), character);
        }
        // Depth first and in document order, so the value reported is the first unwritable one in
        // the file.
        const QString inside = firstUnwritableValue(child);
        if (!inside.isEmpty())
            return inside;
    }
    return {};
}

}  // namespace

QString characterXmlCannotHold(const QString& text)
{
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if ((code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r') || code == 0xFFFE || code == 0xFFFF)
            return codePointText(code);
    }
    return {};
}

QString textPosition(const QByteArray& text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    int line = 1;
    qsizetype lineStart = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype at = 0; at < offset; ++at) {
        if (text[at] == '\n') {
            ++line;
            lineStart = at + 1;
        }
    }
    qsizetype column = 1;
    for (qsizetype at = std::min(lineStart, offset); at < offset; ++at)
        column += (quint8(text[at]) & 0xC0) != 0x80 ? 1 : 0;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

XmlLoadResult loadXmlBuffer(const QByteArray& bytes, pugi::xml_document& document)
{
    document.reset();
    // The cursor reads UTF-8 without a byte-order mark, so its offsets start after the mark.
    const qsizetype mark = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    XmlCursor cursor(bytes.mid(mark));
    if (cursor.enterRoot())
        cursor.leave(1);
    if (!cursor.finishDocument())
        return {false, QStringLiteral("%1: %2").arg(textPosition(bytes, mark + cursor.errorOffset()), cursor.error()), false};
    // pugixml receives the bytes with their mark, and its offsets count into the whole buffer.
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), std::size_t(bytes.size()),
                                                               parseOptions, pugi::encoding_utf8);
    if (parsed)
        return {true, {}, false};
    // Resetting means a failed load leaves an empty document, as every other failure here does.
    document.reset();
    return {false, QStringLiteral("%1: %2").arg(textPosition(bytes, qsizetype(parsed.offset)),
                                                QString::fromUtf8(parsed.description())), false};
}

XmlLoadResult loadXmlFile(const QString& path, pugi::xml_document& document, const QString& folder, qint64 maxBytes)
{
    document.reset();
    const FileRead read =
        readFileInside(path, folder.isEmpty() ? QFileInfo(path).absolutePath() : folder, maxBytes);
    if (!read)
        return {false, read.error, read.status == FileRead::Status::Missing};
    return loadXmlBuffer(read.bytes, document);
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
    // The check runs before saveFileAtomically is called, so such a document writes nothing.
    const QString unwritable = firstUnwritableValue(document);
    if (!unwritable.isEmpty()) {
        if (error)
            *error = unwritable;
        return false;
    }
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
    // A child that is present but empty gives found true and an empty text.
    return {true, QString::fromUtf8(child.text().get())};
}

pugi::xml_node appendTextElement(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node element = parent.append_child(name);
    const std::string utf8 = text.toStdString();
    // An empty text adds no text node, so the element is written empty.
    if (!utf8.empty())
        element.append_child(pugi::node_pcdata).set_value(utf8.c_str());
    return element;
}

}  // namespace lumicor
