/*
 * Implements the fake's answering rule and the list of shown texts.
 */
#include "support/FakeMessageBoxes.h"

namespace lumicor::testing {

MessageAnswer FakeMessageBoxes::show(MessageIcon icon, const QString& text, MessageButtons buttons)
{
    shown.push_back({icon, text, buttons});
    // A message with only an Ok button consumes no queued answer, so the queue holds answers to
    // questions alone.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty())
        return MessageAnswer::Yes;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList result;
    for (const Shown& message : shown)
        result << message.text;
    return result;
}

}  // namespace lumicor::testing
