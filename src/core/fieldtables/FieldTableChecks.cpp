/*
 * Runs the field-table checks outside their windows and reports which product variants have those
 * windows. Each check loads a fresh model from the given file and validates it. The model's file
 * then turns the result into a single message.
 */
#include "core/fieldtables/FieldTableChecks.h"

#include "core/app/StepAction.h"
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/HttpRestRules.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace lumicor {
namespace {

// True when the variant shows the step and the step opens the window.
bool stepOpens(int productVariant, StepButton step, StepAction window)
{
    // Both conditions must hold: the step is among the variant's middle steps, and stepAction with
    // these arguments maps it to the wanted window.
    const std::vector<StepButton> steps = middleSteps(productVariant);
    return std::find(steps.begin(), steps.end(), step) != steps.end()
        && stepAction(step, true, productVariant, false) == window;
}

}  // namespace

QString checkModbusTcpMasterFile(const QString& path, const Catalogue& catalogue)
{
    ModbusTcpMasterRules rules;
    rules.load(path);
    return rules.file.checkMessage(rules.validate(catalogue), catalogue);
}

QString checkHttpRestFile(const QString& path, const Catalogue& catalogue)
{
    HttpRestRules rules;
    rules.load(path);
    return rules.file.checkMessage(rules.validate(catalogue), catalogue);
}

QString checkBacnetSlaveFile(const QString& path, const Catalogue& catalogue)
{
    BacnetSlaveObjects objects;
    // ParGen.xml is looked up in the folder of the checked file, not in a separately given project
    // folder.
    objects.load(path, QFileInfo(path).dir().filePath(QStringLiteral("ParGen.xml")));
    return objects.file.checkMessage(objects.validate(catalogue), catalogue);
}

bool hasModbusTcpMasterWindow(int productVariant)
{
    return stepOpens(productVariant, StepButton::ModbusSetAccess, StepAction::ModbusTcpMaster);
}

bool hasHttpRestWindow(int productVariant)
{
    return stepOpens(productVariant, StepButton::HttpRest, StepAction::HttpRest);
}

bool hasBacnetSlaveWindow(int productVariant)
{
    return stepOpens(productVariant, StepButton::BacnetSetAccess, StepAction::BacnetSlave);
}

}  // namespace lumicor
