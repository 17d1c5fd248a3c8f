/*
 * Builds sorted indexes over a parsed GSDML model so texts, value items and categories can be
 * found by ID with a binary search. Each index holds string_views into the model's TText strings
 * and pointers into its vectors. The model must therefore outlive the lookup and stay unmodified.
 * When a list is absent its index stays empty, and every lookup in it misses.
 */
#include "core/profinet/network/GsdmlLookup.h"

#include <algorithm>

namespace lumicor::profinet {

using namespace lumicor::gsdml;

namespace {

template <class Item, class Key>
std::vector<std::pair<std::string_view, const Item*>> sortedIndex(const std::vector<Item>& items, Key key)
{
    std::vector<std::pair<std::string_view, const Item*>> index;
    index.reserve(items.size());
    for (const Item& item : items)
        index.emplace_back(key(item).view(), &item);
    // A stable sort keeps file order among equal IDs, so lower_bound finds the first item of
    // duplicate IDs.
    std::stable_sort(index.begin(), index.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    return index;
}

}  // namespace

TGsdmlLookup::TGsdmlLookup(const TGSDML& model)
{
    const TApplicationProcess& process = model.ProfileBody().ApplicationProcess;
    if (process.ExternalTextList) {
        texts_ = sortedIndex(process.ExternalTextList->PrimaryLanguage.TextList,
                             [](const TTextItem& item) -> const TText& { return item.FTextId; });
    }
    if (process.ValueList) {
        valueItems_ = sortedIndex(process.ValueList->ValueItemList,
                                  [](const TValueItem& item) -> const TText& { return item.FID; });
    }
    if (process.CategoryList) {
        categories_ = sortedIndex(process.CategoryList->CategoryList,
                                  [](const TCategoryItem& item) -> const TText& { return item.FID; });
    }
}

template <class Item>
const Item* TGsdmlLookup::find(const Index<Item>& index, std::string_view id)
{
    const auto found = std::lower_bound(index.begin(), index.end(), id,
                                        [](const auto& entry, std::string_view key) { return entry.first < key; });
    // lower_bound only gives the first entry not less than id, so an exact comparison is still
    // needed to tell a miss.
    return found != index.end() && found->first == id ? found->second : nullptr;
}

QString TGsdmlLookup::text(const TText& textId) const
{
    const TTextItem* item = find(texts_, textId.view());
    // An unknown text ID is shown as the ID itself.
    return (item ? item->FValue : textId).toQString();
}

QString TGsdmlLookup::text(const QString& textId) const
{
    // The index keys are UTF-8, so the QString is converted before searching. The fallback returns
    // the caller's QString unchanged.
    const QByteArray utf8 = textId.toUtf8();
    const TTextItem* item = find(texts_, std::string_view(utf8.constData(), size_t(utf8.size())));
    return item ? item->FValue.toQString() : textId;
}

const TValueItem* TGsdmlLookup::valueItem(const TText& id) const
{
    // An empty ID gives nullptr without searching.
    return id.isEmpty() ? nullptr : find(valueItems_, id.view());
}

QString TGsdmlLookup::category(const TText& categoryRef) const
{
    if (categoryRef.isEmpty())
        return {};
    const TCategoryItem* item = find(categories_, categoryRef.view());
    // A known category gives its FTextId's text. An unknown reference is passed on as a text ID,
    // and it is shown as is unless it happens to match one.
    return text(item ? item->FTextId : categoryRef);
}

}  // namespace lumicor::profinet
