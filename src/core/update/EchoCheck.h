#pragma once

#include "core/common/EchoClient.h"

namespace lumicor {

struct EchoCheckResult {
    bool found = false;
    int pingRes = 0;  // 0 no reply event, 1 a reply with data, 2 a reply without data
};

// The echo check before an update (Send_Ping): requests of 400 ms each until two answers with
// data arrive or 5 s have passed; found when the last request was answered with data.
EchoCheckResult Send_Ping(EchoClient& client, const QString& host, const std::function<void()>& idle);

// What the update button does after the echo check.
enum class EchoDecision {
    Update,            // write the job files and start the updater
    DeviceNotFound,    // warning 1236
    AddressNotUsable,  // error 1237
};
EchoDecision decideAfterEcho(const EchoCheckResult& result);

}  // namespace lumicor
