#include "core/common/Xml.h"

#include "core/common/AtomicSave.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace lumicor {
namespace {

// pugixml keeps unknown entities as written, cuts a value at "&#0;" and drops text outside the
// root element. So references are left as written and replaced by the check below, and the
// document is parsed as a fragment, which keeps what lies beside the root for the check to see.
constexpr unsigned parseOptions =
    (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_ws_pcdata_single | pugi::parse_fragment;

struct Fault {
    std::ptrdiff_t offset;
    QString what;
};

// pugixml places a mismatch at the end tag's name, and an element left open at the end of the
// text at the last tag it read: the fault is shown at the end tag's "<", or at the end.
Fault endTagFault(const QByteArray& bytes, std::ptrdiff_t offset)
{
    const qsizetype tag = bytes.lastIndexOf('<', std::min<qsizetype>(qsizetype(offset), bytes.size() - 1));
    if (tag >= 0 && bytes.mid(tag, 2) == "</")
        return {tag, QStringLiteral("end tag does not match the start tag")};
    return {bytes.size(), QStringLiteral("element not closed")};
}

QString parseFailure(const pugi::xml_parse_result& parsed)
{
    switch (parsed.status) {
    case pugi::status_out_of_memory:
        return QStringLiteral("not enough memory");
    case pugi::status_unrecognized_tag:
        return QStringLiteral("invalid markup");
    case pugi::status_bad_pi:
        return QStringLiteral("invalid declaration or processing instruction");
    case pugi::status_bad_comment:
        return QStringLiteral("invalid comment");
    case pugi::status_bad_cdata:
        return QStringLiteral("invalid CDATA section");
    case pugi::status_bad_doctype:
        return QStringLiteral("invalid document type declaration");
    case pugi::status_bad_pcdata:
        return QStringLiteral("invalid text");
    case pugi::status_bad_start_element:
        return QStringLiteral("invalid start tag");
    case pugi::status_bad_attribute:
        return QStringLiteral("invalid attribute");
    case pugi::status_bad_end_element:
        return QStringLiteral("invalid end tag");
    default:
        return QString::fromUtf8(parsed.description());
    }
}

bool isXmlCharacter(quint32 c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

bool isNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
           || c == '-' || c == '.' || quint8(c) >= 0x80;
}

void appendUtf8(std::string& out, quint32 code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The code point of a character reference's body ("#65", "#x41"); nullopt when it is none.
std::optional<quint32> characterReference(std::string_view body)
{
    const bool hexadecimal = body.size() > 1 && body[1] == 'x';
    const std::string_view digits = body.substr(hexadecimal ? 2 : 1);
    if (digits.empty())
        return std::nullopt;
    quint32 code = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hexadecimal && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hexadecimal && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        code = code * (hexadecimal ? 16 : 10) + quint32(digit);
        if (code > 0x10FFFF)
            return 0;
    }
    return code;
}

QString shown(std::string_view text)
{
    constexpr std::size_t longest = 40;
    return QString::fromUtf8(text.data(), qsizetype(std::min(text.size(), longest)))
           + (text.size() > longest ? QStringLiteral("...") : QString());
}

// Checks one raw value (text or attribute) and replaces its references in decoded. A fault
// holds its place within the value.
std::optional<Fault> decodeValue(std::string_view raw, bool attribute, std::string& decoded)
{
    decoded.clear();
    for (std::size_t at = 0; at < raw.size();) {
        const char c = raw[at];
        if (quint8(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return Fault{std::ptrdiff_t(at), QStringLiteral("a control character that XML does not allow")};
        if (attribute && c == '<')
            return Fault{std::ptrdiff_t(at), QStringLiteral("\"<\" in an attribute value")};
        if (c != '&') {
            decoded += c;
            ++at;
            continue;
        }
        const std::size_t semicolon = raw.find(';', at + 1);
        const std::string_view body =
            semicolon == std::string_view::npos ? std::string_view() : raw.substr(at + 1, semicolon - at - 1);
        const std::string_view reference = semicolon == std::string_view::npos ? raw.substr(at) : raw.substr(at, semicolon - at + 1);
        static constexpr std::pair<std::string_view, char> predefined[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
        const auto named = std::find_if(std::begin(predefined), std::end(predefined),
                                        [body](const auto& entity) { return entity.first == body; });
        if (named != std::end(predefined)) {
            decoded += named->second;
        } else if (body.starts_with('#')) {
            const std::optional<quint32> code = characterReference(body);
            if (!code || !isXmlCharacter(*code)) {
                return Fault{std::ptrdiff_t(at),
                             QStringLiteral("character reference %1 to no character").arg(shown(reference))};
            }
            appendUtf8(decoded, *code);
        } else if (!body.empty() && std::all_of(body.begin(), body.end(), isNameByte)) {
            return Fault{std::ptrdiff_t(at), QStringLiteral("undefined entity %1").arg(shown(reference))};
        } else {
            return Fault{std::ptrdiff_t(at), QStringLiteral("\"&\" that begins no reference")};
        }
        at += body.size() + 2;
    }
    return std::nullopt;
}

bool needsDecoding(std::string_view raw, bool attribute)
{
    return std::any_of(raw.begin(), raw.end(), [attribute](char c) {
        return c == '&' || (attribute && c == '<') || (quint8(c) < 0x20 && c != '\t' && c != '\n' && c != '\r');
    });
}

class WellFormedCheck {
public:
    WellFormedCheck(pugi::xml_document& document, qsizetype size) : document_(document), size_(size) {}

    std::optional<Fault> run()
    {
        if (std::optional<Fault> fault = checkTopLevel())
            return fault;
        for (pugi::xml_node node = document_.first_child(); node;) {
            if (std::optional<Fault> fault = checkNode(node))
                return fault;
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            while (node && !node.next_sibling())
                node = node.parent();
            if (node)
                node = node.next_sibling();
        }
        return std::nullopt;
    }

private:
    std::optional<Fault> checkTopLevel()
    {
        pugi::xml_node root;
        std::vector<pugi::xml_node> blanks;
        for (pugi::xml_node node : document_.children()) {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                const std::string_view text = node.value();
                const std::size_t first = text.find_first_not_of(" \t\r\n");
                if (node.type() == pugi::node_cdata || first != std::string_view::npos) {
                    const std::ptrdiff_t at = node.type() == pugi::node_cdata ? 0 : std::ptrdiff_t(first);
                    return Fault{node.offset_debug() + at, QStringLiteral("text outside the root element")};
                }
                blanks.push_back(node);
            } else if (node.type() == pugi::node_element) {
                if (root)
                    return Fault{node.offset_debug() - 1, QStringLiteral("a second root element")};
                root = node;
            }
        }
        if (!root)
            return Fault{size_, QStringLiteral("no root element")};
        for (pugi::xml_node blank : blanks)
            document_.remove_child(blank);
        return std::nullopt;
    }

    std::optional<Fault> checkNode(pugi::xml_node node)
    {
        if (node.type() == pugi::node_pcdata)
            return checkValue(node.value(), false, node.offset_debug(), [&node](const char* value) { node.set_value(value); });
        if (node.type() != pugi::node_element)
            return std::nullopt;
        const std::ptrdiff_t tag = node.offset_debug() - 1;
        // Values lie in the parser's own copy of the document, where the element's name lies at
        // its offset; a value found there gives the fault's exact place.
        const auto buffer = reinterpret_cast<std::uintptr_t>(node.name()) - std::uintptr_t(node.offset_debug());
        for (pugi::xml_attribute attribute : node.attributes()) {
            const auto inBuffer = std::ptrdiff_t(reinterpret_cast<std::uintptr_t>(attribute.value()) - buffer);
            const std::ptrdiff_t place = inBuffer > tag && inBuffer < size_ ? inBuffer : tag;
            if (std::optional<Fault> fault = checkValue(attribute.value(), true, place,
                                                        [&attribute](const char* value) { attribute.set_value(value); })) {
                fault->what = QStringLiteral("attribute %1: %2").arg(QString::fromUtf8(attribute.name()), fault->what);
                if (place == tag)
                    fault->offset = tag;
                return fault;
            }
        }
        return duplicateAttribute(node, tag);
    }

    template <typename Store>
    std::optional<Fault> checkValue(std::string_view raw, bool attribute, std::ptrdiff_t place, Store store)
    {
        if (!needsDecoding(raw, attribute))
            return std::nullopt;
        if (std::optional<Fault> fault = decodeValue(raw, attribute, decoded_)) {
            fault->offset += place;
            return fault;
        }
        store(decoded_.c_str());
        return std::nullopt;
    }

    std::optional<Fault> duplicateAttribute(pugi::xml_node node, std::ptrdiff_t tag)
    {
        names_.clear();
        for (pugi::xml_attribute attribute : node.attributes())
            names_.emplace_back(attribute.name());
        if (names_.size() < 2)
            return std::nullopt;
        std::sort(names_.begin(), names_.end());
        const auto twice = std::adjacent_find(names_.begin(), names_.end());
        if (twice == names_.end())
            return std::nullopt;
        return Fault{tag, QStringLiteral("attribute %1 given twice").arg(QString::fromUtf8(twice->data(), qsizetype(twice->size())))};
    }

    pugi::xml_document& document_;
    const qsizetype size_;
    std::string decoded_;
    std::vector<std::string_view> names_;
};

}  // namespace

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
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), parseOptions);
    std::optional<Fault> fault;
    if (parsed.status == pugi::status_end_element_mismatch)
        fault = endTagFault(bytes, parsed.offset);
    else if (!parsed)
        fault = Fault{parsed.offset, parseFailure(parsed)};
    else
        fault = WellFormedCheck(document, bytes.size()).run();
    if (!fault)
        return {true, {}, false};
    document.reset();
    return {false, QStringLiteral("%1: %2").arg(textPosition(bytes, qsizetype(fault->offset)), fault->what), false};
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
