#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "core/common/FileSystem.h"
#include "core/common/Utf8.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace lumicor::files {
namespace {

// Attributes of ordinary files: hidden, system, archive, normal, sparse, not content-indexed and
// unpinned. Any other (temporary, compressed, encrypted, offline, ...) is a special attribute.
constexpr DWORD plainAttributes = 0x1022A6;
// What a replaced file hands on to the file that replaces it.
constexpr DWORD keptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD largestChunk = DWORD(1) << 30;

FileError lastError()
{
    return systemError(int(GetLastError()));
}

HANDLE native(FileHandle handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// UTF-16 to UTF-8. An unpaired surrogate (an NTFS name may hold one) keeps its three-byte form,
// which no UTF-8 decoder takes: such a name is shown escaped and never taken for another one.
std::string toUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
        appendUtf8(out, c);
    }
    return out;
}

bool startsWith(std::wstring_view text, std::wstring_view start)
{
    return text.substr(0, start.size()) == start;
}

// The names the system keeps for devices in every folder: CON, PRN, AUX, NUL, COM0 to COM9,
// LPT0 to LPT9 (also with a superscript digit), CONIN$ and CONOUT$, in any letter case, with any
// extension and trailing blanks.
bool isDeviceName(std::wstring_view name)
{
    std::wstring base(name.substr(0, name.find_first_of(L".:")));
    while (!base.empty() && base.back() == L' ')
        base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(), [](wchar_t c) { return c >= L'a' && c <= L'z' ? wchar_t(c - 32) : c; });
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
        if (base == device)
            return true;
    }
    const std::wstring_view digits = L"0123456789\u00B9\u00B2\u00B3";
    return base.size() == 4 && (startsWith(base, L"COM") || startsWith(base, L"LPT"))
           && digits.find(base[3]) != std::wstring_view::npos;
}

// A path as the system's wide calls take it: absolute, with "\" and the long-path prefix, so
// no name is cut at 260 characters and nothing in it is read as a device. device tells that
// the path names a device (NUL, COM1, \\.\pipe\...).
FileError widePath(const std::string& path, std::wstring& wide, bool& device)
{
    device = false;
    wide.clear();
    if (!path.empty()) {
        const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), nullptr, 0);
        if (size <= 0)
            return lastError();
        wide.resize(std::size_t(size));
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), wide.data(), size);
    }
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    if (startsWith(wide, L"\\\\?\\"))
        return {};
    if (startsWith(wide, L"\\\\.\\")) {
        device = true;
        return {};
    }
    const std::size_t nameStart = wide.find_last_of(L'\\');
    device = isDeviceName(nameStart == std::wstring::npos ? std::wstring_view(wide) : std::wstring_view(wide).substr(nameStart + 1));
    std::wstring full(std::max<std::size_t>(wide.size() + MAX_PATH, 1), L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(wide.c_str(), DWORD(full.size()), full.data(), nullptr);
        if (length == 0)
            return lastError();
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    // The system's own reading of an old device name ("C:\x\com1.txt" is \\.\com1 before Windows 11).
    device = device || startsWith(full, L"\\\\.\\");
    wide = startsWith(full, L"\\\\") ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
    return {};
}

// As widePath, for a call that reads or writes a file: a device is refused.
FileError filePath(const std::string& path, std::wstring& wide)
{
    bool device = false;
    if (FileError error = widePath(path, wide, device))
        return error;
    return device ? refusal("it is a device, not a regular file") : FileError{};
}

FileError filePaths(const std::string& first, const std::string& second, std::wstring& wideFirst, std::wstring& wideSecond)
{
    if (FileError error = filePath(first, wideFirst))
        return error;
    return filePath(second, wideSecond);
}

// Symbolic links, junctions and other name surrogates lead elsewhere; other reparse points
// (cloud placeholders, deduplicated files) hold their own data. An unknown tag counts as a link.
bool isLinkTag(DWORD tag)
{
    return tag == 0 || IsReparseTagNameSurrogate(tag);
}

