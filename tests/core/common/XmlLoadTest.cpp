/*
 * Tests loadXmlBuffer, which fills a pugixml document or, on failure, leaves it empty and returns
 * a message prefixed with line and column. Also tests saveXmlFile, which refuses characters that
 * XML cannot hold and then leaves the file on disk as it was. Loaded documents have entity and
 * character references decoded, and serializeXml writes them back.
 */
#include "core/common/Xml.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Project files are refused when they are not well-formed, with the place an editor shows.
TEST(XmlLoad, RefusesWhatIsNotWellFormedWithLineAndColumn)
{
    const struct {
        const char* document;
        const char* error;
    } cases[] = {
        {"<Par_Gen/>\n<Par_Gen/>", "line 2, column 1: content after the document element"},
        {"<Par_Gen/>\ntrailing", "line 2, column 1: text after the document element"},
        {"", "line 1, column 1: no document element"},
        {"<a>A&#0;B</a>", "line 1, column 5: character reference to no character: &#0;"},
        {"<a>\n  <b>&undefined_entity;</b>\n</a>", "line 2, column 6: undefined entity: &undefined_entity;"},
        {"<a>1 & 2</a>", "line 1, column 6: \"&\" that begins no reference"},
        {"<a><b v=\"&#x1;\"/></a>", "line 1, column 10: character reference to no character: &#x1;"},
        {"<a><row x=\"1\" y=\"1<2\"/></a>", "line 1, column 19: \"<\" in an attribute value"},
        {"<a>\n<row Key=\"1\" Value=\"2\" Key=\"3\"/></a>", "line 2, column 24: attribute given twice: Key"},
        {"<a>\n<b>\n  </c>\n</a>", "line 3, column 3: end tag does not match the start tag"},
        {"<a><b>", "line 1, column 7: element not closed"},
        {"<a>\xC3\xA9\xC3\xA9\x01</a>", "line 1, column 6: a control character that XML does not allow"},
        {"\xEF\xBB\xBF<a>\n<b></a>", "line 2, column 4: end tag does not match the start tag"},
    };
    // On failure the document must stay empty, so a caller never sees a partly loaded tree.
    for (const auto& c : cases) {
        pugi::xml_document document;
        const XmlLoadResult loaded = loadXmlBuffer(c.document, document);
        EXPECT_FALSE(loaded.ok) << c.document;
        EXPECT_EQ(loaded.error.toStdString(), c.error) << c.document;
        EXPECT_FALSE(document.first_child()) << c.document;
    }
}

// Comments and a processing instruction before the root are accepted. The tab in the attribute
// becomes a blank, &#10; in text stays a line feed, CDATA keeps &x; undecoded, and blank-only text
// is kept. The compact form writes only the root element and escapes < and the quote in the
// attribute, while the euro sign and the line feed are written as they are.
TEST(XmlLoad, ReplacesPredefinedEntitiesAndCharacterReferences)
{
    pugi::xml_document document;
    const XmlLoadResult loaded = loadXmlBuffer(
        "<!-- before --><?xml-stylesheet x?><r a=\"&lt;&#65;&#x20AC;&quot;\tb\"><t>A&amp;B&#10;</t><c><![CDATA[&x;]]></c>"
        "<w> </w></r>\n<!-- SW_VERSION = 1.000 -->\n",
        document);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    const pugi::xml_node root = rootElement(document);
    EXPECT_STREQ(root.attribute("a").value(), "<A\xE2\x82\xAC\" b");
    EXPECT_STREQ(root.child("t").text().get(), "A&B\n");
    EXPECT_STREQ(root.child("c").text().get(), "&x;");
    EXPECT_STREQ(root.child("w").text().get(), " ");
    EXPECT_EQ(serializeXml(document, XmlLayout::Compact),
              QByteArray("<r a=\"&lt;A\xE2\x82\xAC&quot; b\"><t>A&amp;B\n</t><c><![CDATA[&x;]]></c><w> </w></r>"));
}

// The byte order mark is passed over, and the UTF-8 text and the reference decode to the same
// bytes they would give without it.
TEST(XmlLoad, ReadsADocumentAfterAByteOrderMark)
{
    pugi::xml_document document;
    const XmlLoadResult loaded = loadXmlBuffer("\xEF\xBB\xBF<r a=\"&#x20AC;\">\xC3\xA9</r>", document);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    EXPECT_STREQ(rootElement(document).attribute("a").value(), "\xE2\x82\xAC");
    EXPECT_STREQ(rootElement(document).text().get(), "\xC3\xA9");
}

// Tab, line feed and carriage return are written as references and read back as they were; a
// character no XML file can hold stops the save, so a file is never written that cannot be read.
TEST(XmlSave, WritesOnlyWhatCanBeReadBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Rules.xml"));
    testing::writeFile(path, "<Rules/>");
    pugi::xml_document document;
    pugi::xml_node rules = document.append_child("Rules");
    // Tab, line feed and carriage return in an attribute value must come back unchanged after a
    // save and a reload.
    rules.append_child("row").append_attribute("Endpoint") = "a\tb\nc\r";
    ASSERT_TRUE(saveXmlFile(document, path));
    pugi::xml_document reread;
    ASSERT_TRUE(loadXmlFile(path, reread).ok);
    EXPECT_STREQ(rootElement(reread).child("row").attribute("Endpoint").value(), "a\tb\nc\r");

    // The bytes written by the good save are the reference for each refused save below.
    const QByteArray saved = testing::readFile(path);
    // Neither a shift-in control character nor U+FFFF can appear in an XML file. The error names
    // the element by its order, here the second row, together with the attribute.
    for (const char* unwritable : {"\x0foff", "x\xEF\xBF\xBF"}) {
        rules.append_child("row").append_attribute("Endpoint") = unwritable;
        QString error;
        EXPECT_FALSE(saveXmlFile(document, path, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("<row> number 2, attribute Endpoint: the character U+")))
            << error.toStdString();
        EXPECT_EQ(testing::readFile(path), saved);
        // Removing the bad row restores the document for the next case.
        rules.remove_child(rules.last_child());
    }
    // Text directly under the root is named by its parent element in the error.
    rules.append_child(pugi::node_pcdata).set_value("\x01");
    QString error;
    EXPECT_FALSE(saveXmlFile(document, path, &error));
    EXPECT_EQ(error, QStringLiteral("the text of <Rules>: the character U+0001 cannot be written to an XML file"));
}

}  // namespace
}  // namespace lumicor
