#include "core/app/ProjectCheck.h"

#include "core/settings/ParGenFile.h"

#include <QFileInfo>

namespace lumicor {

const std::vector<ProjectFileCheck>& projectFileChecks()
{
    // Each editor of a project file adds its check here.
    static const std::vector<ProjectFileCheck> checks = {
        {QStringLiteral("ParGen.xml"), [](int) { return true; }, validateParGenFile},
    };
    return checks;
}

std::vector<ProjectCheckResult> checkProject(const QString& projectFolder, int productVariant,
                                             const Catalogue& catalogue)
{
    std::vector<ProjectCheckResult> results;
    for (const ProjectFileCheck& check : projectFileChecks()) {
        const QString path = projectFolder + QStringLiteral("/") + check.fileName;
        if (!check.appliesTo(productVariant) || !QFileInfo(path).isFile())
            continue;
        results.push_back({check.fileName, check.validate(path, productVariant, catalogue)});
    }
    return results;
}

}  // namespace lumicor
