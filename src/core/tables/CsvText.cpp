#include "core/tables/CsvText.h"

#include <QStringDecoder>

namespace lumicor {
namespace {

const QChar quote = QLatin1Char('"');
const QLatin1String utf8Bom("\xEF\xBB\xBF");

// The reasons, as catalogue entries.
constexpr int noClosingQuote = 2843;
constexpr int textAfterQuote = 2844;
constexpr int notUtf8 = 2845;

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The line (from 1) of the first byte that is not UTF-8, for the fault message.
int firstBadUtf8Line(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString decoded = decoder.decode(lines[i]);  // converting the result runs the decoder
        if (decoder.hasError())
            return static_cast<int>(i) + 1;
    }
    return 1;
}

// The file's text; an empty result with faultLine set when the bytes are not UTF-8.
QString decode(const QByteArray& bytes, int& faultLine)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    const QByteArray body = bytes.startsWith(QByteArrayView(utf8Bom.data(), utf8Bom.size())) ? bytes.mid(3) : bytes;
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(body);
    if (decoder.hasError()) {
        faultLine = firstBadUtf8Line(body);
        return {};
    }
    return text;
}

// The separator of the first line: the candidate found most often outside quotes (';' wins ties,
// then tab); ';' when the line holds none.
QChar detectSeparator(const QString& text)
{
    int semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == quote)
            quoted = !quoted;
        else if (!quoted && isLineBreak(c))
            break;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char('\t'))
            ++tabs;
    }
    if (semicolons >= tabs && semicolons >= commas)
        return QLatin1Char(';');
    return tabs >= commas ? QLatin1Char('\t') : QLatin1Char(',');
}

// Walks the text cell by cell, counting lines as it goes.
class CsvReader {
public:
    CsvReader(const QString& text, SheetText& result) : text_(text), result_(result) {}

    void read()
    {
        while (pos_ < text_.size() && result_.fault == 0) {
            SheetRecord record{line_, {}};
            readRecord(record);
            if (result_.fault == 0)
                result_.records.push_back(std::move(record));
        }
    }

private:
    void readRecord(SheetRecord& record)
    {
        for (;;) {
            QString cell;
            const int column = static_cast<int>(record.fields.size()) + 1;
            if (pos_ < text_.size() && text_[pos_] == quote) {
                if (!readQuoted(cell, column))
                    return;
            } else {
                while (pos_ < text_.size() && text_[pos_] != result_.separator && !isLineBreak(text_[pos_]))
                    cell += text_[pos_++];
            }
            record.fields << cell;
            if (pos_ < text_.size() && text_[pos_] == result_.separator) {
                ++pos_;
                continue;
            }
            skipLineBreak();
            return;
        }
    }

    // A quoted cell: doubled quotes stand for one, line breaks are kept; it must end at a
    // separator, a line break or the end of the file.
    bool readQuoted(QString& cell, int column)
    {
        const int startLine = line_;
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size())
                return fail(startLine, column, noClosingQuote);
            const QChar c = text_[pos_];
            if (c == quote) {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
                    cell += quote;
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            const bool crBeforeLf =
                c == QLatin1Char('\r') && pos_ + 1 < text_.size() && text_[pos_ + 1] == QLatin1Char('\n');
            if (isLineBreak(c) && !crBeforeLf)
                ++line_;
            cell += c;
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] != result_.separator && !isLineBreak(text_[pos_]))
            return fail(line_, column, textAfterQuote);
        return true;
    }

    void skipLineBreak()
    {
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\r'))
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n'))
            ++pos_;
        ++line_;
    }

    bool fail(int line, int column, int reason)
    {
        result_.fault = reason;
        result_.faultLine = line;
        result_.faultColumn = column;
        return false;
    }

    const QString& text_;
    SheetText& result_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

const QChar apostrophe = QLatin1Char('\'');

// Whether a spreadsheet would read the cell as a formula once its leading apostrophes are taken
// away (one of them marks text in a spreadsheet, so a cell of them needs one more too).
bool formulaAfterApostrophes(const QString& cell)
{
    qsizetype start = 0;
    while (start < cell.size() && cell[start] == apostrophe)
        ++start;
    if (start == cell.size())
        return false;
    const QChar first = cell[start];
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
        || first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}

QString asText(const QString& cell)
{
    return formulaAfterApostrophes(cell) ? apostrophe + cell : cell;
}

QString fromText(const QString& cell)
{
    return cell.startsWith(apostrophe) && formulaAfterApostrophes(cell) ? cell.mid(1) : cell;
}

bool needsQuotes(const QString& cell)
{
    for (const QChar c : cell) {
        if (c == QLatin1Char(';') || c == quote || isLineBreak(c))
            return true;
    }
    return false;
}

}  // namespace

SheetText parseCsv(const QByteArray& bytes)
{
    SheetText result;
    int badLine = 0;
    const QString text = decode(bytes, badLine);
    if (badLine > 0) {
        result.fault = notUtf8;
        result.faultLine = badLine;
        return result;
    }
    result.separator = detectSeparator(text);
    CsvReader(text, result).read();
    for (SheetRecord& record : result.records) {
        for (QString& cell : record.fields)
            cell = fromText(cell);
    }
    return result;
}

QByteArray writeCsv(const std::vector<QStringList>& records)
{
    QString text;
    for (const QStringList& record : records) {
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(';');
            const QString cell = asText(record[i]);
            if (needsQuotes(cell)) {
                QString escaped = cell;
                escaped.replace(quote, QStringLiteral("\"\""));
                text += quote + escaped + quote;
            } else {
                text += cell;
            }
        }
        text += QLatin1String("\r\n");
    }
    return QByteArray(utf8Bom.data(), utf8Bom.size()) + text.toUtf8();
}

}  // namespace lumicor
