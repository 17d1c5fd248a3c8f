/*
 * Builds the vendor's web addresses. withPath joins a path to the base URL, and withQuery adds one
 * encoded query item. The public functions pick the variant's code through onlineVariant, except
 * homePageUrl, which uses the variant's own code or gives nothing.
 */
#include "core/update/VendorLinks.h"

#include "core/app/ProductVariant.h"
#include "core/update/UpdateCodes.h"

#include <QUrl>
#include <QUrlQuery>

namespace lumicor {
namespace {

QString withPath(const QString& path)
{
    QString base = vendorBaseUrl();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

QString withQuery(const QString& path, const QString& key, const QString& value)
{
    QUrl url(withPath(path));
    QUrlQuery query;
    query.addQueryItem(key, value);
    url.setQuery(query);
    // FullyEncoded percent-encodes the code in the query, so a code containing spaces or '&' stays
    // one value.
    return url.toString(QUrl::FullyEncoded);
}

int onlineVariant(int productVariant)
{
    return hasOwnUpdateTexts(productVariant) ? productVariant : 0;
}

}  // namespace

QString vendorBaseUrl()
{
    const QString overridden = qEnvironmentVariable("LUMICOR_VENDOR_URL");
    return overridden.isEmpty() ? QStringLiteral("https://www.ombrix.com") : overridden;
}

QString onlineConfiguratorCode(int productVariant)
{
    return variantInfo(onlineVariant(productVariant)).configuratorCode;
}

QString onlineHardwareCode(int productVariant)
{
    return variantInfo(onlineVariant(productVariant)).hardwareCode;
}

QString versionServiceUrl(int productVariant)
{
    return withQuery(QStringLiteral("/home/download/GetversionSW.asp"), QStringLiteral("nomesw"),
                     onlineConfiguratorCode(productVariant));
}

QString downloadPageUrl(int productVariant)
{
    return withPath(QStringLiteral("/Home/download/download.asp#")) + onlineHardwareCode(productVariant);
}

QString homePageUrl(int productVariant)
{
    if (!hasOwnUpdateTexts(productVariant))
        return {};
    return withQuery(QStringLiteral("/HOME/default.asp"), QStringLiteral("frompg"),
                     variantInfo(productVariant).configuratorCode);
}

}  // namespace lumicor
