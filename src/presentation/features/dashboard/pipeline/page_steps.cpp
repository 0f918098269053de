/*
 * Lays out one row of page controls from a state fixed at construction. The row keeps no state of
 * its own: a press calls the owner's callback, and showing another page takes a new PageSteps.
 * Both callbacks must be set, since calling an empty std::function throws.
 */
#include "presentation/features/dashboard/pipeline/page_steps.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

PageSteps::PageSteps(PageStepsState state, std::function<void()> onPrevious,
    std::function<void()> onNext, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"pageSteps"_s);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.sm);
    row->addStretch(1);
    // Created without a parent; adding it to the row's layout makes this widget its owner.
    auto *previous = new ui::IconButton(u"chevron_left"_s);
    previous->setObjectName(u"pageStepsPrevious"_s);
    // Pages count from 1. For page 1 of 3 with 42 records the row reads "1 / 3 (42)", with
    // previous disabled and next enabled; at page 3 it is the reverse.
    previous->setEnabled(state.current >= 2);
    connect(previous, &ui::IconButton::clicked, this, [onPrevious] { onPrevious(); });
    row->addWidget(previous);
    auto *pages
        = new QLabel(QString::number(state.current) + u" / "_s + QString::number(state.last));
    pages->setObjectName(u"pageStepsPages"_s);
    pages->setFont(theme.font(theme.text.bodySmall.withWeight(700)));
    row->addWidget(pages);
    // A total of 0, the default, leaves the label out.
    if (state.total > 0) {
        auto *total = new QLabel(u'(' + QString::number(state.total) + u')');
        total->setObjectName(u"pageStepsTotal"_s);
        total->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(total);
        row->addWidget(total);
    }
    auto *next = new ui::IconButton(u"chevron_right"_s);
    next->setObjectName(u"pageStepsNext"_s);
    next->setEnabled(state.current < state.last);
    connect(next, &ui::IconButton::clicked, this, [onNext] { onNext(); });
    row->addWidget(next);
    row->addStretch(1);
}
