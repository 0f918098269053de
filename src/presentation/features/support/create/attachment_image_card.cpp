/*
 * Paints the picture, its rounded frame and the zoom mark by hand, while the name and the remove
 * mark are child widgets above the painted area. The constructor decodes the bytes once, and
 * painting then uses that image or a broken-picture icon. A click on the card asks for the
 * preview; a click on the remove mark asks for removal. The card only emits these signals and
 * leaves acting on them to its owner.
 */
#include "presentation/features/support/create/attachment_image_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "presentation/features/support/attachments/pending_attachment_chip.h"
#include "presentation/features/support/attachments/pending_attachment_sources.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace attachmentimagecard {
namespace {

constexpr qreal kRadius = 8;
constexpr int kMarkSize = 14;
constexpr int kBrokenSize = 24;
// Names up to 14 characters show whole, longer ones cut to 11.
constexpr int kLongestName = 14;
constexpr int kKeptName = 11;

} // namespace
} // namespace attachmentimagecard

// The remove mark stays out of the layout and is placed by hand at the top right, inside the
// painted picture.
AttachmentImageCard::AttachmentImageCard(const PendingAttachment &attachment, QWidget *parent)
    : QWidget(parent)
    , _name(new QLabel(this))
    , _remove(new RemoveAttachmentMark(attachmentimagecard::kMarkSize, true, this))
{
    setObjectName(u"attachmentImageCard"_s);
    _name->setObjectName(u"attachmentImageCardName"_s);
    _remove->setObjectName(u"attachmentImageCardRemove"_s);
    // Bytes that cannot be decoded leave the image null, which `showsPicture()` and the painting
    // both test.
    _picture.loadFromData(attachment.bytes);
    const ui::Theme &theme = ui::theme();
    setFixedWidth(kWidth);
    setCursor(Qt::PointingHandCursor);
    // Keeps a file name that contains tags from being shown as formatted text.
    _name->setTextFormat(Qt::PlainText);
    _name->setText(shortenedName(
        attachment.fileName, attachmentimagecard::kLongestName, attachmentimagecard::kKeptName));
    _name->setToolTip(attachment.fileName);
    _name->setFont(theme.font(theme.text.labelSmall));
    auto *column = new QVBoxLayout(this);
    // The top margin keeps the name clear of the picture, which is painted and so takes no room in
    // the layout.
    column->setContentsMargins(0, kPictureHeight + theme.spacing.xs, 0, 0);
    column->setSpacing(0);
    column->addWidget(_name);
    connect(_remove, &QAbstractButton::clicked, this, &AttachmentImageCard::removeRequested);
    _remove->adjustSize();
    _remove->move(kWidth - _remove->sizeHint().width() - theme.spacing.xs, theme.spacing.xs);
}

void AttachmentImageCard::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, kWidth, kPictureHeight);
    const qreal radius
        = scaledRadius(CornerRadii::circular(attachmentimagecard::kRadius)).topLeft.width();
    QPainterPath rounded;
    rounded.addRoundedRect(frame, radius, radius);
    // The clip to the rounded frame holds only until `restore()`, so the zoom mark is drawn
    // without it.
    painter.save();
    painter.setClipPath(rounded);
    if (_picture.isNull()) {
        painter.fillRect(frame, theme.colors.surfaceContainerHighest);
        ui::paintIcon(painter,
            QRectF(frame.center()
                    - QPointF(attachmentimagecard::kBrokenSize / 2.0,
                        attachmentimagecard::kBrokenSize / 2.0),
                QSizeF(attachmentimagecard::kBrokenSize, attachmentimagecard::kBrokenSize)),
            u"broken_image"_s, theme.colors.onSurfaceVariant);
    } else {
        // Scales the picture until it covers the frame and lets the clip cut the rest. A 200 by
        // 100 picture in the 110 by 80 frame becomes 160 by 80, centred, losing 25 on the left and
        // on the right.
        const QSizeF filled
            = QSizeF(_picture.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(
            QRectF(frame.center() - QPointF(filled.width() / 2, filled.height() / 2), filled),
            _picture);
    }
    painter.restore();
    // Sits at the bottom right of the picture, one gap from both edges, and is drawn for a broken
    // picture too.
    const QRectF zoom(kWidth - attachmentimagecard::kMarkSize - theme.spacing.xs,
        kPictureHeight - attachmentimagecard::kMarkSize - theme.spacing.xs,
        attachmentimagecard::kMarkSize, attachmentimagecard::kMarkSize);
    ui::paintIcon(painter, zoom, u"zoom_in"_s, argb(fixedcolors::kWhite));
}

// Accepting the press makes this widget receive the release that follows, and keeps the press from
// reaching the parent.
void AttachmentImageCard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

// The preview opens on release, and only inside the card, so dragging off it before letting go
// cancels the click. The name below the picture counts as part of the card.
void AttachmentImageCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit previewRequested();
}
