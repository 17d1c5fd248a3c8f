#pragma once

#include "core/common/HttpClient.h"
#include "core/common/SerialPorts.h"
#include "core/common/UrlOpener.h"

#include <QStringList>

namespace lumicor::testing {

// Records the addresses it is asked to open.
class FakeUrlOpener final : public UrlOpener {
public:
    void open(const QString& url) override { opened << url; }
    QStringList opened;
};

// Answers every GET with a fixed body, or fails when the body is unset.
class FakeHttpClient final : public HttpClient {
public:
    std::optional<QByteArray> get(const QString& url, int timeoutMs) override
    {
        requested << url;
        lastTimeoutMs = timeoutMs;
        return answer;
    }
    std::optional<QByteArray> answer;
    QStringList requested;
    int lastTimeoutMs = 0;
};

// A fixed list of serial port numbers.
class FakeSerialPorts final : public SerialPorts {
public:
    QStringList portNumbers() override { return ports; }
    QStringList ports;
};

}  // namespace lumicor::testing
