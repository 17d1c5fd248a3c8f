#pragma once

#include "core/common/EchoClient.h"

namespace lumicor {

// ICMP echo over IPv4. On Linux it uses an unprivileged ICMP datagram socket where the system
// allows one (net.ipv4.ping_group_range) and a raw socket otherwise; on Windows the ICMP
// helper functions of the system.
class IcmpEchoClient final : public EchoClient {
public:
    EchoReply echo(const QString& host, const QByteArray& data, int timeoutMs,
                   const std::function<void()>& idle) override;
};

}  // namespace lumicor
