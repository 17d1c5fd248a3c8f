/*
 * Exchanges the bridges with a flat CSV sheet through the shared flat-topic-list routines.
 * bridgeLists describes the layout once: the bridge and topic records, the row limit, the required
 * columns and the default bridge cells. It also carries bridgeOf, which assigns each imported line
 * to a bridge by its Address, Port and Remote ID Client cells. importBridgesSheet checks the
 * grouped lines by rebuilding them with bridgesOf and running the bridges' own firstFault, and
 * keeps the bridges only when the whole sheet passes.
 */
#include "core/mqtt/BridgesCsv.h"

namespace lumicor {
namespace {

bool sameBridge(const RuleTable& lines, int row, int otherRow)
{
    // Cells compare exactly, so "Host" and "host", or a trailing space, make two bridges.
    for (int c : {BrAddress, BrPort, BrRemoteIDClient}) {
        if (lines.cell(row, c) != lines.cell(otherRow, c))
            return false;
    }
    return true;
}

// A line's bridge is saved only with an address.
TableFault bridgeOf(const RuleTable& lines, int row, const std::vector<OwnerLines>& bridges, size_t& bridge)
{
    if (lines.cell(row, BrAddress).isEmpty())
        return {.row = row, .column = BrAddress, .entry = 1883};  // a bridge without an address is not saved
    bridge = 0;
    // The index ends at the first earlier bridge whose first line matches, or at bridges.size()
    // when none does.
    while (bridge < bridges.size() && !sameBridge(lines, row, bridges[bridge].firstLine))
        ++bridge;
    return {};
}

const FlatTopicLists& bridgeLists()
{
    static const FlatTopicLists lists{
        Bridges::bridgeRecord(),
        Bridges::topicRecord(),
        TopLocal,
        Bridges::TopicRows,
        1885,  // more topics than the table's rows
        1884,  // the bridge's cells differ
        // Without its Address or Local Topic column a file would drop every bridge or topic.
        {BrAddress, Bridges::bridgeRecord().columnCount() + TopLocal},
        Bridges::bridgeRecord().cells(TBridge{}),
        {},
        &bridgeOf};
    return lists;
}

Bridges bridgesOf(const std::vector<OwnerLines>& lines)
{
    Bridges bridges;
    if (!lines.empty())
        bridges.Bridge_List = ownersOf(lines, Bridges::bridgeRecord(), Bridges::topicRecord(), &TBridge::Topics_List);
    return bridges;
}


std::vector<QStringList> exportBridgesRecords(const Bridges& bridges, const Catalogue& catalogue)
{
    return exportFlatTopicLists(bridgeLists(),
                                ownerLines(bridges.Bridge_List, Bridges::bridgeRecord(), Bridges::topicRecord(),
                                           &TBridge::Topics_List, &Bridges::saved),
                                catalogue);
}

TopicListsImport<Bridges> importBridgesSheet(const SheetText& sheet, const Catalogue& catalogue)
{
    const FlatTopicListsImport imported = importFlatTopicLists(
        sheet, bridgeLists(), [](const std::vector<OwnerLines>& lines) { return bridgesOf(lines).firstFault(); },
        catalogue);
    return {imported.csv, imported.csv.fault.failed() ? Bridges() : bridgesOf(imported.owners)};
}

}  // namespace

const TopicListsFile<Bridges>& bridgesFile()
{
    static const TopicListsFile<Bridges> kind{&readBridges, &writeBridges, &exportBridgesRecords, &importBridgesSheet};
    return kind;
}

}  // namespace lumicor
