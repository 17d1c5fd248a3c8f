/*
 * Exercises loadCatalogFolder, which decodes each catalogue file of a folder and files it into a
 * TCat_Root. TPROFINETCatLoad does the same work while the owner's event loop keeps running,
 * emitting loading and then ready. However the parallel decodes finish, files must be filed in
 * scan order, giving the tree that filing them one by one in name order gives. Files that fail to
 * decode go into root.problems with name and reason and do not stop the load.
 */
#include "CatalogTestFiles.h"

#include "core/profinet/catalogue/CatalogLoad.h"
#include "core/profinet/catalogue/CatalogLoader.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using namespace profinet;
using testing::TestDevice;

// Names in mixed letter case, so the scan order differs from a case-sensitive one.
QString unevenFileName(int index)
{
    // Zero-padded to two digits, e.g. 3 gives "gsdml-03.xml" and 4 gives "GSDML-04.XML".
    return QString::fromLatin1(index % 2 ? "gsdml-%1.xml" : "GSDML-%1.XML").arg(index, 2, 10, QLatin1Char('0'));
}

// Files whose decode times differ widely: the first ones in scan order are the largest, so
// parallel decodes finish in another order than the files are filed in.
void writeUnevenFiles(const QString& folder, int count)
{
    for (int index = 0; index < count; ++index) {
        TestDevice device;
        // index * 7 % 5 scatters neighbouring files over five main families. Vendors cycle over
        // three values, product lines over two, and odd indices fall in category CatA.
        device.mainFamily = QStringLiteral("Family %1").arg(index * 7 % 5);
        device.vendor = QStringLiteral("Vendor %1").arg(index % 3);
        device.productFamily = QStringLiteral("Line %1").arg(index % 2);
        device.accessPoints = {{"DapName", index % 2 ? "CatA" : ""}};
        // With 24 files the first gets 7200 padding texts and the last 300.
        device.paddingTexts = (count - index) * 300;
        testing::writeCatalogFile(folder, unevenFileName(index), device);
    }
}

// The catalogue as filing the files one by one in name order gives it.
QStringList filedOneByOne(const QString& folder, const QStringList& names)
{
    TCat_Root root;
    for (const QString& name : names) {
        gsdml::TGSDML model;
        // The folder is passed with its trailing slash and the name separately.
        EXPECT_TRUE(model.Decode_GSDML(folder + QLatin1Char('/'), name));
        root.AddGSDML(catalogFileOf(model));
    }
    return testing::renderedTree(Show_Catalog(root));
}

TEST(CatalogLoad, ParallelDecodeFilesInScanOrderEveryTime)
{
    QTemporaryDir folder;
    writeUnevenFiles(folder.path(), 24);
    QStringList names;
    // Index order equals the case-insensitive scan order, because the prefixes agree ignoring case
    // and the numbers are zero-padded.
    for (int index = 0; index < 24; ++index)
        names << unevenFileName(index);
    const QStringList expected = filedOneByOne(folder.path(), names);
    // Every one of the 24 files yields a device line, so the reference is complete.
    ASSERT_EQ(expected.filter(QRegularExpression(QStringLiteral("^ +1 "))).size(), 24);
    // Repeated because the finishing order of parallel decodes can change from run to run.
    for (int run = 0; run < 4; ++run) {
        TCat_Root root;
        loadCatalogFolder(root, folder.path());
        EXPECT_EQ(testing::renderedTree(Show_Catalog(root)), expected) << run;
        EXPECT_TRUE(root.problems.empty());
    }
}

