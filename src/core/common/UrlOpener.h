#pragma once

#include <QString>

namespace lumicor {

// Opens an address with the system's default handler (browser).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString& url) = 0;
};

}  // namespace lumicor
