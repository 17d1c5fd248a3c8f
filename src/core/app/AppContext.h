#pragma once

#include "core/app/AppState.h"
#include "core/common/EchoClient.h"
#include "core/common/FileChooser.h"
#include "core/common/HttpClient.h"
#include "core/common/MessageBoxes.h"
#include "core/common/ProcessLauncher.h"
#include "core/common/SerialPorts.h"
#include "core/common/UrlOpener.h"
#include "core/texts/Catalogue.h"

namespace lumicor {

// Platform services the windows use; real ones in the program, fakes in tests.
struct Services {
    MessageBoxes* messageBoxes = nullptr;
    ProcessLauncher* processLauncher = nullptr;
    EchoClient* echoClient = nullptr;
    HttpClient* httpClient = nullptr;
    UrlOpener* urlOpener = nullptr;
    SerialPorts* serialPorts = nullptr;
    FileChooser* fileChooser = nullptr;
};

// What every window reads: the run's state, the catalogue and the platform services.
struct AppContext {
    AppState state;
    Catalogue catalogue;
    Services services;

    MessageBoxes& boxes() const { return *services.messageBoxes; }
    const QString& text(int index) const { return catalogue.text(index); }
};

}  // namespace lumicor
