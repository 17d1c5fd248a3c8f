/*
 * Checks HttpRestRules through its three uses: validate reports the first fault of an enabled row
 * as one message, load fills the table from every child element of the root, and buildDocument
 * writes rows back up to the first empty endpoint. Each test starts from a fresh H and sets rows
 * with five texts in column order: enable, endpoint, method, template, mnemonic.
 */
#include "core/fieldtables/HttpRestRules.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using H = HttpRestRules;

// One variant of row 2. An empty expected text means validate passes.
struct EndpointCase {
    QString enable;
    QString endpoint;
    QString method;
    QString expected;
};

TEST(HttpRestValidation, ChecksEndpointAndMethodOfEnabledRows)
{
    // Endpoints are checked after trimming, so surrounding blanks pass. A leading backslash, a
    // '?', an inner space or a non-ASCII letter fails, while the listed punctuation passes. A
    // disabled row is not checked at all, even with a bad endpoint and no method.
    const std::vector<EndpointCase> cases = {
        {"Y", "/api/values", "GET", {}},
        {"Y", "  /api/values  ", "POST", {}},
        {"Y", "\\api", "GET", "Error row 2!! Endpoints cannot be start with backslash \"\\\""},
        {"Y", "/api?x=1", "GET", "Error row 2!! Endpoints has invalid character"},
        {"Y", "/my values", "GET", "Error row 2!! Endpoints has invalid character"},
        {"Y", QStringLiteral("/caf\u00e9"), "GET", "Error row 2!! Endpoints has invalid character"},
        {"Y", "/a!$%&'()*+,-.:;=@_~Z9", "GET", {}},
        {"Y", "/api", " ", "Error row 2!! Method must be selected"},
        {"N", "/api?x", "", {}},
        // A row without an endpoint ends the table: the window refuses one that holds other texts.
        {"Y", " ", "x", "Row 2 has no Endpoint, so it would not be saved, nor any row after it (1 filled row in all). "
                        "Fill in or delete row 2."},
    };
    const Catalogue catalogue;
    for (const EndpointCase& c : cases) {
        // Row 1 is a valid filled row, so every message names row 2, and the blank-endpoint case
        // counts one filled row before it.
        H rules;
        rules.table.setRowTexts(1, {"Y", "/ok", "GET", "", ""});
        rules.table.setRowTexts(2, {c.enable, c.endpoint, c.method, "", ""});
        EXPECT_EQ(rules.validate(catalogue), c.expected) << c.endpoint.toStdString();
    }
}

// The second element is not named row, yet it loads as row 2, and both are written back as row.
// The missing Enable loads as N. The endpoint keeps its blanks in the table but is saved trimmed.
TEST(HttpRestFile, RoundTripSavesTheEndpointTrimmedAndStopsAtTheFirstEmptyEndpoint)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("HTTP_REST_Server.xml");
    testing::writeFile(path, "<HTTP_REST_Server><row Endpoint=\" /a \" Method=\"GET\" Template=\"{x}\" Mnemonic=\"m\"/>"
                             "<other Enable=\"N\" Endpoint=\"/b\" Method=\"POST\" Template=\"\" Mnemonic=\"\"/>"
                             "</HTTP_REST_Server>");
    H rules;
    rules.load(path);
    // A row without Enable is one the device does not serve: shown unticked.
    EXPECT_EQ(rules.table.rowTexts(1), (QStringList{"N", " /a ", "GET", "{x}", "m"}));
    EXPECT_EQ(rules.table.rowTexts(2), (QStringList{"N", "/b", "POST", "", ""}));
    // Row 3 stays empty, so this row after the gap is left out of the built document.
    rules.table.setRowTexts(4, {"Y", "/after-gap", "GET", "", ""});

    pugi::xml_document document;
    rules.buildDocument(document);
    // The compact layout puts nothing between elements, and the version comment follows the root
    // element.
    EXPECT_EQ(serializeXml(document, XmlLayout::Compact).toStdString(),
              "<HTTP_REST_Server><row Enable=\"N\" Endpoint=\"/a\" Method=\"GET\" Template=\"{x}\" Mnemonic=\"m\"/>"
              "<row Enable=\"N\" Endpoint=\"/b\" Method=\"POST\" Template=\"\" Mnemonic=\"\"/></HTTP_REST_Server>"
              "<!--SW_VERSION = 1.000-->");
}

TEST(HttpRestFile, MoreRowsThanTheTableAreCountedNotShown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("HTTP_REST_Server.xml");
    QByteArray xml = "<HTTP_REST_Server>";
    // The loop writes Rows + 3 elements numbered from 0. The last shown row, H::Rows, holds
    // element Rows - 1, which the expected /e511 puts at 511, and the three elements beyond it are
    // only counted.
    for (int n = 0; n < H::Rows + 3; ++n)
        xml += "<row Endpoint=\"/e" + QByteArray::number(n) + "\" Method=\"GET\" Template=\"\" Mnemonic=\"\"/>";
    testing::writeFile(path, xml + "</HTTP_REST_Server>");
    H rules;
    rules.load(path);
    EXPECT_EQ(rules.file.rowsNotShown(), 3);
    EXPECT_EQ(rules.table.cell(H::Rows, H::Endpoint), "/e511");
}

}  // namespace
}  // namespace lumicor
