/*
 * Paints a small mock page with QPainter alone, using no child widgets. The seed is the only
 * state: setSeed stores it and asks for a repaint, and paintEvent derives the whole colour scheme
 * from it again each time. Heights are fixed to fit the 132 pixels of the size hint, while the
 * tile and the two buttons stretch with the width.
 */
#include "presentation/features/settings/preferences/theme_preview_card.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/settings_home_dashboard.h"

#include "ui/colour/color_scheme.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

void fillRounded(QPainter &painter, const QRectF &box, qreal radius, const QColor &color)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, color);
}

} // namespace

ThemePreviewCard::ThemePreviewCard(const QColor &seed, QWidget *parent)
    : QWidget(parent)
    , _seed(seed)
{
    setObjectName(u"themePreviewCard"_s);
    setMinimumHeight(sizeHint().height());
}

void ThemePreviewCard::setSeed(const QColor &seed)
{
    // An unchanged seed returns early and so costs no repaint.
    if (seed == _seed)
        return;
    _seed = seed;
    update();
}

void ThemePreviewCard::paintEvent(QPaintEvent *)
{
    const ui::ColorScheme scheme = ui::ColorScheme::fromSeed(_seed, ui::theme().brightness());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset centres the 1-pixel outline on the edge pixels, so it is neither cut
    // off nor blurred.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    fillRounded(painter, card, 16, scheme.surface);
    painter.setPen(QPen(scheme.outlineVariant, 1));
    painter.drawRoundedRect(card, 16, 16);

    const QRectF avatar(16, 16, 28, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scheme.primary);
    painter.drawEllipse(avatar);
    ui::paintIcon(painter, avatar.adjusted(6, 6, -6, -6), u"person"_s, scheme.onPrimary);
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(scheme.onSurface);
    // The text starts 8 pixels after the avatar's right edge at 44 and ends 16 before the card's
    // edge: 240 wide gives 172 for the text.
    painter.drawText(QRectF(52, 16, width() - 68, 28), Qt::AlignVCenter, u"Torvanel"_s);

    const QRectF tile(16, 52, width() - 32, 44);
    fillRounded(painter, tile, 8, scheme.surfaceContainerHighest);
    const QRectF picture(tile.left() + 8, tile.top() + 4, 36, 36);
    fillRounded(painter, picture, 8, scheme.primaryContainer);
    ui::paintIcon(painter, picture.adjusted(9, 9, -9, -9), u"image"_s, scheme.onPrimaryContainer);
    fillRounded(painter, QRectF(picture.right() + 8, tile.top() + 12, 80, 8), 4,
        ui::withAlpha(scheme.onSurface, 0.7));
    fillRounded(painter, QRectF(picture.right() + 8, tile.top() + 24, 50, 6), 3,
        ui::withAlpha(scheme.onSurface, 0.3));

    // Two 16-pixel margins and an 8-pixel gap make up the 40. At a width of 240 each button is 100
    // wide, the first from 16 to 116 and the second from 124 to 224.
    const qreal half = (width() - 40) / 2.0;
    const QRectF filled(16, 104, half, 22);
    const QRectF outlined(filled.right() + 8, 104, half, 22);
    fillRounded(painter, filled, 8, scheme.primary);
    painter.setPen(QPen(scheme.primary, 1));
    // The avatar left a filled brush on the painter; clearing it keeps the second button hollow.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outlined, 8, 8);
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(scheme.onPrimary);
    painter.drawText(filled, Qt::AlignCenter, texts::themePreviewButton(pageTexts(this)));
    painter.setPen(scheme.primary);
    painter.drawText(outlined, Qt::AlignCenter, texts::themePreviewOutline(pageTexts(this)));
}
