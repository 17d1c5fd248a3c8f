#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumicor {

// Compares element and attribute names, eight bytes at a time.
inline bool sameName(std::string_view name, std::string_view other)
{
    if (name.size() != other.size())
        return false;
    std::size_t index = 0;
    for (; index + 8 <= name.size(); index += 8) {
        quint64 left = 0;
        quint64 right = 0;
        std::memcpy(&left, name.data() + index, 8);
        std::memcpy(&right, other.data() + index, 8);
        if (left != right)
            return false;
    }
    for (; index < name.size(); ++index) {
        if (name[index] != other[index])
            return false;
    }
    return true;
}

// A forward-only reader of one XML document that walks its elements in document order without
// building a tree, so a decoder can fill its model while the document is being read.
//
// The cursor keeps the stack of open elements. Entering an element makes its name and the raw
// attributes of its start tag current; the caller then visits its children one by one and
// leaves it, skipping whatever it did not visit. Every byte is checked on the way, so a
// document that is not well-formed is reported wherever the fault lies, even in skipped parts.
// Comments, processing instructions and the document type declaration are skipped; entity
// declarations are never expanded and nothing outside the document is ever loaded.
class XmlCursor {
public:
    struct Attribute {
        std::string_view name;
        std::string_view rawValue;  // as written between the quotes, before decodeAttribute
        bool plain = true;          // no references, no line-end characters: the value is rawValue
    };
    // Where an element was entered; stays valid while its parent is open.
    struct ElementMark {
        int depth = 0;
        const char* startTag = nullptr;
    };

    // document: UTF-8 without a byte-order mark.
    explicit XmlCursor(QByteArray document);

    // Enters the document element; false (with the error set) when there is none.
    bool enterRoot();
    // Enters the next child element of the innermost open element and returns true, or, when
    // that element ends first, closes it and returns false.
    bool enterNextChild();
    // Closes open elements until fewer than depth remain: skips the rest of the element that was
    // entered at that depth, whatever of it has been visited.
    void leave(int depth);
    // Reads the innermost open element to its end and returns its first non-blank text or CDATA
    // section, decoded; child elements are skipped. Empty when it has none.
    std::string readTextAndLeave();
    // After the document element has been left: checks that only blanks, comments and
    // processing instructions follow, and that no control character stands anywhere.
    bool finishDocument();

    int depth() const { return int(open_.size()); }
    // The most recently entered element.
    std::string_view name() const { return lastName_; }
    const std::vector<Attribute>& attributes() const { return attributes_; }
    // The innermost open element, entered last or walked back to.
    ElementMark mark() const;
    // "/Root/Child/..." down to the marked element.
    QString pathTo(const ElementMark& mark) const;
    // The decoded value of the marked element's attribute, or null when it has none. Slower than
    // attributes(): the start tag is read again.
    std::optional<std::string> attributeOf(const ElementMark& mark, std::string_view attributeName) const;

    bool failed() const { return !error_.isEmpty(); }
    // What is wrong and the byte offset where it was found.
    const QString& error() const { return error_; }
    qsizetype errorOffset() const { return errorOffset_; }
    // "line L, column C" of that offset.
    QString errorPosition() const;

    // Values as an XML parser delivers them: character and predefined entity references
    // replaced (the cursor refuses any other reference); in attributes tab, line feed and carriage return
    // become blanks, a CR LF pair one blank; in text CR LF and CR become LF.
    static std::string decodeAttribute(std::string_view raw);
    static std::string decodeText(std::string_view raw);

private:
    struct OpenElement {
        std::string_view name;
        const char* startTag;  // the "<" of its start tag
    };

    bool fail(const char* what);
    // Checks the references of the text from position_ up to end.
    bool checkText(const char* end);
    std::string_view readName();
    // Reads a start tag from just after its "<"; makes it current and opens it.
    bool readStartTag();
    // Reads an end tag from just after its "</"; it must close the innermost open element.
    bool readEndTag();
    // Skips "<!--...-->", "<![CDATA[...]]>" or "<?...?>" from its "<"; a CDATA section's
    // content is returned in cdata when asked for.
    bool skipMarkup(std::string_view* cdata = nullptr);
    bool skipDoctype();
    bool skipUntil(std::string_view terminator, const char* unterminated);
    bool readPrologOrEpilogue(bool beforeRoot);
    // Closes the innermost element when its start tag was an empty-element tag.
    bool closeIfEmpty();
    // Reads the marked element's start tag again; returns its name.
    std::string_view rescanStartTag(const ElementMark& mark, std::vector<Attribute>& attributes) const;

    QByteArray document_;
    const char* position_ = nullptr;
    const char* end_ = nullptr;
    const char* control_ = nullptr;  // the first control character XML does not allow
    std::vector<OpenElement> open_;
    bool innermostIsEmpty_ = false;
    std::string_view lastName_;
    std::vector<Attribute> attributes_;
    QString error_;
    qsizetype errorOffset_ = 0;
};

}  // namespace lumicor
