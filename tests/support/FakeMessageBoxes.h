#pragma once

#include "core/common/MessageBoxes.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace lumicor::testing {

// Records every message and answers questions from a queue (Yes when the queue is empty).
class FakeMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        MessageIcon icon;
        QString text;
        MessageButtons buttons;
    };

    MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) override;

    void answerNext(MessageAnswer answer) { answers.push_back(answer); }
    QStringList texts() const;
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }

    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;
};

}  // namespace lumicor::testing
