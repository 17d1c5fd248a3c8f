#pragma once

#include "core/common/FileRead.h"

#include <QString>
#include <pugixml.hpp>

namespace lumicor {

struct XmlLoadResult {
    bool ok = false;
    QString error;  // why the file could not be read: missing, refused, or not well-formed
                    // ("line 5, column 12: end tag does not match the start tag")
    bool missing = false;  // the file does not exist
};

// Reads a project file through readFileInside: folder is where its real path must lie (the
// file's own folder when empty). Whitespace-only element texts are kept, so a value of blanks
// survives a round trip. A document that is not well-formed is refused, whatever the fault, as
// XmlCursor finds it: a second root element, text outside the root, an undefined entity, a
// character reference to no character, a duplicate attribute, a control character. Only the
// five predefined entities and character references are replaced; nothing outside the document
// is ever loaded.
XmlLoadResult loadXmlFile(const QString& path, pugi::xml_document& document, const QString& folder = {},
                          qint64 maxBytes = readLimit::projectXml);
XmlLoadResult loadXmlBuffer(const QByteArray& bytes, pugi::xml_document& document);

// "line L, column C" of a byte offset in a UTF-8 text, as editors count them.
QString textPosition(const QByteArray& text, qsizetype offset);

// The document's root element: its first top-level element (a declaration, comments or
// processing instructions before it are tolerated).
pugi::xml_node rootElement(const pugi::xml_document& document);

// Indented: one element per line indented by two blanks. Compact: the whole document on one
// line, as the MQTT rule files are written.
enum class XmlLayout { Indented, Compact };

// Serialises a document the way every project file is written: no XML declaration, UTF-8.
QByteArray serializeXml(const pugi::xml_document& document, XmlLayout layout = XmlLayout::Indented);

// The first character of text that an XML file cannot hold (a control character other than tab,
// line feed and carriage return, U+FFFE or U+FFFF) as "U+000F"; empty when there is none.
QString characterXmlCannotHold(const QString& text);

// Writes the document through the atomic save routine; on failure error holds the reason. A
// document holding a character XML cannot hold is not written: it could never be read back.
bool saveXmlFile(const pugi::xml_document& document, const QString& path, QString* error = nullptr,
                 XmlLayout layout = XmlLayout::Indented);

// Text helpers between pugixml's UTF-8 and QString.
inline QString fromUtf8(const char* text) { return QString::fromUtf8(text); }
inline std::string toUtf8(const QString& text) { return text.toStdString(); }

// Element text of the named child, or nullopt-like: found is false when the child is absent.
struct ChildText {
    bool found = false;
    QString text;
};
ChildText childText(const pugi::xml_node& parent, const char* name);

// Adds <name>text</name> under parent.
pugi::xml_node appendTextElement(pugi::xml_node parent, const char* name, const QString& text);

}  // namespace lumicor
