#pragma once

#include "core/common/XmlCursor.h"

#include <QString>
#include <utility>

namespace lumicor::gsdml {

// Carries the reason of the first failure of a decode up to its caller. Element reads that fail
// record where and why; reads whose result the model ignores forget what they recorded.
class ReadContext {
public:
    explicit ReadContext(const XmlCursor& cursor)
        : cursor_(cursor)
    {
    }

    // Records the failure of the marked element (unless one is already recorded); returns false.
    bool fail(const XmlCursor::ElementMark& element, const QString& problem);
    bool ignoreResult(bool result);
    // Sets the recorded failure aside while a part that comes earlier in reading order is read,
    // and puts it back when that part does not fail itself.
    QString takeFailure() { return std::exchange(failure_, QString()); }
    void restoreFailure(QString failure) { failure_ = std::move(failure); }
    const QString& failure() const { return failure_; }

private:
    const XmlCursor& cursor_;
    QString failure_;
};

}  // namespace lumicor::gsdml
