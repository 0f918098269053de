/*
 * Checks the text of each KPI figure as a function of its context, with no widget or provider
 * involved. Each table row names a summary state, a money visibility, a locale and a currency;
 * contextOf turns these into the context that kpiFigureValue reads. The sample summaries cover
 * amounts in a single unnamed currency, amounts split over two currencies, and zeros with or
 * without a named currency.
 */
#include "presentation/features/dashboard/kpi/kpi_figures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kpifigurestest {

// Amounts carry a third decimal to expose the rounding: 1250.004 reads as 1,250.00, while
// 12345.675 and 99.995 are expected to round up to 12,345.68 and 100.00, although neither has an
// exact binary form.
DashboardSummary shopSummary()
{
    DashboardSummary summary;
    summary.paymentStats.totalCompleted = 12345.675;
    summary.openQuotes = { .count = 3, .total = 1250.004 };
    summary.invoiceStats = { .overdueCount = 2, .overdueTotal = 99.995 };
    summary.activeProjectsCount = 7;
    return summary;
}

/// A company of reais with an invoice and a quote in euros, and payments in both, as the
/// backend sums them: each currency apart, the company's first.
DashboardSummary reaisAndEuros()
{
    DashboardSummary summary;
    summary.paymentStats
        = { .totalCompleted = 200.2, .totals = { { u"BRL"_s, 1, 200.2 }, { u"EUR"_s, 1, 80.25 } } };
    // The count of 2 spans both currencies, but the total of 400.5 repeats the BRL entry alone.
    // The euros are found only in the totals list, so a figure built from the total would lose
    // them.
    summary.openQuotes = {
        .count = 2, .total = 400.5, .totals = { { u"BRL"_s, 1, 400.5 }, { u"EUR"_s, 1, 990.99 } }
    };
    summary.invoiceStats = { .overdueCount = 2,
        .overdueTotal = 1650.1,
        .totals = { { u"BRL"_s, 1, 1650.1 }, { u"EUR"_s, 1, 6000 } } };
    return summary;
}

enum class Money { shown, hidden };
enum class Summary {
    loaded,
    zero,
    loading,
    // A load in progress that still has the earlier summary, unlike loading, which has none.
    refreshing,
    failed,
    // A new load after a failure: loading and failed are both set, and there is no summary.
    retrying,
    unpermitted,
    twoCurrencies,
    zeroInReais
};

struct FigureCase {
    const char *name;
    KpiFigure figure;
    Summary summary;
    Money money;
    // Decides separators and symbol placement, independently of the currency: "pt-BR" with an
    // amount in reais gives a decimal comma and a no-break space after the symbol, "en-US" a point
    // and no space.
    const char *locale;
    // The user's currency. It applies when the summary names none; a currency named by the summary
    // wins over it.
    AppCurrency currency;
    QString expected;
};

KpiFigureContext contextOf(const FigureCase &c)
{
    KpiFigureContext context;
    context.permitted = c.summary != Summary::unpermitted;
    // Unpermitted also counts as loading, so its row proves that the missing permission is decided
    // first and reads "-" instead of "...".
    context.loading = c.summary == Summary::loading || c.summary == Summary::refreshing
        || c.summary == Summary::retrying || c.summary == Summary::unpermitted;
    context.failed = c.summary == Summary::failed || c.summary == Summary::retrying;
    // Only states with figures to show get a summary here or below; for the others it stays unset,
    // which is how a failure is told apart from a real zero.
    if (c.summary == Summary::loaded || c.summary == Summary::refreshing)
        context.summary = shopSummary();
    if (c.summary == Summary::zero)
        context.summary = DashboardSummary {};
    if (c.summary == Summary::twoCurrencies)
        context.summary = reaisAndEuros();
    if (c.summary == Summary::zeroInReais) {
        // A company of reais with nothing overdue: no totals, the company's currency named.
        DashboardSummary none;
        none.invoiceStats.currency = u"BRL"_s;
        none.paymentStats.currency = u"BRL"_s;
        context.summary = none;
    }
    context.moneyShown = c.money == Money::shown;
    context.money = { c.currency, LocaleCode::parse(QString::fromUtf8(c.locale)) };
    return context;
}

class KpiFigureValues : public testing::TestWithParam<FigureCase> { };

TEST_P(KpiFigureValues, ReadAsTheCardShowsThem)
{
    EXPECT_EQ(kpiFigureValue(GetParam().figure, contextOf(GetParam())), GetParam().expected);
}

constexpr auto kUsd = AppCurrency::usd;

