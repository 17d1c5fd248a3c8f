#pragma once

#include <QString>

namespace lumicor {

struct CompileResult {
    enum class Outcome {
        Success,
        Failure,        // message says why; every output keeps its old content
        NoCompilePath,  // the variant compiles nothing
    };
    Outcome outcome = Outcome::Failure;
    QString message;

    bool ok() const { return outcome == Outcome::Success; }
};

// True for the variants that have a compilation path (0, 7, 9, 23, 103).
bool hasCompilePath(int productVariant);

// Compiles the project folder into its bin folder (created when missing) for the variant: the
// JSON documents, then the parameter banks, written together once every one is built. Stops at
// the first failure, writing nothing. Never shows anything: the caller shows the message.
CompileResult Compile_Device_Files(const QString& projectFolder, int productVariant);

}  // namespace lumicor
