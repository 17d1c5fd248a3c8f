/*
 * Decodes a GSDML document from a file or a buffer into the TGSDML model, and looks up its texts.
 * Both entry points record the name. decodeDocument then converts the bytes to UTF-8, walks the
 * root element with its required header and body, and classifies the outcome. Text lookups search
 * only the primary-language list of the application process.
 */
#include "core/profinet/gsdml/Gsdml.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlNumbers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace lumicor::gsdml {
namespace {

// Device descriptions run to a few megabytes; anything far beyond is not one.
constexpr qint64 maxFileBytes = 256 * 1024 * 1024;

// The reader works on UTF-8. Descriptions in UTF-16 or UTF-32 are recognised by their
// byte-order mark or by how "<?" is written; older descriptions declare ISO-8859-1.
QByteArray utf8Document(QByteArray bytes)
{
    static const QRegularExpression latin1Declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"'](iso-?8859-1|latin-?1|windows-1252|cp1252)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    const auto startsWith = [&bytes](const char* head, qsizetype length) {
        return bytes.startsWith(QByteArrayView(head, length));
    };
    std::optional<QStringConverter::Encoding> encoding;
    // A UTF-8 byte-order mark is only stripped, since the rest is already in the reader's
    // encoding.
    if (startsWith("\xEF\xBB\xBF", 3))
        return bytes.mid(3);
    // UTF-32 is tested before UTF-16 because the little-endian UTF-32 mark begins with the
    // little-endian UTF-16 mark. The unmarked forms are told apart by where the zero bytes sit
    // around "<".
    if (startsWith("\xFF\xFE\0\0", 4) || startsWith("<\0\0\0", 4))
        encoding = QStringConverter::Utf32LE;
    else if (startsWith("\0\0\xFE\xFF", 4) || startsWith("\0\0\0<", 4))
        encoding = QStringConverter::Utf32BE;
    else if (startsWith("\xFF\xFE", 2) || startsWith("<\0?\0", 4))
        encoding = QStringConverter::Utf16LE;
    else if (startsWith("\xFE\xFF", 2) || startsWith("\0<\0?", 4))
        encoding = QStringConverter::Utf16BE;
    if (encoding) {
        // The whole buffer is decoded in one stateless pass; invalid sequences come out as
        // replacement characters rather than failing.
        QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        return text.toUtf8();
    }
    // Only the first 256 bytes are searched for the declaration. Any other document, including one
    // declaring some other encoding, is passed on as if it were UTF-8.
    if (latin1Declaration.match(QString::fromLatin1(bytes.left(256))).hasMatch())
        return QString::fromLatin1(bytes).toUtf8();
    return bytes;
}

}  // namespace

TDecodeResult TGSDML::Decode_GSDML(const QString& GSDML_Path, const QString& GSDML_FileName)
{
    const QString fullName = GSDML_Path + GSDML_FileName;
    const QFileInfo info(fullName);
    if (!info.exists())
        return {TDecodeStatus::FileNotRead, QStringLiteral("%1: no such file").arg(fullName)};
    if (!info.isFile())
        return {TDecodeStatus::FileNotRead, QStringLiteral("%1: not a file").arg(fullName)};
    // The name and path are recorded only after both existence checks, so a file refused by those
    // keeps any earlier name. A file refused for its size or on opening keeps the new one.
    FGSDML_FileName_ = GSDML_FileName;
    FGSDML_Path_ = GSDML_Path;
    if (info.size() > maxFileBytes)
        return {TDecodeStatus::FileNotRead, QStringLiteral("%1: too large for a device description").arg(fullName)};
    QFile file(fullName);
    if (!file.open(QIODevice::ReadOnly))
        return {TDecodeStatus::FileNotRead, QStringLiteral("%1: %2").arg(fullName, file.errorString())};
    return decodeDocument(file.readAll());
}

TDecodeResult TGSDML::Decode_GSDML_Buffer(const QByteArray& bytes, const QString& GSDML_FileName)
{
    FGSDML_FileName_ = GSDML_FileName;
    FGSDML_Path_.clear();
    return decodeDocument(bytes);
}

TDecodeResult TGSDML::decodeDocument(QByteArray bytes)
{
    // Both parts are reset first so nothing from an earlier decode of this object survives.
    ProfileHeader_ = {};
    ProfileBody_ = {};
    // The model is filled while the document is read; a fault found in the XML later on still
    // makes the whole document not well-formed.
    XmlCursor cursor(utf8Document(std::move(bytes)));
    ReadContext context(cursor);
    bool isProfile = false;
    bool read = false;
    QString rootName;
    if (cursor.enterRoot()) {
        rootName = QString::fromUtf8(cursor.name().data(), qsizetype(cursor.name().size()));
        isProfile = cursor.name() == "ISO15745Profile";
        read = isProfile
               && readChildren(cursor, context,
                               requiredChild("ProfileHeader", ProfileHeader_, &TProfileHeader::Read_ProfileHeader),
                               requiredChild("ProfileBody", ProfileBody_, &TProfileBody::Read_ProfileBody));
        cursor.leave(1);
    }
    // The end of the document is checked before the root is judged. A malformed file is therefore
    // reported as NotWellFormed even when its root is wrong or its parts failed.
    if (!cursor.finishDocument()) {
        return {TDecodeStatus::NotWellFormed,
                QStringLiteral("not well-formed XML: %1 at offset %2").arg(cursor.error()).arg(cursor.errorOffset())};
    }
    if (!isProfile)
        return {TDecodeStatus::NotGsdml, QStringLiteral("the root element is \"%1\", not \"ISO15745Profile\"").arg(rootName)};
    if (!read) {
        // An element reader that left no message in the context gets a generic reason.
        return {TDecodeStatus::Incomplete,
                context.failure().isEmpty() ? QStringLiteral("an element could not be read") : context.failure()};
    }
    return {TDecodeStatus::Decoded, {}};
}

namespace {

const TTextItem* findText(const TApplicationProcess& process, const auto& textId)
{
    if (!process.ExternalTextList)
        return nullptr;
    // Only the primary language is searched, and the first item with a matching ID wins.
    for (const TTextItem& item : process.ExternalTextList->PrimaryLanguage.TextList) {
        if (item.FTextId == textId)
            return &item;
    }
    return nullptr;
}

}  // namespace

QString TGSDML::GetString_ExternalTextList(const QString& Str) const
{
    const TTextItem* item = findText(ProfileBody_.ApplicationProcess, Str);
    return item ? item->FValue.toQString() : Str;
}

QString TGSDML::GetString_ExternalTextList(const TText& Str) const
{
    const TTextItem* item = findText(ProfileBody_.ApplicationProcess, Str);
    return (item ? item->FValue : Str).toQString();
}

bool TGSDML::GetValuesFromValueList(const QString& ValueList)
{
    // The new list replaces any earlier one rather than adding to it.
    ArrValueList_ = valuesFromValueList(ValueList);
    return true;
}

}  // namespace lumicor::gsdml
