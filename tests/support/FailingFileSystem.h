#pragma once

#include "core/common/FileSystem.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumicor::testing {

// The system's own file calls, of which one fails as the system would report it: the file
// layer's own check of each result is what a test sees. Installed while it lives. Plain C++: the
// file layer's case table uses it on every platform.
class FailingFileSystem : public files::FileSystem {
public:
    enum class Call { Create, Write, Sync, Close, Link, Rename, Read };

    FailingFileSystem() { files::installFileSystem(this); }
    ~FailingFileSystem() override { files::installFileSystem(nullptr); }
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;

    // The next such call on a file whose path holds fileName (any file when empty) fails with
    // the system's error of that number (errno; GetLastError() on Windows); the calls after it
    // succeed again. Sync is the flush to the disk, Link the second name, Rename the replace.
    void failNext(Call call, int systemCode, const std::string& fileName = {})
    {
        armed_ = Armed{call, systemCode, fileName};
    }
    bool fired() const { return !armed_; }
    // Every file opened, and every file created, in order.
    std::vector<std::string> opened;
    std::vector<std::string> created;

    files::FileError create(const std::string& path, const std::string& keepOf, files::FileHandle& handle) override
    {
        if (fails(Call::Create, path))
            return failure();
        const files::FileError error = system_.create(path, keepOf, handle);
        opened.push_back(path);
        if (!error) {
            paths_[handle] = path;
            created.push_back(path);
        }
        return error;
    }
    files::FileError write(files::FileHandle handle, const char* data, std::size_t size, std::size_t& written) override
    {
        return fails(Call::Write, paths_[handle]) ? failure() : system_.write(handle, data, size, written);
    }
    // Flush and close run for real; only their result is replaced, so nothing leaks.
    files::FileError flush(files::FileHandle handle) override
    {
        const files::FileError error = system_.flush(handle);
        return fails(Call::Sync, paths_[handle]) ? failure() : error;
    }
    files::FileError close(files::FileHandle handle) override
    {
        const std::string path = paths_[handle];
        paths_.erase(handle);
        const files::FileError error = system_.close(handle);
        return fails(Call::Close, path) ? failure() : error;
    }
    files::FileError replace(const std::string& from, const std::string& to) override
    {
        return fails(Call::Rename, to) ? failure() : system_.replace(from, to);
    }
    files::FileError addName(const std::string& existing, const std::string& newName) override
    {
        return fails(Call::Link, existing) ? failure() : system_.addName(existing, newName);
    }
    files::FileError remove(const std::string& path) override { return system_.remove(path); }
    files::FileError makeFolder(const std::string& path) override { return system_.makeFolder(path); }
    void flushFolder(const std::string& folder) override { system_.flushFolder(folder); }
    files::FileError status(const std::string& path, bool followLinks, files::EntryStatus& status) override
    {
        return system_.status(path, followLinks, status);
    }
    files::FileError openToRead(const std::string& path, files::FileHandle& handle) override
    {
        const files::FileError error = system_.openToRead(path, handle);
        opened.push_back(path);
        if (!error)
            paths_[handle] = path;
        return error;
    }
    files::FileError openedStatus(files::FileHandle handle, files::EntryStatus& status) override
    {
        return system_.openedStatus(handle, status);
    }
    files::FileError read(files::FileHandle handle, char* buffer, std::size_t size, std::size_t& got) override
    {
        return fails(Call::Read, paths_[handle]) ? failure() : system_.read(handle, buffer, size, got);
    }
    files::FileError list(const std::string& folder, std::vector<files::FolderEntry>& entries) override
    {
        return system_.list(folder, entries);
    }
    std::int64_t processId() override { return system_.processId(); }
    bool processRunning(std::int64_t processId) override { return system_.processRunning(processId); }

private:
    struct Armed {
        Call call;
        int systemCode;
        std::string fileName;
    };

    bool fails(Call call, const std::string& path)
    {
        if (!armed_ || armed_->call != call || path.find(armed_->fileName) == std::string::npos)
            return false;
        lastCode_ = armed_->systemCode;
        armed_.reset();
        return true;
    }
    files::FileError failure() const { return files::systemError(lastCode_); }

    files::FileSystem& system_ = files::systemFileSystem();
    std::optional<Armed> armed_;
    int lastCode_ = 0;
    std::map<files::FileHandle, std::string> paths_;
};

}  // namespace lumicor::testing
