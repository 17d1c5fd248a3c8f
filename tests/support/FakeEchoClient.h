#pragma once

#include "core/common/EchoClient.h"

#include <QStringList>
#include <deque>

namespace lumicor::testing {

// Answers echo requests from a script and keeps its own clock, so a check that runs into its
// 5 s limit finishes at once. No request leaves the process.
class FakeEchoClient final : public EchoClient {
public:
    EchoReply echo(const QString& host, const QByteArray& data, int timeoutMs,
                   const std::function<void()>& idle) override
    {
        hosts << host;
        lastData = data;
        if (idle)
            idle();
        const EchoReply reply = replies.empty() ? whenScriptEnds : replies.front();
        if (!replies.empty())
            replies.pop_front();
        clockMs += reply == EchoReply::WithData ? replyMs : timeoutMs;
        return reply;
    }
    qint64 nowMs() const override { return clockMs; }

    std::deque<EchoReply> replies;                     // answered in order
    EchoReply whenScriptEnds = EchoReply::WithoutData;  // then this, for ever
    int replyMs = 1;                                    // simulated time of an answer
    qint64 clockMs = 0;
    QStringList hosts;
    QByteArray lastData;
};

}  // namespace lumicor::testing
