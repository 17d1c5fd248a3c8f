#include "core/profinet/gsdml/Gsdml.h"

#include "core/profinet/gsdml/GsdmlNumbers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <limits>

namespace lumicor::gsdml {
namespace {

// Device descriptions run to a few megabytes; anything far beyond is not one.
constexpr qint64 maxFileBytes = 256 * 1024 * 1024;

// pugixml never resolves external entities nor loads files a document names; these options keep
// its default handling of escapes, CDATA, attribute whitespace and line ends.
constexpr unsigned parseOptions = pugi::parse_default;

// Older descriptions are written in ISO-8859-1; pugixml detects only the Unicode encodings itself.
pugi::xml_encoding declaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"'](iso-?8859-1|latin-?1|windows-1252|cp1252)[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.left(256));
    return declaration.match(head).hasMatch() ? pugi::encoding_latin1 : pugi::encoding_auto;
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
    ProfileHeader_ = {};
    ProfileBody_ = {};
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(bytes.data(), size_t(bytes.size()), parseOptions, declaredEncoding(bytes));
    if (!parsed) {
        return {TDecodeStatus::NotWellFormed, QStringLiteral("not well-formed XML: %1 at offset %2")
                                                  .arg(QString::fromUtf8(parsed.description()))
                                                  .arg(parsed.offset)};
    }
    const pugi::xml_node profile = document.child("ISO15745Profile");
    if (!profile) {
        return {TDecodeStatus::NotGsdml,
                QStringLiteral("the root element is \"%1\", not \"ISO15745Profile\"")
                    .arg(QString::fromUtf8(document.document_element().name()))};
    }
    ReadContext context;
    const pugi::xml_node header = profile.child("ProfileHeader");
    const pugi::xml_node body = profile.child("ProfileBody");
    const bool read = (header ? ProfileHeader_.Read_ProfileHeader(header, context)
                              : context.fail(profile, QStringLiteral("required element \"ProfileHeader\" is missing")))
                      && (body ? ProfileBody_.Read_ProfileBody(body, context)
                               : context.fail(profile, QStringLiteral("required element \"ProfileBody\" is missing")));
    if (!read) {
        return {TDecodeStatus::Incomplete,
                context.failure().isEmpty() ? QStringLiteral("an element could not be read") : context.failure()};
    }
    return {TDecodeStatus::Decoded, {}};
}

QString TGSDML::GetString_ExternalTextList(const QString& Str) const
{
    const std::unique_ptr<TExternalTextList>& texts = ProfileBody_.ApplicationProcess.ExternalTextList;
    if (!texts)
        return Str;
    for (const TTextItem& item : texts->PrimaryLanguage.TextList) {
        if (item.FTextId == Str)
            return item.FValue;
    }
    return Str;
}

bool TGSDML::GetValuesFromValueList(const QString& ValueList)
{
    ArrValueList_.clear();
    for (const QString& piece : ValueList.split(QLatin1Char(' '))) {
        const qint64 value = parseWholeNumber(piece.trimmed()).value_or(-1);
        if (value >= 0 && value <= std::numeric_limits<qint32>::max())
            ArrValueList_.append(qint32(value));
    }
    return true;
}

}  // namespace lumicor::gsdml
