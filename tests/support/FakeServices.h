/*
 * Owns the fakes and hands out a Services record pointing at them, so a test can script answers
 * and read back what each service recorded.
 */
#pragma once

#include "core/app/AppContext.h"
#include "support/FakeEchoClient.h"
#include "support/FakeFileChooser.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeOnlineServices.h"
#include "support/FakeProcessLauncher.h"

namespace lumicor::testing {

// One fake of every platform service, wired into a Services record.
struct FakeServices {
    FakeMessageBoxes boxes;
    FakeProcessLauncher launcher;
    FakeEchoClient echo;
    FakeHttpClient http;
    FakeUrlOpener urls;
    FakeSerialPorts ports;
    FakeFileChooser files;

    // The record holds pointers into this object, so it must not outlive it; every call points at
    // the same fakes.
    Services services()
    {
        Services s;
        s.messageBoxes = &boxes;
        s.processLauncher = &launcher;
        s.echoClient = &echo;
        s.httpClient = &http;
        s.urlOpener = &urls;
        s.serialPorts = &ports;
        s.fileChooser = &files;
        return s;
    }
};

}  // namespace lumicor::testing
