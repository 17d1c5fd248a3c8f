/*
 * Starts a program with its parameter text split into arguments and waits up to 150 seconds for it
 * to end. A process still running after that deletes itself when it finishes.
 */
#include "platform/QtProcessLauncher.h"

#include <QProcess>

namespace lumicor {

ProgramRun QtProcessLauncher::startProgram(const QString& program, const QString& parameter, bool hidden)
{
    constexpr int maximumWaitMs = 150000;
    // Heap-owned: a program still running after the wait must outlive this call.
    auto* process = new QProcess;
    process->setProgram(program);
    // splitCommand honours quotes: a "b c" becomes the two arguments a and b c.
    process->setArguments(QProcess::splitCommand(parameter));
#ifdef Q_OS_WIN
    if (hidden) {
        process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
            arguments->flags |= 0x08000000;  // CREATE_NO_WINDOW
        });
    }
#else
    Q_UNUSED(hidden);
#endif
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return ProgramRun::NotStarted;
    }
    if (process->waitForFinished(maximumWaitMs)) {
        delete process;
        return ProgramRun::Finished;
    }
    // The process has no parent, so this deleteLater on finished is what frees it.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return ProgramRun::StillRunning;
}

}  // namespace lumicor
