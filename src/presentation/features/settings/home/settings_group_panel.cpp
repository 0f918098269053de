/*
 * Stacks an optional header above a grid inside an even inset and paints one rounded surface
 * behind both.
 */
#include "presentation/features/settings/home/settings_group_panel.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kPanelRadius = 16;

} // namespace

SettingsGroupPanel::SettingsGroupPanel(QWidget *header, QWidget *grid, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"settingsGroupPanel"_s);
    auto *column = new QVBoxLayout(this);
    const int inset = ui::theme().spacing.md;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(ui::theme().spacing.sm);
    // A null header is skipped, so the grid then starts right at the inset; `grid` has no such
    // check and must be a real widget.
    if (header)
        column->addWidget(header);
    column->addWidget(grid);
}

// Painted rather than styled: a style sheet here would restyle every tile below it.
void SettingsGroupPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kPanelRadius, kPanelRadius);
    // The colour is looked up at paint time, so a repaint picks up a new theme.
    painter.fillPath(path, ui::theme().colors.surfaceContainerLow);
}
