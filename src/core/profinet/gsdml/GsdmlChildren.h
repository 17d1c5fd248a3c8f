#pragma once

#include "core/profinet/gsdml/GsdmlFields.h"

#include <array>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

// How an element's reader takes its child elements. Each rule names the children it takes: a
// single child into an always-present or an optional field (the first of that name counts), or
// every child of a name into a list. Children no rule names are skipped.
//
// The rules are given in reading order, and the result is as if the children were read rule by
// rule in that order, each rule stopping the reading at its failure: a rule that fails (a
// required child missing, a child or item that does not read) leaves every later rule unread,
// at its initial state, while the earlier rules are read in full. The document itself is walked
// once, in document order.
namespace lumicor::gsdml {

template <class T>
using Reader = bool (T::*)(XmlCursor&, ReadContext&);

namespace detail {

// What a single-child rule does when its child's read fails.
enum class OnFailure : quint8 { FailParent, Ignore };

struct SingleChildRule {
    static constexpr bool repeated = false;
    std::string_view name;
    bool required = false;
    OnFailure onFailure = OnFailure::FailParent;
    bool taken = false;

    bool takes(std::string_view childName) const { return !taken && sameName(childName, name); }
    bool settle(bool read, ReadContext& context) const
    {
        return onFailure == OnFailure::Ignore ? context.ignoreResult(read) : read;
    }
    bool missing() const { return required && !taken; }
};

// Rules for lists: every child of the name is taken. List rules given one after another form
// one walk, so a failing item stops all of them.
struct RepeatedRule {
    static constexpr bool repeated = true;
    std::string_view name;

    bool takes(std::string_view childName) const { return sameName(childName, name); }
    bool missing() const { return false; }
};

}  // namespace detail

// A child object created with its parent: an absent element leaves it at its initial values.
template <class T>
struct ChildRule : detail::SingleChildRule {
    T& child;
    Reader<T> read;

    ChildRule(std::string_view name, T& child, Reader<T> read, bool required)
        : SingleChildRule{name, required}, child(child), read(read)
    {
    }
    bool take(XmlCursor& element, ReadContext& context)
    {
        taken = true;
        return settle((child.*read)(element, context), context);
    }
    void reset() { child = T{}; }
    ChildRule ignoringFailure() const
    {
        ChildRule rule = *this;
        rule.onFailure = detail::OnFailure::Ignore;
        return rule;
    }
};

template <class T>
ChildRule<T> child(std::string_view name, T& child, Reader<T> read)
{
    return {name, child, read, false};
}

// As child, but an absent element fails the parent.
template <class T>
ChildRule<T> requiredChild(std::string_view name, T& child, Reader<T> read)
{
    return {name, child, read, true};
}

// A child object created only when its element is present; null otherwise.
template <class T>
struct OptionalChildRule : detail::SingleChildRule {
    std::unique_ptr<T>& child;
    Reader<T> read;

    OptionalChildRule(std::string_view name, std::unique_ptr<T>& child, Reader<T> read)
        : SingleChildRule{name}, child(child), read(read)
    {
    }
    bool take(XmlCursor& element, ReadContext& context)
    {
        taken = true;
        child = std::make_unique<T>();
        return settle((*child.*read)(element, context), context);
    }
    void reset() { child.reset(); }
    OptionalChildRule ignoringFailure() const
    {
        OptionalChildRule rule = *this;
        rule.onFailure = detail::OnFailure::Ignore;
        return rule;
    }
    // Created only when present, yet the parent fails without it.
    OptionalChildRule requiredToo() const
    {
        OptionalChildRule rule = *this;
        rule.required = true;
        return rule;
    }
};

template <class T>
OptionalChildRule<T> optionalChild(std::string_view name, std::unique_ptr<T>& child, Reader<T> read)
{
    return {name, child, read};
}

// Every child element of that name becomes an item of type T in list. A failing item is not
// appended and fails the parent.
template <class T, class List>
struct ItemsRule : detail::RepeatedRule {
    List& list;
    Reader<T> read;

    bool take(XmlCursor& element, ReadContext& context)
    {
        T* item = nullptr;
        if constexpr (std::is_same_v<typename List::value_type, T>)
            item = &list.emplace_back();
        else
            item = &std::get<T>(list.emplace_back(std::in_place_type<T>));
        if ((item->*read)(element, context))
            return true;
        list.pop_back();
        return false;
    }
    void reset() { list.clear(); }
};

template <class T, class List>
ItemsRule<T, List> items(std::string_view name, List& list, Reader<T> read)
{
    return {{name}, list, read};
}

// The text of every child element of that name, in order.
struct TextsRule : detail::RepeatedRule {
    std::vector<TText>& list;

    bool take(XmlCursor& element, ReadContext&)
    {
        list.emplace_back(element.readTextAndLeave());
        return true;
    }
    void reset() { list.clear(); }
};

inline TextsRule texts(std::string_view name, std::vector<TText>& list)
{
    return {{name}, list};
}

template <class... Rules>
bool readChildren(XmlCursor& element, ReadContext& context, Rules... rules);

// The first child element of that name is a mere wrapper: its own children are taken by the
// list rules given.
template <class... ItemRules>
struct WrapperRule : detail::SingleChildRule {
    std::tuple<ItemRules...> itemRules;

