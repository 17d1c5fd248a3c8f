/*
 * Opens URLs for the core through Qt's desktop services.
 */
#pragma once

#include "core/common/UrlOpener.h"

namespace lumicor {

class QtUrlOpener final : public UrlOpener {
public:
    void open(const QString& url) override;
};

}  // namespace lumicor
