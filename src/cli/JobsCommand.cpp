/*
 * Implements the jobs command, which writes the update job files for a project. The options are
 * parsed once and then checked in a fixed order: argumentProblem first, then the three digit
 * choices. Each check keeps only the first problem found, so a single usage error names the
 * earliest fault. Next the folder is confirmed and, for variants with a compile path, the compiled
 * network.json. Finally an UpdateJobInput is filled and passed to writeUpdateJobs, and the two job
 * file paths are printed.
 */
#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/common/Helpers.h"
#include "core/compile/DeviceCompiler.h"
#include "core/update/UpdateJobs.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace lumicor::cli {
namespace {

const char* const usage =
    "jobs --variant N --ip A.B.C.D [--option 0|1|2] [--read-back 0|1] [--bacnet-type 0|1] "
    "--program-folder DIR PROJECT_DIR";

// The option's value when it is one of the digits 0 to highest; fallback when the option is
// absent; nothing (with problem set) otherwise.
std::optional<int> choice(const ParsedArguments& parsed, const char* name, int fallback, int highest, QString& problem)
{
    // decodedOr yields -1 for text it cannot read. Together with the one-character check, this
    // accepts only a single digit: "1" passes but "01" does not. Since the length is taken after
    // trimming, a value padded with spaces still passes.
    const QString key = QLatin1String(name);
    if (!parsed.options.contains(key))
        return fallback;
    const QString value = parsed.options.value(key);
    const int number = decimalOr(value, -1);
    if (number >= 0 && number <= highest && value.trimmed().size() == 1)
        return number;
    // Only the first fault is kept, so a problem already set by argumentProblem or an earlier
    // choice wins.
    if (problem.isEmpty())
        problem = QStringLiteral("%1 %2 is not one of 0 to %3").arg(key, value).arg(highest);
    return std::nullopt;
}

// Why the arguments cannot make jobs, naming the value at fault; empty when they can.
QString argumentProblem(const ParsedArguments& parsed, const Ipv4Split& address)
{
    if (!parsed.error.isEmpty())
        return parsed.error;
    if (!parsed.options.contains(QStringLiteral("--ip")))
        return QStringLiteral("--ip is required");
    if (!address.valid)
        return QStringLiteral("--ip %1 is not an IPv4 address (A.B.C.D, each 0 to 255)")
            .arg(parsed.options.value(QStringLiteral("--ip")));
    // An empty --program-folder value counts the same as a missing one.
    if (parsed.options.value(QStringLiteral("--program-folder")).isEmpty())
        return QStringLiteral("--program-folder is required");
    if (parsed.positional.size() != 1)
        return QStringLiteral("usage: ") + QLatin1String(usage);
    return {};
}

}  // namespace

int runJobs(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    Report report(QStringLiteral("jobs"), out, err);
    const ParsedArguments parsed = parseArguments(
        arguments, {QStringLiteral("--variant"), QStringLiteral("--ip"), QStringLiteral("--option"), QStringLiteral("--read-back"),
                    QStringLiteral("--bacnet-type"), QStringLiteral("--program-folder")});
    // The address is split before the checks so that argumentProblem can report an invalid one.
    const Ipv4Split address = splitIpv4(parsed.options.value(QStringLiteral("--ip")));
    QString problem = argumentProblem(parsed, address);
    // --option defaults to FirmwareAndConfiguration and allows 0 up to ConfigurationOnly.
    // --read-back defaults to 1 and --bacnet-type to 0, and both allow 0 or 1.
    const std::optional<int> option = choice(parsed, "--option", FirmwareAndConfiguration, ConfigurationOnly, problem);
    const std::optional<int> readBack = choice(parsed, "--read-back", 1, 1, problem);
    const std::optional<int> bacnetType = choice(parsed, "--bacnet-type", 0, 1, problem);
    // The optionals below are dereferenced only when problem is empty. That holds only when every
    // choice returned a value, because each empty result leaves problem set.
    if (!problem.isEmpty())
        return report.usageError(problem);
    const QString& project = parsed.positional.first();
    if (const QString unusable = folderProblem(project); !unusable.isEmpty())
        return report.failure(project + QStringLiteral(": ") + unusable);
    // The jobs send what the compilation wrote; every compilation writes network.json.
    const QString compiled = QDir(project).filePath(QStringLiteral("bin/network.json"));
    // Variants without a compile path skip the check for compiled output.
    if (hasCompilePath(parsed.variant) && !QFileInfo(compiled).isFile()) {
        return report.failure(QStringLiteral("%1 does not exist: compile the project first (lumicor-cli compile)")
                                  .arg(QDir::toNativeSeparators(compiled)));
    }
    UpdateJobInput job;
    job.productVariant = parsed.variant;
    job.bacnetType = *bacnetType;
    job.optionIndex = *option;
    job.readBack = *readBack == 1;
    // The address is rejoined from the split octets with dots rather than copied from the option
    // text.
    job.ipAddress = QStringList(address.octets.begin(), address.octets.end()).join(QLatin1Char('.'));
    job.projectFolder = QDir::cleanPath(project);
    job.programFolder = QDir::cleanPath(parsed.options.value(QStringLiteral("--program-folder")));
    // The master folder is always MASTER inside the cleaned program folder.
    job.masterFolder = job.programFolder + QStringLiteral("/MASTER");
    job.pathFirmwareSitara = GetPathToTestExe();
    const JobWriteResult written = writeUpdateJobs(job);
    if (!written.ok)
        return report.failure(written.error);
    // The two printed paths are the parameter job in the project folder and the Sitara job in the
    // program folder.
    report.print(QDir::toNativeSeparators(parameterJobPath(job.projectFolder)));
    report.print(QDir::toNativeSeparators(sitaraJobPath(job.programFolder)));
    return Success;
}

}  // namespace lumicor::cli
