#pragma once

#include "core/common/DecimalText.h"
#include "core/compile/CompileError.h"
#include "core/compile/Json.h"

#include <QString>

namespace lumicor {

// A number member whose digits come from a project file: the text must be a decimal integer
// (blanks around it and a sign allowed) and is written in canonical form, so "01883" becomes
// 1883. Any other text throws CompileError "<where>: <text> is not a number" (or "is out of
// range"), because writing
// it verbatim would make the document invalid JSON. where() names the place and is called only
// then, so thousands of good numbers build no message.
template <typename Where>
JsonValue numberFromText(const QString& text, const Where& where)
{
    if (const std::optional<qint64> value = parseDecimal(text))
        return JsonValue::number(*value);
    const QString place = where();
    throw CompileError(QStringLiteral("%1: \"%2\" %3").arg(place, text, decimalFault(text)));
}

}  // namespace lumicor
