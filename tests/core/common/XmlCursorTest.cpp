/*
 * Exercises XmlCursor, a forward-only reader. It enters the root, steps into children in document
 * order, leaves a given number of levels, and finally checks the rest of the document with
 * finishDocument. Faults are read back as a message and as a line and column, and content passed
 * over by leave is still checked for well-formedness. Attribute values are kept raw with a plain
 * flag and can be decoded separately with decodeAttribute.
 */
#include "core/common/XmlCursor.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Walks the whole document, skipping everything below the root, as the decoder does with the
// parts it does not keep.
bool walkWhole(const QByteArray& document, QString* error = nullptr)
{
    // enterRoot fails when there is no root. leave(1) then passes over everything inside the root,
    // and finishDocument still reports any fault, whether it lies in the skipped part or after the
    // root.
    XmlCursor cursor(document);
    if (cursor.enterRoot())
        cursor.leave(1);
    const bool wellFormed = cursor.finishDocument();
    // The message is copied out only when the caller passed a place for it.
    if (error)
        *error = cursor.error();
    return wellFormed;
}

// Each document must fail with exactly the listed message. For example,
// <a><skipped>&undefined_entity;</skipped></a> fails even though the cursor never enters the inner
// element.
TEST(XmlCursor, RefusesDocumentsThatAreNotWellFormed)
{
    const struct {
        const char* document;
        const char* error;
    } cases[] = {
        {"", "no document element"},
        {"  <!-- only a comment -->", "no document element"},
        {"text<a/>", "text before the document element"},
        {"<a/>text", "text after the document element"},
        {"<a/><b/>", "content after the document element"},
        {"<a>", "element not closed"},
        {"<a><b></a>", "end tag does not match the start tag"},
        {"<a></a >x</a>", "text after the document element"},
        {"<a b=1/>", "attribute value not quoted"},
        {"<a b/>", "attribute without \"=\""},
        {"<a b='1'c='2'/>", "invalid attribute"},
        {"<a b=\"1/>", "attribute value not closed"},
        {"<1a/>", "invalid start tag"},
        {"<a><!-- open </a>", "comment not closed"},
        {"<a><![CDATA[ open </a>", "CDATA section not closed"},
        {"<a><?pi open </a>", "processing instruction not closed"},
        {"<a><!DOCTYPE a></a>", "invalid markup"},
        {"<!DOCTYPE a [ <!ENTITY x 'y'> <a/>", "document type declaration not closed"},
        {"<a/", "\"/\" not followed by \">\" in a start tag"},
        {"<a b='1'", "start tag not closed"},
        {"<a v='&unknown;'/>", "undefined entity: &unknown;"},
        {"<a v='1 & 2'/>", "\"&\" that begins no reference"},
        {"<a v='1 &amp 2'/>", "\"&\" that begins no reference"},
        {"<a v='&#0;'/>", "character reference to no character: &#0;"},
        {"<a v='&#1;'/>", "character reference to no character: &#1;"},
        {"<a v='&#xD800;'/>", "character reference to no character: &#xD800;"},
        {"<a v='&#x110000;'/>", "character reference to no character: &#x110000;"},
        {"<a v='&#;'/>", "character reference to no character: &#;"},
        {"<a v='1<2'/>", "\"<\" in an attribute value"},
        {"<a v='1' w='2' v='3'/>", "attribute given twice: v"},
        {"<a>A&#0;B</a>", "character reference to no character: &#0;"},
        {"<a><skipped>&undefined_entity;</skipped></a>", "undefined entity: &undefined_entity;"},
        {"<a>text\x01</a>", "a control character that XML does not allow"},
        {"<a\x0B/>", "a control character that XML does not allow"},
        {"<a><!-- \x1F --></a>", "a control character that XML does not allow"},
        {"<a>\x02</b>", "a control character that XML does not allow"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(walkWhole(c.document, &error)) << c.document;
        EXPECT_EQ(error, QLatin1String(c.error)) << c.document;
    }
}

// A fault is placed where an editor shows it: lines from 1, columns in characters from 1.
TEST(XmlCursor, ReportsTheLineAndColumnOfAFault)
{
    // Columns count characters, not bytes. In the second case each é takes two bytes in UTF-8 but
    // one column, so the & of &bad; is column 16. A repeated attribute is reported at its second
    // occurrence, column 10. In the last case the 25 characters of text start at column 6, which
    // puts the backspace at column 31.
    const struct {
        const char* document;
        const char* position;
    } cases[] = {
        {"<a>\n  <b>\n  </c>\n</a>", "line 3, column 3"},
        {"<a>\n<b v=\"x\" w='\u00e9\u00e9 &bad; '/></a>", "line 2, column 16"},
        {"<a x='1'\n   y='2' x='3'/>", "line 2, column 10"},
        {"<a>\n  <b>long enough to span words\x08</b>\n</a>", "line 2, column 31"},
    };
    for (const auto& c : cases) {
        XmlCursor cursor(c.document);
        // The same enter-and-leave walk as walkWhole, written inline so errorPosition can be read
        // from the cursor.
        if (cursor.enterRoot())
            cursor.leave(1);
        ASSERT_FALSE(cursor.finishDocument()) << c.document;
        EXPECT_EQ(cursor.errorPosition(), QLatin1String(c.position)) << c.document;
    }
}

// The internal subset holds a quoted > and ] and a comment containing ], none of which may end the
// declaration. Likewise, the > inside an attribute value, the <b> inside a comment and the markup
// inside CDATA must not be taken as tags.
TEST(XmlCursor, SkipsPrologCommentsInstructionsAndDeclarations)
{
    EXPECT_TRUE(walkWhole(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- header -->
<!DOCTYPE a [ <!ENTITY x "has > and ]"> <!-- ] --> ]>
<a first="1" second = '2' third=">">
  <?instruction data?><!-- <b> is no element -->
  <![CDATA[ <c> & ]]>
  <d><e/></d>text &amp; more
</a>
<!-- trailer -->
)"));
}

TEST(XmlCursor, WalksChildrenInOrderAndLeavesSkippedOnes)
{
    XmlCursor cursor(R"(<r id="root"><a><x><y/></x></a><b k="v"/><c>text</c></r>)");
    ASSERT_TRUE(cursor.enterRoot());
    EXPECT_EQ(cursor.name(), "r");
    // The mark keeps the root element, so its attributes can still be read after the cursor has
    // left it.
    const XmlCursor::ElementMark root = cursor.mark();

    ASSERT_TRUE(cursor.enterNextChild());
    EXPECT_EQ(cursor.name(), "a");
    ASSERT_TRUE(cursor.enterNextChild());
    EXPECT_EQ(cursor.pathTo(cursor.mark()), QStringLiteral("/r/a/x"));
    // leave counts levels from the current element: 2 leaves x and then the rest of a, so the next
    // child entered is b.
    cursor.leave(2);  // the rest of "a", from inside "x"

    ASSERT_TRUE(cursor.enterNextChild());
    EXPECT_EQ(cursor.name(), "b");
    ASSERT_EQ(cursor.attributes().size(), 1u);
    EXPECT_EQ(cursor.attributes()[0].name, "k");
    EXPECT_EQ(cursor.attributes()[0].rawValue, "v");
    // The failed call also leaves b, so the following call enters its sibling c.
    EXPECT_FALSE(cursor.enterNextChild());  // an empty-element tag has no children

    ASSERT_TRUE(cursor.enterNextChild());
    // readTextAndLeave returns the text and leaves c. The next enterNextChild finds no more
    // children of r and leaves r too, which brings the depth to 0.
    EXPECT_EQ(cursor.readTextAndLeave(), "text");
    EXPECT_FALSE(cursor.enterNextChild());
    EXPECT_EQ(cursor.depth(), 0);
    EXPECT_EQ(cursor.attributeOf(root, "id"), std::optional<std::string>("root"));
    EXPECT_TRUE(cursor.finishDocument());
}

// The cases show the rule one by one. Blanks around non-blank text are kept and a child element is
// passed over. A comment ends the text, so second is not included. References are decoded and CR
// LF becomes LF. CDATA is returned undecoded, and blank-only text or an empty element yields an
// empty string.
TEST(XmlCursor, ElementTextIsTheFirstNonBlankTextOrCdata)
{
    const struct {
        const char* document;
        const char* text;
    } cases[] = {
        {"<a> 1.00 </a>", " 1.00 "},
        {"<a>\n  <b>skipped</b>\n  first <!-- c --> second</a>", "\n  first "},
        {"<a>x &lt;&#x41;&#66;&amp; y\r\nz</a>", "x <AB& y\nz"},
        {"<a><![CDATA[ raw &amp; <b> ]]>after</a>", " raw &amp; <b> "},
        {"<a>   </a>", ""},
        {"<a/>", ""},
    };
    for (const auto& c : cases) {
        XmlCursor cursor(c.document);
        ASSERT_TRUE(cursor.enterRoot()) << c.document;
        EXPECT_EQ(cursor.readTextAndLeave(), c.text) << c.document;
        EXPECT_TRUE(cursor.finishDocument()) << c.document;
    }
}

// Each raw value is decoded on its own and also parsed inside an element, where rawValue must stay
// undecoded. plain is set for the value that needs no decoding and cleared for each one that does.
// Tab, line feed and carriage return each become a blank, and a CR LF pair becomes a single blank.
TEST(XmlCursor, AttributeValuesAreDecodedAsAnXmlParserDelivers)
{
    const struct {
        const char* raw;
        const char* value;
        bool plain;
    } cases[] = {
        {"plain text longer than a word", "plain text longer than a word", true},
        {"&lt;&gt;&amp;&apos;&quot;", "<>&'\"", false},
        {"&#65;&#x42;&#x1F600;", "AB\xF0\x9F\x98\x80", false},
        {"tab\there\r\nline\nend\r", "tab here line end ", false},
        {"eight by\n", "eight by ", false},
        {"long enough to span words, then &amp; late", "long enough to span words, then & late", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlCursor::decodeAttribute(c.raw), c.value) << c.raw;
        XmlCursor cursor("<a v=\"" + QByteArray(c.raw) + "\"/>");
        ASSERT_TRUE(cursor.enterRoot()) << c.raw;
        ASSERT_EQ(cursor.attributes().size(), 1u);
        EXPECT_EQ(cursor.attributes()[0].rawValue, c.raw);
        EXPECT_EQ(cursor.attributes()[0].plain, c.plain) << c.raw;
    }
}

}  // namespace
}  // namespace lumicor
