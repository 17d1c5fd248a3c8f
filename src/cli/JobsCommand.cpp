#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/common/Helpers.h"
#include "core/update/UpdateJobs.h"

#include <QDir>
#include <optional>

namespace lumicor::cli {
namespace {

const char* const usage =
    "usage: jobs --variant N --ip A.B.C.D [--option 0|1|2] [--read-back 0|1] [--bacnet-type 0|1] "
    "--program-folder DIR PROJECT_DIR";

// The option's value when it is one of the allowed digits; fallback when the option is absent.
std::optional<int> choice(const ParsedArguments& parsed, const char* name, int fallback, int highest)
{
    const QString key = QLatin1String(name);
    if (!parsed.options.contains(key))
        return fallback;
    const int value = decimalOr(parsed.options.value(key), -1);
    if (value < 0 || value > highest || parsed.options.value(key).trimmed().size() != 1)
        return std::nullopt;
    return value;
}

}  // namespace

int runJobs(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const ParsedArguments parsed = parseArguments(
        arguments, {QStringLiteral("--variant"), QStringLiteral("--ip"), QStringLiteral("--option"), QStringLiteral("--read-back"),
                    QStringLiteral("--bacnet-type"), QStringLiteral("--program-folder")});
    bool variantOk = false;
    const int variant = parsed.options.value(QStringLiteral("--variant")).toInt(&variantOk);
    const Ipv4Split address = splitIpv4(parsed.options.value(QStringLiteral("--ip")));
    const std::optional<int> option = choice(parsed, "--option", FirmwareAndConfiguration, ConfigurationOnly);
    const std::optional<int> readBack = choice(parsed, "--read-back", 1, 1);
    const std::optional<int> bacnetType = choice(parsed, "--bacnet-type", 0, 1);
    const QString programFolder = parsed.options.value(QStringLiteral("--program-folder"));
    if (!parsed.error.isEmpty() || !variantOk || !address.valid || !option || !readBack || !bacnetType
        || programFolder.isEmpty() || parsed.positional.size() != 1) {
        if (!parsed.error.isEmpty())
            err << "lumicor-cli jobs: " << parsed.error << "\n";
        err << "lumicor-cli jobs: " << usage << "\n";
        return UsageError;
    }
    UpdateJobInput job;
    job.productVariant = variant;
    job.bacnetType = *bacnetType;
    job.optionIndex = *option;
    job.readBack = *readBack == 1;
    job.ipAddress = QStringList(address.octets.begin(), address.octets.end()).join(QLatin1Char('.'));
    job.projectFolder = QDir::cleanPath(parsed.positional.first());
    job.programFolder = QDir::cleanPath(programFolder);
    job.masterFolder = job.programFolder + QStringLiteral("/MASTER");
    job.pathFirmwareSitara = GetPathToTestExe();
    const JobWriteResult written = writeUpdateJobs(job);
    if (!written.ok) {
        err << "lumicor-cli jobs: " << written.error << "\n";
        return Failure;
    }
    out << QDir::toNativeSeparators(parameterJobPath(job.projectFolder)) << "\n"
        << QDir::toNativeSeparators(sitaraJobPath(job.programFolder)) << "\n";
    return Success;
}

}  // namespace lumicor::cli
