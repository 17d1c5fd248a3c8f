/*
 * Starts programs for the core through QProcess and waits for them to end.
 */
#pragma once

#include "core/common/ProcessLauncher.h"

namespace lumicor {

class QtProcessLauncher final : public ProcessLauncher {
public:
    ProgramRun startProgram(const QString& program, const QString& parameter, bool hidden) override;
};

}  // namespace lumicor
