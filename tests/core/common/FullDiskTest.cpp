/*
 * Runs saves and compilations against a file system that is really full, and checks two things: a
 * failed write leaves every earlier file untouched, and the error carries the system's own reason.
 * The fixture mounts a 256 KiB tmpfs over its temporary directory in SetUp and detaches it in
 * TearDown. Each test writes its files, calls fill() to use up the remaining space, and then
 * repeats the write that must now fail. Without root, or where mounting is refused, every test of
 * the fixture is skipped rather than failed.
 */
#include "core/common/AtomicSave.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace lumicor {
namespace {

// A real full file system: a small tmpfs mounted for the test, which needs root (as in CI).
class FullDisk : public ::testing::Test {
protected:
    // Both skip paths leave mounted_ false, so TearDown never unmounts something that was not
    // mounted.
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to mount a small tmpfs; the injected write failures cover the save elsewhere";
        // The tmpfs is mounted on the QTemporaryDir's own path, so every file created through
        // path() lands on the small file system, and size=256k lets fill() run out of room
        // quickly.
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted_ = true;
    }
    // Unmounting here, before dir_ is destroyed, lets QTemporaryDir remove the directory
    // underneath. MNT_DETACH detaches lazily, so a handle that is still open does not make the
    // unmount fail.
    void TearDown() override
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Writes a filler file until not one more byte fits, then frees pages of it again.
    void fill(off_t freedPages = 0) const
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(4096, 'f');
        // Whole pages are written first and single bytes after, so filling stops only when not
        // even one more byte fits. A short or failed write ends each pass.
        for (qsizetype size : {qsizetype(4096), qsizetype(1)}) {
            while (::write(fd, chunk.constData(), size_t(size)) == size) {
            }
        }
        // The size is rounded down to a 4096-byte boundary and then reduced by freedPages pages,
        // never below zero. For example, a full size of 200705 bytes with freedPages 4 gives
        // 200704 - 16384 = 184320 bytes.
        const off_t full = ::lseek(fd, 0, SEEK_END);
        ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, full - full % 4096 - freedPages * 4096)), 0);
        ::close(fd);
    }

private:
    // Created with the fixture and removed only after TearDown has unmounted the tmpfs from it.
    QTemporaryDir dir_;
    // Set only after a successful mount. TearDown reads it to decide whether to unmount.
    bool mounted_ = false;
};

// The first save of 2105 bytes must succeed while space remains. After fill(), the 8982-byte save
// must fail with the ENOSPC text and the old bytes must stay in place. The directory must then
// hold only the filler and the target, so no temporary file was left behind.
TEST_F(FullDisk, SaveKeepsTheOldFileAndSaysWhy)
{
    const QString target = path(QStringLiteral("project.ede.csv"));
    ASSERT_TRUE(saveFileAtomically(target, QByteArray(2105, 'o')).ok);
    fill();
    const SaveResult saved = saveFileAtomically(target, QByteArray(8982, 'n'));
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error.toStdString(), "No space left on device");
    EXPECT_EQ(testing::readFile(target), QByteArray(2105, 'o'));
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("filler"), QStringLiteral("project.ede.csv")}));
}

// Variant 0 yields three outputs in bin, which are read before the disk is filled. The second
// compilation must fail, name network.json together with the system's reason, and leave the same
// file names and contents.
TEST_F(FullDisk, CompilationFailsNamingTheFileAndKeepsTheOldOutputs)
{
    const QString project = path(QStringLiteral("Plant"));
    ASSERT_TRUE(QDir().mkpath(project));
    ASSERT_EQ(testing::runCli({QStringLiteral("compile"), QStringLiteral("--variant"), QStringLiteral("0"), project}).status,
              cli::Success);
    const QStringList outputs = QDir(project + QStringLiteral("/bin")).entryList(QDir::Files);
    ASSERT_EQ(outputs.size(), 3);
    std::vector<QByteArray> before;
    for (const QString& name : outputs)
        before.push_back(testing::readFile(project + QStringLiteral("/bin/") + name));
    fill();

    const testing::CliRun run =
        testing::runCli({QStringLiteral("compile"), QStringLiteral("--variant"), QStringLiteral("0"), project});
    EXPECT_EQ(run.status, cli::Failure);
    EXPECT_TRUE(run.err.contains(QStringLiteral("/bin/network.json could not be written: No space left on device")))
        << run.err.toStdString();
    // Listing hidden files as well catches a temporary file left next to the outputs.
    EXPECT_EQ(QDir(project + QStringLiteral("/bin")).entryList(QDir::Files | QDir::Hidden), outputs);
    for (qsizetype i = 0; i < outputs.size(); ++i)
        EXPECT_EQ(testing::readFile(project + QStringLiteral("/bin/") + outputs[i]), before[size_t(i)]) << outputs[i].toStdString();
}

// Room for some of the outputs but not for all: nothing is replaced (the device would otherwise be
// updated with a mix of old and new files).
TEST_F(FullDisk, NearlyFullDiskKeepsEveryOldOutputOfTheCompilation)
{
    const QString project = path(QStringLiteral("Plant"));
    // ParGen.xml is changed between the two runs, so the second compilation has new input to
    // write.
    testing::writeFile(project + QStringLiteral("/ParGen.xml"), "<Par_Gen><Eth_Conn_Device_Name>old</Eth_Conn_Device_Name></Par_Gen>");
    const QStringList compile = {QStringLiteral("compile"), QStringLiteral("--variant"), QStringLiteral("9"), project};
    ASSERT_EQ(testing::runCli(compile).status, cli::Success);
    const QString bin = project + QStringLiteral("/bin/");
    const QStringList outputs = QDir(bin).entryList(QDir::Files);
    ASSERT_EQ(outputs.size(), 5);
    std::vector<QByteArray> before;
    for (const QString& name : outputs)
        before.push_back(testing::readFile(bin + name));
    testing::writeFile(project + QStringLiteral("/ParGen.xml"), "<Par_Gen><Eth_Conn_Device_Name>new</Eth_Conn_Device_Name></Par_Gen>");
    fill(4);  // the JSON documents and bank1.bin take a page each; bank2.bin more

    const testing::CliRun run = testing::runCli(compile);
    EXPECT_EQ(run.status, cli::Failure);
    // Only the reason is checked here, not which of the outputs hit the limit.
    EXPECT_TRUE(run.err.contains(QStringLiteral("could not be written: No space left on device"))) << run.err.toStdString();
    EXPECT_EQ(QDir(bin).entryList(QDir::Files | QDir::Hidden), outputs);
    for (qsizetype i = 0; i < outputs.size(); ++i)
        EXPECT_EQ(testing::readFile(bin + outputs[i]), before[size_t(i)]) << outputs[i].toStdString();
}

}  // namespace
}  // namespace lumicor
