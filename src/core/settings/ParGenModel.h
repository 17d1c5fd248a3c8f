#pragma once

#include "core/settings/ParGenElements.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor {

// The communication settings of one configuration: the text of every element of the
// variant's groups, as the settings window's controls hold them.
class ParGenModel {
public:
    enum class Defaults { Missing, New };

    // Every element of the variant's groups at its "Missing" or "New" value.
    ParGenModel(int productVariant, Defaults defaults);

    int productVariant() const { return productVariant_; }
    // The variant's elements in the order they are written.
    const std::vector<const ParGenElement*>& elements() const { return elements_; }
    bool contains(const QString& name) const { return values_.contains(name); }

    // The element's text; empty for an element the variant does not have.
    QString value(const QString& name) const { return values_.value(name); }
    bool isChecked(const QString& name) const { return value(name) == QLatin1String("1"); }
    // Sets the text of one of the variant's elements; other names are ignored.
    void setValue(const QString& name, const QString& text);
    // Checks or unchecks a box; the physical SIM and the eSIM exclude each other.
    void setChecked(const QString& name, bool checked);

    // The items of a choice or index element (the product codes for the product code).
    QStringList items(const ParGenElement& element) const;
    // Stores a text read from the file the way the element's control takes it: flags "1" or
    // "0", choices the matching item or the first, indexes a valid index or the default.
    void setFromFile(const ParGenElement& element, const QString& text);
    // The selected item of a choice or index element, -1 when the list is empty.
    int selectedIndex(const ParGenElement& element) const;

private:
    int productVariant_;
    QStringList productCodes_;
    std::vector<const ParGenElement*> elements_;
    QHash<QString, QString> values_;
};

}  // namespace lumicor