// Together the rows fix an order of precedence. A missing permission gives "-" even during a load;
// earlier figures outlast a refresh; with no figures, a running load gives "..." even after a
// failure; a failure gives an en dash even when money is hidden. Hiding money turns revenue into
// "***" but only strips the bracketed amount from a count, so "3 ($1,250.00)" becomes "3".
// Changing the currency relabels the amount without converting it: 12345.675 stays the same number
// in dollars and in reais.
INSTANTIATE_TEST_SUITE_P(Table, KpiFigureValues,
    testing::Values(FigureCase { "revenueRoundedToCents", KpiFigure::revenue, Summary::loaded,
                        Money::shown, "en-US", kUsd, u"$12,345.68"_s },
        FigureCase { "revenueInReais", KpiFigure::revenue, Summary::loaded, Money::shown, "pt-BR",
            AppCurrency::brl, u"R$\u00a012.345,68"_s },
        FigureCase { "revenueHidden", KpiFigure::revenue, Summary::loaded, Money::hidden, "en-US",
            kUsd, u"***"_s },
        FigureCase { "openQuotesWithTheirTotal", KpiFigure::openQuotes, Summary::loaded,
            Money::shown, "en-US", kUsd, u"3 ($1,250.00)"_s },
        FigureCase { "openQuotesCountAloneWhenHidden", KpiFigure::openQuotes, Summary::loaded,
            Money::hidden, "en-US", kUsd, u"3"_s },
        FigureCase { "overdueTotalRoundsUp", KpiFigure::overdueInvoices, Summary::loaded,
            Money::shown, "en-US", kUsd, u"2 ($100.00)"_s },
        FigureCase { "overdueInEuros", KpiFigure::overdueInvoices, Summary::loaded, Money::shown,
            "es-ES", AppCurrency::eur, u"2 (100,00\u00a0€)"_s },
        FigureCase { "overdueCountAloneWhenHidden", KpiFigure::overdueInvoices, Summary::loaded,
            Money::hidden, "en-US", kUsd, u"2"_s },
        FigureCase { "activeProjectsNeverAnAmount", KpiFigure::activeProjects, Summary::loaded,
            Money::shown, "en-US", kUsd, u"7"_s },
        FigureCase { "aRealZeroMonth", KpiFigure::revenue, Summary::zero, Money::shown, "en-US",
            kUsd, u"$0.00"_s },
        FigureCase { "loadingWithoutEarlierFigures", KpiFigure::openQuotes, Summary::loading,
            Money::shown, "en-US", kUsd, u"..."_s },
        FigureCase { "refreshKeepsTheEarlierFigures", KpiFigure::openQuotes, Summary::refreshing,
            Money::shown, "en-US", kUsd, u"3 ($1,250.00)"_s },
        FigureCase { "failedNeverReadsAsZero", KpiFigure::revenue, Summary::failed, Money::shown,
            "en-US", kUsd, u"–"_s },
        FigureCase { "failedHidden", KpiFigure::revenue, Summary::failed, Money::hidden, "en-US",
            kUsd, u"–"_s },
        FigureCase { "retryingAfterAFailure", KpiFigure::activeProjects, Summary::retrying,
            Money::shown, "en-US", kUsd, u"..."_s },
        FigureCase { "withoutThePermissionEvenWhileLoading", KpiFigure::revenue,
            Summary::unpermitted, Money::shown, "en-US", kUsd, u"-"_s },
        // A user of dollars reads each currency's figure in its own, never a sum of both.
        FigureCase { "revenueOfEachCurrency", KpiFigure::revenue, Summary::twoCurrencies,
            Money::shown, "en-US", kUsd, u"R$200.20 \u00b7 €80.25"_s },
        FigureCase { "openQuotesOfEachCurrency", KpiFigure::openQuotes, Summary::twoCurrencies,
            Money::shown, "en-US", kUsd, u"2 (R$400.50 \u00b7 €990.99)"_s },
        FigureCase { "overdueOfEachCurrency", KpiFigure::overdueInvoices, Summary::twoCurrencies,
            Money::shown, "en-US", kUsd, u"2 (R$1,650.10 \u00b7 €6,000.00)"_s },
        // Nothing overdue reads in the company's currency, not the user's ("0 ($0.00)").
        FigureCase { "nothingOverdueInTheCompanysCurrency", KpiFigure::overdueInvoices,
            Summary::zeroInReais, Money::shown, "pt-BR", kUsd, u"0 (R$\u00a00,00)"_s },
        FigureCase { "noRevenueInTheCompanysCurrency", KpiFigure::revenue, Summary::zeroInReais,
            Money::shown, "en-US", kUsd, u"R$0.00"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace kpifigurestest
