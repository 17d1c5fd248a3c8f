#pragma once

#include "core/common/HttpClient.h"

namespace lumicor {

// GET through Qt Network. A local event loop keeps the windows painted and responsive while the
// request runs; the request is abandoned after the time limit.
class QtHttpClient final : public HttpClient {
public:
    std::optional<QByteArray> get(const QString& url, int timeoutMs) override;
};

}  // namespace lumicor
