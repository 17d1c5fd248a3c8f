/*
 * Dispatches lumicor-cli. The first argument picks a row of a fixed command table, which gives the
 * command's usage line, help text and handler. The remaining arguments go to the handler, whose
 * return value becomes the exit status. Top-level help and --version are answered before the table
 * is searched. A --help or -h anywhere after a command name prints that command's help instead of
 * running it. A missing or unknown command is a usage error.
 */
#include "cli/Cli.h"

#include "cli/Commands.h"
#include "core/app/Version.h"

#include <vector>

namespace lumicor::cli {
namespace {

// One row of the command table; name must match the first argument exactly.
struct Command {
    const char* name;
    const char* usage;
    const char* description;  // what "COMMAND --help" prints after the usage
    int (*handler)(const QStringList&, QTextStream&, QTextStream&);
    // When set, this printer replaces both the usage and the description in the command's help.
    void (*moreHelp)(QTextStream&) = nullptr;
};

const std::vector<Command>& commands()
{
    // Built once on the first call; the row order is the order of the usage lines in the general
    // help.
    static const std::vector<Command> table = {
        {"texts", "texts [--language NAME] [--language-dir DIR]",
         "Prints every catalogue entry as INDEX<TAB>TEXT (backslash, tab and line break escaped). --language\n"
         "applies NAME.lng from DIR, or from the user's and then the shipped language folder.",
         &runTexts},
        {"check", "check --variant N [--strict] PROJECT_DIR",
         "Runs the windows' OK validation on each project file of the variant and prints one line per\n"
         "file: \"FILE: ok\" or the message the window would show, then a warning line per fault of the\n"
         "data map. Status 1 when a file fails, or with --strict when there is a warning.",
         &runCheck},
        {"jobs",
         "jobs --variant N --ip A.B.C.D [--option 0|1|2] [--read-back 0|1] [--bacnet-type 0|1] "
         "--program-folder DIR PROJECT_DIR",
         "Writes the updater's two job files for a compiled project and prints their paths.", &runJobs},
        {"compile", "compile --variant N [--no-check] PROJECT_DIR",
         "Checks the project as check does, then compiles it into PROJECT_DIR/bin as \"Update Device\"\n"
         "does: every output is replaced, or none.",
         &runCompile},
        {"ede", "ede --variant N PROJECT_DIR OUT_FILE [--time \"hh:mm:ss dd/mm/yyyy\"] [--layout classic|standard]",
         "Writes the BACnet EDE file of the project, as \"BACnet EDE File\" does.", &runEde},
        {"gsdml", "gsdml FILE", "Decodes a GSDML device description and summarises it.", &runGsdml},
        {"catalogue", "catalogue DIR",
         "Prints the PROFINET device catalogue of DIR as a tree, then the files it could not read.", &runCatalogue},
        {"table", "table export|import --variant N PROJECT_DIR TABLE FILE.csv|FILE.xlsx [--allow-empty]",
         "Exports a rule table as CSV or as an Excel workbook, or replaces it from one.", &runTable, &printTableHelp},
        {"device", "device GSDML_FILE [--dap NAME]",
         "Prints the PROFINET device built from the file's first access point (or the one named):\n"
         "slots, modules, parameters and timing.",
         &runDevice},
        {"map", "map --variant N PROJECT_DIR [--area input|output]",
         "Prints which row fills and which row reads every byte of the data areas, in address order,\n"
         "marking overlaps and reads of bytes no row fills, then a summary.",
         &runMap},
        {"network",
         "network show --variant N PROJECT_DIR\n"
         "  network add --variant N PROJECT_DIR GSDML_FILE [--dap ID_OR_NAME] [--name STATION] [--ip A.B.C.D]",
         "Shows the project's PROFINET network (devices, timing, IO totals, slots, subslots, parameters),\n"
         "or adds a device as the network window's \"Add From Catalog\" does and shows it.",
         &runNetwork},
    };
    return table;
}

void printHelp(QTextStream& out)
{
    out << "Usage: lumicor-cli COMMAND [OPTIONS]\n       lumicor-cli COMMAND --help\n"
           "       lumicor-cli --help | --version\n\nCommands:\n";
    // The general help lists only the usage lines; descriptions appear only in each command's own
    // help.
    for (const Command& command : commands())
        out << "  " << command.usage << "\n";
    out << "\nExit status: 0 success, 1 failure, 2 usage error.\n";
}

void printCommandHelp(const Command& command, QTextStream& out)
{
    // A command with its own help printer prints all of its help itself, so the generic usage and
    // description are skipped.
    if (command.moreHelp) {
        command.moreHelp(out);
        return;
    }
    out << "Usage: lumicor-cli " << command.usage << "\n\n" << command.description << "\n";
}

bool asksForHelp(const QStringList& arguments)
{
    // The whole list is searched, so "check --variant 9 proj --help" prints help, as does any
    // argument that is just "-h".
    return arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
}

}  // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty()) {
        err << "lumicor-cli: missing command (see --help)\n";
        return UsageError;
    }
    const QString& name = arguments.first();
    // The bare word "help" counts only as the first argument; after a command name only --help and
    // -h do.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printHelp(out);
        return Success;
    }
    if (name == QLatin1String("--version")) {
        out << "lumicor-cli " << LUMICOR_VERSION << "\n";
        return Success;
    }
    // Linear search over the table; only an exact name match runs a command.
    for (const Command& command : commands()) {
        if (name != QLatin1String(command.name))
            continue;
        // mid(1) drops the command name: ["compile", "--variant", "9", "proj"] passes
        // ["--variant", "9", "proj"] on.
        if (asksForHelp(arguments.mid(1))) {
            printCommandHelp(command, out);
            return Success;
        }
        return command.handler(arguments.mid(1), out, err);
    }
    err << "lumicor-cli: unknown command '" << name << "' (see --help)\n";
    return UsageError;
}

}  // namespace lumicor::cli
