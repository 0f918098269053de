/*
 * Lays out an icon, a switch and a trailing widget in one row, and moves the switch to a second
 * line when its labels no longer fit. Each resize measures the room again, but widgets move only
 * when the answer differs from the last one.
 */
#include "presentation/features/settings/quote_pdf/customizer/preview_mode_header.h"

#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PreviewModeHeader::PreviewModeHeader(
    QWidget *icon, ui::SegmentedButton *toggle, QWidget *trailing, QWidget *parent)
    : QWidget(parent)
    , _icon(icon)
    , _toggle(toggle)
    , _trailing(trailing)
    , _row(new QHBoxLayout)
    , _below(new QHBoxLayout)
{
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(theme.spacing.sm);
    _row->setSpacing(theme.spacing.sm);
    _row->addWidget(_icon);
    _row->addWidget(_toggle, 1);
    _row->addStretch(0);
    _row->addWidget(_trailing);
    _below->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_row);
    column->addLayout(_below);
}

void PreviewModeHeader::arrange()
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = _row->spacing();
    // With a width of 400, margins of 16, a spacing of 8 and an icon of 24, 336 is left; a visible
    // trailing widget of 80 takes 88 of that.
    int room = width() - margins.left() - margins.right() - _icon->sizeHint().width() - spacing;
    if (!_trailing->isHidden())
        room -= _trailing->sizeHint().width() + spacing;
    const bool stacked = room < _toggle->wholeLabelsWidth();
    if (stacked == _stacked)
        return;
    _stacked = stacked;
    if (stacked) {
        _row->removeWidget(_toggle);
        // With the switch gone, the stretch has moved from index 2 to index 1.
        _row->setStretch(1, 1); // the stretch keeps the end's buttons at the end
        _below->addWidget(_toggle, 1);
    } else {
        _below->removeWidget(_toggle);
        // Reset before the switch returns, as index 1 is the switch afterwards.
        _row->setStretch(1, 0);
        _row->insertWidget(1, _toggle, 1);
    }
}

void PreviewModeHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}
