/*
 * Opens a URL with the desktop's default handler and ignores whether that worked.
 */
#include "platform/QtUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace lumicor {

void QtUrlOpener::open(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

}  // namespace lumicor
