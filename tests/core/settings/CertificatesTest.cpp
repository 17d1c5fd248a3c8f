/*
 * Tests how a certificate file is imported into a project's Certificates folder. The fixture
 * builds a temporary project that already has the folder, a source file holding "NEW" outside the
 * project, and the path where an imported copy lands. Each test calls import and then checks three
 * things: the returned file name, the contents of the stored file, and the message boxes the fake
 * recorded. Answers to questions are queued beforehand with answerNext.
 */
#include "core/settings/Certificates.h"

#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::FakeMessageBoxes;
using testing::readFile;
using testing::writeFile;

class CertificatesTest : public ::testing::Test {
protected:
    CertificatesTest()
    {
        project = dir.filePath(QStringLiteral("PROJECTS/Plant"));
        elsewhere = dir.filePath(QStringLiteral("Downloads/server.pem"));
        stored = project + QStringLiteral("/Certificates/server.pem");
        writeFile(elsewhere, "NEW");
        // The folder must exist before a test writes a stored file into it, so a failure here
        // makes every later check meaningless.
        EXPECT_TRUE(ensureCertificatesFolder(project));
    }
    // On success the import returns only the file name, without its folder. It returns nullopt
    // when nothing was taken.
    std::optional<QString> import(const QString& chosen) { return importCertificate(project, chosen, boxes, catalogue); }

    QTemporaryDir dir;
    QString project;
    QString elsewhere;
    QString stored;
    FakeMessageBoxes boxes;
    const Catalogue catalogue;
};

TEST_F(CertificatesTest, AFileFromElsewhereIsCopiedIntoTheProject)
{
    EXPECT_EQ(import(elsewhere), QStringLiteral("server.pem"));
    EXPECT_EQ(readFile(stored), QByteArray("NEW"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CertificatesTest, AFileAlreadyInTheFolderIsTakenWithoutCopyOrQuestion)
{
    writeFile(stored, "OLD");
    // After the replace, the path is exactly the stored file. It is returned as it is, so "OLD"
    // stays and no box is shown.
    EXPECT_EQ(import(project + QStringLiteral("/Certificates/SERVER.pem").replace(QStringLiteral("SERVER"),
                                                                                  QStringLiteral("server"))),
              QStringLiteral("server.pem"));
    EXPECT_EQ(readFile(stored), QByteArray("OLD"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CertificatesTest, ReplacingAStoredFileAsksFirst)
{
    writeFile(stored, "OLD");
    // The queued No declines the replace question, so "OLD" survives. The later Yes lets "NEW"
    // overwrite it.
    boxes.answerNext(MessageAnswer::No);
    EXPECT_EQ(import(elsewhere), std::nullopt);
    EXPECT_EQ(readFile(stored), QByteArray("OLD"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown[0].text, catalogue.text(1305));

    boxes.answerNext(MessageAnswer::Yes);
    EXPECT_EQ(import(elsewhere), QStringLiteral("server.pem"));
    EXPECT_EQ(readFile(stored), QByteArray("NEW"));
}

TEST_F(CertificatesTest, AVanishedFileChangesNothing)
{
    // A source that does not exist yields nullopt and shows no message at all.
    EXPECT_EQ(import(dir.filePath(QStringLiteral("gone.pem"))), std::nullopt);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CertificatesTest, AFailedCopyIsReportedAndLeavesTheFieldAlone)
{
    // A folder in the way of the copy makes it fail whatever the user's rights.
    ASSERT_TRUE(QDir().mkpath(stored));
    // Yes answers the replace question, which is the first box. The failed copy then shows the
    // second box, an error naming the file.
    boxes.answerNext(MessageAnswer::Yes);
    EXPECT_EQ(import(elsewhere), std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Error);
    EXPECT_TRUE(boxes.shown[1].text.contains(QStringLiteral("server.pem"))) << boxes.shown[1].text.toStdString();
}

}  // namespace
}  // namespace lumicor
