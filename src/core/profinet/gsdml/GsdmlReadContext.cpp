/*
 * Builds and drops the single failure message a ReadContext holds.
 */
#include "core/profinet/gsdml/GsdmlReadContext.h"

namespace lumicor::gsdml {

bool ReadContext::fail(const XmlCursor::ElementMark& element, const QString& problem)
{
    // The first recorded failure wins; later calls only return false.
    if (!failure_.isEmpty())
        return false;
    failure_ = cursor_.pathTo(element);
    // The message is the cursor's path to the element, then [ID="…"] if the element has an ID
    // attribute, then ": " and the problem.
    if (const std::optional<std::string> id = cursor_.attributeOf(element, "ID"))
        failure_ += QStringLiteral("[ID=\"%1\"]").arg(QString::fromUtf8(id->data(), qsizetype(id->size())));
    failure_ += QStringLiteral(": ") + problem;
    return false;
}

bool ReadContext::ignoreResult(bool result)
{
    // A false result means the ignored read may have left a message. Clearing drops whatever
    // failure is recorded, and returning true lets the caller carry on.
    if (!result)
        failure_.clear();
    return true;
}

}  // namespace lumicor::gsdml