TEST(CatalogLoad, FilesThatDoNotDecodeAreListedWithTheirReason)
{
    QTemporaryDir folder;
    testing::writeCatalogFile(folder.path(), "GSDML-b-good.xml", TestDevice{});
    testing::writeFile(folder.filePath("GSDML-a-broken.xml"), "<ISO15745Profile><ProfileHeader>");
    testing::writeFile(folder.filePath("GSDML-c-other.xml"), "<Other/>");
    QByteArray noTexts = testing::catalogGsdml(TestDevice{});
    // Renaming ExternalTextList leaves the document without its text list.
    noTexts.replace("ExternalTextList", "Texts");
    testing::writeFile(folder.filePath("GSDML-d-incomplete.xml"), noTexts);

    TCat_Root root;
    loadCatalogFolder(root, folder.path());

    EXPECT_EQ(testing::renderedTree(Show_Catalog(root)),
              QStringList({"0 I/O", "  0 Acme", "    0 Acme IO", "      1 Gateway head (GSDML-b-good.xml)"}));
    // Problems come in name order a, c, d, while the good file b is still filed between them.
    ASSERT_EQ(root.problems.size(), 3u);
    EXPECT_EQ(root.problems[0].fileName, "GSDML-a-broken.xml");
    EXPECT_TRUE(root.problems[0].reason.startsWith("not well-formed XML")) << root.problems[0].reason.toStdString();
    EXPECT_EQ(root.problems[1].fileName, "GSDML-c-other.xml");
    EXPECT_EQ(root.problems[1].reason, "the root element is \"Other\", not \"ISO15745Profile\"");
    EXPECT_EQ(root.problems[2].fileName, "GSDML-d-incomplete.xml");
    EXPECT_TRUE(root.problems[2].reason.contains("ExternalTextList")) << root.problems[2].reason.toStdString();
}

// The loader signals through the event loop of the thread that owns it.
class CatalogLoader : public ::testing::Test {
protected:
    int argc = 1;
    char name[16] = "core_tests";
    char* argv[2] = {name, nullptr};
    // argc is a member declared before application, since QCoreApplication keeps a reference to it
    // for its lifetime.
    QCoreApplication application{argc, argv};

    // Runs the event loop until the loader is ready (or a generous time has passed).
    static void waitForReady(TPROFINETCatLoad& loader)
    {
        QEventLoop loop;
        QObject::connect(&loader, &TPROFINETCatLoad::ready, &loop, &QEventLoop::quit);
        // After 20 seconds the wait ends anyway, and the expectations that follow fail instead of
        // the test hanging.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

TEST_F(CatalogLoader, FilesOnTheOwningThreadBeforeReady)
{
    QTemporaryDir folder;
    writeUnevenFiles(folder.path(), 6);
    // Named zz so it sorts after the six good files.
    testing::writeFile(folder.filePath("GSDML-zz-broken.xml"), "<");
    TCat_Root root;
    TPROFINETCatLoad loader(root, folder.path());
    QStringList events;
    QObject::connect(&loader, &TPROFINETCatLoad::loading, [&] { events << "loading"; });
    QObject::connect(&loader, &TPROFINETCatLoad::ready, [&] {
        events << QStringLiteral("ready with %1 families").arg(root.MainFamily_List.size());
        // The ready slot must run on the application thread, the one that owns the loader.
        EXPECT_EQ(QThread::currentThread(), application.thread());
    });

    loader.start();
    // loading is emitted before start returns, and root stays empty until ready.
    EXPECT_EQ(events, QStringList({"loading"}));
    EXPECT_TRUE(loader.isLoading());
    EXPECT_TRUE(root.MainFamily_List.empty());
    waitForReady(loader);

    // Six files take main families 0, 2, 4, 1, 3 and 0, that is five distinct ones.
    EXPECT_EQ(events, QStringList({"loading", "ready with 5 families"}));
    EXPECT_FALSE(loader.isLoading());
    ASSERT_EQ(root.problems.size(), 1u);
    EXPECT_EQ(root.problems[0].fileName, "GSDML-zz-broken.xml");
    // A second start after the load does not emit loading again.
    loader.start();
    EXPECT_EQ(events.size(), 2);
}

TEST_F(CatalogLoader, EmptyFolderPathIsReadyWithAnEmptyCatalogue)
{
    TCat_Root root;
    TPROFINETCatLoad loader(root, QString());
    bool ready = false;
    QObject::connect(&loader, &TPROFINETCatLoad::ready, [&] { ready = true; });
    loader.start();
    waitForReady(loader);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(root.MainFamily_List.empty());
    EXPECT_TRUE(root.problems.empty());
}

TEST_F(CatalogLoader, DestroyedWhileLoadingLeavesTheCatalogueUntouched)
{
    QTemporaryDir folder;
    writeUnevenFiles(folder.path(), 12);
    TCat_Root root;
    bool ready = false;
    {
        // The loader is destroyed at the end of this block while its decodes are still running.
        TPROFINETCatLoad loader(root, folder.path());
        QObject::connect(&loader, &TPROFINETCatLoad::ready, [&] { ready = true; });
        loader.start();
    }
    // Delivers anything already queued: ready must not fire and root must stay empty.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ready);
    EXPECT_TRUE(root.MainFamily_List.empty());
}

}  // namespace
}  // namespace lumicor
