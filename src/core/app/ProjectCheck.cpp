/*
 * Validates the project files of an opened configuration. A table built once pairs each file name
 * with a test on the product variant and a validator. checkProject runs each entry that applies to
 * the variant and whose file is present, and returns one result per checked file in table order.
 */
#include "core/app/ProjectCheck.h"

#include "core/fieldtables/FieldTableChecks.h"

#include <QFileInfo>

namespace lumicor {

// Each lambda ignores the variant argument, since its validator takes only the path and the
// catalogue.
const std::vector<ProjectFileCheck>& projectFileChecks()
{
    // Each editor of a project file adds its check here.
    static const std::vector<ProjectFileCheck> checks = {
        {QStringLiteral("HTTP_REST_Server.xml"), &hasHttpRestWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkHttpRestFile(path, catalogue); }},
        {QStringLiteral("ModbusTCPM_SetAccess.xml"), &hasModbusTcpMasterWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkModbusTcpMasterFile(path, catalogue); }},
        {QStringLiteral("BACnet_Slave.xml"), &hasBacnetSlaveWindow,
         [](const QString& path, int, const Catalogue& catalogue) { return checkBacnetSlaveFile(path, catalogue); }},
    };
    return checks;
}

std::vector<ProjectCheckResult> checkProject(const QString& projectFolder, int productVariant,
                                             const Catalogue& catalogue)
{
    std::vector<ProjectCheckResult> results;
    for (const ProjectFileCheck& check : projectFileChecks()) {
        const QString path = projectFolder + QStringLiteral("/") + check.fileName;
        // Checks for other variants and absent files give no result, so the list may be empty.
        if (!check.appliesTo(productVariant) || !QFileInfo(path).isFile())
            continue;
        results.push_back({check.fileName, check.validate(path, productVariant, catalogue)});
    }
    return results;
}

}  // namespace lumicor
