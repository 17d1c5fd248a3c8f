/*
 * Tests the HTTP REST server field-table window against a one-row HTTP_REST_Server.xml written
 * before each window is built. Edits made through the table and row buttons are written back on
 * OK, a validation error keeps both window and file unchanged, and a file that does not parse is
 * reported once and its bytes kept as .bak.
 */
#include "ui/fieldtables/FieldWindowTesting.h"
#include "ui/fieldtables/HttpRestWindow.h"

namespace lumicor {
namespace {

using namespace testing;
using H = HttpRestRules;

const QByteArray fixture = "<HTTP_REST_Server><row Enable=\"Y\" Endpoint=\"/api/values\" Method=\"GET\" "
                           "Template=\"{v}\" Mnemonic=\"values\"/></HTTP_REST_Server>";

struct HttpRestWindow : FieldWindowFixture {
    HttpRestWindow() { writeFile(path, fixture); }
    // The base fixture sets context.state.files before this member is initialised, and the
    // constructor body writes the fixture only after path is set.
    QString path = context.state.files.httpRestServer;
};

TEST_F(HttpRestWindow, InsertedAndEditedRulesAreSavedOnOk)
{
    TFHTTPREST_Server window(context);
    open(window);
    RuleTableView& table = *window.ACG_HTTP_REST;
    // Inserting at row 1 puts the new rule above the existing one, which moves to row 2; clicking
    // its Enable cell turns Y into N, as the saved file shows.
    table.setCurrentCell({1, H::Endpoint});
    QTest::mouseClick(window.rowButtons->Btn_InsRow, Qt::LeftButton);
    typeInCell(table, {1, H::Endpoint}, "/api/set");
    chooseInCell(table, {1, H::Method}, "POST");
    typeInCell(table, {1, H::Mnemonic}, "setpoint");
    clickCell(table, {2, H::Enable});
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);

    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The new rule has an empty Template because it was never typed; rows are saved in table
    // order, with the SW_VERSION comment after the root.
    EXPECT_EQ(readFile(path).toStdString(), "<HTTP_REST_Server>\n"
                              "  <row Enable=\"Y\" Endpoint=\"/api/set\" Method=\"POST\" Template=\"\" Mnemonic=\"setpoint\" />\n"
                              "  <row Enable=\"N\" Endpoint=\"/api/values\" Method=\"GET\" Template=\"{v}\" Mnemonic=\"values\" />\n"
                              "</HTTP_REST_Server>\n"
                              "<!--SW_VERSION = 1.000-->\n");
}

TEST_F(HttpRestWindow, ValidationFailureKeepsTheWindowOpenAndTheFile)
{
    TFHTTPREST_Server window(context);
    open(window);
    // The "?" in the endpoint fails validation for row 1.
    typeInCell(*window.ACG_HTTP_REST, {1, H::Endpoint}, "/api?x=1");
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Error row 1!! Endpoints has invalid character");
    EXPECT_TRUE(window.isVisible());
    // The file is byte-for-byte the fixture, so nothing was written.
    EXPECT_EQ(readFile(path), fixture);

    window.ACG_HTTP_REST->setCurrentCell({1, H::Endpoint});
    // Answering No to the delete question must leave the invalid row in the table.
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(window.rowButtons->Btn_DelRow, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Are you sure to delete the Row number 1?");
    EXPECT_EQ(window.rules.table.cell(1, H::Endpoint), "/api?x=1");
}

TEST_F(HttpRestWindow, UnreadableFileIsReportedAndKeptAsBak)
{
    // The root element is never closed, so the file cannot be parsed.
    const QByteArray broken = "<HTTP_REST_Server><row Endpoint=\"/a\"/>";
    writeFile(path, broken);
    TFHTTPREST_Server window(context);
    open(window);
    // Exactly one message is shown while opening.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastText().startsWith("The file HTTP_REST_Server.xml cannot be read: "));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // OK still accepts, and the unreadable bytes are found in the .bak file next to the original.
    EXPECT_EQ(readFile(path + ".bak"), broken);
}

}  // namespace
}  // namespace lumicor
