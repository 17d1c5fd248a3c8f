#include "ui/mqtt/BridgesWindow.h"

#include "ui/common/RowGapCheck.h"
#include "ui/mqtt/TopicDeletion.h"

#include <QDir>
#include <QFileDialog>
#include <QShowEvent>

namespace lumicor {

TFMQTT_Bridges::TFMQTT_Bridges(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      rowButtons(new RowButtonBar(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context),
      bridgesTable_(bridgeColumns(), 1),
      topicsTable_(bridgeTopicColumns(), Bridges::TopicRows)
{
    setObjectName(QStringLiteral("TFMQTT_Bridges"));
    setFixedSize(1150, 560);
    titlePanel->setGeometry(0, 0, 1150, 56);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);

    ACG_Bridges = new RuleTableView(bridgesTable_, context.state.settings, this);
    ACG_Bridges->setObjectName(QStringLiteral("ACG_Bridges"));
    ACG_Bridges->setGeometry(8, 62, 1134, 140);
    ACG_Bridges->setUsesTableOptions(false);
    RuleTableModel* model = ACG_Bridges->tableModel();
    // The certificate cells are edited only with TLS on.
    model->setCellEditable([this](int row, int column) {
        return column < BrCACert || column > BrPrivateKey || bridgesTable_.isChecked(row, BrTLS);
    });
    for (int c = BrAddress; c <= BrRemoteIDClient; ++c)
        model->setColumnBackground(c, QColor(224, 255, 255));
    for (int c : {BrUser, BrPassword})
        model->setColumnBackground(c, QColor(204, 255, 204));
    for (int c = BrTLS; c <= BrPrivateKey; ++c)
        model->setColumnBackground(c, QColor(255, 255, 204));
    model->setColumnBackground(BrMnemonic, QColor(Qt::white));
    for (int c = BrCACert; c <= BrPrivateKey; ++c)
        ACG_Bridges->setDoubleClickAction(c, [this, c](int row) { ACG_BridgesDblClickCell(row, c); });

    ACG_BridgeTopics = new RuleTableView(topicsTable_, context.state.settings, this);
    ACG_BridgeTopics->setObjectName(QStringLiteral("ACG_BridgeTopics"));
    ACG_BridgeTopics->setMessageBoxes(context.services.messageBoxes);
    ACG_BridgeTopics->setGeometry(8, 210, 1134, 300);
    rowButtons->setGeometry(8, 520, 520, 32);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(955, 522, 90, 28);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setGeometry(1052, 522, 90, 28);
    for (QPushButton* button : {Btn_OK, Btn_Cancel})
        button->setAutoDefault(false);

    auto* actions = new RuleTableActions(context, rowButtons, this);
    actions->addTable(ACG_BridgeTopics, {true, {}});
    actions->replaceAction(RuleTableActions::Button::Delete, [this] { Btn_DelRowClick(); });
    // Shown, but without an action in this window.
    for (auto button : {RuleTableActions::Button::Insert, RuleTableActions::Button::Copy, RuleTableActions::Button::Paste})
        actions->replaceAction(button, {});

    OD_Certificate = [this](const QString& startFolder) {
        return QFileDialog::getOpenFileName(this, QString(), startFolder,
                                            QStringLiteral("File PEM (*.pem);;Any File (*.*)"));
    };
    connect(ACG_Bridges->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFMQTT_Bridges::ACG_BridgesClick);
    connect(Btn_OK, &QPushButton::clicked, this, &TFMQTT_Bridges::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFMQTT_Bridges::Set_Lang()
{
    const Catalogue& texts = context_.catalogue;
    setWindowTitle(texts.text(1800));
    titlePanel->L_SW_Desc->setText(texts.text(1801));
    Btn_OK->setText(texts.text(1802));
    Btn_Cancel->setText(texts.text(1803));
    Btn_OK->setToolTip(texts.text(1808));
    Btn_Cancel->setToolTip(texts.text(1809));
    rowButtons->setTexts(texts, 1804, 1810);
    // Titles in column order; this window's tables show no header hints.
    ACG_Bridges->setNumberTitle(texts.text(1814));
    for (int c = 1; c <= bridgesTable_.fieldCount(); ++c)
        bridgesTable_.column(c).title = texts.text(Bridges::BridgeTitles[c]);
    ACG_BridgeTopics->setNumberTitle(texts.text(1845));
    for (int c = 1; c <= topicsTable_.fieldCount(); ++c)
        topicsTable_.column(c).title = texts.text(Bridges::TopicTitles[c]);
    ACG_Bridges->refreshHeaders();
    ACG_BridgeTopics->refreshHeaders();
}

void TFMQTT_Bridges::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

QString TFMQTT_Bridges::certificatesFolder() const
{
    return context_.state.projectFolder + QStringLiteral("/Certificates");
}

void TFMQTT_Bridges::FormShow()
{
    pugi::xml_document document;
    bridges_.reset();
    if (file_.open(context_.state.files.mqttBridges, document)) {
        const QString error = readBridges(document, bridges_);
        if (!error.isEmpty())
            file_.markUnreadable(error);
    }
    shownBridge_ = -1;
    ShowBridgesTable();
    ACG_BridgeTopics->setCurrentCell({1, 1});
    QDir().mkpath(certificatesFolder());
    unsaved_.markLoaded();
    file_.reportProblem(context_.boxes());
}

void TFMQTT_Bridges::ShowBridgesTable()
{
    {
        const QSignalBlocker blocker(ACG_Bridges->selectionModel());
        bridges_.showBridges(bridgesTable_);
        ACG_Bridges->setCurrentCell({1, BrAddress});
    }
    ACG_BridgesClick();
}

void TFMQTT_Bridges::ACG_BridgesClick()
{
    SaveBridgeTopics();
    ShowBridgeTopicsTable();
}

void TFMQTT_Bridges::ShowBridgeTopicsTable()
{
    const int index = selectedBridge();
    shownBridge_ = bridges_.validBridge(index) ? index : -1;
    bridges_.showTopics(shownBridge_, topicsTable_);
}

void TFMQTT_Bridges::Save_Bridges()
{
    bridges_.storeBridges(bridgesTable_);
}

void TFMQTT_Bridges::SaveBridgeTopics()
{
    if (shownBridge_ >= 0)
        bridges_.storeTopics(shownBridge_, topicsTable_);
}

void TFMQTT_Bridges::ACG_BridgesDblClickCell(int row, int column)
{
    if (!bridgesTable_.isChecked(row, BrTLS))
        return;
    const QString chosen = OD_Certificate(certificatesFolder());
    if (chosen.isEmpty())
        return;
    const std::optional<QString> name = takeCertificate(chosen, certificatesFolder(), context_.boxes(), context_.catalogue);
    if (name)
        bridgesTable_.setCell(row, column, *name);
}

void TFMQTT_Bridges::Btn_DelRowClick()
{
    SaveBridgeTopics();
    const int index = selectedBridge();
    const int row = ACG_BridgeTopics->currentRow();
    const bool valid = bridges_.validBridge(index);
    const int stored = valid ? static_cast<int>(bridges_.Bridge_List[static_cast<size_t>(index)].Topics_List.size()) : 0;
    if (!confirmTopicDeletion(context_, valid, row, stored, 1873, 1872))
        return;
    bridges_.deleteTopic(index, row);
    ShowBridgeTopicsTable();
}

void TFMQTT_Bridges::reject()
{
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void TFMQTT_Bridges::Btn_OKClick()
{
    constexpr int localTopicColumn = 2;
    if (refuseRowGap(*ACG_BridgeTopics, localTopicColumn, context_.boxes()))
        return;
    Save_Bridges();
    SaveBridgeTopics();
    const auto write = [this](pugi::xml_document& document) { writeBridges(bridges_, document); };
    if (file_.saveIfValid(bridges_.checkData(context_.catalogue), write, XmlLayout::Compact, context_.boxes()))
        accept();
}

}  // namespace lumicor