bool isLink(const std::wstring& wide, DWORD attributes)
{
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return false;
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileExW(wide.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return true;
    FindClose(find);
    return isLinkTag(data.dwReserved0);
}

EntryStatus statusOf(DWORD attributes, std::uint64_t size, bool link)
{
    EntryStatus status;
    status.kind = link                                      ? EntryKind::Link
                  : (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder
                  : (attributes & FILE_ATTRIBUTE_DEVICE)    ? EntryKind::Device
                                                            : EntryKind::RegularFile;
    status.readOnly = status.kind == EntryKind::RegularFile && (attributes & FILE_ATTRIBUTE_READONLY);
    const DWORD expected = plainAttributes | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY
                           | (link ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
    status.specialAttributes = (attributes & ~expected) != 0;
    status.size = status.kind == EntryKind::RegularFile ? size : 0;
    return status;
}

std::uint64_t sizeOf(DWORD high, DWORD low)
{
    return (std::uint64_t(high) << 32) | low;
}

// What the file at an open handle is.
FileError handleStatus(HANDLE handle, EntryStatus& status)
{
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR)
            return lastError();
        status = {};
        status.kind = type == FILE_TYPE_PIPE ? EntryKind::Fifo : EntryKind::Device;
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return lastError();
    status = statusOf(info.dwFileAttributes, sizeOf(info.nFileSizeHigh, info.nFileSizeLow), false);
    return {};
}

// One rename on the volume, written through before the call returns; a link at the target is
// replaced itself. A virus checker or indexer that opened either file just now holds it for a
// moment: the rename is tried again for about a second before its failure counts.
bool moveInPlace(const std::wstring& from, const std::wstring& to)
{
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!held || attempt == 20)
            return false;
        Sleep(50);
    }
}

class WindowsFileSystem final : public FileSystem {
public:
    // The attributes of the replaced file are taken in replace, when it is known which file that is.
    FileError create(const std::string& path, const std::string&, FileHandle& handle) override
    {
        std::wstring wide;
        if (FileError error = filePath(path, wide))
            return error;
        const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return lastError();
        handle = reinterpret_cast<FileHandle>(file);
        return {};
    }

    FileError write(FileHandle handle, const char* data, std::size_t size, std::size_t& written) override
    {
        DWORD done = 0;
        if (!WriteFile(native(handle), data, DWORD(std::min<std::size_t>(size, largestChunk)), &done, nullptr))
            return lastError();
        if (done == 0)
            return systemError(ERROR_WRITE_FAULT);
        written = done;
        return {};
    }

    FileError flush(FileHandle handle) override { return FlushFileBuffers(native(handle)) ? FileError{} : lastError(); }

    FileError close(FileHandle handle) override { return CloseHandle(native(handle)) ? FileError{} : lastError(); }

    FileError replace(const std::string& from, const std::string& to) override
    {
        std::wstring wideFrom;
        std::wstring wideTo;
        if (FileError error = filePaths(from, to, wideFrom, wideTo))
            return error;
        FILE_BASIC_INFO kept{};
        kept.FileAttributes = FILE_ATTRIBUTE_ARCHIVE;  // as any new file
        WIN32_FILE_ATTRIBUTE_DATA old{};
        if (GetFileAttributesExW(wideTo.c_str(), GetFileExInfoStandard, &old) && !isLink(wideTo, old.dwFileAttributes)
            && (old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            // A read-only file is kept from changes, as the user marked it.
            if (old.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
                return systemError(ERROR_ACCESS_DENIED);
            const DWORD attributes = old.dwFileAttributes & keptAttributes;
            kept.FileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
            kept.CreationTime.LowPart = old.ftCreationTime.dwLowDateTime;
            kept.CreationTime.HighPart = LONG(old.ftCreationTime.dwHighDateTime);
        }
        const HANDLE file = CreateFileW(wideFrom.c_str(), FILE_WRITE_ATTRIBUTES, shareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return lastError();
        const bool set = SetFileInformationByHandle(file, FileBasicInfo, &kept, sizeof kept);
        const FileError error = set ? FileError{} : lastError();
        CloseHandle(file);
        if (error)
            return error;
        return moveInPlace(wideFrom, wideTo) ? FileError{} : lastError();
    }

    FileError addName(const std::string& existing, const std::string& newName) override
    {
        std::wstring wideExisting;
        std::wstring wideNew;
        if (FileError error = filePaths(existing, newName, wideExisting, wideNew))
            return error;
        if (CreateHardLinkW(wideNew.c_str(), wideExisting.c_str(), nullptr))
            return {};
        FileError error = lastError();
        const DWORD code = DWORD(error.code);
        if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION || code == ERROR_TOO_MANY_LINKS)
            error.fault = Fault::NoSecondNames;
        return error;
    }

    FileError remove(const std::string& path) override
    {
        std::wstring wide;
        if (FileError error = filePath(path, wide))
            return error;
        return DeleteFileW(wide.c_str()) ? FileError{} : lastError();
    }

    FileError makeFolder(const std::string& path) override
    {
        std::wstring wide;
        if (FileError error = filePath(path, wide))
            return error;
        return CreateDirectoryW(wide.c_str(), nullptr) ? FileError{} : lastError();
    }

    // MoveFileExW with MOVEFILE_WRITE_THROUGH has put the rename on the disk already.
    void flushFolder(const std::string&) override {}

    FileError status(const std::string& path, bool followLinks, EntryStatus& status) override
    {
        std::wstring wide;
        bool device = false;
        if (FileError error = widePath(path, wide, device))
            return error;
        if (device) {
            status = {};
            status.kind = EntryKind::Device;
            return {};
        }
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data))
            return lastError();
        const bool link = isLink(wide, data.dwFileAttributes);
        if (link && followLinks) {
            const HANDLE file = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, shareAll, nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
            if (file == INVALID_HANDLE_VALUE)
                return lastError();
            const FileError error = handleStatus(file, status);
            CloseHandle(file);
            return error;
        }
        status = statusOf(data.dwFileAttributes, sizeOf(data.nFileSizeHigh, data.nFileSizeLow), link);
        return {};
    }

