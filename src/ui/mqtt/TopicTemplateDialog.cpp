/*
 * Builds a fixed-size dialog with a keyword table above a plain-text template editor and OK/Cancel
 * buttons bound to accept and reject. Set_Lang sets the texts for the TopicTemplate == 0 case.
 * showEvent then chooses the title and description by TopicTemplate and refills the keyword table
 * from templateKeywords for the product variant, TopicTemplate and Pub_Sub. The caller must
 * therefore set these fields before every show for them to take effect.
 */
#include "ui/mqtt/TopicTemplateDialog.h"

#include "core/mqtt/TopicTemplate.h"
#include "ui/common/KeyboardUse.h"

#include <QHeaderView>

namespace lumicor {

TFTopicTemplate::TFTopicTemplate(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      RE_TopicTemplate(new QPlainTextEdit(this)),
      L_List_Keywords(new QLabel(this)),
      ASG_Keywords(new QTableWidget(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context)
{
    setObjectName(QStringLiteral("TFTopicTemplate"));
    // The size is fixed because every child below is placed at absolute coordinates inside 635 by
    // 396.
    setFixedSize(635, 396);
    titlePanel->setGeometry(0, 0, 635, 56);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    L_List_Keywords->setGeometry(16, 62, 600, 18);
    ASG_Keywords->setObjectName(QStringLiteral("ASG_Keywords"));
    ASG_Keywords->setGeometry(16, 82, 603, 130);
    ASG_Keywords->setColumnCount(2);
    ASG_Keywords->setColumnWidth(0, 200);
    ASG_Keywords->horizontalHeader()->setStretchLastSection(true);
    ASG_Keywords->verticalHeader()->hide();
    RE_TopicTemplate->setObjectName(QStringLiteral("RE_TopicTemplate"));
    RE_TopicTemplate->setGeometry(16, 220, 603, 124);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(432, 356, 90, 28);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(529, 356, 90, 28);
    L_List_Keywords->setBuddy(ASG_Keywords);
    // Tab leaves the keyword list and the template; Enter in the template is a new line.
    ASG_Keywords->setTabKeyNavigation(false);
    RE_TopicTemplate->setTabChangesFocus(true);
    // The tab order runs keywords, template, OK, Cancel.
    placeLastInTabOrder({ASG_Keywords, RE_TopicTemplate, Btn_OK, Btn_Cancel});
    // Enter elsewhere presses OK; inside the template editor it stays a new line.
    setDefaultButton(*this, Btn_OK);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFTopicTemplate::Set_Lang()
{
    setWindowTitle(context_.text(1700));
    titlePanel->L_SW_Desc->setText(context_.text(1702));
    L_List_Keywords->setText(context_.text(1704));
    ASG_Keywords->setHorizontalHeaderLabels({context_.text(1705), context_.text(1706)});
    Btn_OK->setText(context_.text(1707));
    Btn_Cancel->setText(context_.text(1708));
}

void TFTopicTemplate::showEvent(QShowEvent* event)
{
    // TopicTemplate 1 switches to entries 1701 and 1703; any other value keeps the 1700 and 1702
    // texts that Set_Lang uses.
    const bool templ = TopicTemplate == 1;
    setWindowTitle(context_.text(templ ? 1701 : 1700));
    titlePanel->L_SW_Desc->setText(context_.text(templ ? 1703 : 1702));
    // The keywords are reloaded on each show, so a changed Pub_Sub or TopicTemplate takes effect.
    Laod_Keywords();
    RE_TopicTemplate->setFocus();
    QDialog::showEvent(event);
}

void TFTopicTemplate::Laod_Keywords()
{
    const std::vector<TemplateKeyword> keywords =
        templateKeywords(context_.state.productVariant, TopicTemplate, Pub_Sub);
    // With no keyword the list keeps one empty row.
    ASG_Keywords->clearContents();
    // For example, 0 keywords give 1 empty row and 3 keywords give 3 rows.
    ASG_Keywords->setRowCount(std::max<int>(1, static_cast<int>(keywords.size())));
    for (size_t i = 0; i < keywords.size(); ++i) {
        const int row = static_cast<int>(i);
        // Keyword cells are editable so that a keyword can be selected and copied.
        ASG_Keywords->setItem(row, 0, new QTableWidgetItem(keywords[i].keyword));
        auto* description = new QTableWidgetItem(context_.text(keywords[i].descriptionEntry));
        // Descriptions are read-only, unlike the keyword cells.
        description->setFlags(description->flags() & ~Qt::ItemIsEditable);
        ASG_Keywords->setItem(row, 1, description);
    }
}

}  // namespace lumicor
