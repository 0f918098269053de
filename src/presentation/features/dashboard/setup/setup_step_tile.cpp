/*
 * Lays out one setup step as a row and turns mouse input into two callbacks, open and skip. The
 * press position is stored and compared with the release position to choose between them, while
 * the cross calls skip directly. The tile never changes the step itself, so what follows is up to
 * whoever supplied the callbacks.
 */
#include "presentation/features/dashboard/setup/setup_step_tile.h"

#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Both callbacks are called without a check, and an empty std::function throws when called, so
// each must hold a target.
SetupStepTile::SetupStepTile(const SetupStep &step, std::function<void()> onOpen,
    std::function<void()> onSkip, QWidget *parent)
    : QFrame(parent)
    , _onOpen(std::move(onOpen))
    , _onSkip(std::move(onSkip))
{
    setObjectName(u"setup_checklist_"_s + step.key);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.md);
    QWidget *box = rowPill(QString(), ui::withAlpha(theme.colors.primary, 0.12),
        theme.colors.primary, theme.text.labelSmall, 8);
    // The cast is unchecked and relies on rowPill giving its box a horizontal layout.
    auto *boxLayout = static_cast<QHBoxLayout *>(box->layout());
    boxLayout->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    boxLayout->addWidget(
        IconView::themed(step.icon, 20, [] { return ui::theme().colors.primary; }));
    row->addWidget(box);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *title = new QLabel(step.title);
    title->setObjectName(u"setupStepTitle"_s);
    title->setFont(theme.font(theme.text.bodyMedium.withWeight(700)));
    lines->addWidget(title);
    auto *subtitle = new QLabel(step.subtitle);
    subtitle->setWordWrap(true);
    subtitle->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(subtitle);
    lines->addWidget(subtitle);
    row->addLayout(lines, 1);
    auto *skip = new ui::IconButton(u"close"_s);
    skip->setObjectName(u"setupStepSkip"_s);
    connect(skip, &ui::IconButton::clicked, this, [this] { _onSkip(); });
    row->addWidget(skip);
    row->addWidget(IconView::themed(
        u"chevron_right"_s, 18, [] { return ui::theme().colors.onSurfaceVariant; }));
}

void SetupStepTile::mousePressEvent(QMouseEvent *event)
{
    _pressedAt = event->position().toPoint();
    QFrame::mousePressEvent(event);
}

// The drag is tested before the position, so a long one skips even when it ends outside the row.
// Pressed at x 200, a release at 120 gives 80 and skips; one at 130 gives 70 and opens the step if
// it is still inside.
void SetupStepTile::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The row stays: it goes once the step is skipped.
        if (_pressedAt.x() - at.x() >= kSwipeDistance)
            _onSkip();
        else if (rect().contains(at))
            _onOpen();
    }
    QFrame::mouseReleaseEvent(event);
}
