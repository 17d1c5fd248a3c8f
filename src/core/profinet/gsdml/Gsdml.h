#pragma once

#include "core/profinet/gsdml/GsdmlProfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace lumicor::gsdml {

enum class TDecodeStatus {
    Decoded,
    FileNotRead,    // no such file, not a file, unreadable or too large
    NotWellFormed,  // the XML parser refused the document
    NotGsdml,       // well-formed, but the root element is not "ISO15745Profile"
    Incomplete,     // a required part is missing or an element could not be read
};

struct TDecodeResult {
    TDecodeStatus status = TDecodeStatus::Incomplete;
    QString reason;  // empty when decoded
    explicit operator bool() const { return status == TDecodeStatus::Decoded; }
};

// A decoded GSDML device description. Created empty, decoded once, then read-only: the tree is
// reachable only through const accessors and holds no reference to the XML document.
class TGSDML {
public:
    // Decodes the file GSDML_Path + GSDML_FileName (the caller supplies the separator). A file
    // that is not regular or larger than readLimit::gsdml is not read; every reason of a failure
    // begins with the file's name as given.
    TDecodeResult Decode_GSDML(const QString& GSDML_Path, const QString& GSDML_FileName);
    // Decodes a document held in memory; GSDML_FileName only names it.
    TDecodeResult Decode_GSDML_Buffer(const QByteArray& bytes, const QString& GSDML_FileName = {});

    // The primary-language text of a text ID; the ID itself when the file defines no such text.
    QString GetString_ExternalTextList(const QString& Str) const;
    QString GetString_ExternalTextList(const TText& Str) const;
    // Fills ArrValueList with the non-negative whole numbers of a blank-separated list.
    bool GetValuesFromValueList(const QString& ValueList);

    const QString& GSDML_FileName() const { return FGSDML_FileName_; }
    const QString& GSDML_Path() const { return FGSDML_Path_; }
    const TProfileHeader& ProfileHeader() const { return ProfileHeader_; }
    const TProfileBody& ProfileBody() const { return ProfileBody_; }
    const QList<qint32>& ArrValueList() const { return ArrValueList_; }

private:
    // Parses bytes in place (the document lives no longer than the decode) and reads the tree.
    TDecodeResult decodeDocument(QByteArray bytes);

    QString FGSDML_FileName_;
    QString FGSDML_Path_;
    TProfileHeader ProfileHeader_;
    TProfileBody ProfileBody_;
    QList<qint32> ArrValueList_;
};

}  // namespace lumicor::gsdml
