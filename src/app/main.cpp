/*
 * Starts the desktop application. It names the application and its window icon, installs the
 * window aids, and builds the Qt-backed platform services. It then hands these to the main window
 * together with the program's folder and the compiled product variant, and runs the event loop
 * until the application quits.
 */
#include "platform/DownloadConfirmationEvent.h"
#include "platform/IcmpEchoClient.h"
#include "platform/QtHttpClient.h"
#include "platform/QtProcessLauncher.h"
#include "platform/QtSerialPorts.h"
#include "platform/QtUrlOpener.h"
#include "ui/app/MainWindow.h"
#include "ui/common/QtFileChooser.h"
#include "ui/common/QtMessageBoxes.h"
#include "ui/common/WindowAids.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The user's data folder (~/.local/share/lumicor) follows the application name; the
    // desktop matches the windows to their menu entry and icon by the desktop file name.
    QCoreApplication::setApplicationName(QStringLiteral("lumicor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.ombrix.lumicor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/com.ombrix.lumicor.svg")));
    lumicor::installWindowAids(application);
    lumicor::fitWindowsOnScreen(application);
    // Services holds only the addresses of these stack objects. They are declared before
    // mainWindow so that they are destroyed after it.
    lumicor::QtMessageBoxes messageBoxes;
    lumicor::QtProcessLauncher processLauncher;
    lumicor::IcmpEchoClient echoClient;
    lumicor::QtHttpClient httpClient;
    lumicor::QtUrlOpener urlOpener;
    lumicor::QtSerialPorts serialPorts;
    lumicor::QtFileChooser fileChooser;
    lumicor::Services services;
    services.messageBoxes = &messageBoxes;
    services.processLauncher = &processLauncher;
    services.echoClient = &echoClient;
    services.httpClient = &httpClient;
    services.urlOpener = &urlOpener;
    services.serialPorts = &serialPorts;
    services.fileChooser = &fileChooser;
    lumicor::MainWindow mainWindow(QCoreApplication::applicationDirPath(), LUMICOR_PRODUCT_VARIANT, services);
    // The message boxes take their texts from the window's catalogue, which exists only once the
    // window is built.
    messageBoxes.setCatalogue(&mainWindow.context().catalogue);
    lumicor::DownloadConfirmationEvent downloadConfirmation;
    mainWindow.show();
    return application.exec();
}
