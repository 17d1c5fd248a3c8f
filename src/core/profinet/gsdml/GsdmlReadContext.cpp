#include "core/profinet/gsdml/GsdmlReadContext.h"

namespace lumicor::gsdml {

bool ReadContext::fail(const pugi::xml_node& element, const QString& problem)
{
    if (!failure_.isEmpty())
        return false;
    failure_ = QString::fromStdString(element.path('/'));
    if (const pugi::xml_attribute id = element.attribute("ID"))
        failure_ += QStringLiteral("[ID=\"%1\"]").arg(QString::fromUtf8(id.value()));
    failure_ += QStringLiteral(": ") + problem;
    return false;
}

bool ReadContext::ignoreResult(bool result)
{
    if (!result)
        failure_.clear();
    return true;
}

}  // namespace lumicor::gsdml
