/*
 * Reads a UTF-8 XML document held in one buffer element by element, checking well-formedness
 * without building a tree. enterRoot must come first, at the buffer's start: it skips the prolog
 * and reads the root's start tag. enterNextChild, readTextAndLeave and leave then walk the
 * elements, keeping open_ as a stack of the open elements' names and start-tag positions, and
 * finishDocument checks what follows the root. Every fault goes through fail, which keeps only the
 * first message and its byte offset. An earlier control character, which the constructor locates,
 * takes the place of a later fault. Marks let a start tag be rescanned later for its path or
 * attributes.
 */
#include "core/common/XmlCursor.h"

#include "core/common/Utf8.h"
#include "core/common/Xml.h"

#include <QSysInfo>
#include <QtAlgorithms>
#include <algorithm>
#include <array>
#include <cstring>

namespace lumicor {
namespace {

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Name characters as lenient parsers take them: ASCII letters, digits, "_", ":", "-", "." and
// every byte of a multi-byte UTF-8 sequence; a name may not start with a digit, "-" or ".".
constexpr std::array<quint8, 256> nameCharacterTable()
{
    std::array<quint8, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        // 2 marks a byte that may start a name, 1 a byte that may only follow, 0 any other. NUL is
        // 0, so name scans stop at the buffer's terminating NUL.
        table[std::size_t(c)] = letter ? 2 : other ? 1 : 0;
    }
    return table;
}
constexpr std::array<quint8, 256> nameCharacters = nameCharacterTable();

bool isNameStart(char c)
{
    return nameCharacters[quint8(c)] == 2;
}

bool isNameCharacter(char c)
{
    return nameCharacters[quint8(c)] != 0;
}

const char* skipBlanksFrom(const char* p)
{
    // Stops at the terminating NUL, which is not blank, so no end check is needed.
    while (isBlank(*p))
        ++p;
    return p;
}

// Bytes are searched eight at a time: a word's bytes equal to c show as the high bit of their
// byte in the mask. Only the lowest marked byte is exact (a borrow may mark bytes above it),
// which is all the searches below use.
constexpr quint64 ones = 0x0101010101010101ULL;

quint64 bytesEqual(quint64 word, char c)
{
    // XOR turns bytes equal to c into zero. Subtracting one from a zero byte borrows and sets its
    // high bit, and ~x keeps that bit only for bytes that were zero. With c 'x' and byte 2 of the
    // word equal to 'x', byte 2 of the mask reads 0x80.
    const quint64 x = word ^ (ones * quint8(c));
    return (x - ones) & ~x & (ones << 7);
}

quint64 loadWord(const char* p)
{
    quint64 word = 0;
    // memcpy reads the eight bytes from any alignment; callers only call it with at least eight
    // bytes left before end.
    std::memcpy(&word, p, 8);
    return word;
}

bool isLittleEndian()
{
    // The word searches treat the lowest-addressed byte as the lowest bits, which holds only on
    // little-endian machines; on other machines the byte loop does all the work.
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian;
}

// The closing quote of an attribute value starting at p, or null; plain is cleared when the
// value holds a reference, a "<" or a line-end character before it.
const char* findValueEnd(const char* p, const char* end, char quote, bool& plain)
{
    const auto special = [](quint64 word) {
        return bytesEqual(word, '&') | bytesEqual(word, '<') | bytesEqual(word, '\t') | bytesEqual(word, '\n')
               | bytesEqual(word, '\r');
    };
    if (isLittleEndian()) {
        for (; end - p >= 8; p += 8) {
            const quint64 word = loadWord(p);
            const quint64 specials = special(word);
            if (const quint64 quotes = bytesEqual(word, quote)) {
                // x & (~x + 1) keeps only the lowest set bit, which is the first quote. specials &
                // (first - 1) keeps the marks of the bytes before it. A false mark there can only
                // lie above a true special, so plain is cleared exactly when a special byte
                // precedes the quote.
                const quint64 first = quotes & (~quotes + 1);
                plain = plain && (specials & (first - 1)) == 0;
                // Each byte is eight bits: a quote in byte 3 sets bit 31, and 31 / 8 = 3.
                return p + qCountTrailingZeroBits(quotes) / 8;
            }
            plain = plain && specials == 0;
        }
    }
    // Covers the last fewer than eight bytes, and every byte on big-endian machines.
    for (; p < end; ++p) {
        const char c = *p;
        if (c == quote)
            return p;
        plain = plain && c != '&' && c != '<' && c != '\t' && c != '\n' && c != '\r';
    }
    return nullptr;
}

// fail compares fault texts by address, so the messages below must be passed as these constants,
// never as copies.
constexpr const char* controlFault = "a control character that XML does not allow";
// Faults whose message also shows what stands at the fault: the reference or the name.
constexpr const char* undefinedEntityFault = "undefined entity";
constexpr const char* noCharacterFault = "character reference to no character";
constexpr const char* repeatedAttributeFault = "attribute given twice";

bool isControl(char c)
{
    // The byte-level form of the controls that characterXmlCannotHold refuses. Bytes of multi-byte
    // UTF-8 sequences are 0x80 or above and never match.
    return quint8(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The first control character XML allows nowhere, or null. A word holding no byte below 0x20
// is passed over whole; the others (mostly line ends) are looked at byte by byte.
const char* findControl(const char* p, const char* end)
{
    constexpr quint64 below = ones * 0x20;
    for (; end - p >= 8; p += 8) {
        const quint64 word = loadWord(p);
        // The subtraction marks the high bit of each byte below 0x20; bytes of 0x80 and above are
        // masked out by ~word. A borrow may also mark a byte that is not a control, which costs
        // only a byte-by-byte look. This test works in any byte order.
        if (((word - below) & ~word & (ones << 7)) == 0)
            continue;
        for (int index = 0; index < 8; ++index) {
            if (isControl(p[index]))
                return p + index;
        }
    }
    for (; p < end; ++p) {
        if (isControl(*p))
            return p;
    }
    return nullptr;
}

// Declared early because referenceFault and valueFault use it to measure references.
std::size_t appendReference(std::string& out, std::string_view raw, std::size_t at);

// What is wrong with the "&" at raw[at], which begins no reference this reader knows.
const char* referenceFault(std::string_view raw, std::size_t at)
{
    // Any "&#" that appendReference refused is a character reference to no character, such as
    // "&#0;" or "&#xZZ;".
    if (at + 1 < raw.size() && raw[at + 1] == '#')
        return noCharacterFault;
    const std::size_t end = raw.find(';', at + 1);
    // "&nbsp;" is a well-formed name that this reader does not define; "& b" or "&;" is no
    // reference at all.
    const bool named = end != std::string_view::npos && end > at + 1
                       && std::all_of(raw.begin() + qsizetype(at) + 1, raw.begin() + qsizetype(end), isNameCharacter);
    return named ? undefinedEntityFault : "\"&\" that begins no reference";
}

// The first byte of a raw value that is not well-formed, or npos: a "&" that begins no known
// reference or, in an attribute value, a "<".
std::size_t valueFault(std::string_view raw, bool attribute, const char*& what)
{
    // The decoded output is only scratch and is dropped; appendReference is called to measure each
    // reference.
    std::string decoded;
    for (std::size_t at = 0; at < raw.size(); ++at) {
        if (attribute && raw[at] == '<') {
            what = "\"<\" in an attribute value";
            return at;
        }
        if (raw[at] != '&')
            continue;
        const std::size_t length = appendReference(decoded, raw, at);
        if (length == 0) {
            what = referenceFault(raw, at);
            return at;
        }
        // Skips the rest of the reference. For "&amp;" the length is 5, so at moves 4, and the
        // loop's increment passes the ";".
        at += length - 1;
    }
    return std::string_view::npos;
}

// The second of two attributes of one start tag that have the same name, or null.
const XmlCursor::Attribute* repeatedAttribute(const std::vector<XmlCursor::Attribute>& attributes)
{
    // Start tags hold a few attributes; a hostile one with thousands is sorted instead.
    constexpr std::size_t fewAttributes = 16;
    // Up to 16 attributes are compared pairwise in tag order, so the later of a pair is reported.
    // Beyond that, sorting keeps the cost at n log n, and the second of the adjacent pair in
    // sorted order is returned.
    if (attributes.size() <= fewAttributes) {
        for (std::size_t later = 1; later < attributes.size(); ++later) {
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                if (sameName(attributes[earlier].name, attributes[later].name))
                    return &attributes[later];
            }
        }
        return nullptr;
    }
    std::vector<const XmlCursor::Attribute*> sorted;
    sorted.reserve(attributes.size());
    for (const XmlCursor::Attribute& attribute : attributes)
        sorted.push_back(&attribute);
    std::sort(sorted.begin(), sorted.end(), [](const auto* left, const auto* right) { return left->name < right->name; });
    const auto twice = std::adjacent_find(sorted.begin(), sorted.end(),
                                          [](const auto* left, const auto* right) { return left->name == right->name; });
    return twice == sorted.end() ? nullptr : *(twice + 1);
}

// Reads a start tag's name and attributes from just after its "<". Returns the position after
// the tag, or null with what set and faultAt where the fault lies. Relies on the document
// ending in a NUL byte.
const char* scanStartTag(const char* p, const char* end, std::string_view& name, std::vector<XmlCursor::Attribute>& attributes,
                         bool& empty, const char*& what, const char*& faultAt)
{
    // The repeated-attribute check runs on the whole attribute list, and only once the tag has
    // closed.
    const auto tagEnd = [&](const char* after) -> const char* {
        if (const XmlCursor::Attribute* twice = repeatedAttribute(attributes)) {
            what = repeatedAttributeFault;
            faultAt = twice->name.data();
            return nullptr;
        }
        return after;
    };
    attributes.clear();
    const char* nameStart = p;
    if (!isNameStart(*p)) {
        what = "invalid start tag";
        return nullptr;
    }
    while (isNameCharacter(*p))
        ++p;
    name = std::string_view(nameStart, std::size_t(p - nameStart));
    for (;;) {
        const char* beforeBlanks = p;
        p = skipBlanksFrom(p);
        // faultAt moves with each check, so a failure points at the byte that caused it.
        faultAt = p;
        if (*p == '>') {
            empty = false;
            return tagEnd(p + 1);
        }
        if (*p == '/') {
            if (p[1] != '>') {
                what = "\"/\" not followed by \">\" in a start tag";
                return nullptr;
            }
            empty = true;
            return tagEnd(p + 2);
        }
        // An attribute must be separated from what precedes it by a blank: in <a b="1"c="2"> the c
        // fails as an invalid attribute. Reaching the terminating NUL means the tag was never
        // closed.
        if (p == beforeBlanks || !isNameStart(*p)) {
            what = *p == '\0' ? "start tag not closed" : "invalid attribute";
            return nullptr;
        }
        const char* attributeStart = p;
        while (isNameCharacter(*p))
            ++p;
        const std::string_view attributeName(attributeStart, std::size_t(p - attributeStart));
        p = skipBlanksFrom(p);
        faultAt = p;
        if (*p != '=') {
            what = "attribute without \"=\"";
            return nullptr;
        }
        p = skipBlanksFrom(p + 1);
        faultAt = p;
        const char quote = *p;
        if (quote != '"' && quote != '\'') {
            what = "attribute value not quoted";
            return nullptr;
        }
        const char* valueStart = p + 1;
        bool plain = true;
        const char* valueEnd = findValueEnd(valueStart, end, quote, plain);
        if (!valueEnd) {
            what = "attribute value not closed";
            return nullptr;
        }
        const std::string_view rawValue(valueStart, std::size_t(valueEnd - valueStart));
        // A tab or line end also clears plain, but only a "<" or a bad reference is a fault; a
        // plain value needs no further scan.
        if (!plain) {
            const std::size_t fault = valueFault(rawValue, true, what);
            if (fault != std::string_view::npos) {
                faultAt = valueStart + fault;
                return nullptr;
            }
        }
        // Names and raw values are views into the scanned buffer, not copies.
        attributes.push_back({attributeName, rawValue, plain});
        p = valueEnd + 1;
    }
}

// Appends the UTF-8 form of a character reference's code point; false when it names none.
bool appendCodePoint(std::string& out, quint32 code)
{
    // These are the code points XML allows as characters; "&#0;", "&#xD800;" and "&#xFFFE;" name
    // none and are refused.
    const bool xmlCharacter = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                              || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (!xmlCharacter)
        return false;
    appendUtf8(out, code);
    return true;
}

// Replaces the reference starting at raw[at] ("&...;") and returns the length it took, or 0
// when it is no reference this reader knows, so that it is kept as written.
std::size_t appendReference(std::string& out, std::string_view raw, std::size_t at)
{
    const std::size_t semicolon = raw.find(';', at + 1);
    // A ";" more than 32 bytes away ends no reference this reader accepts.
    if (semicolon == std::string_view::npos || semicolon - at > 32)
        return 0;
    const std::string_view body = raw.substr(at + 1, semicolon - at - 1);
    static constexpr std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& [entity, character] : named) {
        if (body == entity) {
            out += character;
            // The length includes the "&" and the ";": "&lt;" has length 4.
            return body.size() + 2;
        }
    }
    // Apart from the five names, only "&#" followed by digits is known; "&#;" has a one-byte body
    // and is refused.
    if (body.size() < 2 || body[0] != '#')
        return 0;
    // Only a lowercase x marks hexadecimal. In "&#X41;" the X is not a decimal digit, so the
    // reference is refused.
    const bool hexadecimal = body[1] == 'x';
    const std::string_view digits = body.substr(hexadecimal ? 2 : 1);
    if (digits.empty())
        return 0;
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
            return 0;
        code = code * (hexadecimal ? 16 : 10) + quint32(digit);
        // Stopping as soon as the value passes 0x10FFFF keeps the next step within 32 bits: the
        // largest possible result is 0x10FFFF * 16 + 15 = 0x10FFFFF.
        if (code > 0x10FFFF)
            return 0;
    }
    return appendCodePoint(out, code) ? body.size() + 2 : 0;
}

