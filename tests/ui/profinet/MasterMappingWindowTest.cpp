/*
 * Drives the PROFINET master mapping window, whose grid rows each describe one device with IP,
 * input and output areas, poll time, station name and PROFINET sizes, and checks the validation on
 * OK and the saved XML. fillRow fills a row so it passes, leaving IP and input size to the caller
 * so tests can push the input total.
 */
#include "ui/fieldtables/FieldWindowTesting.h"
#include "ui/profinet/MasterMappingWindow.h"

#include <QDir>

namespace lumicor {
namespace {

using namespace testing;
using M = ProfinetMasterMapping;

struct MasterMappingWindow : FieldWindowFixture {
    // Read from the context the fixture has set up.
    QString path = context.state.files.profinetMaster;

    void fillRow(RuleTableView& table, int row, const QString& ip, const QString& numInput)
    {
        typeInCell(table, {row, M::IpAddress}, ip);
        typeInCell(table, {row, M::StartInput}, "0");
        typeInCell(table, {row, M::NumInput}, numInput);
        typeInCell(table, {row, M::StartOutput}, "0");
        typeInCell(table, {row, M::NumOutput}, "4");
        typeInCell(table, {row, M::TimePoll}, "100");
        typeInCell(table, {row, M::NameOfStation}, "io-" + QString::number(row));
        typeInCell(table, {row, M::ProfinetNumInput}, "8");
        typeInCell(table, {row, M::ProfinetNumOutput}, "4");
    }
};

TEST_F(MasterMappingWindow, ValidationMessagesKeepTheWindowOpen)
{
    TFPROFINET_Master_Access window(context);
    open(window);
    EXPECT_EQ(window.windowTitle(), "Set EtherNet/IP Slaves Access");
    RuleTableView& table = *window.ACG;
    fillRow(table, 1, "192.168.1.10", "1000");
    fillRow(table, 2, "192.168.1.11", "500");
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // Rows 1 and 2 ask for 1000 and 500 input bytes, 1500 in all, over 1438.
    EXPECT_EQ(boxes.lastText(), "Error!! The Total Number of Input Bytes must be between 0 and 1438");
    // The running total first passes 1438 at row 2, so its input cell is made current.
    EXPECT_EQ(table.currentCell(), (CellPosition{2, M::NumInput})) << "the row at which the total passes the area";

    // 1000 plus 400 is 1400, which fits.
    typeInCell(table, {2, M::NumInput}, "400");
    // 32 characters, one over the limit.
    typeInCell(table, {2, M::NameOfStation}, QString(32, 'n'));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Error row 2!! PROFINET Name of Station must have 31 characters or less");
    // 0 is below the lower bound of 1.
    typeInCell(table, {2, M::TimePoll}, "0");
    typeInCell(table, {2, M::NameOfStation}, "io-2");
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Error row 2!! Poll Time must be between 1 and 100000000");
    EXPECT_TRUE(window.isVisible());
    // No refused OK wrote the file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(MasterMappingWindow, SavedRowsAreShownAgain)
{
    TFPROFINET_Master_Access window(context);
    open(window);
    fillRow(*window.ACG, 1, "192.168.1.10", "16");
    typeInCell(*window.ACG, {1, M::Mnemonic}, "press");
    // Clicking Enable unchecks it, hence Enable N in the file.
    clickCell(*window.ACG, {1, M::Enable});
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_EQ(readFile(path).toStdString(),
              "<EtherNetIP_Master_Access>\n"
              "  <row Enable=\"N\" IP_Address=\"192.168.1.10\" Start_Input=\"0\" Num_Input=\"16\" Start_Output=\"0\" "
              "Num_Output=\"4\" Time_Poll=\"100\" PROFINET_Name_of_Station=\"io-1\" PROFINET_Num_Input=\"8\" "
              "PROFINET_Num_Output=\"4\" Mnemonic=\"press\" />\n"
              "</EtherNetIP_Master_Access>\n"
              "<!--SW_VERSION = 1.000-->\n");

    // A second window loads the file just written.
    TFPROFINET_Master_Access again(context);
    open(again);
    EXPECT_EQ(again.mapping.table.cell(1, M::Mnemonic), "press");
    EXPECT_FALSE(again.mapping.table.isChecked(1, M::Enable));
    // Row 2 was never saved yet shows as checked.
    EXPECT_TRUE(again.mapping.table.isChecked(2, M::Enable));
}

// A mapping file that is there but is not a file is told when the window opens, with what it is.
TEST_F(MasterMappingWindow, AFileThatIsNotAFileIsToldOnOpening)
{
    // Makes a folder where the mapping file should be.
    ASSERT_TRUE(QDir().mkpath(path));
    TFPROFINET_Master_Access window(context);
    open(window);
    // Events are processed so any report queued while opening has been shown before the count.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastText().startsWith("The file PROFINET_Master.xml cannot be read: it is a folder, not a file."))
        << boxes.lastText().toStdString();
}

}  // namespace
}  // namespace lumicor
