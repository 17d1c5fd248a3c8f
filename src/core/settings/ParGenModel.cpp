/*
 * Keeps the text of every element of the variant's groups in a hash keyed by element name, filled
 * once by the constructor; setValue only overwrites existing keys, so no name is added later.
 * setFromFile normalises text read from a file to what the element's control can show, and
 * selectedIndex maps the stored text back to a list position.
 */
#include "core/settings/ParGenModel.h"

#include "core/common/Helpers.h"
#include "core/settings/ProductCode.h"

namespace lumicor {
namespace {

const QString physicalSim = QStringLiteral("GSM_GPRS_ENABLE_PHYSICAL_SIM");
const QString eSim = QStringLiteral("GSM_GPRS_ENABLE_E_SIM");

}  // namespace

ParGenModel::ParGenModel(int productVariant, Defaults defaults)
    : productVariant_(productVariant), productCodes_(productCodeList(productVariant))
{
    // Elements of groups the variant lacks get no key, so value returns empty for them and
    // setValue ignores them.
    for (const ParGenElement& element : parGenElements()) {
        if (!groupAppliesTo(element.group, productVariant))
            continue;
        elements_.push_back(&element);
        if (element.kind == ValueKind::ProductCode)
            values_.insert(element.name, productCodes_.value(0));
        else
            values_.insert(element.name, defaults == Defaults::New ? element.fresh : element.missing);
    }
}

void ParGenModel::setValue(const QString& name, const QString& text)
{
    auto found = values_.find(name);
    if (found != values_.end())
        *found = text;
}

void ParGenModel::setChecked(const QString& name, bool checked)
{
    setValue(name, checked ? QStringLiteral("1") : QStringLiteral("0"));
    // Unchecking one SIM leaves the other alone; the clear is also dropped when the variant lacks
    // the other element.
    if (checked && name == physicalSim)
        setValue(eSim, QStringLiteral("0"));
    if (checked && name == eSim)
        setValue(physicalSim, QStringLiteral("0"));
}

QStringList ParGenModel::items(const ParGenElement& element) const
{
    return element.kind == ValueKind::ProductCode ? productCodes_ : element.items;
}

void ParGenModel::setFromFile(const ParGenElement& element, const QString& text)
{
    switch (element.kind) {
    case ValueKind::Text:
        setValue(element.name, text);
        break;
    case ValueKind::Flag:
        setValue(element.name, text == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case ValueKind::AlwaysOff:
        break;
    case ValueKind::Choice:
    case ValueKind::ProductCode: {
        const QStringList list = items(element);
        QString selected = list.value(0);
        for (const QString& item : list) {
            // Matching ignores case but stores the list's spelling; with no match the first item,
            // or empty for an empty list, is kept.
            if (item.compare(text, Qt::CaseInsensitive) == 0) {
                selected = item;
                break;
            }
        }
        setValue(element.name, selected);
        break;
    }
    case ValueKind::Index: {
        // A text that is not a number, or an index outside the list, shows the default item and
        // is written back as its index.
        const int fallback = element.missing.toInt();
        const int index = decimalOr(text, fallback);
        const bool inList = index >= 0 && index < element.items.size();
        setValue(element.name, QString::number(inList ? index : fallback));
        break;
    }
    }
}

int ParGenModel::selectedIndex(const ParGenElement& element) const
{
    if (element.kind == ValueKind::Index)
        return value(element.name).toInt();
    return static_cast<int>(items(element).indexOf(value(element.name)));
}

}  // namespace lumicor
