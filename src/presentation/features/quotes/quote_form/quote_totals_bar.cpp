/*
 * Stacks a muted subtotal line over a row with the label, the total and the save bar handed in. It
 * works out no figures: setFigures() takes both texts finished, and until its first call they are
 * empty.
 */
#include "presentation/features/quotes/quote_form/quote_totals_bar.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuoteTotalsBar::QuoteTotalsBar(const QString &totalLabel, QWidget *saveBar, QWidget *parent)
    : QWidget(parent)
    , _subtotalLine(new QLabel(this))
    , _total(new QLabel(this))
{
    setObjectName(u"quoteFormTotalsBar"_s);
    const ui::Theme &theme = ui::theme();
    _subtotalLine->setObjectName(u"quoteFormBarSubtotal"_s);
    _subtotalLine->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(_subtotalLine);
    _total->setObjectName(u"quoteFormBarTotal"_s);
    QFont strong = theme.font(theme.text.titleLarge);
    strong.setBold(true);
    _total->setFont(strong);
    // Given as a function that reads the theme when called, not as a colour fixed here.
    keepTextColor(_total, [] { return readableAccent(ui::theme().colors.primary); });
    auto *label = new QLabel(totalLabel, this);
    label->setFont(theme.font(theme.text.labelLarge));
    keepMutedText(label);

    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->addWidget(label);
    row->addWidget(_total);
    // Takes the spare width, so the label and the total stay together at the start and the save
    // bar at the end.
    row->addStretch(1);
    // Through the layout the save bar becomes a child of this widget and is deleted with it.
    row->addWidget(saveBar);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.md, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    column->addWidget(_subtotalLine);
    column->addLayout(row);
}

void QuoteTotalsBar::setFigures(const QString &subtotalLine, const QString &total)
{
    _subtotalLine->setText(subtotalLine);
    _total->setText(total);
}
