/*
 * Keeps the file system in use as an atomic pointer that a test may set. When it is null,
 * fileSystem falls back to the platform's own, so every caller sees one choice.
 */
#include "core/common/FileSystem.h"

#include <atomic>
#include <utility>

namespace lumicor::files {
namespace {

std::atomic<FileSystem*> replaced{nullptr};

}  // namespace

FileError refusal(std::string reason)
{
    return {Fault::Refused, 0, std::move(reason)};
}

FileSystem& fileSystem()
{
    FileSystem* installed = replaced.load();
    return installed ? *installed : systemFileSystem();
}

void installFileSystem(FileSystem* replacement)
{
    replaced.store(replacement);
}

}  // namespace lumicor::files
