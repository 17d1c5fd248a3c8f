#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumicor {

// A GET request to the vendor's web server. The real client keeps the window responsive while
// it waits and gives up after timeoutMs.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // The response body, or nothing when the request failed or ran out of time.
    virtual std::optional<QByteArray> get(const QString& url, int timeoutMs) = 0;
};

}  // namespace lumicor
