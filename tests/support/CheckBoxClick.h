#pragma once

#include <QCheckBox>
#include <QTest>

namespace lumicor::testing {

// Clicks a check box on its indicator; a wide box does not react to clicks beyond its text.
inline void clickCheckBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

}  // namespace lumicor::testing