std::string decodeValue(std::string_view raw, bool attribute)
{
    // Only these bytes change a value, so a value without any of them is copied in one piece.
    const auto needsWork = [attribute](char c) {
        return c == '&' || c == '\r' || (attribute && (c == '\n' || c == '\t'));
    };
    std::size_t index = 0;
    while (index < raw.size() && !needsWork(raw[index]))
        ++index;
    std::string out(raw.substr(0, index));
    if (index == raw.size())
        return out;
    while (index < raw.size()) {
        const char c = raw[index];
        if (c == '&') {
            const std::size_t taken = appendReference(out, raw, index);
            // A "&" that starts no known reference is kept as written, and decoding goes on after
            // it.
            out += taken ? "" : "&";
            index += taken ? taken : 1;
            continue;
        }
        if (c == '\r') {
            // A carriage return, alone or followed by a line feed, becomes one line feed in text
            // and one blank in an attribute value: "a\r\nb" gives "a\nb" or "a b".
            out += attribute ? ' ' : '\n';
            index += index + 1 < raw.size() && raw[index + 1] == '\n' ? 2 : 1;
            continue;
        }
        // Attribute values also turn each tab and line feed into a blank.
        out += attribute && (c == '\n' || c == '\t') ? ' ' : c;
        ++index;
    }
    return out;
}

}  // namespace

