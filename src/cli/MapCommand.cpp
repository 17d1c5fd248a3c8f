/*
 * Implements the map command, which prints the project's data map. For each input or output area
 * it prints a header, one tab-separated line per range and the area's findings, then a summary.
 * runMap builds the map with projectDataMap, optionally keeps one area, and passes each area to
 * printArea. rangeMarks folds the findings onto the range indices they name, so each range line
 * can carry its marks. printMapWarnings builds the same map but prints only the findings counted
 * as warnings.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/MapWarnings.h"
#include "cli/Options.h"
#include "core/datamap/DataMapText.h"
#include "core/datamap/ProjectMapTables.h"


namespace lumicor::cli {
namespace {

const char* const usage = "map --variant N PROJECT_DIR [--area input|output]";

// Lists the side's tables first, then the side without byte positions if there is one; for
// example, two tables plus the field protocol give three comma-separated names.
QString sideNames(const AreaSide& side)
{
    QStringList names;
    for (const MapTable table : side.tables)
        names << mapTableName(table);
    if (side.others == UnpositionedSide::FieldProtocol)
        names << QStringLiteral("the field protocol (no table)");
    else if (side.others == UnpositionedSide::HttpRest)
        names << QStringLiteral("the HTTP/REST server (no byte positions)");
    return names.join(QStringLiteral(", "));
}

// What the findings say of each range: "overlap", "unfilled 22-23", "beyond 1440-1442", "unread 5".
std::vector<QStringList> rangeMarks(const AreaMap& area)
{
    // There is one mark list per range, indexed like area.ranges. finding.ranges holds those
    // indices, so each must be below the range count.
    std::vector<QStringList> marks(area.ranges.size());
    for (const MapFinding& finding : area.findings) {
        for (const int range : finding.ranges) {
            QStringList& mark = marks[static_cast<size_t>(range)];
            switch (finding.kind) {
            // A range named by several overlap findings is marked only once. Each of the other
            // kinds adds one mark per finding, with its bit ranges.
            case FindingKind::Overlap:
                if (!mark.contains(QStringLiteral("overlap")))
                    mark << QStringLiteral("overlap");
                break;
            case FindingKind::UnfilledRead:
                mark << QStringLiteral("unfilled ") + bitRangesText(finding.bits);
                break;
            case FindingKind::BeyondTable:
                mark << QStringLiteral("beyond ") + bitRangesText(finding.bits);
                break;
            case FindingKind::UnreadFill:
                mark << QStringLiteral("unread ") + bitRangesText(finding.bits);
                break;
            }
        }
    }
    return marks;
}

void printArea(const AreaMap& area, const Catalogue& catalogue, QTextStream& out)
{
    out << "# " << dataAreaName(area.plan.area) << " area, " << area.plan.lengthBytes << " bytes: filled by "
        << sideNames(area.plan.fillers) << "; read by " << sideNames(area.plan.readers) << "\n";
    const std::vector<QStringList> marks = rangeMarks(area);
    for (size_t i = 0; i < area.ranges.size(); ++i) {
        const MapRange& range = area.ranges[i];
        // The columns are bits, table, row, mnemonic and fills or reads, followed by the marks
        // joined with "; " when there are any.
        out << bitRangeText(range.bits) << '\t' << mapTableName(range.table) << '\t' << range.row << '\t'
            << printable(range.mnemonic) << '\t' << (range.access == AreaAccess::Fills ? "fills" : "reads");
        if (!marks[i].isEmpty())
            out << '\t' << marks[i].join(QStringLiteral("; "));
        out << "\n";
    }
    // Every finding is printed after the ranges, with a warning or note prefix chosen by
    // isWarning.
    for (const MapFinding& finding : area.findings)
        out << "# " << (isWarning(finding.kind) ? "warning: " : "note: ") << findingText(area, finding, catalogue)
            << "\n";
}

}  // namespace

int runMap(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("map"), out, err);
    const ParsedArguments parsed = parseArguments(arguments, {QStringLiteral("--variant"), QStringLiteral("--area")});
    if (!parsed.error.isEmpty() || parsed.positional.size() != 1)
        return report.usageError(usageProblem(parsed, usage));
    const int variant = parsed.variant;
    const QString areaName = parsed.options.value(QStringLiteral("--area"));
    // --area must match dataAreaName of input or output; when it is absent, both areas are
    // printed.
    if (parsed.options.contains(QStringLiteral("--area")) && areaName != dataAreaName(DataArea::Input)
        && areaName != dataAreaName(DataArea::Output))
        return report.usageError(QStringLiteral("unknown area '") + printable(areaName) + QStringLiteral("' (input or output)"));
    const QString projectFolder = parsed.positional.first();
    if (const QString problem = folderProblem(projectFolder); !problem.isEmpty())
        return report.failure(projectFolder + QStringLiteral(": ") + problem);
    DataMap map = projectDataMap(projectFolder, variant);
    // An empty map is reported on out and still counts as success.
    if (map.areas.empty()) {
        out << "variant " << variant << " has no tables that address the data areas\n";
        return Success;
    }
    if (!areaName.isEmpty())
        std::erase_if(map.areas, [&](const AreaMap& area) { return dataAreaName(area.plan.area) != areaName; });
    const Catalogue catalogue;
    for (const AreaMap& area : map.areas)
        printArea(area, catalogue, out);
    out << findingsSummary(map, catalogue) << "\n";
    return Success;
}

// Returns map.warningCount() from the DataMap itself rather than a count of the lines printed
// here.
int printMapWarnings(const QString& projectFolder, int productVariant, QTextStream& out)
{
    const DataMap map = projectDataMap(projectFolder, productVariant);
    const Catalogue catalogue;
    for (const AreaMap& area : map.areas) {
        for (const MapFinding& finding : area.findings) {
            if (isWarning(finding.kind))
                out << "warning: " << findingText(area, finding, catalogue) << "\n";
        }
    }
    return map.warningCount();
}

}  // namespace lumicor::cli
