/*
 * Turns the data map into catalogue text: area titles and their sides, row labels, one line per
 * finding and a summary of the counts. Bit ranges print as byte numbers when they cover whole
 * bytes and as byte.bit otherwise. Every fixed wording comes from the catalogue by number, with
 * formatFields placing the values.
 */
#include "core/datamap/DataMapText.h"

#include "core/tables/RowFault.h"

namespace lumicor {
namespace {

QString bitText(int bit, bool wholeByte)
{
    // Bit 19 gives "2.3"; as a whole byte, bit 16 gives "2".
    return wholeByte ? QString::number(bit / 8) : QStringLiteral("%1.%2").arg(bit / 8).arg(bit % 8);
}

QString sideText(const AreaSide& side, const Catalogue& catalogue)
{
    QStringList names;
    for (const MapTable table : side.tables)
        names << mapTableTitle(table, catalogue);
    // The unpositioned party is listed after the table titles.
    if (side.others == UnpositionedSide::FieldProtocol)
        names << catalogue.text(1124);
    else if (side.others == UnpositionedSide::HttpRest)
        names << catalogue.text(1125);
    return names.join(QStringLiteral(", "));
}

QString areaName(DataArea area, const Catalogue& catalogue)
{
    return catalogue.text(area == DataArea::Input ? 1127 : 1128);
}

}  // namespace

QString bitRangeText(BitRange bits)
{
    // The end is exclusive. {16,24} gives "2", {16,32} "2-3", {17,18} "2.1", {17,20} "2.1-2.3",
    // and {16,17} "2.0".
    const bool whole = bits.first % 8 == 0 && bits.end % 8 == 0;
    const int last = whole ? bits.end - 8 : bits.end - 1;
    if (last / 8 == bits.first / 8 && (whole || last == bits.first))
        return bitText(bits.first, whole);
    return bitText(bits.first, whole) + QLatin1Char('-') + bitText(last, whole);
}

QString bitRangesText(const std::vector<BitRange>& bits)
{
    QStringList texts;
    for (const BitRange& range : bits)
        texts << bitRangeText(range);
    return texts.join(QStringLiteral(", "));
}

QString mapTableTitle(MapTable table, const Catalogue& catalogue)
{
    switch (table) {
    case MapTable::BacnetRead: return catalogue.text(2608);
    case MapTable::BacnetWrite: return catalogue.text(2609);
    case MapTable::ModbusRead: return catalogue.text(2306);
    case MapTable::ModbusWrite: return catalogue.text(2307);
    case MapTable::Publish: return catalogue.text(1533);
    case MapTable::Subscribe: return catalogue.text(1534);
    case MapTable::ProfinetMapping: return catalogue.text(1126);
    }
    return {};
}

QString tableWindowTitle(MapTable table, const Catalogue& catalogue)
{
    switch (table) {
    case MapTable::BacnetRead:
    case MapTable::BacnetWrite: return catalogue.text(2600);
    case MapTable::ModbusRead:
    case MapTable::ModbusWrite: return catalogue.text(2300);
    case MapTable::Publish:
    case MapTable::Subscribe: return catalogue.text(1500);
    case MapTable::ProfinetMapping: return catalogue.text(1900);
    }
    return {};
}

QString areaTitle(const AreaPlan& plan, const Catalogue& catalogue)
{
    return formatFields(catalogue.text(plan.area == DataArea::Input ? 1120 : 1121),
                        {QString::number(plan.lengthBytes)});
}

QString areaSidesText(const AreaPlan& plan, const Catalogue& catalogue)
{
    return formatFields(catalogue.text(1122), {sideText(plan.fillers, catalogue)}) + QStringLiteral("   ")
        + formatFields(catalogue.text(1123), {sideText(plan.readers, catalogue)});
}

QString rangeLabel(const MapRange& range, const Catalogue& catalogue)
{
    const QString table = mapTableTitle(range.table, catalogue);
    const QString row = QString::number(range.row);
    // A blank or whitespace-only mnemonic takes the two-field label.
    if (range.mnemonic.trimmed().isEmpty())
        return formatFields(catalogue.text(1131), {table, row});
    return formatFields(catalogue.text(1146), {table, row, range.mnemonic});
}

QString findingText(const AreaMap& area, const MapFinding& finding, const Catalogue& catalogue)
{
    const QString bytes = bitRangesText(finding.bits);
    // The first listed row speaks for the findings that name a single row.
    const MapRange& first = area.ranges[static_cast<size_t>(finding.ranges.front())];
    const QString where = areaName(area.plan.area, catalogue);
    switch (finding.kind) {
    case FindingKind::Overlap: {
        QStringList rows;
        for (const int range : finding.ranges)
            rows << rangeLabel(area.ranges[static_cast<size_t>(range)], catalogue);
        return formatFields(catalogue.text(1133), {bytes, where, rows.join(QStringLiteral(", "))});
    }
    case FindingKind::UnfilledRead:
        return formatFields(catalogue.text(1134), {rangeLabel(first, catalogue), bytes, where});
    case FindingKind::BeyondTable:
        return formatFields(catalogue.text(1135),
                            {rangeLabel(first, catalogue), bytes, QString::number(tableAreaBytes(first.table))});
    case FindingKind::UnreadFill:
        return formatFields(catalogue.text(1136), {rangeLabel(first, catalogue), bytes, where});
    }
    return {};
}

QString findingsSummary(const DataMap& map, const Catalogue& catalogue)
{
    // The summary counts unread fills too, though they are not warnings.
    return formatFields(catalogue.text(1137),
                        {QString::number(map.count(FindingKind::Overlap)),
                         QString::number(map.count(FindingKind::UnfilledRead)),
                         QString::number(map.count(FindingKind::BeyondTable)),
                         QString::number(map.count(FindingKind::UnreadFill))});
}

}  // namespace lumicor