XmlCursor::XmlCursor(QByteArray document)
    : document_(std::move(document))
{
    // QByteArray keeps a NUL after its last byte; the scanners stop on it.
    position_ = document_.constData();
    end_ = position_ + document_.size();
    // The whole document is searched for the first control character once, here; fail reports it
    // when it lies before a fault, and finishDocument reports it otherwise.
    control_ = findControl(position_, end_);
}

namespace {

// The reference ("&name;", "&#0;") or the name that begins at p, shortened when long.
QString shownAt(const char* p, const char* end)
{
    // At most 40 bytes are shown, with "..." after a name or reference that was cut.
    constexpr std::ptrdiff_t longest = 40;
    const char* stop = p;
    if (*p == '&') {
        while (stop < end && stop - p < longest && *stop != ';')
            ++stop;
        if (stop < end && *stop == ';')
            ++stop;
    } else {
        while (stop < end && stop - p < longest && isNameCharacter(*stop))
            ++stop;
    }
    const bool cut = stop < end && stop - p == longest;
    return QString::fromUtf8(p, stop - p) + (cut ? QStringLiteral("...") : QString());
}

}  // namespace

bool XmlCursor::fail(const char* what)
{
    // Only the first fault is kept. Every call returns false, so callers can return fail(...)
    // directly.
    if (error_.isEmpty()) {
        // A control character up to the fault found is the first fault of the document.
        if (control_ && control_ <= position_) {
            position_ = control_;
            what = controlFault;
        }
        error_ = QString::fromLatin1(what);
        if (what == undefinedEntityFault || what == noCharacterFault || what == repeatedAttributeFault)
            error_ += QStringLiteral(": ") + shownAt(position_, end_);
        errorOffset_ = position_ - document_.constData();
    }
    return false;
}

