#pragma once

#include "core/profinet/catalogue/CatalogFile.h"
#include "core/profinet/network/ProfinetDevice.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace lumicor::testing {

// A modular device description for the network model: access point "DAP_1" ("Net head") with
// slots 0..3, subslots 1 32768..32770, an interface with send clocks sendClocks and reduction
// ratios ratios, a port; module A allowed in slots 1..3 and used in 2, module B fixed in slot 3,
// module C allowed in slot 5; submodules with IO data, records and an Off/On value list.
QByteArray networkTestGsdml(const QString& physicalSlots = QStringLiteral("0..3"),
                            const QString& sendClocks = QStringLiteral("32"),
                            const QString& ratios = QStringLiteral("1 2 4"));

// networkTestGsdml with module categories: slot 1 also offers module C (no category, no order
// number) and module B (category "Specials", sub-category "Inputs"); module A is in "Inputs".
QByteArray categorisedTestGsdml();

// The access point "Net head" of networkTestGsdml as the catalogue shows it.
profinet::CatalogAccessPoint netHeadAccessPoint();

// The device of the access point "Net head", built from bytes.
std::unique_ptr<profinet::TPROFINET_Device> networkTestDevice(const QByteArray& gsdml,
                                                              const QString& fileName = QStringLiteral("GSDML-net.xml"));

// The slot with that number, or null.
profinet::TPROFINET_Slot* slotNumbered(profinet::TPROFINET_Device& device, int number);

}  // namespace lumicor::testing
