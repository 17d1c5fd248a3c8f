/*
 * Creates a configuration from a name the user types in a fixed-size dialog. Each show clears and
 * focuses the name field. OK runs the typed text through configurationName and asks
 * createConfiguration to make that name under the projects folder. Any status other than Created
 * shows the message entry for that status and leaves the dialog open. On success the state opens
 * the new configuration and the dialog is accepted.
 */
#include "ui/app/NewProjectDialog.h"

#include "core/app/Configurations.h"
#include "ui/common/KeyboardUse.h"

namespace lumicor {

TFNew_Project::TFNew_Project(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      Label1(new QLabel(this)),
      E_New_Proj(new QLineEdit(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context)
{
    setObjectName(QStringLiteral("TFNew_Project"));
    setFixedSize(331, 162);
    titlePanel->setGeometry(0, 0, 331, 56);
    Label1->setGeometry(16, 64, 300, 18);
    E_New_Proj->setObjectName(QStringLiteral("E_New_Proj"));
    E_New_Proj->setGeometry(16, 84, 299, 24);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(128, 124, 90, 28);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(225, 124, 90, 28);
    // The buddy lets the label's mnemonic focus the field, and lets nameControls name the field
    // after the label's text.
    Label1->setBuddy(E_New_Proj);
    // Set only here, because Set_Lang does not change it.
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    // Enter in the name presses OK, the default button.
    setDefaultButton(*this, Btn_OK);
    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Called last, so every widget it writes to already exists before the first show.
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    setWindowTitle(context_.text(100));
    titlePanel->L_SW_Desc->setText(context_.text(101));
    Label1->setText(context_.text(102));
    Btn_OK->setText(context_.text(103));
    Btn_Cancel->setText(context_.text(104));
    E_New_Proj->setToolTip(context_.text(108));
    Btn_OK->setToolTip(context_.text(109));
    Btn_Cancel->setToolTip(context_.text(110));
}

void TFNew_Project::showEvent(QShowEvent* event)
{
    // Cleared on every show, so a name typed before the dialog was last closed never carries over.
    E_New_Proj->clear();
    E_New_Proj->setFocus();
    QDialog::showEvent(event);
}

void TFNew_Project::Btn_OKClick()
{
    // The one normalised name is used both to create the folder and to open it.
    const QString name = configurationName(E_New_Proj->text());
    const CreateConfigurationStatus status = createConfiguration(context_.state.projectsFolder, name);
    // Returning without accept() keeps the dialog open, so the user can correct the name and press
    // OK again.
    if (status != CreateConfigurationStatus::Created) {
        context_.boxes().error(context_.text(messageEntryFor(status)));
        return;
    }
    context_.state.openConfiguration(name);
    accept();
}

}  // namespace lumicor
