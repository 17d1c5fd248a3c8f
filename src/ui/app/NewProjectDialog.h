/*
 * Declares the step 1 dialog that makes a new configuration from a typed name.
 */
#pragma once

#include "core/app/AppContext.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/TitlePanel.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lumicor {

// Step 1, "New Configuration": creates a configuration folder and opens it.
class TFNew_Project : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    explicit TFNew_Project(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    TitlePanel* titlePanel;
    QLabel* Label1;
    QLineEdit* E_New_Proj;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    // Clears and focuses the name field each time the dialog appears.
    void showEvent(QShowEvent* event) override;

private:
    void Btn_OKClick();
    // A reference, so the AppContext must outlive the dialog.
    AppContext& context_;
};

}  // namespace lumicor
