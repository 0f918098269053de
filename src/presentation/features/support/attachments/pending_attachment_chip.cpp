/*
 * Draws one attachment waiting to be sent, together with the round mark that removes it. The chip
 * decodes its thumbnail once in the constructor and falls back to an icon when there is none. It
 * changes no list itself: a click on the mark or on an image is passed on as a signal, and the
 * owner acts on it. Corner radii go through the theme's radius scale, and both widgets paint their
 * own background.
 */
#include "presentation/features/support/attachments/pending_attachment_chip.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "presentation/features/support/attachments/pending_attachment_sources.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace pendingattachmentchip {
namespace {

constexpr int kLeadSize = 24;
constexpr qreal kThumbnailRadius = 4;
constexpr qreal kChipRadius = 8;

qreal scaled(qreal radius)
{
    // All four corners are equal here, so the top left one stands for the rest.
    return scaledRadius(CornerRadii::circular(radius)).topLeft.width();
}

/// The image cut to fill a square of `side`, with rounded corners; none when it does not decode.
std::optional<QPixmap> thumbnail(const QByteArray &bytes, int side, qreal dpr)
{
    QImage image;
    if (!image.loadFromData(bytes))
        return std::nullopt;
    // Works in device pixels, so that the thumbnail stays sharp on a dense screen: a side of 24 at
    // a ratio of 1.5 gives 36 pixels.
    const int pixels = qRound(side * dpr);
    // Expanding makes the shorter side fit and lets the longer one overflow. For 36 pixels, an
    // image of 200 by 100 becomes 72 by 36.
    const QImage filled
        = image.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap cut(pixels, pixels);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    // The radius is multiplied by the ratio as well, since the path is drawn in device pixels.
    const qreal radius = scaled(kThumbnailRadius) * dpr;
    rounded.addRoundedRect(QRectF(0, 0, pixels, pixels), radius, radius);
    painter.setClipPath(rounded);
    // The offset centres the overflow: (36 - 72) / 2 = -18, so 18 pixels fall away on the left and
    // 18 on the right.
    painter.drawImage(
        QPoint((pixels - filled.width()) / 2, (pixels - filled.height()) / 2), filled);
    // The painter must let go of the pixmap before it is changed and returned.
    painter.end();
    // Set only after the drawing. Set earlier, it would make the painter scale coordinates that
    // are already in device pixels.
    cut.setDevicePixelRatio(dpr);
    return cut;
}

} // namespace
} // namespace pendingattachmentchip

RemoveAttachmentMark::RemoveAttachmentMark(int iconSize, bool onDarkCircle, QWidget *parent)
    : QAbstractButton(parent)
    , _iconSize(iconSize)
    , _onDarkCircle(onDarkCircle)
{
    setCursor(Qt::PointingHandCursor);
}

QSize RemoveAttachmentMark::sizeHint() const
{
    // The padding around the icon widens the area that can be clicked. The side is equal both
    // ways, so the dark circle comes out round.
    const int side = _iconSize + 2 * ui::theme().spacing.xs;
    return { side, side };
}

void RemoveAttachmentMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle goes first, since the icon is painted on top of it.
    if (_onDarkCircle) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(argb(fixedcolors::kBlack, 140));
        painter.drawEllipse(QRectF(rect()));
    }
    const QRectF box(
        (width() - _iconSize) / 2.0, (height() - _iconSize) / 2.0, _iconSize, _iconSize);
    ui::paintIcon(painter, box, u"close"_s, ui::theme().colors.error);
}

PendingAttachmentChip::PendingAttachmentChip(
    const PendingAttachment &attachment, const Look &look, QWidget *parent)
    : QWidget(parent)
    , _leading(new QLabel(this))
    , _name(new QLabel(this))
    , _remove(new RemoveAttachmentMark(16, false, this))
    , _isImage(attachment.isImage())
{
    setObjectName(u"pendingAttachmentChip"_s);
    _name->setObjectName(u"pendingAttachmentName"_s);
    _remove->setObjectName(u"pendingAttachmentRemove"_s);
    const ui::Theme &theme = ui::theme();
    _name->setTextFormat(Qt::PlainText);
    _name->setText(shortenedName(attachment.fileName, look.longest, look.kept));
    // The tooltip keeps the whole name, which the label may show shortened.
    _name->setToolTip(attachment.fileName);
    _name->setFont(theme.font(theme.text.labelMedium));
    QPalette colours = _name->palette();
    colours.setColor(QPalette::WindowText, theme.colors.onSurface);
    _name->setPalette(colours);

    _leading->setFixedSize(pendingattachmentchip::kLeadSize, pendingattachmentchip::kLeadSize);
    const qreal dpr = devicePixelRatioF();
    std::optional<QPixmap> picture;
    if (_isImage && look.thumbnails)
        picture = pendingattachmentchip::thumbnail(
            attachment.bytes, pendingattachmentchip::kLeadSize, dpr);
    // Records whether the bytes really decoded, not merely whether a thumbnail was asked for.
    _thumbnail = picture.has_value();
    const QString iconName = _isImage ? u"image"_s : look.fileIcon;
    // An image that doesn't decode, or one with thumbnails turned off, gets the image icon; any
    // other file gets the icon from the look.
    _leading->setPixmap(picture.value_or(
        ui::icon(iconName, theme.colors.onSurfaceVariant, 18).pixmap(QSize(18, 18), dpr)));
    _leading->setAlignment(Qt::AlignCenter);
    // Only an image can be previewed, so only its chip shows the hand.
    if (_isImage)
        setCursor(Qt::PointingHandCursor);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(
        theme.spacing.xs, theme.spacing.xs, theme.spacing.xxs, theme.spacing.xs);
    row->setSpacing(theme.spacing.xs);
    row->addWidget(_leading);
    row->addWidget(_name);
    row->addWidget(_remove);
    connect(_remove, &QAbstractButton::clicked, this, &PendingAttachmentChip::removeRequested);
}

void PendingAttachmentChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.colors.outlineVariant, 1));
    painter.setBrush(theme.colors.surfaceContainerLow);
    const qreal radius = pendingattachmentchip::scaled(pendingattachmentchip::kChipRadius);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void PendingAttachmentChip::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from passing on to the widget behind the chip.
    event->accept();
}

void PendingAttachmentChip::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must still be on the chip, so dragging off cancels the click. The remove mark is
    // a button of its own and handles its clicks itself.
    if (_isImage && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit previewRequested();
}
