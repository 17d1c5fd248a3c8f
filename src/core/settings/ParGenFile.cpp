/*
 * Maps ParGen.xml to and from a ParGenModel. Reading starts from the model's defaults and
 * overrides each element found under the Par_Gen root. Writing emits every model element in order,
 * and the check reuses the reader before handing the model to Controllo_Dati.
 */
#include "core/settings/ParGenFile.h"

#include "core/common/Xml.h"
#include "core/settings/ParGenValidation.h"

#include <QFileInfo>

namespace lumicor {
namespace {

const char rootName[] = "Par_Gen";
const char versionComment[] = "SW_VERSION = 1.000";

}  // namespace

ParGenModel readParGen(const QString& path, int productVariant)
{
    if (!QFileInfo::exists(path))
        return ParGenModel(productVariant, ParGenModel::Defaults::New);
    // Every later failure returns this model, so an unreadable file or a wrong root leaves all
    // elements at their Missing values.
    ParGenModel model(productVariant, ParGenModel::Defaults::Missing);
    pugi::xml_document document;
    if (!loadXmlFile(path, document).ok)
        return model;
    const pugi::xml_node root = rootElement(document);
    if (std::string_view(root.name()) != rootName)
        return model;
    for (const ParGenElement* element : model.elements()) {
        // Skipped, so the element keeps its default whatever the file holds.
        if (element->kind == ValueKind::AlwaysOff)
            continue;
        const ChildText found = childText(root, toUtf8(element->name).c_str());
        if (found.found)
            model.setFromFile(*element, found.text);
    }
    return model;
}

bool writeParGen(const ParGenModel& model, const QString& path, QString* error)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName);
    // The comment is appended to the document, not to root, so it follows the closing Par_Gen
    // element.
    document.append_child(pugi::node_comment).set_value(versionComment);
    for (const ParGenElement* element : model.elements())
        appendTextElement(root, toUtf8(element->name).c_str(), model.value(element->name));
    return saveXmlFile(document, path, error);
}

QString validateParGenFile(const QString& path, int productVariant, const Catalogue& catalogue)
{
    // A file that does not exist is checked with its New values.
    return Controllo_Dati(readParGen(path, productVariant), catalogue);
}

}  // namespace lumicor
