/*
 * Builds the MQTT bridges window as a master-detail pair: a list of bridges above a table of the
 * selected bridge's topics, tied together by TopicMasterDetail. bridges_ holds the data. The two
 * RuleTables show it, storeShown writes their edits back into bridges_, and ShowBridgesTable
 * redraws the list from it. Adding or deleting a bridge changes bridges_ first, then tells the
 * detail which owner to select. Certificate cells open a file chooser only while TLS is on, and
 * they store whatever name takeCertificate returns.
 */
#include "ui/mqtt/BridgesWindow.h"

#include "core/tables/LoadedContents.h"
#include "core/tables/RowFault.h"

#include <QDir>
#include <QFileDialog>

namespace lumicor {

TFMQTT_Bridges::TFMQTT_Bridges(AppContext& context, QWidget* parent)
    : TableWindow(context, "TFMQTT_Bridges", QSize(1150, 560), parent, XmlLayout::Compact),
      Btn_Bridge_Add(PictureButton::named("Btn_Bridge_Add", "new", this)),
      Btn_Bridge_Delete(PictureButton::named("Btn_Bridge_Delete", "close", this)),
      bridgesTable_(Bridges::bridgeRecord().newTable(1)),
      topicsTable_(Bridges::topicRecord().newTable(Bridges::TopicRows))
{
    auto* bridgeButtons = new QHBoxLayout;
    for (PictureButton* button : {Btn_Bridge_Add, Btn_Bridge_Delete}) {
        button->setMinimumSize(130, 30);
        bridgeButtons->addWidget(button);
    }
    bridgeButtons->addStretch();
    body()->addLayout(bridgeButtons);

    ACG_Bridges = addList(bridgesTable_);
    ACG_Bridges->setObjectName(QStringLiteral("ACG_Bridges"));
    RuleTableModel* model = ACG_Bridges->tableModel();
    // The certificate cells are edited only with TLS on.
    model->setCellEditable([this](int row, int column) {
        return column < BrCACert || column > BrPrivateKey || bridgesTable_.isChecked(row, BrTLS);
    });
    // Colour groups follow the column order: address up to remote client ID, user and password,
    // then TLS to private key. The mnemonic column is set to white last, which overrides any range
    // it falls in.
    for (int c = BrAddress; c <= BrRemoteIDClient; ++c)
        model->setColumnBackground(c, QColor(224, 255, 255));
    for (int c : {BrUser, BrPassword})
        model->setColumnBackground(c, QColor(204, 255, 204));
    for (int c = BrTLS; c <= BrPrivateKey; ++c)
        model->setColumnBackground(c, QColor(255, 255, 204));
    model->setColumnBackground(BrMnemonic, QColor(Qt::white));
    // Each certificate column, BrCACert to BrPrivateKey, opens the chooser on double-click. c is
    // captured by value, so each handler keeps its own column.
    for (int c = BrCACert; c <= BrPrivateKey; ++c)
        ACG_Bridges->setDoubleClickAction(c, [this, c](int row) { ACG_BridgesDblClickCell(row, c); });
    body()->addWidget(ACG_Bridges, 2);
    ACG_BridgeTopics = addTable(topicsTable_, {true, {}}, 4);
    ACG_BridgeTopics->setObjectName(QStringLiteral("ACG_BridgeTopics"));

    // The detail is handed both views, bridges_ and the actions, so it can only be created after
    // both views exist.
    topics_ = new TopicMasterDetail(context, bridges_, ACG_Bridges, ACG_BridgeTopics, TopLocal, actions,
                                    {1873, 1872}, this);
    topics_->setExchanges(
        bridges_, bridgesFile(), [this] { storeShown(); }, [this] { ShowBridgesTable(); }, QStringLiteral("bridges"),
        QStringLiteral("bridge-topics"));
    connect(Btn_Bridge_Add, &QAbstractButton::clicked, this, &TFMQTT_Bridges::Btn_Bridge_AddClick);
    connect(Btn_Bridge_Delete, &QAbstractButton::clicked, this, &TFMQTT_Bridges::Btn_Bridge_DeleteClick);
    // The filter string joins catalogue texts 1880 and 1881 with ";;", which Qt reads as two
    // separate filter entries.
    OD_Certificate = [this](const QString& startFolder) {
        return QFileDialog::getOpenFileName(this, QString(), startFolder,
                                            context_.text(1880) + QStringLiteral(";;") + context_.text(1881));
    };
    Set_Lang();
}

void TFMQTT_Bridges::Set_Lang()
{
    setFrameTexts(1800, 1801, 1802, 1803, 1808, 1809);
    rowButtons->setTexts(context_.catalogue, 1804, 1810);
    setButtonTexts(Btn_Bridge_Add, 1875, 1876);
    setButtonTexts(Btn_Bridge_Delete, 1877, 1878);
    setColumnTexts(ACG_Bridges, Bridges::bridgeRecord());
    setColumnTexts(ACG_BridgeTopics, Bridges::topicRecord());
    ACG_Bridges->setAccessibleName(context_.text(1890));
    ACG_BridgeTopics->setAccessibleName(context_.text(1891));
}

QString TFMQTT_Bridges::certificatesFolder() const
{
    return context_.state.projectFolder + QStringLiteral("/Certificates");
}

void TFMQTT_Bridges::loadTables()
{
    // bridges_ is cleared before reading, so nothing from an earlier opening remains.
    bridges_.reset();
    file_.read(context_.state.files.mqttBridges,
               [this](const pugi::xml_document& document) { return bridgesFile().read(document, bridges_); });
    // After the read, the list is redrawn and owner 0 is selected. The certificates folder is then
    // created so the chooser has a place to start.
    topics_->ownersChanged([this] { ShowBridgesTable(); }, 0);
    QDir().mkpath(certificatesFolder());
}

void TFMQTT_Bridges::storeShown()
{
    // The bridge list is stored first, then the topics currently shown in the detail.
    bridges_.storeBridges(bridgesTable_);
    topics_->store();
}

QStringList TFMQTT_Bridges::contents()
{
    // Shown edits are stored first so the snapshot includes them. After the bridge table come each
    // bridge's topics, with an empty entry closing each bridge. For example, bridges with 3 and 0
    // topics add 3 topic entries, an empty one, then another empty one.
    storeShown();
    QStringList contents = tableContents(bridgesTable_);
    for (const TBridge& bridge : bridges_.Bridge_List) {
        for (const TBridgeTopic& topic : bridge.Topics_List)
            contents << Bridges::topicRecord().cells(topic);
        contents << QString();  // end of the bridge's topics
    }
    return contents;
}

void TFMQTT_Bridges::ACG_BridgesDblClickCell(int row, int column)
{
    // Rows with TLS off do nothing, which matches the editability rule.
    if (!bridgesTable_.isChecked(row, BrTLS))
        return;
    const QString chosen = OD_Certificate(certificatesFolder());
    // A cancelled chooser returns an empty name and stops here.
    if (chosen.isEmpty())
        return;
    // The cell changes only when takeCertificate returns a name; otherwise it keeps its old value.
    const std::optional<QString> name = takeCertificate(chosen, certificatesFolder(), context_.boxes(), context_.catalogue);
    if (name)
        bridgesTable_.setCell(row, column, *name);
}

void TFMQTT_Bridges::Btn_Bridge_AddClick()
{
    // Shown edits are stored before addBridge so the redraw does not lose them.
    storeShown();
    const int added = bridges_.addBridge();
    topics_->ownersChanged([this] { ShowBridgesTable(); }, added);
    // The view row is one more than the bridge index. For example, added 0 puts the cursor on row
    // 1, in the address column.
    ACG_Bridges->setCurrentCell({added + 1, BrAddress});
    ACG_Bridges->setFocus();
}

void TFMQTT_Bridges::Btn_Bridge_DeleteClick()
{
    // An invalid selection stops silently. The question shows the bridge number counted from 1.
    const int index = topics_->selectedOwner();
    if (!bridges_.validBridge(index))
        return;
    if (!context_.boxes().confirm(formatFields(context_.text(1879), {QString::number(index + 1)})))
        return;
    // Stored only after the user confirms, so a "no" changes nothing.
    storeShown();
    bridges_.deleteBridge(index);
    // The selection stays at the same index, or is clamped to ownerCount() - 1. For example,
    // deleting index 2 when ownerCount becomes 2 selects 1.
    topics_->ownersChanged([this] { ShowBridgesTable(); }, std::min(index, bridges_.ownerCount() - 1));
}

}  // namespace lumicor
