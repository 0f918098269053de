/*
 * Lays out one quote as a row: project, client, number and date on the left, total and status pill
 * on the right. Much of a quote is optional, so the constructor tests each such part and either
 * skips its line or shows a dash. statusColor() picks the colour from which the pill derives both
 * its background and its text. The texts use the language passed in and are fixed once built, so a
 * change of language or of amount visibility calls for a new tile.
 */
#include "presentation/features/dashboard/recent_lists/quote_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QColor QuoteTile::statusColor(QuoteStatus status)
{
    // Drafts and superseded quotes share grey. Each enumerator named here returns by itself, and
    // the final return gives an unexpected value grey as well.
    switch (status) {
    case QuoteStatus::Sent:
        return argb(fixedcolors::kBlue500);
    case QuoteStatus::Accepted:
        return argb(fixedcolors::kGreen500);
    case QuoteStatus::Rejected:
        return argb(fixedcolors::kRed600);
    case QuoteStatus::Expired:
        return argb(fixedcolors::kOrange500);
    case QuoteStatus::Draft:
    case QuoteStatus::Superseded:
        return argb(fixedcolors::kGrey500);
    }
    return argb(fixedcolors::kGrey500);
}

QuoteTile::QuoteTile(const Quote &quote, bool amountsShown, const CurrencyFormatContext &money,
    const AppLocalizations &l10n, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    setObjectName(u"quoteTile"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.md);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    // The project, its code and the code's text are tested in this order, because each test reads
    // through the one before it; an empty code gets no badge.
    if (quote.project && quote.project->code && !quote.project->code->isEmpty())
        lines->addWidget(new ProjectCodeBadge(*quote.project->code), 0, Qt::AlignLeft);
    if (quote.project && quote.project->client)
        lines->addWidget(dashboardTileLine(quote.project->client->name, false));
    // A quote without a number still keeps its line, shown as "#—".
    lines->addWidget(dashboardTileLine(u'#' + quote.number.value_or(u"—"_s), true));
    // An undated quote has no date line; the time that stands in for it when sorting is not shown
    // here.
    if (quote.createdAt) {
        auto *date = dashboardTileLine(icutext::formatSkeleton(l10n.languageCode(), u"MMMd"_s,
                                           quote.createdAt->toLocal().toQDateTime()),
            false);
        date->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(date);
        lines->addWidget(date);
    }
    // The stretch of 1 gives spare width to the text, which pushes the total and the status to the
    // right edge.
    row->addLayout(lines, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(theme.spacing.xs);
    // With amounts hidden the total is left out and the status pill moves up to the top of the
    // column.
    if (amountsShown) {
        auto *total = dashboardTileLine(money.formatIn(quote.currency, quote.total), true);
        total->setObjectName(u"quoteTileTotal"_s);
        right->addWidget(total, 0, Qt::AlignRight);
    }
    const QColor color = statusColor(quote.status);
    // Both functions copy `color`, a local of the constructor, so they can be called later; 0.12
    // is the alpha of the background tint.
    auto *status = new PillLabel(
        [color] { return ui::withAlpha(color, 0.12); }, [color] { return readableAccent(color); });
    status->setObjectName(u"quoteTileStatus"_s);
    status->setText(quoteStatusLabel(l10n, quote.status));
    right->addWidget(status, 0, Qt::AlignRight);
    row->addLayout(right);
}

void QuoteTile::mouseReleaseEvent(QMouseEvent *event)
{
    // Acting on release lets the user cancel by moving off the tile. `_onTap` must hold a
    // function, since calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onTap();
    QWidget::mouseReleaseEvent(event);
}
