/*
 * Runs the echo requests that decide whether an update can start and maps their outcome to the
 * update button's action; nowMs supplies the elapsed-time clock that bounds the request loop.
 */
#include "core/update/EchoCheck.h"

#include <QElapsedTimer>

namespace lumicor {

qint64 EchoClient::nowMs() const
{
    // One clock, started on the first call, is shared by every EchoClient.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

EchoCheckResult Send_Ping(EchoClient& client, const QString& host, const std::function<void()>& idle)
{
    constexpr int requestTimeoutMs = 400;
    constexpr qint64 overallLimitMs = 5000;
    constexpr int successesNeeded = 2;
    const QByteArray payload = QByteArrayLiteral("abcdefghijklmnopqrstuvwa");
    const qint64 start = client.nowMs();
    EchoCheckResult result;
    int successes = 0;
    do {
        const EchoReply reply = client.echo(host, payload, requestTimeoutMs, idle);
        // A failed request ends the check at once as not found, keeping the previous pingRes,
        // which is 0 if it was the first request.
        if (reply == EchoReply::Failed)
            return {false, result.pingRes};
        result.pingRes = reply == EchoReply::WithData ? 1 : 2;
        if (result.pingRes == 1)
            ++successes;
    } while (successes < successesNeeded && client.nowMs() - start <= overallLimitMs);
    result.found = result.pingRes == 1;
    return result;
}

EchoDecision decideAfterEcho(const EchoCheckResult& result)
{
    if (result.found)
        return EchoDecision::Update;
    return result.pingRes == 2 ? EchoDecision::DeviceNotFound : EchoDecision::AddressNotUsable;
}

}  // namespace lumicor
