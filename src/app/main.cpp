#include "ui/app/MainWindow.h"
#include "ui/common/QtMessageBoxes.h"
#include "platform/DownloadConfirmationEvent.h"
#include "platform/QtProcessLauncher.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    lumicor::QtMessageBoxes messageBoxes;
    lumicor::QtProcessLauncher processLauncher;
    lumicor::Services services;
    services.messageBoxes = &messageBoxes;
    services.processLauncher = &processLauncher;
    lumicor::VUZudozazoRuvoRevi mainWindow(QCoreApplication::applicationDirPath(), LUMICOR_PRODUCT_VARIANT, services);
    lumicor::DownloadConfirmationEvent downloadConfirmation;
    mainWindow.show();
    return application.exec();
}
