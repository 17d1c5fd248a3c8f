#pragma once

#include "core/profinet/gsdml/Gsdml.h"

#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace lumicor::profinet {

// The texts and value items of a description by ID, for building a device: a device resolves
// a text for every module, submodule, parameter and choice, and descriptions hold thousands.
// The index views the model's own strings, so the model must outlive it.
class TGsdmlLookup {
public:
    explicit TGsdmlLookup(const gsdml::TGSDML& model);

    // The primary-language text of a text ID (the first one the file gives); the ID itself when
    // there is none, as GetString_ExternalTextList.
    QString text(const gsdml::TText& textId) const;
    QString text(const QString& textId) const;
    // The first value item with that ID, or null.
    const gsdml::TValueItem* valueItem(const gsdml::TText& id) const;
    // The name of the category item with that ID, resolved; a reference to no item resolves as
    // a text ID itself. Empty for an empty reference.
    QString category(const gsdml::TText& categoryRef) const;

private:
    template <class Item>
    using Index = std::vector<std::pair<std::string_view, const Item*>>;

    template <class Item>
    static const Item* find(const Index<Item>& index, std::string_view id);

    Index<gsdml::TTextItem> texts_;  // sorted by ID, equal IDs in file order
    Index<gsdml::TValueItem> valueItems_;
    Index<gsdml::TCategoryItem> categories_;
};

}  // namespace lumicor::profinet
