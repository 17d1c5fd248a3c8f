/*
 * Parses EDE bytes into a header map and object records so that tests can check exported files.
 * splitRecords splits the decoded text into records of fields and reports a quoted field that
 * never ends. readEdeFile then skips comment records, stores the header keys with their values,
 * and pads or rejects object records against the fixed column count.
 */
#include "EdeReader.h"

namespace lumicor::testing {
namespace {

const QStringList headerKeys = {"PROJECT_NAME", "VERSION_OF_REFERENCEFILE", "TIMESTAMP_OF_LAST_CHANGE",
                                "AUTHOR_OF_LAST_CHANGE", "VERSION_OF_LAYOUT"};

// Splits the text into records of fields; false when a quoted field never ends.
bool splitRecords(const QString& text, std::vector<QStringList>& records)
{
    QStringList record;
    QString current;
    // quoted holds while inside a quoted field. fieldStarted marks that the field already has
    // content, so a quote opens quoting only as a field's first character and is kept as plain
    // text elsewhere.
    bool quoted = false;
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote yields one quote and a single quote ends quoting; any
            // characters after it are appended to the same field as plain text.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                current += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == u';') {
            record << current;
            current.clear();
            fieldStarted = false;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF ends one record, not two.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            record << current;
            records.push_back(record);
            record.clear();
            current.clear();
            fieldStarted = false;
        } else {
            current += c;
            fieldStarted = true;
        }
    }
    // Text that does not end with a line break still gives its last record.
    if (!current.isEmpty() || !record.isEmpty()) {
        record << current;
        records.push_back(record);
    }
    return !quoted;
}

}  // namespace

EdeDocument readEdeFile(const QByteArray& bytes)
{
    EdeDocument document;
    std::vector<QStringList> records;
    if (!splitRecords(QString::fromLatin1(bytes), records)) {
        document.error = QStringLiteral("a quoted field does not end");
        return document;
    }
    for (QStringList& record : records) {
        if (record.first().startsWith(u'#'))
            continue;
        if (headerKeys.contains(record.first())) {
            document.header.insert(record.first(), record.value(1));
            continue;
        }
        // A line ending in ';' splits into one extra empty field. Exactly one such field beyond
        // the 16 columns is allowed, and mid drops it.
        if (record.size() > EdeObjectRecord::ColumnCount
            && !(record.size() == EdeObjectRecord::ColumnCount + 1 && record.last().isEmpty())) {
            document.error = QStringLiteral("a record has more than 16 columns: %1").arg(record.join(u';'));
            return document;
        }
        while (record.size() < EdeObjectRecord::ColumnCount)
            record << QString();
        document.objects.push_back({record.mid(0, EdeObjectRecord::ColumnCount)});
    }
    return document;
}

}  // namespace lumicor::testing
