#pragma once

#include <QString>

namespace lumicor {

// The certificate or key text of a setting (Load_Certificate_Text): the content of the file of
// that name in the project's Certificates folder when there is one, otherwise the value itself
// (a certificate typed in). Carriage returns are dropped and each line feed becomes the two
// characters backslash and "n". Only a plain file name is looked up, never a path, so a
// setting cannot pull another file of the computer into a device document; a file there that
// is not a regular file, or a link leading out of the project, throws CompileError.
QString Load_Certificate_Text(const QString& projectFolder, const QString& value);

}  // namespace lumicor
