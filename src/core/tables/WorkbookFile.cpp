#include "core/tables/WorkbookFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <xlsxwriter.h>
#include <zip.h>

namespace lumicor {
namespace {

// The reasons, as catalogue entries.
constexpr int notAWorkbook = 2898;
constexpr int formulaCell = 2899;

// Column widths in characters: wide enough for the title and the longest line of the cells,
// within what still shows a screen of columns.
constexpr int narrowest = 8;
constexpr int widest = 60;

std::vector<int> columnWidths(const std::vector<QStringList>& records)
{
    std::vector<qsizetype> longest;
    for (const QStringList& record : records) {
        longest.resize(std::max(longest.size(), static_cast<size_t>(record.size())));
        for (qsizetype c = 0; c < record.size(); ++c) {
            qsizetype line = 0;
            for (const QChar ch : record[c]) {
                line = ch == QLatin1Char('\n') ? 0 : line + 1;
                longest[static_cast<size_t>(c)] = std::max(longest[static_cast<size_t>(c)], line);
            }
        }
    }
    std::vector<int> widths;
    for (const qsizetype width : longest)
        widths.push_back(std::clamp(static_cast<int>(width) + 2, narrowest, widest));
    return widths;
}

// Spreadsheets read "_xHHHH_" in a text as the character of that code (the escape of those XML
// cannot hold); a text that holds such a sequence itself has its "_" escaped, as "_x005F_".
const QRegularExpression& escapeSequence()
{
    static const QRegularExpression sequence(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    return sequence;
}

QByteArray cellBytes(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text.toUtf8();
    QString escaped = text;
    return escaped.replace(escapeSequence(), QStringLiteral("_x005F_x\\1_")).toUtf8();
}

// The bytes of a file libxlsxwriter wrote into a private folder (it writes only to a path).
QByteArray writeWorkbookFile(const std::vector<QStringList>& records, const QString& sheetName, const QString& path,
                             const QByteArray& scratchFolder, QString& error)
{
    lxw_workbook_options options{};
    QByteArray folder = scratchFolder;
    options.tmpdir = folder.data();
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook) {
        error = QStringLiteral("the workbook could not be started");
        return {};
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.toUtf8().constData());
    // Every cell a text cell, also those the user fills later, so nothing is converted.
    lxw_format* text = workbook_add_format(workbook);
    format_set_num_format(text, "@");
    lxw_format* title = workbook_add_format(workbook);
    format_set_num_format(title, "@");
    format_set_bold(title);
    const std::vector<int> widths = columnWidths(records);
    for (size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c], text);
    // An empty cell is left out: it takes its column's text format.
    for (size_t r = 0; r < records.size(); ++r) {
        for (qsizetype c = 0; c < records[r].size(); ++c) {
            if (!records[r][c].isEmpty())
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                       cellBytes(records[r][c]).constData(), r == 0 ? title : text);
        }
    }
    worksheet_freeze_panes(sheet, 1, 0);
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(closed));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    return file.readAll();
}

// The most a part of a workbook may hold once unpacked: a sheet of a full table is a few MB.
constexpr zip_uint64_t largestPart = zip_uint64_t(64) << 20;

class WorkbookArchive {
public:
    explicit WorkbookArchive(const QByteArray& bytes)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
        if (source) {
            archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!archive_)
                zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    ~WorkbookArchive()
    {
        if (archive_)
            zip_discard(archive_);
    }
    WorkbookArchive(const WorkbookArchive&) = delete;
    WorkbookArchive& operator=(const WorkbookArchive&) = delete;

    bool opened() const { return archive_ != nullptr; }

    // The part of that name parsed; false when it is missing, too large or not XML.
    bool part(const QString& name, pugi::xml_document& document) const
    {
        const QByteArray path = name.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive_, path.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size > largestPart)
            return false;
        zip_file_t* file = zip_fopen(archive_, path.constData(), 0);
        if (!file)
            return false;
        QByteArray content(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size))
            return false;
        // Blanks in cells are text; no entity of a document type is ever expanded.
        return document.load_buffer(content.constData(), static_cast<size_t>(content.size()),
                                    pugi::parse_default | pugi::parse_ws_pcdata);
    }

private:
    zip_t* archive_ = nullptr;
};

