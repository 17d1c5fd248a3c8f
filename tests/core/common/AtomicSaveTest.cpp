#include "core/common/AtomicSave.h"
#include "support/FailingFileSystem.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumicor {
namespace {

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The number of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

using Call = testing::FailingFileSystem::Call;

TEST(AtomicSave, KeepsTheOldFileWhenAnyStepFails)
{
    const struct {
        Call call;
        int errorNumber;
        const char* reason;
    } cases[] = {
        {Call::Create, EACCES, "Permission denied"},
        {Call::Write, ENOSPC, "No space left on device"},
        {Call::Sync, EIO, "Input/output error"},
        {Call::Close, EDQUOT, "Disk quota exceeded"},
        {Call::Rename, EXDEV, "Invalid cross-device link"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mqttBroker.json"));
        testing::writeFile(path, "the good old document");
        testing::FailingFileSystem files;
        files.failNext(c.call, c.errorNumber);
        const SaveResult saved = saveFileAtomically(path, QByteArray(100000, 'n'));
        EXPECT_TRUE(files.fired()) << c.reason << ": the save never made that call";
        EXPECT_FALSE(saved.ok) << c.reason;
        EXPECT_EQ(saved.error.toStdString(), c.reason);
        EXPECT_EQ(testing::readFile(path), QByteArray("the good old document")) << c.reason;
        EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("mqttBroker.json")}) << c.reason;
        EXPECT_TRUE(saveFileAtomically(path, "next").ok) << c.reason << ": the failure is not left behind";
    }
}

// The temporary file is hidden and tells whose it is; the new file keeps the old one's
// permission bits, and its owner and group where the process may set them (root).
TEST(AtomicSave, NewFileIsHiddenUntilItKeepsTheOldOnesOwnerAndPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BACnet_Slave.xml"));
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mode;
        uid_t owner;
        gid_t group;
    } cases[] = {{0600, 4242, 4343}, {0640, 0, 4343}, {0754, 4242, 0}, {0444, 0, 0}};
    for (const auto& c : cases) {
        QFile::remove(path);
        testing::writeFile(path, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, c.group), 0);
        }
        testing::FailingFileSystem files;
        ASSERT_TRUE(saveFileAtomically(path, "new").ok);
        ASSERT_EQ(files.created.size(), 1u);
        const QString temporary = QString::fromStdString(files.created.front());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("/\\.BACnet_Slave\\.xml\\.lumicor-tmp-%1-[0-9a-f]+$").arg(::getpid()))
                        .match(temporary)
                        .hasMatch())
            << temporary.toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << c.mode;
        if (root) {
            EXPECT_EQ(info.st_uid, c.owner);
            EXPECT_EQ(info.st_gid, c.group);
        }
        EXPECT_EQ(testing::readFile(path), QByteArray("new"));
    }
}

