/*
 * Shows the sales tax report for one set of filters as a scrolling page: a note, headline cards,
 * tax per rate and tax per customer. The constructor subscribes to the user settings, the
 * financial visibility and the report, and each subscription ends in render(). render() reads the
 * report again and hands it to the content area with callbacks for retry, emptiness and content,
 * so the tab holds no report data of its own. A reload only invalidates the report's provider and
 * leaves drawing to the subscription. One ReportMoney per build writes the amounts, so currency,
 * decimals and hiding agree across the page.
 */
#include "presentation/features/reports/reports_page/sales_tax/sales_tax_tab.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/report_tab_words.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/cards/kpi_card_grid.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/reports/reports_page/export/report_export_texts.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"
#include "presentation/features/reports/reports_page/state/reports_providers.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/page_scroll.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace salestaxtab {
namespace {

// Passed to reportMoney() in place of its default of 0, which would drop the cents from the tax.
constexpr int kTaxDecimals = 2;
constexpr int kRateDecimals = 3;

QString joined(const QStringList &parts)
{
    return parts.join(u" · "_s);
}

// Writes three fixed decimals, then trims the trailing zeros: 8.25 goes "8.250", "8.25"; 7 goes
// "7.000", "7.", "7". The zero digit and the decimal point come from the locale, as neither is the
// same in every language.
QString rateNumber(double rate, const QLocale &locale)
{
    QString text = locale.toString(rate, 'f', kRateDecimals);
    const QString point = locale.decimalPoint();
    const qsizetype at = text.lastIndexOf(point);
    // Zeros are cut only when there is a decimal part; without this test a bare "10" would shrink
    // to "1". The loop cannot run past the point, since that is not a zero.
    if (at >= 0) {
        while (text.endsWith(locale.zeroDigit()))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

// Follows the language of the app's texts, such as "pt_BR", or "pt" when no country is given.
// Amounts do not use it: ReportMoney takes its locale from the user's settings.
QLocale formattingLocale(const AppLocalizations &l10n)
{
    return QLocale(l10n.countryCode().isEmpty() ? l10n.languageCode()
                                                : l10n.languageCode() + u'_' + l10n.countryCode());
}

// A line of a card: a title (with what follows it), a muted line under it, the tax at the right.
QWidget *figureLine(const QString &name, QWidget *title, const QString &facts, const QString &tax)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    line->setObjectName(name);
    QHBoxLayout *row = ui::row(line, theme.spacing.md);
    auto *words = new QWidget;
    QVBoxLayout *column = ui::column(words, theme.spacing.xxs);
    column->addWidget(title);
    QLabel *under = styledLabel(facts, theme.text.bodySmall);
    under->setObjectName(u"salesTaxFacts"_s);
    under->setWordWrap(true);
    keepMutedText(under);
    column->addWidget(under);
    // The stretch gives the words all the spare width, which holds the tax against the right edge.
    row->addWidget(words, 1);
    QLabel *amount = styledLabel(tax, theme.text.bodyLarge.withWeight(700));
    amount->setObjectName(u"salesTaxTax"_s);
    row->addWidget(amount);
    return line;
}

QLabel *titleLabel(const QString &text, const ui::TextStyle &style)
{
    QLabel *label = styledLabel(text, style);
    label->setObjectName(u"salesTaxTitle"_s);
    return label;
}

// Puts all the rates in one card. An empty list would give an empty card, so render() checks for
// rates before calling.
QWidget *rateLines(
    const QList<SalesTaxRateRow> &rates, const AppLocalizations &l10n, const ReportMoney &money)
{
    const QLocale locale = formattingLocale(l10n);
    auto *card = new ui::Card;
    card->setObjectName(u"salesTaxRates"_s);
    for (qsizetype at = 0; at < rates.size(); ++at) {
        const SalesTaxRateRow &rate = rates[at];
        // Dividers go between lines, not around them: three rates get two.
        if (at > 0)
            card->contentLayout()->addWidget(new ui::Divider);
        const QString facts = joined({ texts::ordersCount(l10n, rate.orders),
            texts::taxable(l10n) + u": "_s + money.format(rate.taxableSales) });
        card->contentLayout()->addWidget(figureLine(u"salesTaxRate"_s,
            titleLabel(salesTaxRateTitle(rate, l10n, locale), ui::theme().text.bodyMedium), facts,
            money.format(rate.tax)));
    }
    return card;
}

QWidget *customerCard(
    const SalesTaxCustomerRow &customer, const AppLocalizations &l10n, const ReportMoney &money)
{
    const ui::Theme &theme = ui::theme();
    auto *title = new QWidget;
    QHBoxLayout *row = ui::row(title, theme.spacing.sm);
    // An absent name and an empty one are treated alike, so the card never has a blank title.
    const QString name
        = customer.name && !customer.name->isEmpty() ? *customer.name : texts::unknownClient(l10n);
    QLabel *nameLabel = titleLabel(name, theme.text.bodyMedium.withWeight(600));
    nameLabel->setMinimumWidth(0);
    row->addWidget(nameLabel);
    if (customer.taxExempt) {
        auto *chip = new StatusBadge(
            { .label = texts::salesTaxExemptChip(l10n), .variant = BadgeVariant::warning });
        chip->setObjectName(u"salesTaxExempt"_s);
        row->addWidget(chip);
    }
    // Takes the spare width after the name and chip, so both stay together at the left.
    row->addStretch(1);
    auto *card = new ui::Card;
    card->setObjectName(u"salesTaxCustomer"_s);
    // The lambda borrows `money` by reference. That holds because salesTaxCustomerFacts() calls it
    // before returning and does not store it.
    card->contentLayout()->addWidget(figureLine(u"salesTaxCustomerLine"_s, title,
        salesTaxCustomerFacts(
            customer, l10n, [&money](double value) { return money.format(value); }),
        money.format(customer.totals.tax)));
    return card;
}

QWidget *kpiGrid(
    const SalesTaxTotals &summary, const AppLocalizations &l10n, const ReportMoney &money)
{
    // Sets the column layout in one place, over whatever the options hold, and gives each card its
    // object name.
    const auto card = [](const QString &name, KpiCardOptions options) -> QWidget * {
        options.layout = KpiCardLayout::column;
        auto *kpi = new KpiCard(std::move(options));
        kpi->setObjectName(name);
        return kpi;
    };
    return new KpiCardGrid({ card(u"salesTaxKpiTax"_s,
                                 { .icon = u"account_balance"_s,
                                     .label = texts::tax(l10n),
                                     .value = money.format(summary.tax),
                                     .color = argb(fixedcolors::kUmber) }),
        card(u"salesTaxKpiTaxable"_s,
            { .icon = u"check_circle_outline"_s,
                .label = texts::taxable(l10n),
                .value = money.format(summary.taxableSales),
                .color = ui::theme().colors.primary }),
        card(u"salesTaxKpiNonTaxable"_s,
            { .icon = u"remove_circle_outline"_s,
                .label = texts::nonTaxable(l10n),
                .value = money.format(summary.nonTaxableSales),
                .color = argb(fixedcolors::kBlue500) }),
        card(u"salesTaxKpiTotal"_s,
            { .icon = u"attach_money"_s,
                .label = texts::totalRevenue(l10n),
                .value = money.format(summary.totalSales),
                .subtitle = texts::ordersCount(l10n, summary.orders),
                .color = argb(fixedcolors::kForest) }) });
}

} // namespace
} // namespace salestaxtab

