#pragma once

#include "core/compile/Json.h"

#include <QString>

namespace lumicor {

// A number member whose digits come from a project file: the text must be a decimal integer
// (blanks around it and a sign allowed) and is written in canonical form, so "01883" becomes
// 1883. Any other text throws CompileError "<where>: <text> is not a number", because writing
// it verbatim would make the document invalid JSON.
JsonValue numberFromText(const QString& text, const QString& where);

}  // namespace lumicor
