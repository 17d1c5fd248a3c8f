/*
 * Converts the decimal text of a project file into a JSON number, throwing CompileError naming the
 * place and the text's fault.
 */
#include "core/compile/JsonNumberText.h"

#include "core/compile/CompileError.h"
#include "core/common/DecimalText.h"

namespace lumicor {

JsonValue numberFromText(const QString& text, const QString& where)
{
    const std::optional<qint64> value = parseDecimal(text);
    if (!value)
        throw CompileError(QStringLiteral("%1: \"%2\" %3").arg(where, text, decimalFault(text)));
    return JsonValue::number(*value);
}

}  // namespace lumicor
