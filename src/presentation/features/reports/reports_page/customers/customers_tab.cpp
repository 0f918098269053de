/*
 * Lists the customers who paid in the period, with totals above and each customer's invoices
 * folding out below their name. The constructor builds the parts that stay: search field, repeat
 * chip, count and the containers for figures and cards. Typing, the chip, a fold, new report data
 * and changed settings all end in render, which filters the customers, sums up those left and
 * rebuilds the figures and cards. The search text, the chip's state and the set of unfolded keys
 * live in the tab, so they survive that rebuilding.
 */
#include "presentation/features/reports/reports_page/customers/customers_tab.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/services/timezone_service.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/rows/tap_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/reports/reports_page/export/report_export_texts.h"
#include "presentation/features/reports/reports_page/shared/report_kpi_row.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/card.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace customerstab {
namespace {

constexpr qreal kBadgeTint = 0.15;
constexpr int kInvoiceIconSize = 18;
constexpr int kNameLines = 2;

// The query must already be in lower case, as only the text is lowered here. An absent text never
// matches.
bool holds(const std::optional<QString> &text, const QString &query)
{
    return text && text->toLower().contains(query);
}

// The day depends on the zone: a payment at 23:30 UTC falls on the next day in a zone two hours
// ahead. Callers pass the company's zone, so dates don't depend on the viewer's computer.
QString dayText(const AppLocalizations &l10n, const DateTime &moment, const QTimeZone &zone)
{
    return calendarDateText(l10n, dayInZone(moment, zone), u"yMMMd"_s);
}

// Shared by the small secondary texts of the tab; the name becomes the label's object name.
QLabel *mutedSmall(const QString &text, const QString &name)
{
    QLabel *label = styledLabel(text, ui::theme().text.bodySmall);
    label->setObjectName(name);
    keepMutedText(label);
    return label;
}

QWidget *repeatBadge(const QString &text)
{
    // Captured by value in both lambdas, which the pill may call long after this function returns.
    const QColor blue = argb(fixedcolors::kBlue500);
    auto *badge = new PillLabel([blue] { return ui::withAlpha(blue, kBadgeTint); },
        [blue] { return readableAccent(blue); });
    badge->setObjectName(u"customerRepeat"_s);
    badge->setText(text);
    badge->setFont(ui::theme().font(ui::theme().text.labelSmall.withWeight(600)));
    return badge;
}

// Bundles what the cards need while being built. It holds references to render's local variables,
// so it must not be stored or captured by a callback that runs later.
struct CardContext {
    const AppLocalizations &l10n;
    const ReportMoney &money;
    const QTimeZone &zone;
};

// Draws one paid invoice as a tappable line with number, payment day and total, leading to the
// invoice's page.
QWidget *invoiceLine(const PaidCustomerInvoice &invoice, const CardContext &context)
{
    const ui::Theme &theme = ui::theme();
    // The line pushes the invoice's page on the router that shows it.
    auto self = std::make_shared<QPointer<QWidget>>();
    // The callback needs the line itself, which doesn't exist yet while its constructor argument
    // is made. So it captures a shared holder that is filled right after construction. The holder
    // contains a QPointer, which turns null once the line is destroyed, and the check then skips
    // the navigation. The id is copied because the invoice reference won't last until the tap.
    auto *line = new TapArea([self, id = invoice.id] {
        if (*self)
            pushLocation(*self, locationOf(routeids::invoiceDetail, { { u"id", id } }));
    });
    *self = line;
    line->setObjectName(u"customerInvoice_"_s + invoice.id);
    QHBoxLayout *row = ui::row(line, theme.spacing.md);
    row->addWidget(IconView::themed(
        u"receipt_long"_s, kInvoiceIconSize, [] { return ui::theme().colors.onSurfaceVariant; }));
    auto *words = new QWidget;
    QVBoxLayout *column = ui::column(words, 0);
    QLabel *number = styledLabel(invoice.invoiceNumber, theme.text.bodyMedium);
    number->setObjectName(u"customerInvoiceNumber"_s);
    column->addWidget(number);
    // An invoice without a payment time simply has no date under its number.
    if (invoice.paidAt)
        column->addWidget(mutedSmall(
            dayText(context.l10n, *invoice.paidAt, context.zone), u"customerInvoicePaidAt"_s));
    row->addWidget(words, 1);
    QLabel *total
        = styledLabel(context.money.format(invoice.total), theme.text.bodyMedium.withWeight(600));
    total->setObjectName(u"customerInvoiceTotal"_s);
    row->addWidget(total);
    return line;
}

// Builds one customer's card: a header that calls the toggle when tapped, and the invoices when
// unfolded. The card doesn't change its own fold state; the toggle makes the tab render new cards.
QWidget *customerCard(const PaidCustomerReport &customer, bool unfolded,
    std::function<void()> toggle, const CardContext &context)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations &l10n = context.l10n;
    auto *card = new ui::Card;
    auto *header = new TapArea(std::move(toggle));
    header->setObjectName(u"customerHeader"_s);
    QHBoxLayout *row = ui::row(header, theme.spacing.md);

