#include "core/common/FileLayer.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <utility>

namespace lumicor::files {
namespace {

#ifdef _WIN32
constexpr const char* separators = "/\\";
#else
constexpr const char* separators = "/";
#endif

const std::string temporaryMarker = ".lumicor-tmp-";

struct PathParts {
    std::string folder;
    std::string name;
};

PathParts splitPath(const std::string& path)
{
    const std::size_t cut = path.find_last_of(separators);
    if (cut == std::string::npos)
        return {".", path};
    std::string folder = path.substr(0, cut);
    // The root ("/", "C:\") keeps its separator.
    if (folder.empty() || folder.back() == ':')
        folder = path.substr(0, cut + 1);
    return {folder, path.substr(cut + 1)};
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    const bool separated = !folder.empty() && std::string_view(separators).find(folder.back()) != std::string_view::npos;
    return separated ? folder + name : folder + '/' + name;
}

// At most maxBytes of name, not cutting a character in two.
std::string cutName(const std::string& name, std::size_t maxBytes)
{
    if (name.size() <= maxBytes)
        return name;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

// A fresh hidden name beside a file of folder: ".<name>.lumicor-tmp-<process>-<random>". The name
// part is cut so the whole stays within the longest name a folder entry may have.
std::string temporaryPath(const std::string& folder, const std::string& name)
{
    thread_local std::mt19937 random{std::random_device{}()};
    char number[16];
    std::snprintf(number, sizeof number, "%x", unsigned(random()));
    return joinPath(folder, '.' + cutName(name, 128) + temporaryMarker + std::to_string(fileSystem().processId()) + '-'
                                + number);
}

// The writer's process number when name is one of the save's temporary files
// ("[.]<name>.lumicor-tmp-<process>-<random>", the visible form from older versions too); else 0.
std::int64_t temporaryWriter(const std::string& name)
{
    const std::size_t marker = name.rfind(temporaryMarker);
    if (marker == std::string::npos)
        return 0;
    const std::string rest = name.substr(marker + temporaryMarker.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size())
        return 0;
    const std::string writer = rest.substr(0, dash);
    const std::string random = rest.substr(dash + 1);
    const bool numbered = writer.size() <= 18 && writer.find_first_not_of("0123456789") == std::string::npos;
    const bool hexadecimal = random.size() <= 16 && random.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return numbered && hexadecimal ? std::stoll(writer) : 0;
}

// A save that was killed leaves its temporary file; the process number in the name tells whether
// its writer may still be at work.
void removeStaleTemporaries(const std::string& folder)
{
    FileSystem& files = fileSystem();
    std::vector<FolderEntry> entries;
    if (files.list(folder, entries))
        return;
    const std::int64_t self = files.processId();
    for (const FolderEntry& entry : entries) {
        const std::int64_t writer = temporaryWriter(entry.name);
        if (entry.status.kind == EntryKind::RegularFile && writer > 0 && writer != self && !files.processRunning(writer))
            files.remove(joinPath(folder, entry.name));
    }
}

// One file of a save on its way to the target.
struct Pending {
    std::string folder;
    std::string name;
    std::string target;
    std::string temporary;  // the new content, once written
    std::string backup;     // a second name of the old file while a set is replaced
    bool existed = false;   // a file was at the target before the save
    bool replaced = false;
};

// Only a file or a link at the target's place is replaced.
FileError targetRefusal(const std::string& target)
{
    EntryStatus status;
    if (fileSystem().status(target, false, status))
        return {};  // nothing there, or out of reach: creating the temporary file tells
    if (status.kind == EntryKind::RegularFile || status.kind == EntryKind::Link)
        return {};
    return refusal(notRegularReason(status.kind));
}

FileError writeAll(FileHandle handle, std::string_view data)
{
    while (!data.empty()) {
        std::size_t written = 0;
        if (FileError error = fileSystem().write(handle, data.data(), std::min<std::size_t>(data.size(), 1u << 30), written))
            return error;
        data.remove_prefix(written);
    }
    return {};
}

// Writes the data to a new temporary file and flushes it to the disk. When any step fails no
// temporary file remains.
FileError writeTemporary(Pending& file, std::string_view data)
{
    FileSystem& files = fileSystem();
    FileHandle handle = noHandle;
    FileError error;
    for (int attempt = 0; attempt < 16 && handle == noHandle; ++attempt) {
        file.temporary = temporaryPath(file.folder, file.name);
        error = files.create(file.temporary, file.target, handle);
        if (error.fault != Fault::Exists)
            break;
    }
    if (error) {
        file.temporary.clear();
        return error;
    }
    error = writeAll(handle, data);
    if (!error)
        error = files.flush(handle);
    const FileError closed = files.close(handle);
    if (!error)
        error = closed;
    if (error) {
        files.remove(file.temporary);
        file.temporary.clear();
    }
    return error;
}

// Gives the old file a second name, so it can come back when a later replace of the set fails.
// On a file system without second names the set is replaced without them.
FileError keepBackup(Pending& file)
{
    FileSystem& files = fileSystem();
    EntryStatus status;
    if (FileError error = files.status(file.target, false, status))
        return error.fault == Fault::Missing ? FileError{} : error;
    file.existed = true;
    FileError error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.backup = temporaryPath(file.folder, file.name);
        error = files.addName(file.target, file.backup);
        if (!error)
            return {};
        if (error.fault != Fault::Exists)
            break;
    }
    file.backup.clear();
    return error.fault == Fault::NoSecondNames ? FileError{} : error;
}

// Puts back what the targets held before the save and removes the names the save made. An old
// file that cannot be put back keeps its second name rather than being lost.
void undo(std::vector<Pending>& pending)
{
    FileSystem& files = fileSystem();
    for (const Pending& file : pending) {
        if (file.replaced && !file.backup.empty())
            files.replace(file.backup, file.target);
        else if (file.replaced && !file.existed)
            files.remove(file.target);
        if (!file.replaced && !file.temporary.empty())
            files.remove(file.temporary);
        if (!file.replaced && !file.backup.empty())
            files.remove(file.backup);
    }
}

SaveOutcome failure(std::vector<Pending>& pending, std::size_t failed, FileError error)
{
    undo(pending);
    return {std::move(error), failed};
}

FileError tooLarge(std::uint64_t maxBytes)
{
    return refusal("it is larger than " + std::to_string(maxBytes) + " bytes, more than such a file ever holds");
}

class OpenFile {
public:
    explicit OpenFile(FileHandle handle) : handle_(handle) {}
    ~OpenFile() { fileSystem().close(handle_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    FileHandle handle_;
};

// Reads to the end, but never more than maxBytes + 1 bytes, so a file that grows while it is
// read (or whose size the system reports below its content) is noticed without reading all of it.
FileError readToEnd(FileHandle handle, std::uint64_t expectedSize, std::uint64_t maxBytes, ReadBuffer& buffer)
{
    std::size_t capacity = std::size_t(std::min(expectedSize, maxBytes) + 1);
    char* data = buffer.resize(capacity);
    std::size_t total = 0;
    for (;;) {
        if (total == capacity) {
            if (total > maxBytes)
                return tooLarge(maxBytes);
            capacity = std::size_t(std::min<std::uint64_t>(std::uint64_t(total) * 2, maxBytes + 1));
            data = buffer.resize(capacity);
        }
        std::size_t got = 0;
        if (FileError error = fileSystem().read(handle, data + total, capacity - total, got))
            return error;
        if (got == 0)
            break;
        total += got;
    }
    buffer.resize(total);
    return {};
}

}  // namespace

SaveOutcome saveAll(const std::vector<FileToWrite>& files)
{
    std::vector<Pending> pending;
    std::set<std::string> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        PathParts parts = splitPath(files[i].path);
        if (FileError refused = targetRefusal(files[i].path))
            return {refused, i};
        if (folders.insert(parts.folder).second)
            removeStaleTemporaries(parts.folder);
        pending.push_back({std::move(parts.folder), std::move(parts.name), files[i].path, {}, {}, false, false});
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (FileError error = writeTemporary(pending[i], files[i].data))
            return failure(pending, i, error);
    }
    // One file is replaced in one step; a set needs the old files' second names first.
    for (std::size_t i = 0; pending.size() > 1 && i < pending.size(); ++i) {
        if (FileError error = keepBackup(pending[i]))
            return failure(pending, i, error);
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (FileError error = fileSystem().replace(pending[i].temporary, pending[i].target))
            return failure(pending, i, error);
        pending[i].replaced = true;
    }
    for (const Pending& file : pending) {
        if (!file.backup.empty())
            fileSystem().remove(file.backup);
    }
    for (const std::string& folder : folders)
        fileSystem().flushFolder(folder);
    return {};
}

FileError readRegular(const std::string& path, std::uint64_t maxBytes, ReadBuffer& buffer)
{
    FileSystem& files = fileSystem();
    // Looked at before it is opened: opening a device can have effects of its own.
    EntryStatus status;
    if (FileError error = files.status(path, true, status))
        return error;
    if (status.kind != EntryKind::RegularFile)
        return refusal(notRegularReason(status.kind));
    FileHandle handle = noHandle;
    if (FileError error = files.openToRead(path, handle))
        return error;
    const OpenFile open(handle);
    // It may have been replaced in between: what counts is what was opened.
    if (FileError error = files.openedStatus(handle, status))
        return error;
    if (status.kind != EntryKind::RegularFile)
        return refusal(notRegularReason(status.kind));
    if (status.size > maxBytes)
        return tooLarge(maxBytes);
    return readToEnd(handle, status.size, maxBytes, buffer);
}

std::string notRegularReason(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        return "it is a folder, not a file";
    case EntryKind::Fifo:
        return "it is a FIFO (named pipe), not a regular file";
    case EntryKind::Socket:
        return "it is a socket, not a regular file";
    case EntryKind::Device:
        return "it is a device, not a regular file";
    default:
        return "it is not a regular file";
    }
}

FileError prepareFolder(const std::string& folder)
{
    FileSystem& files = fileSystem();
    EntryStatus status;
    const FileError error = files.status(folder, false, status);
    if (!error) {
        if (status.kind == EntryKind::Link)
            return refusal("it is a link; outputs are written only into a real folder");
        if (status.kind != EntryKind::Folder)
            return refusal("it is a file, not a folder");
        return {};
    }
    if (error.fault != Fault::Missing)
        return error;
    return files.makeFolder(folder);
}

EntryKind kindOf(const std::string& path)
{
    EntryStatus status;
    return fileSystem().status(path, false, status) ? EntryKind::Missing : status.kind;
}

bool takesNewFiles(const std::string& folder)
{
    FileSystem& files = fileSystem();
    const std::string probe = temporaryPath(folder, "write-check");
    FileHandle handle = noHandle;
    if (files.create(probe, {}, handle))
        return false;
    files.close(handle);
    files.remove(probe);
    return true;
}

}  // namespace lumicor::files