// The text of a string item: its own <t>, or the runs of rich text (phonetic runs left out),
// with the "_xHHHH_" escapes of characters XML cannot hold undone.
QString stringItem(const pugi::xml_node& item)
{
    QString text;
    if (const pugi::xml_node plain = item.child("t"))
        text = QString::fromUtf8(plain.text().get());
    for (const pugi::xml_node& run : item.children("r"))
        text += QString::fromUtf8(run.child("t").text().get());
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString result;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = escapeSequence().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        result += QChar(static_cast<char16_t>(match.captured(1).toUShort(nullptr, 16)));
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

// A number as the General format shows it: whole numbers without a point, others with up to
// fifteen significant digits.
QString generalNumber(const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value;
    if (number == static_cast<double>(static_cast<qint64>(number)) && std::abs(number) < 1e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 15).toUpper();
}

// The column (from 1) of a cell name such as "AB12"; 0 when it is not one.
int cellColumn(const char* name)
{
    int column = 0;
    for (; *name >= 'A' && *name <= 'Z' && column <= 16384; ++name)
        column = column * 26 + (*name - 'A' + 1);
    return *name >= '1' && *name <= '9' && column <= 16384 ? column : 0;
}

bool named(const pugi::xml_node& node, const char* name)
{
    return std::strcmp(node.name(), name) == 0;
}

// The parts of a cell element, found in one pass over it (a sheet holds many thousands).
struct CellParts {
    const char* reference = "";
    const char* type = "";
    pugi::xml_node value;
    pugi::xml_node formula;
    pugi::xml_node inlineString;

    explicit CellParts(const pugi::xml_node& cell)
    {
        for (const pugi::xml_attribute& attribute : cell.attributes()) {
            if (std::strcmp(attribute.name(), "r") == 0)
                reference = attribute.value();
            else if (std::strcmp(attribute.name(), "t") == 0)
                type = attribute.value();
        }
        for (const pugi::xml_node& child : cell.children()) {
            if (named(child, "v"))
                value = child;
            else if (named(child, "f"))
                formula = child;
            else if (named(child, "is"))
                inlineString = child;
        }
    }
};

// The path of the first sheet, from the workbook's list of sheets and its relationships.
QString firstSheetPath(const WorkbookArchive& archive)
{
    pugi::xml_document workbook;
    pugi::xml_document relations;
    if (!archive.part(QStringLiteral("xl/workbook.xml"), workbook)
        || !archive.part(QStringLiteral("xl/_rels/workbook.xml.rels"), relations))
        return {};
    const pugi::xml_node sheet = workbook.child("workbook").child("sheets").child("sheet");
    const char* id = sheet.attribute("r:id").value();
    for (const pugi::xml_node& relation : relations.child("Relationships").children("Relationship")) {
        if (std::strcmp(relation.attribute("Id").value(), id) != 0)
            continue;
        const QString target = QString::fromUtf8(relation.attribute("Target").value());
        return target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
    }
    return {};
}

class SheetReader {
public:
    explicit SheetReader(SheetText& result) : result_(result) {}

    void read(const WorkbookArchive& archive, const pugi::xml_node& sheet)
    {
        pugi::xml_document shared;
        if (archive.part(QStringLiteral("xl/sharedStrings.xml"), shared)) {
            for (const pugi::xml_node& item : shared.child("sst").children("si"))
                strings_ << stringItem(item);
        }
        int nextRow = 1;
        for (const pugi::xml_node& row : sheet.child("sheetData").children("row")) {
            const int number = row.attribute("r").as_int(nextRow);
            nextRow = number + 1;
            SheetRecord record{number, {}};
            int nextColumn = 1;
            for (const pugi::xml_node& element : row.children()) {
                if (!named(element, "c"))
                    continue;
                const CellParts cell(element);
                const int column = cellColumn(cell.reference) > 0 ? cellColumn(cell.reference) : nextColumn;
                nextColumn = column + 1;
                if (cell.formula) {
                    fail(number, column, formulaCell);
                    return;
                }
                const QString text = cellText(cell);
                if (text.isEmpty())
                    continue;
                while (record.fields.size() < column)
                    record.fields << QString();
                record.fields[column - 1] = text;
            }
            if (!record.fields.isEmpty())
                result_.records.push_back(std::move(record));
        }
    }

private:
    QString cellText(const CellParts& cell) const
    {
        const char* value = cell.value.text().get();
        if (std::strcmp(cell.type, "s") == 0)
            return strings_.value(cell.value.text().as_int(-1));
        if (std::strcmp(cell.type, "inlineStr") == 0)
            return stringItem(cell.inlineString);
        if (std::strcmp(cell.type, "b") == 0)
            return std::strcmp(value, "1") == 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (!*cell.type || std::strcmp(cell.type, "n") == 0)
            return generalNumber(QString::fromUtf8(value));
        return QString::fromUtf8(value);  // a date, an error or a formula's text as stored
    }

    void fail(int row, int column, int reason)
    {
        result_.records.clear();
        result_.fault = reason;
        result_.faultLine = row;
        result_.faultColumn = column;
    }

    SheetText& result_;
    QStringList strings_;
};

}  // namespace

QString columnName(int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

QByteArray writeWorkbook(const std::vector<QStringList>& records, const QString& sheetName, QString& error)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        error = scratch.errorString();
        return {};
    }
    return writeWorkbookFile(records, sheetName, scratch.filePath(QStringLiteral("table.xlsx")),
                             QFile::encodeName(scratch.path()), error);
}

SheetText readWorkbook(const QByteArray& bytes)
{
    SheetText result;
    result.cellNames = true;
    const WorkbookArchive archive(bytes);
    pugi::xml_document sheet;
    if (!archive.opened() || !archive.part(firstSheetPath(archive), sheet) || !sheet.child("worksheet")) {
        result.fault = notAWorkbook;
        return result;
    }
    SheetReader(result).read(archive, sheet.child("worksheet"));
    return result;
}

}  // namespace lumicor