    auto *left = new QWidget;
    QVBoxLayout *leftColumn = ui::column(left, theme.spacing.xxs);
    QHBoxLayout *nameRow = ui::row(nullptr, theme.spacing.sm);
    // A missing name and an empty one both fall back to the "unknown client" text, so the header
    // always has something to show.
    const QString name
        = customer.name && !customer.name->isEmpty() ? *customer.name : texts::unknownClient(l10n);
    QLabel *nameLabel = styledLabel(name, theme.text.bodyLarge.withWeight(600));
    nameLabel->setObjectName(u"customerName"_s);
    nameLabel->setWordWrap(true);
    // Caps a wrapped name at two lines: with a line spacing of 20 pixels the label gets at most
    // 40.
    nameLabel->setMaximumHeight(nameLabel->fontMetrics().lineSpacing() * kNameLines);
    nameRow->addWidget(nameLabel);
    if (isRepeatCustomer(customer))
        nameRow->addWidget(repeatBadge(texts::repeat(l10n)), 0, Qt::AlignVCenter);
    nameRow->addStretch(1);
    leftColumn->addLayout(nameRow);
    QString facts = texts::invoices(l10n) + u": "_s + QString::number(customer.invoiceCount);
    // The payment day is added only when it is known, so the separator never stands at the end of
    // the text.
    if (customer.lastPaidAt)
        facts += u" · "_s + texts::lastPaid(l10n) + u": "_s
            + dayText(l10n, *customer.lastPaidAt, context.zone);
    leftColumn->addWidget(mutedSmall(facts, u"customerFacts"_s));
    row->addWidget(left, 1);

    auto *right = new QWidget;
    QVBoxLayout *rightColumn = ui::column(right, theme.spacing.xxs);
    QLabel *paid = styledLabel(
        context.money.format(customer.totalPaid), theme.text.bodyLarge.withWeight(700));
    paid->setObjectName(u"customerTotalPaid"_s);
    paid->setAlignment(Qt::AlignRight);
    keepAccentText(paid, argb(fixedcolors::kForest));
    QLabel *average = mutedSmall(texts::avgTicket(l10n) + u": "_s
            + context.money.format(averageTicket(customer.totalPaid, customer.invoiceCount)),
        u"customerAverage"_s);
    average->setAlignment(Qt::AlignRight);
    rightColumn->addWidget(paid);
    rightColumn->addWidget(average);
    row->addWidget(right);
    auto *fold = IconView::themed(unfolded ? u"expand_less"_s : u"expand_more"_s,
        ui::theme().spacing.xl, [] { return ui::theme().colors.onSurfaceVariant; });
    fold->setObjectName(u"customerFold"_s);
    row->addWidget(fold);
    card->contentLayout()->addWidget(header);

    // Invoice lines are created only for unfolded cards, which keeps a long list of folded
    // customers light.
    if (unfolded)
        for (const PaidCustomerInvoice &invoice : customer.invoices)
            card->contentLayout()->addWidget(invoiceLine(invoice, context));
    return card;
}

