#pragma once

#include <QString>
#include <pugixml.hpp>

namespace lumicor::gsdml {

// Carries the reason of the first failure of a decode up to its caller. Element reads that fail
// record where and why; reads whose result the model ignores forget what they recorded.
class ReadContext {
public:
    // Records the failure (unless one is already recorded) and returns false.
    bool fail(const pugi::xml_node& element, const QString& problem);
    bool ignoreResult(bool result);
    const QString& failure() const { return failure_; }

private:
    QString failure_;
};

}  // namespace lumicor::gsdml