bool XmlCursor::checkText(const char* end)
{
    // In text between tags only a "&" can be a fault, so text without one passes at once.
    const char* reference = static_cast<const char*>(std::memchr(position_, '&', std::size_t(end - position_)));
    if (!reference)
        return true;
    const char* what = nullptr;
    const std::string_view text(reference, std::size_t(end - reference));
    const std::size_t fault = valueFault(text, false, what);
    if (fault == std::string_view::npos)
        return true;
    // The fault is reported at the "&" that begins it.
    position_ = reference + fault;
    return fail(what);
}

QString XmlCursor::errorPosition() const
{
    return textPosition(document_, errorOffset_);
}

std::string_view XmlCursor::readName()
{
    // Reads nothing and returns an empty view when no name starts at the position.
    const char* start = position_;
    if (isNameStart(*position_)) {
        while (isNameCharacter(*position_))
            ++position_;
    }
    return {start, std::size_t(position_ - start)};
}

bool XmlCursor::readStartTag()
{
    // Called just after the "<"; tagStart keeps the "<" itself for marks and rescans.
    const char* tagStart = position_ - 1;
    const char* what = nullptr;
    const char* faultAt = position_;
    bool empty = false;
    const char* after = scanStartTag(position_, end_, lastName_, attributes_, empty, what, faultAt);
    if (!after) {
        position_ = faultAt;
        return fail(what);
    }
    position_ = after;
    open_.push_back({lastName_, tagStart});
    // An empty-element tag stays open for one step, so the next call can close it without reading
    // an end tag.
    innermostIsEmpty_ = empty;
    return true;
}