// Takes sums that were already worked out, so the figures cover whichever customers the caller
// counted.
QWidget *kpiRow(
    double paid, qint64 invoices, const AppLocalizations &l10n, const ReportMoney &money)
{
    return reportKpiRow({ u"customersTotalPaid"_s,
                            { .icon = u"paid"_s,
                                .label = texts::totalPaid(l10n),
                                .value = money.format(paid),
                                .color = argb(fixedcolors::kForest) } },
        { u"customersInvoices"_s,
            { .icon = u"receipt_long"_s,
                .label = texts::invoices(l10n),
                .value = QString::number(invoices),
                .color = argb(fixedcolors::kBlue500) } });
}

} // namespace
} // namespace customerstab

bool isRepeatCustomer(const PaidCustomerReport &customer)
{
    // Two invoices within the report make a repeat customer; one does not. The badge, the filter
    // and the chip's visibility all rely on this rule.
    return customer.invoiceCount > 1;
}

// Returns positions in the report, not copies, so a customer keeps the same fold key and object
// name under any filter. Searching "ann" among Anna, Bob and Joanna gives 0 and 2, when no other
// field matches.
QList<qsizetype> shownCustomers(
    const QList<PaidCustomerReport> &customers, const QString &search, bool repeatOnly)
{
    using namespace customerstab;
    // Trimmed and lowered once for all comparisons; a search of only spaces becomes empty and lets
    // everyone through.
    const QString query = search.trimmed().toLower();
    QList<qsizetype> shown;
    for (qsizetype at = 0; at < customers.size(); ++at) {
        const PaidCustomerReport &customer = customers[at];
        if (repeatOnly && !isRepeatCustomer(customer))
            continue;
        // A match in any one of name, contact name or email is enough, while the repeat filter
        // above must hold as well.
        if (query.isEmpty() || holds(customer.name, query) || holds(customer.contactName, query)
            || holds(customer.email, query))
            shown.append(at);
    }
    return shown;
}