QString salesTaxRateTitle(
    const SalesTaxRateRow &rate, const AppLocalizations &l10n, const QLocale &locale)
{
    using namespace salestaxtab;
    QStringList parts { rate.name.value_or(texts::salesTaxRateNotIdentified(l10n)) };
    // Tests whether a rate is present, not its value, so a known rate of 0 still reads "0%".
    if (rate.rate)
        parts.append(rateNumber(*rate.rate, locale) + u'%');
    if (rate.state)
        parts.append(*rate.state);
    return joined(parts);
}

QString salesTaxCustomerFacts(const SalesTaxCustomerRow &customer, const AppLocalizations &l10n,
    const std::function<QString(double)> &amount)
{
    using namespace salestaxtab;
    QStringList parts;
    // Both sides are optional, so a contact also counts as different when the customer has no
    // name. With no name and the contact "Ana", the card is titled as an unknown client and this
    // line starts with "Ana". With both "Ana", the contact is left out.
    if (customer.contactName && customer.contactName != customer.name)
        parts.append(*customer.contactName);
    parts << texts::ordersCount(l10n, customer.totals.orders)
          << texts::taxable(l10n) + u": "_s + amount(customer.totals.taxableSales)
          << texts::salesTaxNonTaxablePart(l10n) + u": "_s
            + amount(customer.totals.nonTaxableSales);
    return joined(parts);
}

