#include "cli/Cli.h"

#include "cli/Commands.h"
#include "core/app/Version.h"

#include <vector>

namespace lumicor::cli {
namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*handler)(const QStringList&, QTextStream&, QTextStream&);
};

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"texts", "texts [--language NAME] [--language-dir DIR]", &runTexts},
        {"check", "check --variant N [--strict] PROJECT_DIR", &runCheck},
        {"jobs", "jobs --variant N --ip A.B.C.D [--option 0|1|2] [--read-back 0|1] [--bacnet-type 0|1] --program-folder DIR PROJECT_DIR", &runJobs},
        {"compile", "compile --variant N [--no-check] PROJECT_DIR", &runCompile},
        {"ede", "ede --variant N PROJECT_DIR OUT_FILE [--time \"hh:mm:ss dd/mm/yyyy\"] [--layout classic|standard]", &runEde},
        {"gsdml", "gsdml FILE", &runGsdml},
        {"catalogue", "catalogue DIR", &runCatalogue},
        {"table", "table export|import --variant N PROJECT_DIR TABLE FILE.csv   (tables: table --help)", &runTable},
        {"device", "device GSDML_FILE [--dap NAME]", &runDevice},
        {"map", "map --variant N PROJECT_DIR [--area input|output]", &runMap},
        {"network", "network show --variant N PROJECT_DIR\n"
                    "  network add --variant N PROJECT_DIR GSDML_FILE [--dap ID_OR_NAME] [--name STATION] [--ip A.B.C.D]",
         &runNetwork},
    };
    return table;
}

void printHelp(QTextStream& out)
{
    out << "Usage: lumicor-cli COMMAND [OPTIONS]\n       lumicor-cli --help | --version\n\nCommands:\n";
    for (const Command& command : commands())
        out << "  " << command.usage << "\n";
    out << "\nExit status: 0 success, 1 failure, 2 usage error.\n";
}

}  // namespace

int run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty()) {
        err << "lumicor-cli: missing command (see --help)\n";
        return UsageError;
    }
    const QString& name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printHelp(out);
        return Success;
    }
    if (name == QLatin1String("--version")) {
        out << "lumicor-cli " << LUMICOR_VERSION << "\n";
        return Success;
    }
    for (const Command& command : commands()) {
        if (name == QLatin1String(command.name))
            return command.handler(arguments.mid(1), out, err);
    }
    err << "lumicor-cli: unknown command '" << name << "' (see --help)\n";
    return UsageError;
}

}  // namespace lumicor::cli