CustomersTab::CustomersTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _customers(reports.paidByCustomer)
    , _currency(reports.currency)
    , _otherCurrencies(reports.paidOtherCurrencies)
{
    using namespace customerstab;
    setObjectName(u"customersTab"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _page = new QWidget;
    _kpis = new QWidget;
    // The container needs its column layout from the start, because render clears and refills it
    // through layout().
    ui::column(_kpis, 0);
    _searchField = new SearchField(texts::searchCustomer(l10n));
    _searchField->setObjectName(u"customersSearch"_s);
    // The field is created once and lives outside the rebuilt parts, so typing isn't interrupted
    // when the cards are replaced.
    connect(_searchField, &SearchField::changed, this, [this](const QString &text) {
        // The same text reported again causes no rebuild.
        if (text == _search)
            return;
        _search = text;
        render();
    });
    _shownCount = mutedSmall(QString(), u"customersShownCount"_s);
    _repeatChip = new ui::Chip(texts::repeatCustomersOnly(l10n), ui::Chip::Kind::Filter);
    _repeatChip->setObjectName(u"customersRepeatOnly"_s);
    _repeatChip->setCheckable(true);
    connect(_repeatChip, &ui::Chip::clicked, this, [this] {
        // The chip's new state is copied before rendering, since render filters by the member and
        // then sets the chip from it.
        _repeatOnly = _repeatChip->isChecked();
        render();
    });
    auto *countRow = new QWidget;
    QHBoxLayout *counts = ui::row(countRow, theme.spacing.sm);
    counts->addWidget(_shownCount, 1);
    counts->addWidget(_repeatChip);
    _list = new QWidget;
    ui::column(_list, theme.spacing.sm);
    QVBoxLayout *column = ui::column(
        _page, theme.spacing.md, { _kpis, _searchField, countRow, _list }, theme.spacing.page);
    column->addStretch(1);

    _scroll = new QScrollArea;
    _scroll->setObjectName(u"customersScroll"_s);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    ui::setScrolledPage(_scroll, _page);
    _empty = new EmptyState({ .icon = u"receipt_long"_s,
        .title = texts::paidInvoicesByCustomer(l10n),
        .message = texts::noPaidInvoicesInPeriod(l10n) });
    _empty->setObjectName(u"customersEmpty"_s);
    // Both widgets stay in the layout, and render shows exactly one of them.
    ui::column(this, 0, { _empty, _scroll });

    // Currency display, visibility of amounts and the days shown depend on these three sources, so
    // a change in one of them redraws the tab.
    const auto again = [this](const auto &) { render(); };
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(state::watch(scope, companyTimezoneProvider, this, again));
}

void CustomersTab::setReports(const AnalyticsReports &reports)
{
    // Only the customers are replaced. The search, the repeat filter and the unfolded keys remain,
    // so a customer with an id stays unfolded even at a new position.
    _customers = reports.paidByCustomer;
    render();
}

QString CustomersTab::keyOf(qsizetype index) const
{
    // A customer the backend sent without an id folds on its own, by its place in the report.
    const std::optional<QString> &id = _customers[index].clientId;
    // The prefixes keep the two kinds of key apart: a customer with id "3" gets "id:3", and one
    // without an id in place 3 gets "at:3".
    return id ? u"id:"_s + *id : u"at:"_s + QString::number(index);
}

void CustomersTab::toggle(const QString &key)
{
    // Removing reports whether the key was there, so one lookup both folds an open card and
    // detects a closed one, which is then inserted.
    if (!_unfolded.remove(key))
        _unfolded.insert(key);
    render();
}

// Redraws everything that depends on the data, filters or settings. The containers are emptied and
// filled again instead of being updated piece by piece.
void CustomersTab::render()
{
    using namespace customerstab;
    // This looks at the whole report, not at the filtered list. A search without matches therefore
    // keeps the search field on screen and gets its own message further down.
    const bool empty = _customers.isEmpty();
    _empty->setVisible(empty);
    _scroll->setVisible(!empty);
    if (empty)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const ReportMoney money = reportMoney(_scope, 0, _currency);
    const QTimeZone zone = TimezoneService::getLocation(_scope.read(companyTimezoneProvider));
    const QList<qsizetype> shown = shownCustomers(_customers, _search, _repeatOnly);

    // The sums run over the shown customers only, so the figures follow the search and the chip:
    // with 2 and 3 invoices shown, the figure reads 5 however many the report has.
    qint64 invoices = 0;
    double paid = 0;
    for (const qsizetype at : shown) {
        invoices += _customers[at].invoiceCount;
        paid += _customers[at].totalPaid;
    }
    // The old figures have to go first, or the new row would be added beneath them.
    deleteLayoutItems(_kpis->layout());
    _kpis->layout()->addWidget(kpiRow(paid, invoices, l10n, money));
    // The cast relies on the constructor having given _kpis a column layout. The notes come from
    // the report's other currencies and are not narrowed by the search.
    addReportNotes(static_cast<QVBoxLayout *>(_kpis->layout()),
        otherCurrencyNotes(_otherCurrencies, l10n, money),
        otherCurrencyNames(u"customersOtherCurrency_"_s, _otherCurrencies));
    _shownCount->setText(texts::customersWhoPaid(l10n, shown.size()));
    // Asked of all customers and not just those shown, so the chip doesn't vanish while a search
    // happens to leave no repeat customer.
    _repeatChip->setVisible(std::any_of(_customers.begin(), _customers.end(), isRepeatCustomer));
    _repeatChip->setChecked(_repeatOnly);

    deleteLayoutItems(_list->layout());
    // The figures above have been refreshed by now and read zero, so only the list is replaced by
    // the message.
    if (shown.isEmpty()) {
        QLabel *none = styledLabel(texts::noResultsFound(l10n), ui::theme().text.bodyMedium);
        none->setObjectName(u"customersNoResults"_s);
        none->setAlignment(Qt::AlignCenter);
        keepMutedText(none);
        _list->layout()->addWidget(none);
        return;
    }
    const CardContext context { l10n, money, zone };
    for (const qsizetype at : shown) {
        // The key is taken from the position in the report and copied into the callback, which
        // runs after this loop's variables are gone.
        const QString key = keyOf(at);
        QWidget *card = customerCard(
            _customers[at], _unfolded.contains(key), [this, key] { toggle(key); }, context);
        // Named by the position in the report, so the name stays the same when a filter hides the
        // customers before it.
        card->setObjectName(u"customer_"_s + QString::number(at));
        _list->layout()->addWidget(card);
    }
}
