#pragma once

#include "core/app/AppContext.h"
#include "ui/common/LanguageAware.h"
#include "ui/common/TitlePanel.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace lumicor {

// The payload-template editor: a text box and the keywords the gateway model understands.
class TFTopicTemplate : public QDialog, public LanguageAware {
    Q_OBJECT
public:
    explicit TFTopicTemplate(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Set by the caller before showing.
    int TopicTemplate = 1;  // 1: a template column, 0: a topic
    int Working_Mode = 1;
    int Pub_Sub = 0;        // 0: publish rule, 1: subscribe rule

    TitlePanel* titlePanel;
    QPlainTextEdit* RE_TopicTemplate;
    QLabel* L_List_Keywords;
    QTableWidget* ASG_Keywords;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Laod_Keywords();
    AppContext& context_;
};

}  // namespace lumicor
