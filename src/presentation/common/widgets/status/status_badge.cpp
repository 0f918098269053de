/*
 * Paints a compact label with an optional icon on a rounded background, in colours made from a
 * variant or a given colour. Colours pass from baseColors through the caller's overrides to a
 * readability step in statusBadgeColors. Text sizes pass through a cache: measures() holds the
 * font, text and size, and shownText() adds the elided form for the current width. The size hint,
 * tooltip and painting share that cache, so a badge is measured again only when its font, text or
 * width changes.
 */
#include "presentation/common/widgets/status/status_badge.h"

#include "core/theme/app_colors.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

struct BadgeStep {
    int fontSize;
    int horizontal;
    int vertical;
    int iconSize;
    int iconGap;
};

// Of the four steps of the scale (9, 3, 1, 8, 2), (10, 4, 2, 10, 3), (10, 6, 3, 12, 4) and
// (12, 8, 4, 14, 4), the badges take the three larger ones.
BadgeStep badgeStep(BadgeSize size)
{
    switch (size) {
    case BadgeSize::small:
        return { 10, 4, 2, 10, 3 };
    case BadgeSize::medium:
        return { 10, 6, 3, 12, 4 };
    case BadgeSize::large:
        break;
    }
    return { 12, 8, 4, 14, 4 };
}

// Upper limit for the lightness of text in a light theme when it is derived from a free colour.
constexpr qreal kLightTonalLightness = 0.35;

struct VariantColors {
    QRgb lightBackground;
    QRgb lightForeground;
    QRgb darkBase;
};

VariantColors variantColors(BadgeVariant variant)
{
    switch (variant) {
    case BadgeVariant::primary:
        return { fixedcolors::kBlue200, fixedcolors::kBlue700, fixedcolors::kBlue500 };
    case BadgeVariant::success:
        return { fixedcolors::kGreen100, fixedcolors::kGreen700, fixedcolors::kGreen500 };
    case BadgeVariant::warning:
        return { fixedcolors::kAmber100, fixedcolors::kAmber700, fixedcolors::kAmber500 };
    case BadgeVariant::error:
        return { fixedcolors::kRed100, fixedcolors::kRed700, fixedcolors::kRed500 };
    case BadgeVariant::info:
        return { fixedcolors::kBlue50, fixedcolors::kBlue700, fixedcolors::kLightBlue500 };
    case BadgeVariant::neutral:
        break;
    }
    // The 0 is not used as a colour: baseColors answers the neutral variant from the theme before
    // it reads darkBase.
    return { fixedcolors::kGrey200, fixedcolors::kGrey600, 0 };
}

BadgeColors baseColors(const StatusBadgeOptions &options, const ui::Theme &theme)
{
    const bool dark = theme.isDark();
    // A given colour replaces the variant in light and dark themes alike.
    if (options.color.isValid())
        return tonalPair(options.color, dark);
    const VariantColors colors = variantColors(options.variant);
    if (!dark)
        return { QColor::fromRgba(colors.lightBackground),
            QColor::fromRgba(colors.lightForeground) };
    if (options.variant == BadgeVariant::neutral) {
        // A theme may leave this colour invalid; the plain surface then takes its place.
        const QColor highest = theme.colors.surfaceContainerHighest;
        return { highest.isValid() ? highest : theme.colors.surface,
            theme.colors.onSurfaceVariant };
    }
    return tonalPair(QColor::fromRgba(colors.darkBase), true);
}

QFont badgeFont(const StatusBadgeOptions &options)
{
    ui::TextStyle style = ui::theme().text.labelSmall.withWeight(700);
    style.size = badgeStep(options.size).fontSize;
    style.letterSpacing = 0;
    // Spacing set outright: left unset, the painter would take the spacing of the widget's own
    // font, which the badge's size does not count, and cut the label's last letters.
    QFont font = ui::theme().font(style);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    font.setWordSpacing(0);
    return font;
}

} // namespace

BadgeColors tonalPair(const QColor &color, bool dark)
{
    if (dark)
        return { ui::withAlpha(color, 0.20), AppColors::accentOn(color, ui::Brightness::Dark) };
    QColor foreground = color;
    const QColor hsl = color.toHsl();
    // Light colours are darkened to the limit with hue and saturation kept: a lightness of 0.6
    // becomes 0.35, while 0.3 stays as it is.
    if (hsl.lightnessF() > kLightTonalLightness)
        foreground = QColor::fromHslF(
            hsl.hslHueF(), hsl.hslSaturationF(), float(kLightTonalLightness), hsl.alphaF())
                         .toRgb();
    return { ui::withAlpha(color, 0.12), foreground };
}

BadgeColors statusBadgeColors(const StatusBadgeOptions &options, const ui::Theme &theme)
{
    const BadgeColors base = baseColors(options, theme);
    const QColor background
        = options.backgroundColor.isValid() ? options.backgroundColor : base.background;
    const QColor foreground
        = options.foregroundColor.isValid() ? options.foregroundColor : base.foreground;
    // The background may be translucent, so it is first blended over the surface to get the colour
    // the text is really seen against. A foreground given by the caller goes through this step too
    // and may be painted in another shade.
    return { background,
        ReadableColor::readableOn(foreground, colorOver(background, theme.colors.surface)) };
}

