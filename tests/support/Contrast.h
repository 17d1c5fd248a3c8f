#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace lumicor::testing {

// The relative luminance of an sRGB colour (WCAG 2): 0 for black, 1 for white.
inline double relativeLuminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// The contrast ratio of two colours (WCAG 2), from 1:1 to 21:1. Small text needs 4.5, a focus
// mark 3.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace lumicor::testing
