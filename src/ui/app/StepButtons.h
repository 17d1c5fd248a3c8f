#pragma once

#include "core/app/ProductVariant.h"

#include <vector>

namespace lumicor {

// How each step button looks: its control name, glyph and caption entry.
struct StepButtonSpec {
    StepButton button;
    const char* objectName;
    const char* glyph;
    int captionEntry;
};

const std::vector<StepButtonSpec>& stepButtonSpecs();

// The hint entry of a step button in a variant, or -1 for no hint.
int hintEntry(StepButton button, int productVariant);

}  // namespace lumicor
