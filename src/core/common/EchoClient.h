#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace lumicor {

enum class EchoReply {
    WithData,     // the device answered and the answer carried data
    WithoutData,  // time-out or unreachable: a reply event without data
    Failed,       // the request could not be made (address not usable, no ICMP socket)
};

// Sends ICMP echo requests. The real client sits in the platform library; tests use a fake and
// never reach any address but loopback.
class EchoClient {
public:
    virtual ~EchoClient() = default;
    // Sends one echo request carrying data to host and waits at most timeoutMs for its reply,
    // calling idle about every 10 ms so the window keeps handling its messages.
    virtual EchoReply echo(const QString& host, const QByteArray& data, int timeoutMs,
                           const std::function<void()>& idle) = 0;
    // A steady clock in milliseconds against which the check's overall limit is measured.
    virtual qint64 nowMs() const;
};

}  // namespace lumicor
