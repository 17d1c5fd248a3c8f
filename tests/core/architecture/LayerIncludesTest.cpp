/*
 * Enforces the include layering of the sources. layerTable reads the layer number of each core
 * room from the table in docs/ARCHITECTURE.md. layerFault judges one quoted include of one source
 * file against those numbers and against the rules between the top folders. The first test pins
 * layerFault's rules with a small hand-made table. The second test walks every .h and .cpp under
 * src and passes each include to layerFault. A fault comes back as a message, and an empty string
 * means the include is allowed.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// The layer of each room of src/core/, from the table in docs/ARCHITECTURE.md.
QMap<QString, int> layerTable(const QString& architectureNotes)
{
    QFile file(architectureNotes);
    // A missing or unreadable notes file gives an empty map, which the walk test turns into one
    // failed size assertion.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A table row starts with "|", has a number in its first cell and the room names in its
    // second. For example, "| 4 | `mqtt/`, `fieldtables/` |" gives layer 4 to both rooms.
    static const QRegularExpression row(QStringLiteral("^\\|\\s*(\\d+)\\s*\\|([^|]*)\\|"));
    // A room is a lowercase name ending in a slash, inside backquotes; any other text in the cell
    // is ignored.
    static const QRegularExpression room(QStringLiteral("`([a-z]+)/`"));
    QMap<QString, int> layers;
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QRegularExpressionMatch match = row.match(lines.readLine());
        if (!match.hasMatch())
            continue;
        // insert overwrites, so a room listed in two rows keeps the number of the later row.
        for (const QRegularExpressionMatch& name : room.globalMatch(match.captured(2)))
            layers.insert(name.captured(1), match.captured(1).toInt());
    }
    return layers;
}

// Why an include of a source file (its path below src/) breaks the layers; empty when it does not.
QString layerFault(const QString& source, const QString& include, const QMap<QString, int>& layers)
{
    const QStringList from = source.split(QLatin1Char('/'));
    const QStringList to = include.split(QLatin1Char('/'));
    // An include with no folder part, such as "config.h", has one element after the split and is
    // never judged.
    if (to.size() < 2)
        return {};  // a generated header of the build folder, or a library's
    const QString part = from.first();
    const QString included = to.first();
    if (part == QLatin1String("core")) {
        if (included != QLatin1String("core"))
            return QStringLiteral("the engine includes only the engine");
        // The room is the folder right below core, for example "mqtt" for "core/mqtt/A.cpp".
        const QString room = from.value(1);
        const QString other = to.value(1);
        if (!layers.contains(room) || !layers.contains(other))
            return QStringLiteral("a room missing from the layer table");
        // A room may always include itself, and any other room only if that room's layer is
        // strictly lower. With mqtt at 4, tables at 3 passes, while fieldtables at 4 fails.
        if (room != other && layers[other] >= layers[room])
            return QStringLiteral("room %1 (layer %2) includes room %3 (layer %4)")
                .arg(room)
                .arg(layers[room])
                .arg(other)
                .arg(layers[other]);
        return {};
    }
    // platform and cli may include only themselves and core, ui may include anything except cli
    // and app, and any other top folder is not restricted here.
    if ((part == QLatin1String("platform") || part == QLatin1String("cli")) && included != part
        && included != QLatin1String("core"))
        return QStringLiteral("%1 includes only the engine and itself").arg(part);
    if (part == QLatin1String("ui") && (included == QLatin1String("cli") || included == QLatin1String("app")))
        return QStringLiteral("the windows include no command-line or program code");
    return {};
}

TEST(LayerIncludes, TheRuleFollowsTheTable)
{
    // A hand-made table, so the rule is checked apart from the contents of the real notes.
    const QMap<QString, int> layers{{"common", 0}, {"texts", 1}, {"tables", 3}, {"mqtt", 4}, {"fieldtables", 4}};
    EXPECT_EQ(layerFault("core/mqtt/A.cpp", "core/tables/B.h", layers), QString());
    EXPECT_EQ(layerFault("core/mqtt/A.cpp", "core/mqtt/B.h", layers), QString());
    EXPECT_FALSE(layerFault("core/mqtt/A.cpp", "core/fieldtables/B.h", layers).isEmpty()) << "the same layer";
    EXPECT_FALSE(layerFault("core/tables/A.cpp", "core/mqtt/B.h", layers).isEmpty()) << "a higher layer";
    EXPECT_FALSE(layerFault("core/texts/A.cpp", "ui/common/B.h", layers).isEmpty());
    EXPECT_FALSE(layerFault("core/nowhere/A.cpp", "core/common/B.h", layers).isEmpty());
    EXPECT_FALSE(layerFault("cli/A.cpp", "ui/common/B.h", layers).isEmpty());
    // The ui folder may include platform; of the top folders, only cli and app are closed to it.
    EXPECT_EQ(layerFault("ui/mqtt/A.cpp", "platform/B.h", layers), QString());
    EXPECT_FALSE(layerFault("ui/mqtt/A.cpp", "cli/B.h", layers).isEmpty());
}

TEST(LayerIncludes, EveryIncludeOfTheSourcesFollowsTheLayerTable)
{
    const QString root = QStringLiteral(LUMICOR_SOURCE_DIR);
    const QMap<QString, int> layers = layerTable(root + QStringLiteral("/docs/ARCHITECTURE.md"));
    // With fewer than ten rooms the table was most likely not read, and this stops with one clear
    // message instead of a fault for every core include.
    ASSERT_GE(layers.size(), 10) << "the layer table of docs/ARCHITECTURE.md";
    // Only quoted includes are matched, so angle-bracket library includes never reach layerFault.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    const QDir sources(root + QStringLiteral("/src"));
    int files = 0;
    QDirIterator walk(sources.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // The path below src, for example "core/mqtt/A.cpp", is the form that layerFault splits
        // into folder and room.
        const QString source = sources.relativeFilePath(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        int number = 0;
        QTextStream lines(&file);
        while (!lines.atEnd()) {
            // Every line read is counted, not only include lines, so a failure names the real
            // source line.
            ++number;
            const QRegularExpressionMatch match = include.match(lines.readLine());
            if (!match.hasMatch())
                continue;
            const QString fault = layerFault(source, match.captured(1), layers);
            EXPECT_TRUE(fault.isEmpty()) << source.toStdString() << ":" << number << " includes "
                                         << match.captured(1).toStdString() << ": " << fault.toStdString();
        }
    }
    // More than 300 files guards against walking a wrong or empty folder and passing with nothing
    // checked.
    EXPECT_GT(files, 300);
}

}  // namespace
}  // namespace lumicor
