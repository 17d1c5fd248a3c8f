/*
 * Shows the about box: a logo, the variant's description and codes, the software version and a
 * link to the vendor. The constructor builds the labels at fixed positions with empty texts.
 * showEvent fills them from the catalogue and, for variants with their own update texts, from the
 * variant info; fitTexts then widens the box for the longest text. A click on the link or on the
 * logo runs Label4Click, which opens the variant's home page.
 */
#include "ui/update/TFAbout.h"

#include "core/update/UpdateCodes.h"
#include "core/update/VendorLinks.h"
#include "core/update/VersionCheck.h"
#include "ui/common/KeyboardUse.h"
#include "ui/common/PictureButton.h"

#include <QMouseEvent>
#include <QUrl>

namespace lumicor {
namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace

TFAbout::TFAbout(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("TFAbout"));
    setFixedSize(425, 148);
    Image2 = makeLabel(this, "Image2", QString(), QRect(12, 12, 64, 64));
    Image2->setPixmap(glyphIcon(QStringLiteral("info")).pixmap(64, 64));
    Label1 = makeLabel(this, "Label1", QString(), QRect(88, 8, 330, 18), true);
    Label2 = makeLabel(this, "Label2", QString(), QRect(88, 26, 330, 18), true);
    Label3 = makeLabel(this, "Label3", QString(), QRect(88, 48, 120, 18));
    // The version starts as softwareVersion and is replaced only for variants that have their own
    // update texts.
    Label10 = makeLabel(this, "Label10", softwareVersion, QRect(218, 48, 200, 18));
    Label8 = makeLabel(this, "Label8", QString(), QRect(88, 66, 120, 18));
    Label9 = makeLabel(this, "Label9", QString(), QRect(218, 66, 200, 18));
    Label11 = makeLabel(this, "Label11", QString(), QRect(88, 84, 120, 18));
    Label12 = makeLabel(this, "Label12", QString(), QRect(218, 84, 200, 18));
    Label4 = new LinkLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(88, 112, 200, 18);
    // The link shows only the host of the vendor base address; the page that opens comes from
    // homePageUrl instead.
    Label4->setLink(QUrl(vendorBaseUrl()).host());
    connect(Label4, &QLabel::linkActivated, this, &TFAbout::Label4Click);
    Btn_OK = new QPushButton(this);
    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_OK->setGeometry(325, 108, 88, 28);
    Image2->setCursor(Qt::PointingHandCursor);
    // The logo has no click signal, so this filter turns its left-button release into a link
    // click.
    Image2->installEventFilter(this);
    setDefaultButton(*this, Btn_OK);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAbout::showEvent(QShowEvent* event)
{
    // Applied on every show, so the box follows a change of language.
    const Catalogue& texts = context_.catalogue;
    setWindowTitle(texts.text(330));
    Label1->setText(texts.text(331));
    Label2->setText(texts.text(332));
    Label3->setText(texts.text(333));
    Label8->setText(texts.text(334));
    Label11->setText(texts.text(335));
    Btn_OK->setText(texts.text(336));
    const int variant = context_.state.productVariant;
    // Without their own texts, the variant's codes keep what they showed before, which is empty on
    // first show.
    if (hasOwnUpdateTexts(variant)) {
        const VariantInfo& info = context_.state.variant;
        Label2->setText(info.description);
        Label9->setText(info.configuratorCode);
        Label10->setText(info.softwareVersion);
        Label12->setText(info.manualCode);
    }
    // Texts are sized after they are set, so the width follows the language and the variant just
    // applied.
    fitTexts();
    QDialog::showEvent(event);
}

void TFAbout::fitTexts()
{
    // The design size is the smallest; a longer description widens the box.
    int width = 425;
    // Each QLabel child is measured, the link and the logo included. A label at 88 needing 360 px
    // gives a box 88 + 360 + 12 = 460 wide, and the OK button moves to 360.
    for (QLabel* label : findChildren<QLabel*>()) {
        const int needed = label->sizeHint().width();
        // Labels only grow here, so a width gained on an earlier show is kept even when the box
        // narrows again.
        label->resize(std::max(label->width(), needed), label->height());
        width = std::max(width, label->x() + needed + 12);
    }
    setFixedSize(width, 148);
    Btn_OK->move(width - 100, Btn_OK->y());
}

bool TFAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label4Click();
        // The release is consumed so the logo does not handle it any further.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFAbout::Label4Click()
{
    const QString url = homePageUrl(context_.state.productVariant);
    // An empty address opens nothing and shows no message.
    if (!url.isEmpty())
        context_.services.urlOpener->open(url);
}

}  // namespace lumicor