// A set is saved all or nothing: whichever call fails for whichever file, every target keeps what
// it held (bank2.bin, first and new, is not there afterwards) and no other name remains.
TEST(AtomicSave, ASetKeepsEveryOldFileWhenAnyCallFailsForAnyFile)
{
    const QStringList names = {QStringLiteral("bank2.bin"), QStringLiteral("network.json"), QStringLiteral("bank1.bin")};
    for (const Call call : {Call::Create, Call::Write, Call::Sync, Call::Close, Call::Link, Call::Rename}) {
        for (const QString& failing : names) {
            const bool existed = failing != QStringLiteral("bank2.bin");
            if (call == Call::Link && !existed)
                continue;  // a file that is not there needs no second name
            QTemporaryDir dir;
            std::vector<FileToSave> set;
            for (const QString& name : names)
                set.push_back({dir.filePath(name), "new " + name.toUtf8()});
            testing::writeFile(set[1].path, "old network");
            testing::writeFile(set[2].path, "old bank1");
            testing::FailingFileSystem files;
            files.failNext(call, ENOSPC, failing.toStdString());
            const FilesSaveResult saved = saveFilesAtomically(set);
            const std::string where = std::to_string(int(call)) + " at " + failing.toStdString();
            EXPECT_TRUE(files.fired()) << where;
            EXPECT_FALSE(saved.ok) << where;
            EXPECT_EQ(saved.failedPath, dir.filePath(failing)) << where;
            EXPECT_EQ(saved.error.toStdString(), "No space left on device") << where;
            EXPECT_EQ(testing::readFile(set[1].path), QByteArray("old network")) << where;
            EXPECT_EQ(testing::readFile(set[2].path), QByteArray("old bank1")) << where;
            EXPECT_EQ(folderEntries(dir.path()), (QStringList{QStringLiteral("bank1.bin"), QStringLiteral("network.json")}))
                << where;
        }
    }
    QTemporaryDir dir;
    ASSERT_TRUE(saveFilesAtomically({{dir.filePath("a"), "1"}, {dir.filePath("b"), "2"}}).ok);
    ASSERT_TRUE(saveFilesAtomically({{dir.filePath("a"), "3"}, {dir.filePath("b"), "4"}}).ok);
    EXPECT_EQ(testing::readFile(dir.filePath("a")) + testing::readFile(dir.filePath("b")), QByteArray("34"));
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// Another process that puts a link at the name of the temporary file just before it is made does
// not get the save to write through it: the save takes another name.
TEST(AtomicSave, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough)
{
    class Racing : public testing::FailingFileSystem {
    public:
        explicit Racing(QByteArray victim) : victim_(std::move(victim)) {}
        files::FileError create(const std::string& path, const std::string& keepOf, files::FileHandle& handle) override
        {
            if (!planted_)
                planted_ = ::symlink(victim_.constData(), path.c_str()) == 0;
            return FailingFileSystem::create(path, keepOf, handle);
        }
        bool planted_ = false;

    private:
        QByteArray victim_;
    };
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    testing::writeFile(victim, "not ours");
    Racing files(QFile::encodeName(victim));
    ASSERT_TRUE(saveFileAtomically(dir.filePath(QStringLiteral("network.json")), "{}").ok);
    EXPECT_TRUE(files.planted_);
    EXPECT_EQ(testing::readFile(victim), QByteArray("not ours"));
    EXPECT_EQ(testing::readFile(dir.filePath(QStringLiteral("network.json"))), QByteArray("{}"));
}

// A link at the target's place is replaced itself: the file it leads to, inside or outside the
// folder, is never written, and a dangling link does not create its target.
TEST(AtomicSave, ReplacesALinkInsteadOfWritingThroughIt)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    testing::writeFile(outside, "not ours");
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString linked = bin + QStringLiteral("/network.json");
    const QString dangling = bin + QStringLiteral("/bank1.bin");
    ASSERT_TRUE(QFile::link(outside, linked));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("created-through-link")), dangling));

    ASSERT_TRUE(saveFileAtomically(linked, "compiled").ok);
    ASSERT_TRUE(saveFileAtomically(dangling, "bank").ok);

    EXPECT_EQ(testing::readFile(outside), QByteArray("not ours"));
    EXPECT_FALSE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(testing::readFile(linked), QByteArray("compiled"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("created-through-link"))));
    EXPECT_EQ(testing::readFile(dangling), QByteArray("bank"));
}

// A save removes what killed saves left in its folder, for any file, in today's hidden and the
// older visible form; a temporary file whose writer still runs is left to it.
TEST(AtomicSave, RemovesStaleTemporaryFilesOfTheFolderAtTheNextSave)
{
    QTemporaryDir dir;
    const QString dead = QString::number(endedProcess());
    const QString running = QString::number(::getppid());
    const QStringList stale = {
        QStringLiteral(".network.json.lumicor-tmp-%1-1a2b").arg(dead),
        QStringLiteral(".BACnet_Slave.xml.lumicor-tmp-%1-5e6f").arg(dead),  // another file's
        QStringLiteral("bank1.bin.lumicor-tmp-%1-7a8b").arg(dead),           // the older visible form
    };
    const QStringList kept = {
        QStringLiteral(".network.json.lumicor-tmp-%1-3c4d").arg(running),  // a writer at work
        QStringLiteral(".network.json.lumicor-tmp-%1").arg(dead),          // not one of ours
        QStringLiteral("network.json.XXXXXX"),
    };
    for (const QString& name : stale + kept)
        testing::writeFile(dir.filePath(name), "partial");

    ASSERT_TRUE(saveFileAtomically(dir.filePath(QStringLiteral("network.json")), "{}").ok);

    QStringList expected = kept;
    expected << QStringLiteral("network.json");
    expected.sort();
    QStringList found = folderEntries(dir.path());
    found.sort();
    EXPECT_EQ(found, expected);
}

// A writer killed at any moment leaves the old or the new complete file, and its temporary file
// goes at the next save.
TEST(AtomicSave, KillingTheWriterLeavesTheOldOrTheNewFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank2.bin"));
    const QByteArray oldContent(2 << 20, 'o');
    const QByteArray newContent(3 << 20, 'n');
    ASSERT_TRUE(saveFileAtomically(path, oldContent).ok);
    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    for (; kills < 200 && clock.elapsed() < 3000; ++kills) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int round = 0;; ++round)
                saveFileAtomically(path, round % 2 ? oldContent : newContent);
        }
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(30000)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const QByteArray found = testing::readFile(path);
        ASSERT_TRUE(found == oldContent || found == newContent) << "cut to " << found.size() << " bytes";
    }
    ASSERT_TRUE(saveFileAtomically(path, oldContent).ok);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("bank2.bin")}) << kills << " kills";
}

}  // namespace
}  // namespace lumicor
