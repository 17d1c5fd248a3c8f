#pragma once

#include "core/app/AppContext.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/TitlePanel.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace lumicor {

// Step 1, "Open Configuration": picks one of the configuration folders under PROJECTS.
class TFOpenConf : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    explicit TFOpenConf(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    QString Name_Conf;  // the chosen name

    TitlePanel* titlePanel;
    QLabel* Label1;
    QListWidget* ListBox1;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& context_;
};

}  // namespace lumicor
