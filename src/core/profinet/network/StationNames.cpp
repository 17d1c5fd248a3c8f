/*
 * Checks and builds PROFINET names of station and reports values shared between devices. ruledName
 * rewrites any text to the rules, and cutTo shortens it without leaving a trailing separator.
 * presetNameOfStation combines the two, then adds numeric suffixes until no device holds the name.
 * The warning functions compare one device's field with every other device's through a member
 * pointer and fill catalogue texts with the value and the other device's index.
 */
#include "core/profinet/network/StationNames.h"

#include "core/tables/RowFault.h"

namespace lumicor::profinet {
namespace {

// Catalogue entries of the warning texts.
constexpr int nameUsedTwice = 2045;
constexpr int addressUsedTwice = 2046;
constexpr int nameAgainstRules = 2047;
constexpr int maxLabel = 63;

bool isNameCharacter(QChar character)
{
    return (character >= QLatin1Char('a') && character <= QLatin1Char('z'))
           || (character >= QLatin1Char('0') && character <= QLatin1Char('9')) || character == QLatin1Char('-');
}

// The name made to follow the rules: lower case, every other character a "-", labels without
// "-" at either end, empty labels dropped.
QString ruledName(const QString& text)
{
    QStringList labels;
    for (const QString& piece : text.toLower().split(QLatin1Char('.'))) {
        QString label;
        for (const QChar character : piece) {
            // Each disallowed character becomes "-", and a "-" is added only when the label does
            // not already end in one, so runs collapse: "My Dev_1" becomes "my-dev-1".
            const QChar taken = isNameCharacter(character) ? character : QLatin1Char('-');
            if (taken != QLatin1Char('-') || !label.endsWith(QLatin1Char('-')))
                label += taken;
        }
        while (label.startsWith(QLatin1Char('-')))
            label.remove(0, 1);
        while (label.endsWith(QLatin1Char('-')))
            label.chop(1);
        // Empty pieces, such as those from ".." or a leading ".", are dropped.
        if (!label.isEmpty())
            labels << label.left(maxLabel);
    }
    return labels.join(QLatin1Char('.'));
}

// Cut to at most length characters without leaving a "-" or "." at the end.
QString cutTo(QString name, int length)
{
    name.truncate(length);
    // Truncation can leave a separator at the end; for example, "ab-cd" cut to 3 gives "ab-" and
    // then "ab".
    while (name.endsWith(QLatin1Char('-')) || name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

bool usedBy(const ProfinetNetwork& network, const QString& name)
{
    for (const auto& device : network) {
        if (device->FNameOfStation == name)
            return true;
    }
    return false;
}

// Entry text with device index's field and the Device # of each other device with the same,
// non-empty field.
QStringList usedTwiceWarnings(const ProfinetNetwork& network, int index, QString TPROFINET_Device::*field, int entry,
                              const Catalogue& catalogue)
{
    QStringList warnings;
    const QString& value = (*network[size_t(index)]).*field;
    for (size_t other = 0; other < network.size(); ++other) {
        // An empty value never counts as used twice, so blank fields raise no warning.
        if (int(other) != index && !value.isEmpty() && (*network[other]).*field == value)
            warnings << formatFields(catalogue.text(entry), {value, QString::number(other)});
    }
    return warnings;
}

}  // namespace

bool followsNamingRules(const QString& nameOfStation)
{
    if (nameOfStation.isEmpty())
        return false;
    for (const QString& label : nameOfStation.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > maxLabel || label.startsWith(QLatin1Char('-'))
            || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar character : label) {
            if (!isNameCharacter(character))
                return false;
        }
    }
    return true;
}

QString presetNameOfStation(const QStringList& candidates, const ProfinetNetwork& network)
{
    QString name;
    for (const QString& candidate : candidates) {
        // A candidate that leaves nothing after the rules, such as "***", is skipped for the next
        // one.
        name = cutTo(ruledName(candidate), maxNameOfStation);
        if (!name.isEmpty())
            break;
    }
    if (name.isEmpty())
        name = QStringLiteral("device");
    QString unique = name;
    // Suffixes start at "-2". The base is cut again for each suffix so the result stays within
    // maxNameOfStation: a 31-character name becomes its first 29 characters plus "-2".
    for (int number = 2; usedBy(network, unique); ++number) {
        const QString suffix = QStringLiteral("-%1").arg(number);
        unique = cutTo(name, maxNameOfStation - int(suffix.size())) + suffix;
    }
    return unique;
}

QStringList nameOfStationWarnings(const ProfinetNetwork& network, int index, const Catalogue& catalogue)
{
    QStringList warnings =
        usedTwiceWarnings(network, index, &TPROFINET_Device::FNameOfStation, nameUsedTwice, catalogue);
    const QString& name = network[size_t(index)]->FNameOfStation;
    // The rules check runs even for a duplicate name, so both warnings can appear together.
    if (!followsNamingRules(name))
        warnings << formatFields(catalogue.text(nameAgainstRules), {name});
    return warnings;
}

QStringList ipAddressWarnings(const ProfinetNetwork& network, int index, const Catalogue& catalogue)
{
    return usedTwiceWarnings(network, index, &TPROFINET_Device::FIPAddress, addressUsedTwice, catalogue);
}

}  // namespace lumicor::profinet
