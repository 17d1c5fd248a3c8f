#pragma once

#include "core/profinet/catalogue/CatalogFile.h"
#include "core/profinet/network/NetworkFile.h"
#include "core/tables/ColumnRecord.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The rules the network window applies to its device list and to the selected device's
// properties. Each returns the message the window shows (empty when the edit is taken).
namespace lumicor::profinet {

// The columns of the device list (read only; no row numbers shown).
const TableRecord& deviceListRecord();
// The cells of the device list's row for device index (counting from 0): number, vendor, main
// family, product family, name of station, an empty mnemonic, total input and output bytes.
QStringList deviceListRow(const TPROFINET_Device& device, int index);

// The answer-time factors offered: "3" to "255".
QStringList answerFactorChoices();

// Entry 2029 when the network already holds the most devices, else empty.
QString addDeviceRefusal(const ProfinetNetwork& devices, const Catalogue& catalogue);

// A device added from the catalogue (the window's "Add From Catalog", lumicor-cli network add):
// its description, the file at descriptionPath, is copied into the project's GSDML folder and the
// device is built from the copy with the chosen access point.
struct AddedDevice {
    std::unique_ptr<TPROFINET_Device> device;
    QString reason;  // why there is none: the copy failed or does not decode
};
AddedDevice addDeviceFromCatalogue(const QString& projectFolder, const ProfinetNetwork& network,
                                   const QString& descriptionPath, const CatalogAccessPoint& accessPoint);

// "Copy Device": a device with the same description, access point, timing, options and choices
// as device index, a name of station of its own (presetNameOfStation) and no IP address.
std::unique_ptr<TPROFINET_Device> copyForNetwork(const ProfinetNetwork& network, int index);

// Deleting device index: the question asked first (entry 2044).
QString deleteDeviceQuestion(int index, const Catalogue& catalogue);

// A new device's timing: the smallest update time its minimum device interval allows (the
// largest offered when none does), with the send clock and reduction ratio that give it.
void startAtFastestUpdateTime(TPROFINET_Device& device);

// The update times offered for choice: sorted and without repeats (send clock and reduction
// ratio give the same time in several ways), each choosing the first index of UpdateTimeVal
// that gives it, so the stored index keeps its meaning.
struct UpdateTimeChoices {
    QStringList texts;
    std::vector<int> indexes;  // the UpdateTimeVal index each text stores
};
UpdateTimeChoices updateTimeChoices(const TPROFINET_Device& device);
// The position among the choices of the time the device's FUpdateTime gives; -1 when none.
int updateTimeChoicePosition(const UpdateTimeChoices& choices, const TPROFINET_Device& device);

// Leaving the name-of-station edit: stored when shorter than 32 characters, else entry 2031.
QString setNameOfStation(TPROFINET_Device& device, const QString& text, const Catalogue& catalogue);
// Leaving the IP address edit: stored when a valid dotted address, else entry 2032.
QString setIpAddress(TPROFINET_Device& device, const QString& text, const Catalogue& catalogue);

// The outcome of choosing an update or answer time.
struct TimingChoice {
    QString message;  // shown as an error when not empty
    bool focusAnswer = false;  // the message is about the answer time: its combo takes the focus
    QString answerText;  // the answer time in milliseconds for the label; empty when not recomputed
};
// Choosing update time index with the answer combo at answerIndex: refused with entry 2033 and
// the minimum in milliseconds (index, send clock and ratio stay); taken otherwise, with entry
// 2034 when the answer time now exceeds 1920 ms.
TimingChoice chooseUpdateTime(TPROFINET_Device& device, int index, int answerIndex, const Catalogue& catalogue);
// Choosing answer factor index: taken when the answer time is at most 1920 ms, else entry 2035
// (the index stays, and the answer text is the stored factor's).
TimingChoice chooseAnswerTime(TPROFINET_Device& device, int index, const Catalogue& catalogue);
// The answer time label of a device as it stands.
QString answerTimeText(const TPROFINET_Device& device);

}  // namespace lumicor::profinet
