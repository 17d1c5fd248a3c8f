#pragma once

#include "core/common/FileChooser.h"

#include <QStringList>
#include <deque>

namespace lumicor::testing {

// Answers the file dialogs with the queued paths (a cancel when the queue is empty) and records
// what each dialog proposed.
class FakeFileChooser final : public FileChooser {
public:
    QString saveFileName(const QString&, const QString& proposedPath, const QString&) override
    {
        proposed << proposedPath;
        return next();
    }
    QString openFileName(const QString&, const QString& folder, const QString&) override
    {
        proposed << folder;
        return next();
    }

    void answerNext(const QString& path) { answers.push_back(path); }

    QStringList proposed;
    std::deque<QString> answers;

private:
    QString next()
    {
        if (answers.empty())
            return {};
        const QString path = answers.front();
        answers.pop_front();
        return path;
    }
};

}  // namespace lumicor::testing