bool XmlCursor::readEndTag()
{
    const char* tagStart = position_ - 2;
    const std::string_view endName = readName();
    position_ = skipBlanksFrom(position_);
    // At the end of the buffer the terminating NUL stands where ">" should, so a final "</a" fails
    // here as not closed.
    if (*position_ != '>' || position_ >= end_)
        return fail("end tag not closed");
    if (open_.empty() || !sameName(endName, open_.back().name)) {
        // A mismatched name is reported at the end tag's "<".
        position_ = tagStart;
        return fail("end tag does not match the start tag");
    }
    ++position_;
    open_.pop_back();
    return true;
}

bool XmlCursor::skipUntil(std::string_view terminator, const char* unterminated)
{
    const std::string_view rest(position_, std::size_t(end_ - position_));
    const std::size_t found = rest.find(terminator);
    if (found == std::string_view::npos)
        return fail(unterminated);
    // Moves past the terminator: after "<!-- x -->" the position is just past the "-->".
    position_ += found + terminator.size();
    return true;
}

bool XmlCursor::skipMarkup(std::string_view* cdata)
{
    const std::string_view rest(position_, std::size_t(end_ - position_));
    if (rest.starts_with("<!--")) {
        position_ += 4;
        return skipUntil("-->", "comment not closed");
    }
    if (rest.starts_with("<![CDATA[")) {
        position_ += 9;
        const char* content = position_;
        if (!skipUntil("]]>", "CDATA section not closed"))
            return false;
        // The view ends before "]]>", the three bytes that position_ has just passed.
        if (cdata)
            *cdata = std::string_view(content, std::size_t(position_ - 3 - content));
        return true;
    }
    if (rest.starts_with("<?")) {
        position_ += 2;
        return skipUntil("?>", "processing instruction not closed");
    }
    // Anything else that skipMarkup is handed, such as a DOCTYPE inside an element, is refused.
    return fail("invalid markup");
}

