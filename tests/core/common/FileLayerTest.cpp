// The platform file layer's case table: plain C++, run on Linux in core_tests against the POSIX
// implementation and built for Windows with MinGW-w64 and run under Wine (tests/filelayer).
#include "core/common/FileLayer.h"
#include "support/FailingFileSystem.h"
#include "support/FileLayerFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace lumicor {
namespace {

using Call = testing::FailingFileSystem::Call;
using Names = std::vector<std::string>;

class StringBuffer final : public files::ReadBuffer {
public:
    char* resize(std::size_t size) override
    {
        bytes.resize(size);
        return bytes.data();
    }
    std::string bytes;
};

files::FileError save(const std::string& path, const std::string& data)
{
    return files::saveAll({{path, data}}).error;
}

struct Read {
    files::FileError error;
    std::string bytes;
};

Read read(const std::string& path, std::uint64_t maxBytes = 1 << 20)
{
    StringBuffer buffer;
    const files::FileError error = files::readRegular(path, maxBytes, buffer);
    return {error, error ? std::string() : buffer.bytes};
}

std::map<std::string, files::EntryStatus> listed(const std::string& folder)
{
    std::vector<files::FolderEntry> entries;
    EXPECT_FALSE(files::fileSystem().list(folder, entries)) << folder;
    std::map<std::string, files::EntryStatus> byName;
    for (const files::FolderEntry& entry : entries) {
        EXPECT_FALSE(entry.unreadable) << entry.name << ": " << entry.unreadable.reason;
        byName[entry.name] = entry.status;
    }
    return byName;
}

#ifdef _WIN32
DWORD attributesOf(const std::string& path)
{
    return GetFileAttributesW(std::filesystem::path(std::u8string(path.begin(), path.end())).c_str());
}
#endif

// A folder holding victim.txt ("not ours"), link.txt leading to it, dangling.txt leading to
// created-through-link, and folder-link leading to the folder elsewhere: made in scratch, or the
// ones the test command prepared where this system makes no links (Wine); empty when neither.
std::string linksFolder(const testing::ScratchFolder& scratch)
{
    testing::writePlainFile(scratch.file("victim.txt"), "not ours");
    testing::makeFolder(scratch.file("elsewhere"));
    if (testing::makeLink(scratch.file("victim.txt"), scratch.file("link.txt"))
        && testing::makeLink(scratch.file("created-through-link"), scratch.file("dangling.txt"))
        && testing::makeLink(scratch.file("elsewhere"), scratch.file("folder-link")))
        return scratch.path();
    return testing::preparedLinks();
}

TEST(FileLayer, KeepsTheOldFileWhenAnyStepOfTheSaveFails)
{
    const testing::SystemCodes& codes = testing::systemCodes();
    const struct {
        Call call;
        int code;
    } cases[] = {
        {Call::Create, codes.accessDenied}, {Call::Write, codes.diskFull},     {Call::Sync, codes.ioError},
        {Call::Close, codes.quotaExceeded}, {Call::Rename, codes.otherVolume},
    };
    for (const auto& c : cases) {
        const testing::ScratchFolder folder;
        const std::string path = folder.file("mqttBroker.json");
        ASSERT_TRUE(testing::writePlainFile(path, "the good old document"));
        {
            testing::FailingFileSystem system;
            system.failNext(c.call, c.code);
            const files::FileError error = save(path, std::string(100000, 'n'));
            EXPECT_TRUE(system.fired()) << c.code << ": the save never made that call";
            EXPECT_EQ(error.code, c.code);
            EXPECT_EQ(error.reason, files::systemError(c.code).reason);
            EXPECT_FALSE(error.reason.empty()) << c.code;
        }
        EXPECT_EQ(testing::readPlainFile(path), "the good old document") << c.code;
        EXPECT_EQ(testing::entryNames(folder.path()), Names{"mqttBroker.json"}) << c.code;
        EXPECT_FALSE(save(path, "next")) << c.code << ": the failure is not left behind";
        EXPECT_EQ(testing::readPlainFile(path), "next");
    }
}

// Whichever call fails for whichever file of a set, every target keeps what it held (bank2.bin,
// first and new, is not there afterwards) and no other name remains.
TEST(FileLayer, ASetKeepsEveryOldFileWhenAnyCallFailsForAnyFile)
{
    const Names names = {"bank2.bin", "network.json", "bank1.bin"};
    for (const Call call : {Call::Create, Call::Write, Call::Sync, Call::Close, Call::Link, Call::Rename}) {
        for (const std::string& failing : names) {
            if (call == Call::Link && failing == "bank2.bin")
                continue;  // a file that is not there needs no second name
            const testing::ScratchFolder folder;
            std::vector<files::FileToWrite> set;
            const Names contents = {"new bank2", "new network", "new bank1"};
            for (std::size_t i = 0; i < names.size(); ++i)
                set.push_back({folder.file(names[i]), contents[i]});
            testing::writePlainFile(set[1].path, "old network");
            testing::writePlainFile(set[2].path, "old bank1");
            testing::FailingFileSystem system;
            system.failNext(call, testing::systemCodes().diskFull, failing);
            const files::SaveOutcome saved = files::saveAll(set);
            const std::string where = std::to_string(int(call)) + " at " + failing;
            EXPECT_TRUE(system.fired()) << where;
            EXPECT_EQ(saved.error.code, testing::systemCodes().diskFull) << where;
            EXPECT_EQ(set[saved.failed].path, folder.file(failing)) << where;
            EXPECT_EQ(testing::readPlainFile(set[1].path), "old network") << where;
            EXPECT_EQ(testing::readPlainFile(set[2].path), "old bank1") << where;
            EXPECT_EQ(testing::entryNames(folder.path()), (Names{"bank1.bin", "network.json"})) << where;
        }
    }
}

// A link at the target's place is replaced itself: the file it leads to is never written, and a
// dangling link does not create its target. Outputs never go into a linked folder.
TEST(FileLayer, ReplacesALinkAndNeverWritesThroughIt)
{
    const testing::ScratchFolder scratch;
    const std::string links = linksFolder(scratch);
    if (links.empty())
        GTEST_SKIP() << "this system makes no links, and the test command prepared none";
    EXPECT_EQ(files::kindOf(links + "/folder-link"), files::EntryKind::Link);
    EXPECT_EQ(files::prepareFolder(links + "/folder-link").reason, "it is a link; outputs are written only into a real folder");

    EXPECT_FALSE(save(links + "/link.txt", "compiled"));
    EXPECT_FALSE(save(links + "/dangling.txt", "bank"));

    EXPECT_EQ(testing::readPlainFile(links + "/victim.txt"), "not ours");
    EXPECT_EQ(files::kindOf(links + "/link.txt"), files::EntryKind::RegularFile);
    EXPECT_EQ(testing::readPlainFile(links + "/link.txt"), "compiled");
    EXPECT_EQ(testing::readPlainFile(links + "/dangling.txt"), "bank");
    EXPECT_EQ(files::kindOf(links + "/created-through-link"), files::EntryKind::Missing);
}

// Nothing is written to or read from a folder or a device (Windows: its reserved names in any
// folder, any letter case, with an extension or blanks), and it is refused without being opened.
TEST(FileLayer, RefusesFoldersAndDevicesWithoutOpeningThem)
{
    const testing::ScratchFolder folder;
    const std::string device = "it is a device, not a regular file";
    struct Special {
        std::string name;
        std::string reason;
    };
    std::vector<Special> specials = {{"folder.xml", "it is a folder, not a file"}};
    ASSERT_TRUE(testing::makeFolder(folder.file("folder.xml")));
#ifdef _WIN32
    for (const char* name : {"NUL", "COM1", "con.xml", "Lpt3.txt", "nul ", "AUX.tar.gz"})
        specials.push_back({name, device});
#else
    ASSERT_EQ(::mkfifo(folder.file("fifo.xml").c_str(), 0600), 0);
    specials.push_back({"fifo.xml", "it is a FIFO (named pipe), not a regular file"});
    if (::mknod(folder.file("null-device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        specials.push_back({"null-device", device});  // only root makes a device
#endif
    const Names before = testing::entryNames(folder.path());
    for (const Special& special : specials) {
        const std::string path = folder.file(special.name);
        testing::FailingFileSystem system;
        const Read got = read(path);
        EXPECT_EQ(got.error.fault, files::Fault::Refused) << special.name;
        EXPECT_EQ(got.error.reason, special.reason) << special.name;
        const files::SaveOutcome saved = files::saveAll({{folder.file("first.xml"), "1"}, {path, "2"}});
        EXPECT_EQ(saved.error.reason, special.reason) << special.name;
        EXPECT_EQ(saved.failed, 1u) << special.name;
        EXPECT_TRUE(system.opened.empty()) << special.name << " opened " << system.opened.front();
    }
    EXPECT_EQ(testing::entryNames(folder.path()), before);
}

TEST(FileLayer, ListsEachEntrysKindAndReadOnlyFlag)
{
    const testing::ScratchFolder folder;
    testing::writePlainFile(folder.file("GSDML-plain.xml"), "<ISO15745Profile/>");
    testing::writePlainFile(folder.file("GSDML-readonly.xml"), "<ISO15745Profile/>");
    ASSERT_TRUE(testing::makeReadOnly(folder.file("GSDML-readonly.xml")));
    ASSERT_TRUE(testing::makeFolder(folder.file("GSDML-folder.xml")));

    const auto entries = listed(folder.path());
    ASSERT_EQ(entries.size(), 3u);
    const files::EntryStatus& plain = entries.at("GSDML-plain.xml");
    EXPECT_EQ(plain.kind, files::EntryKind::RegularFile);
    EXPECT_FALSE(plain.readOnly);
    EXPECT_FALSE(plain.specialAttributes);
    EXPECT_EQ(plain.size, 18u);
    EXPECT_EQ(entries.at("GSDML-readonly.xml").kind, files::EntryKind::RegularFile);
    EXPECT_TRUE(entries.at("GSDML-readonly.xml").readOnly);
    EXPECT_EQ(entries.at("GSDML-folder.xml").kind, files::EntryKind::Folder);

    const testing::ScratchFolder scratch;
    const std::string links = linksFolder(scratch);
    if (!links.empty()) {
        EXPECT_EQ(listed(links).at("folder-link").kind, files::EntryKind::Link);
    }

    std::vector<files::FolderEntry> none;
    EXPECT_EQ(files::fileSystem().list(folder.file("missing"), none).fault, files::Fault::Missing);
    EXPECT_TRUE(files::fileSystem().list(folder.file("GSDML-plain.xml"), none));
    EXPECT_TRUE(none.empty());
}

// The file the save replaces hands on what marks it: POSIX its permission bits (its owner and
// group: core/common AtomicSave tests), Windows its attributes. A read-only file is replaced
// keeping its bits on POSIX, where only the folder's permission guards a name; on Windows the
// attribute keeps it from changes.
TEST(FileLayer, KeepsWhatTheReplacedFileCarries)
{
    const testing::ScratchFolder folder;
    const std::string marked = folder.file("BACnet_Slave.xml");
    const std::string readOnly = folder.file("ParGen.xml");
    testing::writePlainFile(marked, "old");
    testing::writePlainFile(readOnly, "old settings");
    ASSERT_TRUE(testing::makeReadOnly(readOnly));
#ifdef _WIN32
    // The new file is hidden until it takes the place of the old one.
    class Watching : public testing::FailingFileSystem {
    public:
        files::FileError replace(const std::string& from, const std::string& to) override
        {
            hiddenWhileWritten = (attributesOf(from) & FILE_ATTRIBUTE_HIDDEN) != 0;
            return FailingFileSystem::replace(from, to);
        }
        bool hiddenWhileWritten = false;
    };
    ASSERT_TRUE(SetFileAttributesW(std::filesystem::path(std::u8string(marked.begin(), marked.end())).c_str(),
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    EXPECT_FALSE(save(marked, "new"));
    EXPECT_EQ(attributesOf(marked) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    {
        Watching system;
        EXPECT_FALSE(save(folder.file("new.xml"), "new"));
        EXPECT_TRUE(system.hiddenWhileWritten);
    }
    EXPECT_EQ(attributesOf(folder.file("new.xml")) & FILE_ATTRIBUTE_HIDDEN, 0u) << "the temporary file's hiding stays on";

    const files::FileError refused = save(readOnly, "new settings");
    EXPECT_EQ(refused.code, testing::systemCodes().accessDenied);
    EXPECT_EQ(testing::readPlainFile(readOnly), "old settings");
#else
    ASSERT_EQ(::chmod(marked.c_str(), 0640), 0);
    EXPECT_FALSE(save(marked, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(marked.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    EXPECT_FALSE(save(readOnly, "new settings"));
    EXPECT_EQ(testing::readPlainFile(readOnly), "new settings");
    EXPECT_TRUE(listed(folder.path()).at("ParGen.xml").readOnly);
#endif
    EXPECT_EQ(testing::readPlainFile(marked), "new");
}

TEST(FileLayer, NamesWithNonAsciiCharactersRoundTrip)
{
    const testing::ScratchFolder scratch;
    const std::string folder = scratch.file("Projekt M\u00FCller \u914D\u7F6E");
    ASSERT_FALSE(files::prepareFolder(folder));
    const Names names = {"\u00DCn\u00EFc\u00F8d\u00E9.xml", "\u914D\u7F6E.xml", "\u03A9\u03BC\u03AD\u03B3\u03B1 \u2713.csv",
                         "emoji \U0001F600.json"};
    for (const std::string& name : names) {
        ASSERT_FALSE(save(folder + '/' + name, name)) << name;
        EXPECT_EQ(read(folder + '/' + name).bytes, name);
        EXPECT_EQ(testing::readPlainFile(folder + '/' + name), name) << "the name on the disk is another";
    }
    Names found;
    for (const auto& [name, status] : listed(folder))
        found.push_back(name);
    Names sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(found, sorted);
}

// Beyond the 260 characters of Windows' old path limit: folders, saves (one file and a set),
// reads and listings.
TEST(FileLayer, PathsLongerThan260CharactersWork)
{
    const testing::ScratchFolder scratch;
    std::string folder = scratch.path();
    for (const char letter : {'a', 'b', 'c'}) {
        folder += '/' + std::string(100, letter);
        ASSERT_FALSE(files::prepareFolder(folder)) << folder.size();
    }
    const std::string path = folder + "/network.json";
    ASSERT_GT(path.size(), 320u);
    ASSERT_FALSE(save(path, "first"));
    ASSERT_FALSE(files::saveAll({{path, "second"}, {folder + "/bank1.bin", "bank"}}).error);
    EXPECT_EQ(read(path).bytes, "second");
    EXPECT_EQ(files::kindOf(path), files::EntryKind::RegularFile);
    const auto entries = listed(folder);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("network.json").size, 6u);
}

// A save removes what killed saves left in its folder, for any file, in today's hidden and the
// older visible form; a temporary file whose writer still runs is left to it.
TEST(FileLayer, RemovesTemporaryFilesOfEndedWritersOnly)
{
    const testing::ScratchFolder folder;
    const std::string dead = std::to_string(testing::endedProcess());
    const std::string running = std::to_string(files::systemFileSystem().processId());
    ASSERT_NE(dead, "0");
    EXPECT_FALSE(files::systemFileSystem().processRunning(std::stoll(dead)));
    EXPECT_TRUE(files::systemFileSystem().processRunning(std::stoll(running)));
    const Names stale = {
        ".network.json.lumicor-tmp-" + dead + "-1a2b",
        ".BACnet_Slave.xml.lumicor-tmp-" + dead + "-5e6f",  // another file's
        "bank1.bin.lumicor-tmp-" + dead + "-7a8b",           // the older visible form
    };
    const Names kept = {
        ".network.json.lumicor-tmp-" + running + "-3c4d",  // a writer at work
        ".network.json.lumicor-tmp-" + dead,               // not one of ours
        "network.json.XXXXXX",
    };
    for (const std::string& name : stale)
        testing::writePlainFile(folder.file(name), "partial");
    for (const std::string& name : kept)
        testing::writePlainFile(folder.file(name), "partial");

    ASSERT_FALSE(save(folder.file("network.json"), "{}"));

    Names expected = kept;
    expected.push_back("network.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(testing::entryNames(folder.path()), expected);
}

TEST(FileLayer, ReadsAtMostTheCap)
{
    const testing::ScratchFolder folder;
    const std::string exact = folder.file("exact.bin");
    testing::writePlainFile(exact, std::string(1024, 'x'));
    EXPECT_EQ(read(exact, 1024).bytes, std::string(1024, 'x'));
    EXPECT_EQ(read(exact, 1023).error.reason, "it is larger than 1023 bytes, more than such a file ever holds");
    EXPECT_EQ(read(folder.file("missing.xml")).error.fault, files::Fault::Missing);
}

// Outputs go only into a real folder, made when missing; a folder takes new files when one can
// really be made there.
TEST(FileLayer, FoldersTakeOutputsOnlyWhenReal)
{
    const testing::ScratchFolder folder;
    testing::writePlainFile(folder.file("bin.txt"), "a file");
    EXPECT_FALSE(files::prepareFolder(folder.file("bin")));
    EXPECT_EQ(files::kindOf(folder.file("bin")), files::EntryKind::Folder);
    EXPECT_FALSE(files::prepareFolder(folder.file("bin")));
    EXPECT_EQ(files::prepareFolder(folder.file("bin.txt")).reason, "it is a file, not a folder");
    EXPECT_EQ(files::prepareFolder(folder.file("missing/bin")).fault, files::Fault::Missing);

    EXPECT_TRUE(files::takesNewFiles(folder.path()));
    EXPECT_FALSE(files::takesNewFiles(folder.file("missing")));
    EXPECT_FALSE(files::takesNewFiles(folder.file("bin.txt")));
    EXPECT_EQ(testing::entryNames(folder.path()), (Names{"bin", "bin.txt"})) << "the trial file stays";
}

}  // namespace
}  // namespace lumicor
