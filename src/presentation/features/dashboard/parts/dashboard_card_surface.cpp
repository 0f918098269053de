/*
 * Opens its own painter on the card, so it must be called from that card's paint event.
 */
#include "presentation/features/dashboard/parts/dashboard_card_surface.h"

#include "ui/theme.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr int kDashboardCardRadius = 12;

} // namespace

void paintDashboardCardSurface(QWidget *card)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.colors.outlineVariant, 1));
    painter.setBrush(theme.colors.surfaceContainerLow);
    // The half-unit inset keeps the outline, which straddles its path, from being cut at the
    // edges.
    painter.drawRoundedRect(QRectF(card->rect()).adjusted(0.5, 0.5, -0.5, -0.5),
        kDashboardCardRadius, kDashboardCardRadius);
}