StatusBadge::StatusBadge(StatusBadgeOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The parent owns the new badge; without a parent the caller does.
StatusBadge *StatusBadge::active(QWidget *parent)
{
    return new StatusBadge({ .label = u"ACTIVE"_s,
                               .variant = BadgeVariant::success,
                               .size = BadgeSize::small,
                               .uppercase = true },
        parent);
}

QString StatusBadge::text() const
{
    return _options.uppercase ? _options.label.toUpper() : _options.label;
}

BadgeColors StatusBadge::colors() const
{
    return statusBadgeColors(_options, ui::theme());
}

StatusBadge::Measures &StatusBadge::measures() const
{
    const QFont font = badgeFont(_options);
    const QString label = text();
    // Font and text are the key of the cache. The font is built anew on each call, so a theme
    // change that alters it is noticed here without a signal.
    if (font != _measures.font || label != _measures.text) {
        const QFontMetricsF metrics(font);
        // Assigning the whole struct also resets the elided text and its width, so shownText()
        // does not return the old label cut short.
        _measures = { .font = font,
            .text = label,
            .size = { metrics.horizontalAdvance(label), metrics.height() } };
    }
    return _measures;
}

QString StatusBadge::shownText() const
{
    Measures &measured = measures();
    const qreal width = contentRect().width();
    // Elides again only for a new width; repeated paints at one width reuse the stored text.
    if (width != measured.elidedWidth) {
        measured.elided
            = QFontMetricsF(measured.font).elidedText(measured.text, Qt::ElideRight, width);
        measured.elidedWidth = width;
    }
    return measured.elided;
}

void StatusBadge::setLabel(const QString &label)
{
    _options.label = label;
    updateGeometry();
    // Needed here as well as in resizeEvent: a new label may be elided, or fit again, without the
    // badge changing its size.
    updateElisionTooltip();
    update();
}

void StatusBadge::setColor(const QColor &color)
{
    _options.color = color;
    // A colour has no effect on the size, so a repaint is enough.
    update();
}

QSize StatusBadge::sizeHint() const
{
    const BadgeStep step = badgeStep(_options.size);
    const QSizeF label = measures().size;
    qreal width = label.width();
    qreal height = label.height();
    if (!_options.icon.isEmpty()) {
        width += step.iconSize + step.iconGap;
        height = qMax(height, qreal(step.iconSize));
    }
    // Rounded up before the padding is added, so the label is not elided at its own hint. A medium
    // badge with an icon and a label of 30.4 by 12.2 has a width of 47 + 12 = 59 and a height of
    // 13 + 6 = 19.
    return QSize(qCeil(width) + 2 * step.horizontal, qCeil(height) + 2 * step.vertical);
}

// This is the label's area alone, the icon already taken off on the left; shownText() elides to
// its width and paintEvent places the icon back from it.
QRectF StatusBadge::contentRect() const
{
    const BadgeStep step = badgeStep(_options.size);
    QRectF content
        = QRectF(rect()).adjusted(step.horizontal, step.vertical, -step.horizontal, -step.vertical);
    if (!_options.icon.isEmpty())
        content.setLeft(content.left() + step.iconSize + step.iconGap);
    return content;
}

void StatusBadge::updateElisionTooltip()
{
    const bool elided = shownText() != text();
    // _tooltipIsLabel marks a tooltip set here. One set by other code is neither replaced by the
    // label nor cleared when the label fits again.
    if (elided && (toolTip().isEmpty() || _tooltipIsLabel)) {
        setToolTip(text());
        _tooltipIsLabel = true;
    } else if (!elided && _tooltipIsLabel) {
        setToolTip({});
        _tooltipIsLabel = false;
    }
}

void StatusBadge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateElisionTooltip();
}

void StatusBadge::paintEvent(QPaintEvent *)
{
    const BadgeStep step = badgeStep(_options.size);
    const BadgeColors paint = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = scaledRadius(CornerRadii::circular(4)).topLeft.width();
    // Half a pixel inwards, so a 1-pixel border lies fully inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(_options.borderColor.isValid() ? QPen(_options.borderColor, 1) : Qt::NoPen);
    painter.setBrush(paint.background);
    painter.drawRoundedRect(box, radius, radius);

    const QRectF content = contentRect();
    if (!_options.icon.isEmpty()) {
        // Steps back from the label over the gap and the icon. In a medium badge the label starts
        // at 6 + 12 + 4 = 22, which puts the icon at 6, right after the padding.
        const QRectF iconBox(content.left() - step.iconGap - step.iconSize,
            content.center().y() - step.iconSize / 2.0, step.iconSize, step.iconSize);
        ui::paintIcon(painter, iconBox, _options.icon, paint.foreground);
    }
    // Has to come before _measures.font is read, since this call brings the cache up to date.
    const QString shown = shownText();
    painter.setFont(_measures.font);
    painter.setPen(paint.foreground);
    // A row of a long table paints its badge at every scroll: the label is shaped once.
    if (LaidOutLine::canHold(shown))
        _line.paint(painter, content, Qt::AlignLeft | Qt::AlignVCenter, shown);
    else
        painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, shown);
}
