/*
 * Sends one ICMP echo request through the system's ICMP helper functions in their asynchronous
 * form and waits on an event, calling the idle callback between short waits. Handles owns the ICMP
 * handle and the event and closes both on every return.
 */
#include "platform/IcmpEchoClient.h"

#ifdef Q_OS_WIN

#include <QElapsedTimer>
#include <QHostAddress>

// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <icmpapi.h>
// clang-format on

#include <vector>

namespace lumicor {
namespace {

constexpr int receiveBufferSize = 1024;
constexpr DWORD waitStepMs = 10;

// A system handle that closes itself.
struct Handles {
    HANDLE icmp = INVALID_HANDLE_VALUE;
    HANDLE event = nullptr;
    ~Handles()
    {
        if (icmp != INVALID_HANDLE_VALUE)
            IcmpCloseHandle(icmp);
        if (event)
            CloseHandle(event);
    }
};

}  // namespace

EchoReply IcmpEchoClient::echo(const QString& host, const QByteArray& data, int timeoutMs,
                               const std::function<void()>& idle)
{
    QHostAddress address;
    if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return EchoReply::Failed;
    Handles handles;
    handles.icmp = IcmpCreateFile();
    handles.event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (handles.icmp == INVALID_HANDLE_VALUE || !handles.event)
        return EchoReply::Failed;

    // Room for one ICMP_ECHO_REPLY, echoed data up to receiveBufferSize, and eight more bytes for
    // an ICMP error.
    std::vector<char> replies(sizeof(ICMP_ECHO_REPLY) + receiveBufferSize + 8);
    // A copy, because IcmpSendEcho2 takes a non-const pointer to the request data.
    QByteArray payload = data;
    const IPAddr target = htonl(address.toIPv4Address());
    const DWORD sent = IcmpSendEcho2(handles.icmp, handles.event, nullptr, nullptr, target, payload.data(),
                                     static_cast<WORD>(payload.size()), nullptr, replies.data(),
                                     static_cast<DWORD>(replies.size()), static_cast<DWORD>(timeoutMs));
    // With an event given, the call returns 0 and sets ERROR_IO_PENDING while the request runs;
    // any other zero result is a failure.
    if (sent == 0 && GetLastError() != ERROR_IO_PENDING)
        return EchoReply::Failed;

    // The system ends the request itself after timeoutMs; the margin covers its scheduling.
    QElapsedTimer waited;
    waited.start();
    bool signalled = false;
    while (!signalled && waited.elapsed() < timeoutMs + 100) {
        signalled = WaitForSingleObject(handles.event, waitStepMs) == WAIT_OBJECT_0;
        if (!signalled && idle)
            idle();
    }
    // The reply buffer must outlive the request; a late completion still writes into it.
    if (!signalled)
        signalled = WaitForSingleObject(handles.event, 1000) == WAIT_OBJECT_0;
    // IcmpParseReplies gives the number of replies in the buffer; zero, as after a timeout, gives
    // WithoutData.
    if (!signalled || IcmpParseReplies(replies.data(), static_cast<DWORD>(replies.size())) == 0)
        return EchoReply::WithoutData;
    const auto* reply = reinterpret_cast<const ICMP_ECHO_REPLY*>(replies.data());
    // Only a successful status with echoed bytes gives WithData.
    return reply->Status == IP_SUCCESS && reply->DataSize > 0 ? EchoReply::WithData : EchoReply::WithoutData;
}

}  // namespace lumicor

#endif
