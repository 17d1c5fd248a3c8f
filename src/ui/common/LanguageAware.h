#pragma once

namespace lumicor {

// A window whose texts can be re-applied after a language change (Set_Lang).
class LanguageAware {
public:
    virtual ~LanguageAware() = default;
    virtual void Set_Lang() = 0;
};

}  // namespace lumicor
