/*
 * Builds a dialog's title row and paints the band behind it. The constructor lays out the optional
 * views, the titles and the close button from left to right, taking fonts and text colours from
 * the theme once. Painting reads the theme each time and draws nothing for a plain header. Both
 * the layout and the callers get the matching text colour from foreground().
 */
#include "presentation/common/widgets/dialogs/dialog_header.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Unscaled; paintEvent multiplies it by the theme's radius scale.
constexpr qreal kBandRadius = 28;

} // namespace

DialogHeader::DialogHeader(const Options &options, QWidget *parent)
    : QWidget(parent)
    , _plain(options.plain)
    , _close(new ui::IconButton(u"close"_s))
{
    setObjectName(u"dialogHeader"_s);
    const ui::Theme &t = ui::theme();
    // Needs _plain, which the initializer list has already set.
    const QColor fg = foreground();
    // Installed on the header, so each widget added to the row, the caller's leading and trailing
    // views included, becomes the header's child and is deleted with it.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(options.padding.value_or(QMargins(ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg)));
    row->setSpacing(0);
    if (options.leading)
        row->addWidget(options.leading);
    if (!options.iconName.isEmpty()) {
        auto *icon = new QLabel;
        icon->setObjectName(u"dialogHeaderIcon"_s);
        icon->setPixmap(ui::icon(options.iconName, fg, 24).pixmap(24));
        row->addWidget(icon);
        row->addSpacing(ui::theme().spacing.lg);
    }
    auto *titles = new QVBoxLayout;
    titles->setSpacing(ui::theme().spacing.xs);
    auto *title = new QLabel(options.title);
    title->setObjectName(u"dialogHeaderTitle"_s);
    QFont titleFont = t.font(t.text.titleLarge);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setStyleSheet(u"color: %1;"_s.arg(fg.name()));
    titles->addWidget(title);
    if (!options.subtitle.isEmpty()) {
        auto *subtitle = new QLabel(options.subtitle);
        subtitle->setObjectName(u"dialogHeaderSubtitle"_s);
        subtitle->setWordWrap(true);
        subtitle->setFont(t.font(t.text.bodySmall));
        const QColor subtitleColor = _plain ? t.colors.outline : fg;
        subtitle->setStyleSheet(u"color: %1;"_s.arg(subtitleColor.name()));
        titles->addWidget(subtitle);
    }
    // The stretch gives the titles all spare width, which pushes the trailing view and the close
    // button to the far end.
    row->addLayout(titles, 1);
    if (options.trailing) {
        // Starts from the view's own palette, so only its text roles change to suit the band.
        QPalette palette = options.trailing->palette();
        palette.setColor(QPalette::WindowText, fg);
        palette.setColor(QPalette::ButtonText, fg);
        options.trailing->setPalette(palette);
        row->addWidget(options.trailing);
    }
    _close->setObjectName(u"dialogHeaderClose"_s);
    _close->setContentColor(fg);
    _close->setEnabled(options.closeEnabled);
    // An empty function must not be connected, as calling it on a click would throw.
    if (options.onClose)
        connect(_close, &ui::IconButton::clicked, this, options.onClose);
    row->addWidget(_close);
}

QColor DialogHeader::foreground() const
{
    const ui::Theme &t = ui::theme();
    return _plain ? t.colors.onSurface : t.colors.onPrimaryContainer;
}

void DialogHeader::paintEvent(QPaintEvent *)
{
    if (_plain)
        return;
    // Rounded on top like the dialog around it, square where the content begins.
    const qreal radius = kBandRadius * RadiusScaleTheme::of(ui::theme());
    const QRectF box(rect());
    QPainterPath band;
    band.moveTo(box.left(), box.bottom() + 1);
    band.lineTo(box.left(), box.top() + radius);
    // Angles count counterclockwise from three o'clock, so a sweep of -90 from 180 runs clockwise
    // from the left side to the top. The arc's box is twice the radius: at a scale of 0.5 the
    // radius is 14 and the box 28 by 28.
    band.arcTo(QRectF(box.left(), box.top(), 2 * radius, 2 * radius), 180, -90);
    band.lineTo(box.right() + 1 - radius, box.top());
    band.arcTo(QRectF(box.right() + 1 - 2 * radius, box.top(), 2 * radius, 2 * radius), 90, -90);
    band.lineTo(box.right() + 1, box.bottom() + 1);
    band.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(band, ui::theme().colors.primaryContainer);
}
