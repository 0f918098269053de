/*
 * Formats a client's revenue, decides whether there are figures to show and builds a card with
 * tiles for jobs, quotes and revenue. The card takes the revenue as finished text and does not
 * read the amount from the client, so masking has to happen before it is constructed.
 */
#include "presentation/features/clients/client_page/client_statistics_card.h"

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/cards/section_card.h"

#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These two colours are the same in every theme, while the jobs tile takes the theme's primary
// colour at construction.
constexpr QRgb kClientQuotesColor = 0xFF8F5E0F;
constexpr QRgb kClientRevenueColor = 0xFF3B6E4D;

} // namespace

QString clientRevenueText(double revenue, bool shown, const CurrencyFormatContext &format)
{
    // Zero decimals are asked for. The mask is a constant, so its length gives no hint of the
    // amount.
    return shown ? format.format(revenue, 0) : u"***"_s;
}

bool clientHasStatistics(const Client &client)
{
    // One positive figure is enough: no jobs, no quotes and a revenue of 50 gives true. A negative
    // revenue does not count by itself.
    return client.jobsCount > 0 || client.quotesCount > 0 || client.totalRevenue > 0;
}

ClientStatisticsCard::ClientStatisticsCard(
    const Client &client, const QString &revenue, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"clientStatisticsCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *tiles = new QWidget;
    // The tiles wrap onto a second row where the column is too narrow for three side by side.
    auto *row = new ui::FlowLayout(tiles, ui::theme().spacing.md);
    row->setContentsMargins({});
    row->setSpreadAround(true);
    const QList<KpiCardOptions> figures {
        { .icon = u"work"_s,
            .label = texts::jobs(l10n),
            .value = QString::number(client.jobsCount),
            .color = ui::theme().colors.primary },
        { .icon = u"description"_s,
            .label = texts::quotes(l10n),
            .value = QString::number(client.quotesCount),
            .color = QColor::fromRgba(kClientQuotesColor) },
        { .icon = u"payments"_s,
            .label = texts::revenue(l10n),
            .value = revenue,
            .color = QColor::fromRgba(kClientRevenueColor) },
    };
    // The tiles appear in the order of the list, and the flow layout keeps that order when it
    // wraps.
    for (const KpiCardOptions &figure : figures)
        row->addWidget(new KpiCard(figure));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = tiles, .title = texts::statistics(l10n) }));
}
