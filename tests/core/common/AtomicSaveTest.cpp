#include "core/common/AtomicSave.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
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

TEST(AtomicSave, KeepsTheOldFileWhenAnyStepFails)
{
    const struct {
        SaveStep step;
        int errorNumber;
        const char* reason;
    } cases[] = {
        {SaveStep::Create, EACCES, "Permission denied"},
        {SaveStep::Write, ENOSPC, "No space left on device"},
        {SaveStep::Sync, EIO, "Input/output error"},
        {SaveStep::Close, EDQUOT, "Disk quota exceeded"},
        {SaveStep::Rename, EXDEV, "Invalid cross-device link"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mqttBroker.json"));
        testing::writeFile(path, "the good old document");
        failNextSaveAt(c.step, c.errorNumber);
        const SaveResult saved = saveFileAtomically(path, QByteArray(100000, 'n'));
        EXPECT_FALSE(saved.ok) << c.reason;
        EXPECT_EQ(saved.error.toStdString(), c.reason);
        EXPECT_EQ(testing::readFile(path), QByteArray("the good old document")) << c.reason;
        EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("mqttBroker.json")}) << c.reason;
    }
    QTemporaryDir dir;
    EXPECT_TRUE(saveFileAtomically(dir.filePath(QStringLiteral("next.json")), "x").ok);  // the seam fires once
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

TEST(AtomicSave, RemovesStaleTemporaryFilesOfTheTargetAtTheNextSave)
{
    QTemporaryDir dir;
    const QString dead = QString::number(endedProcess());
    const QString running = QString::number(::getppid());
    const QStringList stale = {QStringLiteral("network.json.lumicor-tmp-%1-1a2b").arg(dead)};
    const QStringList kept = {
        QStringLiteral("network.json.lumicor-tmp-%1-3c4d").arg(running),  // a writer at work
        QStringLiteral("bank1.bin.lumicor-tmp-%1-5e6f").arg(dead),        // another target's
        QStringLiteral("network.json.XXXXXX"),                            // not one of ours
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
