#pragma once

#include <QString>

namespace lumicor {

enum class ProgramRun {
    NotStarted,  // the program does not exist or the system refused to start it
    Finished,    // it ended within the wait
    StillRunning,  // the wait ran out; the program is left running
};

// Starts an external program with one parameter text and waits for it to end, at most
// 150 s, without processing window messages.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    virtual ProgramRun startProgram(const QString& program, const QString& parameter, bool hidden) = 0;
};

}  // namespace lumicor
