/*
 * Adds one GSDML file the user picked to the catalogue folder and files it in the in-memory
 * catalogue. The file is decoded once where it lies, so that a bad file never reaches the folder.
 * It is then copied in, decoded again from the copy and filed. Every failure is shown as a message
 * box and ends with NotAdded.
 */
#include "core/profinet/catalogue/CatalogAddDevice.h"

#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"

#include <QFileInfo>

namespace lumicor::profinet {
namespace {

constexpr int notAddedMessage = 2208;
constexpr int overwriteQuestion = 2222;

void reportNotAdded(MessageBoxes& boxes, const Catalogue& texts, const QString& fileName, const QString& reason)
{
    // The message is the entry text, then the file name, a newline and the reason.
    boxes.error(texts.text(notAddedMessage) + fileName + QLatin1Char('\n') + reason);
}

bool isSameFile(const QFileInfo& chosen, const QFileInfo& target)
{
    // canonicalFilePath is empty for a missing file, so the existence test keeps a missing target
    // from ever counting as the same file.
    return target.exists() && chosen.canonicalFilePath() == target.canonicalFilePath();
}

}  // namespace

AddDeviceResult addDeviceToCatalog(TCat_Root& Cat_Root, const QString& catalogFolder, const QString& chosenPath,
                                   MessageBoxes& boxes, const Catalogue& texts)
{
    if (chosenPath.isEmpty())
        return AddDeviceResult::NotAdded;
    const QFileInfo chosen(chosenPath);
    const QString fileName = chosen.fileName();
    // This model only validates the file and is dropped; the filed data comes from the second
    // decode below.
    gsdml::TGSDML scratch;
    if (const gsdml::TDecodeResult result = scratch.Decode_GSDML(chosen.path() + QLatin1Char('/'), fileName);
        !result) {
        reportNotAdded(boxes, texts, fileName, result.reason);
        return AddDeviceResult::NotAdded;
    }
    const QString folderWithSeparator = catalogFolder + QLatin1Char('/');
    const QFileInfo target(folderWithSeparator + fileName);
    // A file picked from the catalogue folder itself is read again, not copied onto itself.
    if (!isSameFile(chosen, target)) {
        // A declined overwrite ends with NotAdded and shows no message.
        if (target.exists()
            && boxes.show(MessageIcon::Error, texts.text(overwriteQuestion), MessageButtons::YesNo)
                   != MessageAnswer::Yes)
            return AddDeviceResult::NotAdded;
        if (const SaveResult copied = copyFileAtomically(chosenPath, target.filePath(), readLimit::gsdml); !copied.ok) {
            reportNotAdded(boxes, texts, fileName, copied.error);
            return AddDeviceResult::NotAdded;
        }
    }
    // Decoding from the catalogue folder makes the filed entry's path point at the copy, not at
    // the picked location.
    gsdml::TGSDML model;
    if (const gsdml::TDecodeResult result = model.Decode_GSDML(folderWithSeparator, fileName); !result) {
        reportNotAdded(boxes, texts, fileName, result.reason);
        return AddDeviceResult::NotAdded;
    }
    // The file name now decodes, so earlier load problems recorded for it are removed.
    std::erase_if(Cat_Root.problems, [&](const CatalogProblem& problem) { return problem.fileName == fileName; });
    return Cat_Root.fileReplacing(catalogFileOf(model)) == FilingResult::Replaced ? AddDeviceResult::Replaced
                                                                                 : AddDeviceResult::Added;
}

}  // namespace lumicor::profinet
