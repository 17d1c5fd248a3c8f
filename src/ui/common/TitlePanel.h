#pragma once

#include <QLabel>
#include <QWidget>

namespace lumicor {

// The title panel of every window: the configurator code and the window's description.
class TitlePanel : public QWidget {
    Q_OBJECT
public:
    explicit TitlePanel(QWidget* parent = nullptr);
    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
};

}  // namespace lumicor