bool XmlCursor::skipDoctype()
{
    // An internal subset may hold quoted ">" and "]": skip quoted parts, end at the ">" that
    // follows the subset's "]".
    position_ += 9;
    // The nine bytes of "<!DOCTYPE" are already passed. inSubset is true between "[" and "]".
    bool inSubset = false;
    for (; position_ < end_; ++position_) {
        const char c = *position_;
        if (c == '"' || c == '\'') {
            // A quoted part is jumped over whole. A quote that is never closed leaves the loop,
            // and the declaration counts as not closed.
            const char* close = static_cast<const char*>(std::memchr(position_ + 1, c, std::size_t(end_ - position_ - 1)));
            if (!close)
                break;
            position_ = close;
        } else if (c == '<' && inSubset && std::string_view(position_, std::size_t(end_ - position_)).starts_with("<!--")) {
            if (!skipUntil("-->", "comment not closed"))
                return false;
            // skipUntil stops just after "-->"; stepping back one lets the loop's increment land
            // there.
            --position_;
        } else if (c == '[') {
            inSubset = true;
        } else if (c == ']') {
            inSubset = false;
        } else if (c == '>' && !inSubset) {
            ++position_;
            return true;
        }
    }
    return fail("document type declaration not closed");
}

bool XmlCursor::readPrologOrEpilogue(bool beforeRoot)
{
    // Only one DOCTYPE is skipped. A second one reaches the start-tag branch and fails there as an
    // invalid start tag.
    bool seenDoctype = false;
    for (;;) {
        position_ = skipBlanksFrom(position_);
        // Reaching the end before any element means there is no root; after the root, the end of
        // the buffer is the well-formed finish.
        if (position_ >= end_)
            return beforeRoot ? fail("no document element") : true;
        if (*position_ != '<')
            return fail(beforeRoot ? "text before the document element" : "text after the document element");
        const std::string_view rest(position_, std::size_t(end_ - position_));
        if (beforeRoot && !seenDoctype && rest.starts_with("<!DOCTYPE")) {
            seenDoctype = true;
            if (!skipDoctype())
                return false;
        } else if (rest.starts_with("<!--") || rest.starts_with("<?")) {
            if (!skipMarkup())
                return false;
        } else if (beforeRoot) {
            // Leaves the position just past the "<", as readStartTag expects.
            ++position_;
            return true;
        } else {
            // After the root only blanks, comments and processing instructions may follow, so a
            // second root fails here.
            return fail("content after the document element");
        }
    }
}

bool XmlCursor::enterRoot()
{
    // The root can be entered only once, and only from the buffer's first byte.
    if (failed() || !open_.empty() || position_ != document_.constData())
        return fail("the document element was already entered");
    return readPrologOrEpilogue(true) && readStartTag();
}

bool XmlCursor::closeIfEmpty()
{
    // Pops an element written as <a/> that is still open; returns false when the innermost element
    // has content to read.
    if (!innermostIsEmpty_)
        return false;
    innermostIsEmpty_ = false;
    open_.pop_back();
    return true;
}

bool XmlCursor::enterNextChild()
{
    // Returns true only when a child's start tag was read and entered. It returns false when the
    // innermost element ended or a fault occurred; an empty-element tag ends here without any
    // scan.
    if (failed() || open_.empty() || closeIfEmpty())
        return false;
    for (;;) {
        const char* tag = static_cast<const char*>(std::memchr(position_, '<', std::size_t(end_ - position_)));
        // The text before the next tag is checked for references before the tag is looked at.
        if (!checkText(tag ? tag : end_))
            return false;
        if (!tag) {
            position_ = end_;
            return fail("element not closed");
        }
        position_ = tag + 1;
        if (*position_ == '/') {
            ++position_;
            // Closing the innermost element also returns false. A mismatch is already recorded by
            // fail, so the result is not needed.
            readEndTag();
            return false;
        }
        if (*position_ == '!' || *position_ == '?') {
            position_ = tag;
            if (!skipMarkup())
                return false;
            continue;
        }
        return readStartTag();
    }
}

// With only the root open at depth 1, leave(1) reads up to the root's end tag: the depth falls to
// 0 and the loop ends.
void XmlCursor::leave(int depth)
{
    // Each step either enters a child or closes the innermost element.
    while (depth <= this->depth() && !failed())
        enterNextChild();
}

