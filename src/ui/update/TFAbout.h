#pragma once

#include "core/app/AppContext.h"

#include "ui/common/LinkLabel.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace lumicor {

// The about window: the variant, its codes and the software version, with the vendor link. Its
// texts are taken from the catalogue on every show.
class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(AppContext& context, QWidget* parent = nullptr);

    void Label4Click();

    QLabel* Image2;   // logo
    QLabel* Label1;   // "Software Lumicor "
    QLabel* Label2;   // the variant's description
    QLabel* Label3;   // "Version :"
    QLabel* Label10;  // the software version
    QLabel* Label8;   // "Software Code : "
    QLabel* Label9;   // the configurator code
    QLabel* Label11;  // "Document Code :"
    QLabel* Label12;  // the manual code
    LinkLabel* Label4;  // the vendor's web address
    QPushButton* Btn_OK;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitTexts();

    AppContext& context_;
};

}  // namespace lumicor
