/*
 * Lets the user pick an existing configuration and leaves the pick in Name_Conf. Each show
 * rebuilds the list from the folders that listConfigurations finds under the projects folder. It
 * preselects the entry that preselectedConfiguration matches to the saved project name. After
 * that, moving the current item updates Name_Conf. OK, Enter or activating an item all accept the
 * dialog.
 */
#include "ui/app/OpenConfigurationDialog.h"

#include "core/app/Configurations.h"
#include "ui/common/KeyboardUse.h"

namespace lumicor {

TFOpenConf::TFOpenConf(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      Label1(new QLabel(this)),
      ListBox1(new QListWidget(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context)
{
    setObjectName(QStringLiteral("TFOpenConf"));
    setFixedSize(377, 351);
    titlePanel->setGeometry(0, 0, 377, 56);
    Label1->setGeometry(16, 64, 340, 18);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(16, 84, 345, 216);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(174, 312, 90, 28);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(271, 312, 90, 28);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    Label1->setBuddy(ListBox1);
    setDefaultButton(*this, Btn_OK);
    // The currentItem check ignores text changes that come with no current item, such as the one
    // clear() can send.
    connect(ListBox1, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        if (ListBox1->currentItem())
            Name_Conf = text;
    });
    // Double-clicking an item or pressing Enter on it accepts at once, with Name_Conf already set
    // by the current-item change.
    connect(ListBox1, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    setWindowTitle(context_.text(200));
    titlePanel->L_SW_Desc->setText(context_.text(201));
    Label1->setText(context_.text(202));
    Btn_OK->setText(context_.text(203));
    Btn_Cancel->setText(context_.text(204));
    ListBox1->setToolTip(context_.text(205));
    Btn_OK->setToolTip(context_.text(206));
    Btn_Cancel->setToolTip(context_.text(207));
}

void TFOpenConf::showEvent(QShowEvent* event)
{
    const QStringList names = listConfigurations(context_.state.projectsFolder);
    ListBox1->clear();
    ListBox1->addItems(names);
    // Cleared before the preselection, so with no match an accept leaves Name_Conf empty rather
    // than holding the last show's choice.
    Name_Conf.clear();
    const int selected = preselectedConfiguration(names, context_.state.settings.projectName);
    // A negative index means no listed name matched, so no row is made current.
    if (selected >= 0) {
        ListBox1->setCurrentRow(selected);
        // Set directly, so the preselected name does not depend on the change signal firing.
        Name_Conf = names.at(selected);
    }
    ListBox1->setFocus();
    QDialog::showEvent(event);
}

}  // namespace lumicor