    bool take(XmlCursor& element, ReadContext& context)
    {
        taken = true;
        return std::apply([&](const auto&... rules) { return readChildren(element, context, rules...); }, itemRules);
    }
    void reset()
    {
        std::apply([](auto&... rules) { (rules.reset(), ...); }, itemRules);
    }
};

template <class... ItemRules>
WrapperRule<ItemRules...> within(std::string_view name, ItemRules... itemRules)
{
    return {{name}, {itemRules...}};
}

namespace detail {

// The reading order of each rule: its position, shared by list rules given one after another.
template <class... Rules>
constexpr std::array<int, sizeof...(Rules)> readingOrders()
{
    constexpr std::array<bool, sizeof...(Rules)> repeated{Rules::repeated...};
    std::array<int, sizeof...(Rules)> orders{};
    for (std::size_t index = 0; index < orders.size(); ++index)
        orders[index] = index > 0 && repeated[index] && repeated[index - 1] ? orders[index - 1] : int(index);
    return orders;
}

// Walks the children of the element just entered and leaves it; takeField offers each child to
// the element's child-sourced fields first. False when a rule failed.
template <class TakeField, class... Rules>
bool walkRules(XmlCursor& element, ReadContext& context, TakeField takeField, Rules&... rules)
{
    constexpr int noFailure = int(sizeof...(Rules));
    static constexpr std::array<int, sizeof...(Rules)> orders = readingOrders<Rules...>();
    int stopAt = noFailure;  // reading order of the rule that failed first in that order
    const auto failAt = [&](int order) {
        stopAt = order;
        std::size_t index = 0;
        ((orders[index++] > order ? rules.reset() : void()), ...);
    };
    // True when the rule takes the child; it is read unless reading stopped before the rule.
    const auto offer = [&](auto& rule, int order, std::string_view name) {
        if (!rule.takes(name))
            return false;
        if (order >= stopAt)
            return true;
        // A failure already recorded belongs to a later rule: set it aside while this one reads.
        const bool laterFailed = stopAt != noFailure;
        QString later = laterFailed ? context.takeFailure() : QString();
        if (!rule.take(element, context))
            failAt(order);
        else if (laterFailed)
            context.restoreFailure(std::move(later));
        return true;
    };
    const XmlCursor::ElementMark mark = element.mark();
    while (element.enterNextChild()) {
        if (!takeField(element)) {
            const std::string_view name = element.name();
            std::size_t index = 0;
            (void)(offer(rules, orders[index++], name) || ...);
        }
        element.leave(mark.depth + 1);
    }
    const auto reportMissing = [&](const auto& rule, int order) {
        if (order >= stopAt || !rule.missing())
            return false;
        context.takeFailure();
        context.fail(mark, QStringLiteral("required element \"%1\" is missing")
                               .arg(QLatin1String(rule.name.data(), qsizetype(rule.name.size()))));
        failAt(order);
        return true;
    };
    std::size_t index = 0;
    (void)(reportMissing(rules, orders[index++]) || ...);
    return stopAt == noFailure;
}

template <class TakeField>
bool walkChildren(XmlCursor& element, ReadContext&, TakeField takeField)
{
    const int depth = element.depth();
    while (element.enterNextChild()) {
        takeField(element);
        element.leave(depth + 1);
    }
    return true;
}

template <class TakeField, class Rule, class... Rules>
bool walkChildren(XmlCursor& element, ReadContext& context, TakeField takeField, Rule& firstRule, Rules&... otherRules)
{
    return walkRules(element, context, takeField, firstRule, otherRules...);
}

}  // namespace detail

// Reads the children of the element just entered by the rules given.
template <class... Rules>
bool readChildren(XmlCursor& element, ReadContext& context, Rules... rules)
{
    return detail::walkChildren(element, context, [](XmlCursor&) { return false; }, rules...);
}

// Reads the element just entered: its described fields from its attributes and children, and its
// other children by the rules given. The fields come first in reading order: a failing field
// leaves the children unread.
template <class T, std::size_t N, class... Rules>
bool readElement(XmlCursor& element, T& object, const Field<T> (&fields)[N], ReadContext& context, Rules... rules)
{
    const XmlCursor::ElementMark mark = element.mark();
    TakenFields taken = 0;
    if (!readAttributes(element, object, fields, context, taken))
        return false;
    const auto takeField = [&](XmlCursor& child) { return takeChildField(child, object, fields, taken); };
    const bool childrenRead = detail::walkChildren(element, context, takeField, rules...);
    QString pending = context.takeFailure();
    if (!checkRequiredChildFields(mark, fields, taken, context)) {
        (rules.reset(), ...);
        return false;
    }
    context.restoreFailure(std::move(pending));
    return childrenRead;
}

}  // namespace lumicor::gsdml
