#pragma once

#include <QString>

namespace lumicor {

enum class MessageIcon { Error, Warning, Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Every dialog message of the program goes through this interface, so tests can answer
// dialogs without blocking.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) = 0;

    void error(const QString& text) { show(MessageIcon::Error, text, MessageButtons::Ok); }
    void warning(const QString& text) { show(MessageIcon::Warning, text, MessageButtons::Ok); }
    void information(const QString& text) { show(MessageIcon::Information, text, MessageButtons::Ok); }
    // A Yes/No question; true when the user answered Yes.
    bool confirm(const QString& text)
    {
        return show(MessageIcon::Question, text, MessageButtons::YesNo) == MessageAnswer::Yes;
    }
};

}  // namespace lumicor
