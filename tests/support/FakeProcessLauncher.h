#pragma once

#include "core/common/ProcessLauncher.h"

#include <QStringList>

namespace lumicor::testing {

// Records the programs it is asked to start and reports a fixed outcome.
class FakeProcessLauncher final : public ProcessLauncher {
public:
    ProgramRun startProgram(const QString& program, const QString& parameter, bool hidden) override
    {
        started << program;
        parameters << parameter;
        lastHidden = hidden;
        return outcome;
    }

    ProgramRun outcome = ProgramRun::Finished;
    QStringList started;
    QStringList parameters;
    bool lastHidden = false;
};

}  // namespace lumicor::testing
