#include "ui/app/MainWindow.h"
#include "ui/common/QtFileChooser.h"
#include "ui/common/QtMessageBoxes.h"
#include "platform/DownloadConfirmationEvent.h"
#include "platform/IcmpEchoClient.h"
#include "platform/QtHttpClient.h"
#include "platform/QtProcessLauncher.h"
#include "platform/QtSerialPorts.h"
#include "platform/QtUrlOpener.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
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
    lumicor::VUZudozazoRuvoRevi mainWindow(QCoreApplication::applicationDirPath(), LUMICOR_PRODUCT_VARIANT, services);
    lumicor::DownloadConfirmationEvent downloadConfirmation;
    mainWindow.show();
    return application.exec();
}
