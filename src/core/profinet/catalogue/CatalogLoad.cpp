/*
 * Loads a catalogue folder in two phases: the files are decoded in parallel, then the results are
 * filed into TCat_Root on the calling thread. Decoding writes each result to its own slot, so no
 * lock is needed. Filing and problem sorting run on one thread, after all decodes are done.
 */
#include "core/profinet/catalogue/CatalogLoad.h"

#include "core/profinet/catalogue/CatalogScan.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <thread>

namespace lumicor::profinet {
namespace {

// Runs work(0) .. work(count - 1) on every core; each index is taken by exactly one thread.
void runOnEveryCore(std::size_t count, const std::function<void(std::size_t)>& work)
{
    // next++ hands out the old value, so each index goes to exactly one caller.
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    // hardware_concurrency may report 0, hence the floor of 1. With count 0, no helper starts and
    // the caller's loop exits at once.
    const std::size_t threads = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count);
    // A jthread joins when destroyed, so the function returns only after every index is done.
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper)
        helpers.emplace_back(worker);
    // The calling thread works as well, so threads - 1 helpers are enough.
    worker();
}

DecodedCatalogFile decodeFile(const QString& folderWithSeparator, const QString& fileName)
{
    DecodedCatalogFile decoded{fileName, nullptr, {}};
    try {
        gsdml::TGSDML model;
        if (const gsdml::TDecodeResult result = model.Decode_GSDML(folderWithSeparator, fileName))
            decoded.file = catalogFileOf(model);
        else
            decoded.reason = result.reason;
    } catch (const std::exception& error) {
        decoded.reason = QString::fromLocal8Bit(error.what());
    }
    return decoded;
}

}  // namespace

std::vector<DecodedCatalogFile> decodeCatalogFiles(const QString& folder, const QStringList& fileNames,
                                                   const std::atomic<bool>* cancel)
{
    const QString folderWithSeparator = folder + QLatin1Char('/');
    // The vector is sized up front; each index is written by one worker only, so no lock is
    // needed.
    std::vector<DecodedCatalogFile> decoded(std::size_t(fileNames.size()));
    runOnEveryCore(decoded.size(), [&](std::size_t index) {
        const QString& fileName = fileNames[qsizetype(index)];
        // A cancelled entry keeps only its name. With no file and no reason, fileDecodedFiles
        // neither files it nor lists it as a problem.
        if (cancel && *cancel)
            decoded[index].fileName = fileName;
        else
            decoded[index] = decodeFile(folderWithSeparator, fileName);
    });
    return decoded;
}

void fileDecodedFiles(TCat_Root& Cat_Root, const CatalogScan& scan, std::vector<DecodedCatalogFile> decoded)
{
    // Only the problems added by this call are sorted; earlier ones keep their place.
    const size_t earlierProblems = Cat_Root.problems.size();
    Cat_Root.problems.insert(Cat_Root.problems.end(), scan.problems.begin(), scan.problems.end());
    for (DecodedCatalogFile& file : decoded) {
        // Files are added in decoded order, which is scan order, so the result does not depend on
        // which thread finished first.
        if (file.file)
            Cat_Root.AddGSDML(std::move(file.file));
        else if (!file.reason.isEmpty())
            Cat_Root.problems.push_back({file.fileName, file.reason});
    }
    std::stable_sort(Cat_Root.problems.begin() + qsizetype(earlierProblems), Cat_Root.problems.end(),
                     [](const CatalogProblem& left, const CatalogProblem& right) {
                         // The sort is stable and ignores case, so equal names keep scan problems
                         // ahead of decode failures.
                         return QString::compare(left.fileName, right.fileName, Qt::CaseInsensitive) < 0;
                     });
    // An empty folder error leaves any earlier one in place.
    if (!scan.folderError.isEmpty())
        Cat_Root.folderError = scan.folderError;
}

void loadCatalogFolder(TCat_Root& Cat_Root, const QString& folder)
{
    const CatalogScan scan = scanCatalogFolder(folder);
    fileDecodedFiles(Cat_Root, scan, decodeCatalogFiles(folder, scan.fileNames));
}

}  // namespace lumicor::profinet
