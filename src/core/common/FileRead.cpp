/*
 * Adapts the plain C++ file layer to Qt callers. readRegularFile converts the path with layerPath,
 * hands the layer a ByteArrayBuffer over a local QByteArray, and maps a layer error to Missing, or
 * else to Refused with the layer's reason. readFileInside first resolves every link in both the
 * path and the folder. It refuses a file whose resolved path does not begin with the resolved
 * folder plus a separator, and then reads the resolved path rather than the given one.
 */
#include "core/common/FileRead.h"

#include "core/common/FileLayer.h"
#include "core/common/LayerPath.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace lumicor {
namespace {

FileRead missing()
{
    return {FileRead::Status::Missing, {}, QStringLiteral("the file does not exist")};
}

FileRead refused(const QString& reason)
{
    return {FileRead::Status::Refused, {}, reason};
}

class ByteArrayBuffer final : public files::ReadBuffer {
public:
    explicit ByteArrayBuffer(QByteArray& bytes) : bytes_(bytes) {}
    // QByteArray::resize keeps the bytes already there, as ReadBuffer requires. Its storage may
    // move on each call, so the layer must use the pointer returned here.
    char* resize(std::size_t size) override
    {
        bytes_.resize(qsizetype(size));
        return bytes_.data();
    }

private:
    QByteArray& bytes_;
};

}  // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    QByteArray bytes;
    ByteArrayBuffer buffer(bytes);
    // A negative limit is clamped to 0 before the unsigned cast; without the clamp, -1 would
    // become a huge limit.
    const files::FileError error = files::readRegular(layerPath(path), std::uint64_t(std::max<qint64>(maxBytes, 0)), buffer);
    if (!error)
        return {FileRead::Status::Read, bytes, {}};
    return error.fault == files::Fault::Missing ? missing() : refused(QString::fromStdString(error.reason));
}

FileRead readFileInside(const QString& path, const QString& folder, qint64 maxBytes)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    // Empty when the path, or a link on it, cannot be resolved. exists then tells a missing file
    // apart from one whose real path is unknown.
    if (real.isEmpty())
        return QFileInfo::exists(path) ? refused(QStringLiteral("its real path cannot be determined")) : missing();
    QString realFolder = QFileInfo(folder).canonicalFilePath();
    // A root ("/", "C:/") ends with its separator already.
    if (!realFolder.isEmpty() && !realFolder.endsWith(QLatin1Char('/')))
        realFolder += QLatin1Char('/');
    // The appended separator matters. With folder "/p" giving "/p/", the file "/p2/x" fails the
    // prefix test; against a bare "/p" it would pass.
    if (realFolder.isEmpty() || !real.startsWith(realFolder)) {
        return refused(QStringLiteral("it leads to %1, outside the folder %2")
                           .arg(QDir::toNativeSeparators(real), QDir::toNativeSeparators(folder)));
    }
    return readRegularFile(real, maxBytes);
}

}  // namespace lumicor
