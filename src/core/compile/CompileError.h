#pragma once

#include <QString>
#include <stdexcept>

namespace lumicor {

// Stops a compilation. The message is what the user is shown; it names the file and, for
// table rows, the list, the row and the attribute.
class CompileError : public std::runtime_error {
public:
    explicit CompileError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace lumicor
