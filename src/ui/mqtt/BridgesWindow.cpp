#include "ui/mqtt/BridgesWindow.h"

#include "core/mqtt/BridgesCsv.h"
#include "core/tables/RowFault.h"
#include "ui/common/WindowFrame.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

namespace lumicor {
namespace {

PictureButton* bridgeButton(QWidget* parent, const char* name, const char* glyph)
{
    auto* button = new PictureButton(QLatin1String(glyph), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(130, 30);
    return button;
}

}  // namespace

TFMQTT_Bridges::TFMQTT_Bridges(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      Btn_Bridge_Add(bridgeButton(this, "Btn_Bridge_Add", "new")),
      Btn_Bridge_Delete(bridgeButton(this, "Btn_Bridge_Delete", "close")),
      rowButtons(new RowButtonBar(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context),
      bridgesTable_(bridgeColumns(), 1),
      topicsTable_(bridgeTopicColumns(), Bridges::TopicRows)
{
    setObjectName(QStringLiteral("TFMQTT_Bridges"));
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);

    ACG_Bridges = new RuleTableView(bridgesTable_, context.state.settings, this);
    ACG_Bridges->setObjectName(QStringLiteral("ACG_Bridges"));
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
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton* button : {Btn_OK, Btn_Cancel}) {
        button->setAutoDefault(false);
        button->setMinimumSize(90, 28);
    }
    layOut();

    topics_ = new TopicMasterDetail(context, bridges_, ACG_Bridges, ACG_BridgeTopics, TopLocal, rowButtons,
                                    {1873, 1872}, this);
    const auto checked = std::make_shared<BridgesCsvImport>();
    topics_->setFlatExchange(
        QStringLiteral("bridges"),
        [this] {
            Save_Bridges();
            topics_->store();
            return exportBridgesCsv(bridges_, context_.catalogue);
        },
        [this, checked](const QByteArray& csv) {
            *checked = importBridgesCsv(csv, context_.catalogue);
            return checked->csv;
        },
        [this, checked] {
            bridges_ = std::move(checked->bridges);
            topics_->ownersChanged([this] { ShowBridgesTable(); }, 0);
        });
    topics_->setTopicsExchange(QStringLiteral("bridge-topics"), [this](int owner) {
        Save_Bridges();
        return bridgeTopicsCsvRules(bridges_, owner, context_.catalogue);
    });
    connect(Btn_Bridge_Add, &QAbstractButton::clicked, this, &TFMQTT_Bridges::Btn_Bridge_AddClick);
    connect(Btn_Bridge_Delete, &QAbstractButton::clicked, this, &TFMQTT_Bridges::Btn_Bridge_DeleteClick);
    OD_Certificate = [this](const QString& startFolder) {
        return QFileDialog::getOpenFileName(this, QString(), startFolder,
                                            QStringLiteral("File PEM (*.pem);;Any File (*.*)"));
    };
    connect(Btn_OK, &QPushButton::clicked, this, &TFMQTT_Bridges::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    Set_Lang();
}

void TFMQTT_Bridges::layOut()
{
    // The first size is the smallest; the tables take what the window grows by.
    setMinimumSize(1150, 560);
    resize(1150, 560);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto* bridgeButtons = new QHBoxLayout;
    bridgeButtons->addWidget(Btn_Bridge_Add);
    bridgeButtons->addWidget(Btn_Bridge_Delete);
    bridgeButtons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(rowButtons);
    bottom->addStretch();
    bottom->addWidget(Btn_OK);
    bottom->addWidget(Btn_Cancel);
    auto* body = new QVBoxLayout;
    body->addLayout(bridgeButtons);
    body->addWidget(ACG_Bridges, 2);
    body->addWidget(ACG_BridgeTopics, 4);
    layOutWindowFrame(*this, titlePanel, body, bottom);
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
    Btn_Bridge_Add->setText(texts.text(1875));
    Btn_Bridge_Add->setToolTip(texts.text(1876));
    Btn_Bridge_Delete->setText(texts.text(1877));
    Btn_Bridge_Delete->setToolTip(texts.text(1878));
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
    topics_->actions()->clearCopied();
    topics_->ownersChanged([this] { ShowBridgesTable(); }, 0);
    ACG_BridgeTopics->setCurrentCell({1, 1});
    QDir().mkpath(certificatesFolder());
    unsaved_.markLoaded();
    file_.reportProblem(context_.boxes());
}

void TFMQTT_Bridges::ShowBridgesTable()
{
    bridges_.showBridges(bridgesTable_);
}

void TFMQTT_Bridges::Save_Bridges()
{
    bridges_.storeBridges(bridgesTable_);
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

void TFMQTT_Bridges::Btn_Bridge_AddClick()
{
    Save_Bridges();
    topics_->store();
    const int added = bridges_.addBridge();
    topics_->ownersChanged([this] { ShowBridgesTable(); }, added);
    ACG_Bridges->setCurrentCell({added + 1, BrAddress});
    ACG_Bridges->setFocus();
}

void TFMQTT_Bridges::Btn_Bridge_DeleteClick()
{
    const int index = topics_->selectedOwner();
    if (!bridges_.validBridge(index))
        return;
    if (!context_.boxes().confirm(formatFields(context_.text(1879), {QString::number(index + 1)})))
        return;
    Save_Bridges();
    topics_->store();
    bridges_.deleteBridge(index);
    topics_->ownersChanged([this] { ShowBridgesTable(); }, std::min(index, bridges_.ownerCount() - 1));
}

void TFMQTT_Bridges::reject()
{
    if (unsaved_.mayLeave())
        QDialog::reject();
}

void TFMQTT_Bridges::Btn_OKClick()
{
    Save_Bridges();
    topics_->store();
    const auto write = [this](pugi::xml_document& document) { writeBridges(bridges_, document); };
    const QString fault = bridges_.checkData(context_.catalogue, topics_->rowOf());
    if (file_.saveIfValid(fault, write, XmlLayout::Compact, context_.boxes()))
        accept();
}

}  // namespace lumicor