    FileError openToRead(const std::string& path, FileHandle& handle) override
    {
        std::wstring wide;
        if (FileError error = filePath(path, wide))
            return error;
        const HANDLE file =
            CreateFileW(wide.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return lastError();
        handle = reinterpret_cast<FileHandle>(file);
        return {};
    }

    FileError openedStatus(FileHandle handle, EntryStatus& status) override { return handleStatus(native(handle), status); }

    FileError read(FileHandle handle, char* buffer, std::size_t size, std::size_t& got) override
    {
        DWORD done = 0;
        if (!ReadFile(native(handle), buffer, DWORD(std::min<std::size_t>(size, largestChunk)), &done, nullptr))
            return lastError();
        got = done;
        return {};
    }

    FileError list(const std::string& folder, std::vector<FolderEntry>& entries) override
    {
        std::wstring wide;
        if (FileError error = filePath(folder, wide))
            return error;
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return lastError();
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return systemError(ERROR_DIRECTORY);
        const std::wstring pattern = wide + (wide.back() == L'\\' ? L"*" : L"\\*");
        WIN32_FIND_DATAW data{};
        const HANDLE find =
            FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (find == INVALID_HANDLE_VALUE)
            return GetLastError() == ERROR_FILE_NOT_FOUND ? FileError{} : lastError();
        do {
            const std::wstring_view name = data.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const bool link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && isLinkTag(data.dwReserved0);
            entries.push_back({toUtf8(name), statusOf(data.dwFileAttributes, sizeOf(data.nFileSizeHigh, data.nFileSizeLow), link), {}});
        } while (FindNextFileW(find, &data));
        const DWORD ended = GetLastError();
        FindClose(find);
        return ended == ERROR_NO_MORE_FILES ? FileError{} : systemError(int(ended));
    }

    std::int64_t processId() override { return GetCurrentProcessId(); }

    bool processRunning(std::int64_t processId) override
    {
        if (processId <= 0 || processId > std::int64_t(MAXDWORD))
            return false;
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, DWORD(processId));
        if (!process)
            return GetLastError() == ERROR_ACCESS_DENIED;  // another user's
        const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
        CloseHandle(process);
        return running;
    }
};

}  // namespace

FileError systemError(int code)
{
    const DWORD number = DWORD(code);
    const Fault fault = number == ERROR_FILE_NOT_FOUND || number == ERROR_PATH_NOT_FOUND ? Fault::Missing
                        : number == ERROR_FILE_EXISTS || number == ERROR_ALREADY_EXISTS ? Fault::Exists
                                                                                         : Fault::Other;
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       number, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length ? toUtf8(std::wstring_view(text, length)) : "Windows error " + std::to_string(number);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' '))
        reason.pop_back();
    return {fault, code, reason};
}

FileSystem& systemFileSystem()
{
    static WindowsFileSystem system;
    return system;
}

}  // namespace lumicor::files

#endif