std::string XmlCursor::readTextAndLeave()
{
    const int depth = this->depth();
    // An element written <a/> has no text, and at depth 0 nothing is open.
    if (failed() || depth == 0 || closeIfEmpty())
        return {};
    std::string text;
    bool found = false;
    for (;;) {
        const char* tag = static_cast<const char*>(std::memchr(position_, '<', std::size_t(end_ - position_)));
        if (!checkText(tag ? tag : end_))
            return {};
        if (!tag) {
            position_ = end_;
            fail("element not closed");
            return {};
        }
        const std::string_view segment(position_, std::size_t(tag - position_));
        // Only the first segment holding more than blanks, or the first CDATA section, is kept.
        // Later text is dropped, and blank-only content gives an empty text.
        if (!found && std::any_of(segment.begin(), segment.end(), [](char c) { return !isBlank(c); })) {
            text = decodeText(segment);
            found = true;
        }
        position_ = tag + 1;
        if (*position_ == '/') {
            ++position_;
            if (!readEndTag())
                return {};
            return text;
        }
        if (*position_ == '!' || *position_ == '?') {
            position_ = tag;
            std::string_view cdata;
            if (!skipMarkup(&cdata))
                return {};
            // Only a CDATA section sets the view; its content is taken as written.
            if (!found && cdata.data()) {
                text = cdata;
                found = true;
            }
            continue;
        }
        if (!readStartTag())
            return {};
        // Skips the child and everything inside it, returning once the child has closed.
        leave(depth + 1);
        if (failed())
            return {};
    }
}

bool XmlCursor::finishDocument()
{
    // The checks run in this order: a fault already found, an element left open, what follows the
    // root, then a control character anywhere in the buffer, even after the root.
    if (failed())
        return false;
    if (!open_.empty())
        return fail("element not closed");
    if (!readPrologOrEpilogue(false))
        return false;
    if (control_) {
        position_ = control_;
        return fail(controlFault);
    }
    return true;
}

XmlCursor::ElementMark XmlCursor::mark() const
{
    // A mark of no element has a null startTag. attributeOf answers it with nullopt, and pathTo
    // with the ancestors alone.
    return open_.empty() ? ElementMark{} : ElementMark{depth(), open_.back().startTag};
}

std::string_view XmlCursor::rescanStartTag(const ElementMark& mark, std::vector<Attribute>& attributes) const
{
    std::string_view name;
    bool empty = false;
    const char* what = nullptr;
    const char* faultAt = nullptr;
    // The tag was scanned without fault when it was entered, so the fault outputs are ignored.
    scanStartTag(mark.startTag + 1, end_, name, attributes, empty, what, faultAt);
    return name;
}

QString XmlCursor::pathTo(const ElementMark& mark) const
{
    const auto segment = [](std::string_view name) {
        return QLatin1Char('/') + QString::fromUtf8(name.data(), qsizetype(name.size()));
    };
    QString result;
    // Ancestors come from open_, up to one less than the mark's depth and never past the current
    // depth; the marked element's own name is read from its tag. A mark at depth 3 gives
    // "/root/a/b".
    for (int index = 0; index + 1 < mark.depth && index < depth(); ++index)
        result += segment(open_[std::size_t(index)].name);
    if (mark.startTag) {
        std::vector<Attribute> attributes;
        result += segment(rescanStartTag(mark, attributes));
    }
    return result;
}

std::optional<std::string> XmlCursor::attributeOf(const ElementMark& mark, std::string_view attributeName) const
{
    if (!mark.startTag)
        return std::nullopt;
    std::vector<Attribute> attributes;
    rescanStartTag(mark, attributes);
    for (const Attribute& attribute : attributes) {
        // The first attribute with the name wins, and its raw value is decoded only now.
        if (sameName(attribute.name, attributeName))
            return decodeAttribute(attribute.rawValue);
    }
    return std::nullopt;
}

std::string XmlCursor::decodeAttribute(std::string_view raw)
{
    return decodeValue(raw, true);
}

std::string XmlCursor::decodeText(std::string_view raw)
{
    return decodeValue(raw, false);
}

}  // namespace lumicor
