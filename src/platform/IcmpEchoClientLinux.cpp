/*
 * Sends one ICMP echo request to an IPv4 address and waits up to the time limit for the matching
 * answer, calling the idle callback between short polls. openIcmpSocket picks the socket kind,
 * echoRequest builds the packet with its checksum, and classify sorts each received message
 * against this call's identifier and sequence. Sequence numbers come from one counter shared by
 * all calls.
 */
#include "platform/IcmpEchoClient.h"

#ifndef Q_OS_WIN

#include <QElapsedTimer>
#include <QHostAddress>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace lumicor {
namespace {

constexpr int receiveBufferSize = 1024;
constexpr int pollStepMs = 10;

// A socket that closes itself.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    ~Socket()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

struct IcmpSocket {
    int descriptor;
    bool raw;  // a raw socket receives the IP header and every ICMP packet of the host
};

IcmpSocket openIcmpSocket()
{
    // The datagram kind needs no privilege where the system allows it. The raw fallback usually
    // needs elevated rights; when it fails, socket returns -1, which echo reports as Failed.
    const int datagram = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (datagram >= 0)
        return {datagram, false};
    return {::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP), true};
}

quint16 internetChecksum(const std::vector<unsigned char>& bytes)
{
    quint32 sum = 0;
    // Sums big-endian 16-bit words, and an odd last byte counts as the high byte of a zero-padded
    // word. Carries are folded back until the sum fits in 16 bits, then complemented: words 0x0800
    // and 0x0001 sum to 0x0801, giving checksum 0xF7FE.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        sum += static_cast<quint32>(bytes[i] << 8 | bytes[i + 1]);
    if (bytes.size() % 2)
        sum += static_cast<quint32>(bytes.back() << 8);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<quint16>(~sum);
}

std::vector<unsigned char> echoRequest(quint16 identifier, quint16 sequence, const QByteArray& data)
{
    // The checksum bytes 2 and 3 stay zero while the checksum is computed, as the sum requires;
    // identifier and sequence are written big-endian.
    std::vector<unsigned char> packet(8 + static_cast<size_t>(data.size()), 0);
    packet[0] = ICMP_ECHO;
    packet[4] = static_cast<unsigned char>(identifier >> 8);
    packet[5] = static_cast<unsigned char>(identifier);
    packet[6] = static_cast<unsigned char>(sequence >> 8);
    packet[7] = static_cast<unsigned char>(sequence);
    std::copy(data.begin(), data.end(), packet.begin() + 8);
    const quint16 checksum = internetChecksum(packet);
    packet[2] = static_cast<unsigned char>(checksum >> 8);
    packet[3] = static_cast<unsigned char>(checksum);
    return packet;
}

enum class Received { Unrelated, Reply, ReplyWithoutData, Unreachable };

// Sorts a received ICMP message: our echo reply, an error about our request, or anything else.
Received classify(const unsigned char* message, ssize_t length, bool raw, quint16 identifier, quint16 sequence)
{
    if (raw) {
        if (length < static_cast<ssize_t>(sizeof(ip)))
            return Received::Unrelated;
        // The low four bits of the first IP byte give the header length in 32-bit words: 0x45
        // means 20 bytes.
        const int headerLength = (message[0] & 0x0f) * 4;
        message += headerLength;
        length -= headerLength;
    }
    if (length < 8)
        return Received::Unrelated;
    const quint16 replySequence = static_cast<quint16>(message[6] << 8 | message[7]);
    const quint16 replyIdentifier = static_cast<quint16>(message[4] << 8 | message[5]);
    if (message[0] == ICMP_ECHOREPLY) {
        // A datagram socket's identifier is the kernel's; only a raw socket can check it.
        if (replySequence != sequence || (raw && replyIdentifier != identifier))
            return Received::Unrelated;
        // A reply with nothing after the eight-byte ICMP header carries no echoed data.
        return length > 8 ? Received::Reply : Received::ReplyWithoutData;
    }
    // Only a raw socket receives these errors here. The minimum 8 + 20 + 8 covers the error
    // header, a minimal quoted IP header and the quoted ICMP header.
    if (raw && (message[0] == ICMP_DEST_UNREACH || message[0] == ICMP_TIME_EXCEEDED) && length >= 8 + 20 + 8) {
        // The error quotes our request: its IP header, then the first eight bytes of the ICMP.
        const unsigned char* quoted = message + 8 + (message[8] & 0x0f) * 4;
        const quint16 quotedIdentifier = static_cast<quint16>(quoted[4] << 8 | quoted[5]);
        const quint16 quotedSequence = static_cast<quint16>(quoted[6] << 8 | quoted[7]);
        if (quoted + 8 <= message + length && quoted[0] == ICMP_ECHO && quotedIdentifier == identifier
            && quotedSequence == sequence)
            return Received::Unreachable;
    }
    return Received::Unrelated;
}

}  // namespace

EchoReply IcmpEchoClient::echo(const QString& host, const QByteArray& data, int timeoutMs,
                               const std::function<void()>& idle)
{
    static std::atomic<quint16> nextSequence{1};
    QHostAddress address;
    if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return EchoReply::Failed;
    const IcmpSocket icmp = openIcmpSocket();
    const Socket socket(icmp.descriptor);
    if (!socket.valid())
        return EchoReply::Failed;

    // The process id, truncated to 16 bits, is the identifier; only the raw path relies on it when
    // matching replies.
    const quint16 identifier = static_cast<quint16>(::getpid());
    const quint16 sequence = nextSequence++;
    const std::vector<unsigned char> request = echoRequest(identifier, sequence, data);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(address.toIPv4Address());
    // An unreachable host or network reported by sendto gives WithoutData, the same result as a
    // timeout; any other send error gives Failed.
    if (::sendto(socket.get(), request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                 sizeof target) < 0)
        return errno == EHOSTUNREACH || errno == ENETUNREACH ? EchoReply::WithoutData : EchoReply::Failed;

    QElapsedTimer waited;
    waited.start();
    // The extra 60 bytes leave room for the largest IPv4 header, which a raw socket delivers
    // before the ICMP message.
    unsigned char buffer[receiveBufferSize + 60];
    while (waited.elapsed() < timeoutMs) {
        pollfd readable{socket.get(), POLLIN, 0};
        if (::poll(&readable, 1, pollStepMs) > 0) {
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t length = ::recvfrom(socket.get(), buffer, sizeof buffer, 0,
                                              reinterpret_cast<sockaddr*>(&from), &fromLength);
            // Replies count only when they come from the target, because a raw socket also sees
            // replies to other pings from this host.
            const bool fromTarget = from.sin_addr.s_addr == target.sin_addr.s_addr;
            const Received received = length > 0 ? classify(buffer, length, icmp.raw, identifier, sequence)
                                                 : Received::Unrelated;
            if (received == Received::Reply && fromTarget)
                return EchoReply::WithData;
            if (received == Received::ReplyWithoutData && fromTarget)
                return EchoReply::WithoutData;
            // An error message comes from a router rather than the target, so its sender is not
            // compared; the quoted request already ties it to this call.
            if (received == Received::Unreachable)
                return EchoReply::WithoutData;
        }
        if (idle)
            idle();
    }
    // A timeout gives WithoutData; Failed comes only from a bad address, a socket that could not
    // be opened or another send error.
    return EchoReply::WithoutData;
}

}  // namespace lumicor

#endif