SalesTaxTab::SalesTaxTab(state::Scope &scope, const ReportFilters &filters, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _filters(filters)
    , _area(new HolderArea(u"salesTax"_s))
{
    setObjectName(u"salesTaxTab"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _area->setEmpty({ .icon = u"receipt_long"_s,
        .title = texts::salesTaxTabEmptyTitle(l10n),
        .message = texts::noSalesData(l10n) });
    // The area has its empty text and its place in the layout before the first watch, because a
    // watch can call back at once and so reach render() inside this constructor.
    ui::column(this, 0, { _area });
    // The new value is ignored: render() reads everything it needs from the scope, whichever
    // provider changed.
    const auto again = [this](const auto &) { render(); };
    // Settings and visibility are watched as well as the report, since a change of locale,
    // currency or hiding alters the amounts while the report stays the same.
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(state::watch(scope, salesTaxReportProvider(_filters), this, again));
}

void SalesTaxTab::reload()
{
    // Must name the same filters as the watch and the read; with others, a different report would
    // be invalidated.
    _scope.invalidate(salesTaxReportProvider(_filters));
}

void SalesTaxTab::render()
{
    using namespace salestaxtab;
    const auto report = _scope.read(salesTaxReportProvider(_filters));
    _area->show<SalesTaxReport>(
        report, [this] { reload(); },
        [](const SalesTaxReport &value) { return value.summary.orders == 0; },
        [this](const SalesTaxReport &value) -> QWidget * {
            const AppLocalizations l10n = pageTexts(this);
            // Made inside the builder, so a rebuild picks up the visibility and settings of that
            // moment. The report's own currency wins over the user's.
            const ReportMoney money = reportMoney(_scope, kTaxDecimals, value.currency);
            const ui::Theme &theme = ui::theme();
            auto *page = new QWidget;
            QVBoxLayout *column = ui::column(page, theme.spacing.lg, {}, theme.spacing.page);
            QLabel *note = styledLabel(texts::salesTaxBasisNote(l10n), theme.text.bodySmall);
            note->setObjectName(u"salesTaxNote"_s);
            note->setWordWrap(true);
            keepMutedText(note);
            column->addWidget(note);
            column->addWidget(kpiGrid(value.summary, l10n, money));
            addReportNotes(column, otherCurrencyNotes(value.otherCurrencies, l10n, money),
                otherCurrencyNames(u"salesTaxOtherCurrency_"_s, value.otherCurrencies));
            // The title goes with the list: without rates, neither is added.
            if (!value.byRate.isEmpty()) {
                column->addWidget(reportSectionTitle(texts::taxByRate(l10n)));
                column->addWidget(rateLines(value.byRate, l10n, money));
            }
            column->addWidget(reportSectionTitle(texts::taxByCustomer(l10n)));
            for (const SalesTaxCustomerRow &customer : value.byCustomer)
                column->addWidget(customerCard(customer, l10n, money));
            // Keeps a short page packed at the top instead of spreading its parts over the height.
            column->addStretch(1);
            auto *scroll = new QScrollArea;
            scroll->setObjectName(u"salesTaxScroll"_s);
            scroll->setFrameShape(QFrame::NoFrame);
            // Makes the page follow the viewport's width, which the wrapped texts need in order to
            // break.
            scroll->setWidgetResizable(true);
            ui::setScrolledPage(scroll, page);
            auto *pull = new ui::PullToRefresh(scroll);
            // The tab is the connection's context, so Qt drops the connection when the tab is
            // destroyed. Pulling takes the same path as the area's retry.
            connect(pull, &ui::PullToRefresh::refreshRequested, this, [this] { reload(); });
            return scroll;
        });
}
