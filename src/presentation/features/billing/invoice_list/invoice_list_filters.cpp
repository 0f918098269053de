/*
 * Builds the sort chips and the further filter fields, both working on the one filter held by
 * invoicesFilterProvider. Clicks and edits go to its notifier. The chips watch the filter and are
 * rebuilt whenever it changes, while the fields take its values once, in their constructor, and
 * don't follow later changes. The owner therefore calls clearAmounts() when the filter is cleared,
 * and offerSalespeople() when invoices have been read.
 */
#include "presentation/features/billing/invoice_list/invoice_list_filters.h"

#include "core/utils/numbers/app_currency.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/date_range_field.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/form_page.h"
#include "state/widgets.h"

#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/dropdown.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace invoicelistfilters {
namespace {

struct SortChoice {
    InvoicesSortBy key;
    QString (*label)(const AppLocalizations &);
};

// The chips appear in this order. Labels are kept as functions, so the text is looked up in the
// current language each time the row is built.
const SortChoice kSortChoices[] = {
    { InvoicesSortBy::createdAt, texts::sortByCreatedAt },
    { InvoicesSortBy::issueDate, texts::sortByIssueDate },
    { InvoicesSortBy::dueDate, texts::sortByDueDate },
    { InvoicesSortBy::amount, texts::sortByAmount },
    { InvoicesSortBy::client, texts::sortByClient },
};

void clearRow(QHBoxLayout *row)
{
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // refresh() can be running because of a click on one of these chips, so the chip must
            // outlive its own signal and is deleted later. Hiding it keeps it from showing beside
            // its replacement until then.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands the item over to the caller. The closing stretch has no widget, and its
        // item is freed here as well.
        delete item;
    }
}

std::optional<double> amountOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Blank or unreadable text means no bound, not a bound of 0: " 12.5 " gives 12.5, "" gives
    // nothing.
    return ok ? std::optional(value) : std::nullopt;
}

QString wholeAmount(const std::optional<double> &amount)
{
    // Rounds to the nearest whole number, halves away from zero: 99.5 is shown as 100. No amount
    // leaves the field empty.
    return amount ? QString::number(std::llround(*amount)) : QString();
}

} // namespace
} // namespace invoicelistfilters

QString invoiceSortDirectionLabel(
    InvoicesSortBy sortBy, bool ascending, const AppLocalizations &l10n)
{
    if (sortBy == InvoicesSortBy::amount || sortBy == InvoicesSortBy::client)
        return ascending ? u"A → Z"_s : u"Z → A"_s;
    return ascending ? texts::oldestFirst(l10n) : texts::newestFirst(l10n);
}

bool invoiceListAwayFromDefaults(const InvoicesFilter &filter, bool statusChosen)
{
    // These defaults must agree with what the notifier's clearAll() resets to, or the "Clear all"
    // chip would stay after it was clicked.
    return filter.hasFilters() || statusChosen || filter.sortBy != InvoicesSortBy::createdAt
        || filter.sortAscending;
}

QStringList invoiceSalespeople(const QList<Invoice> &invoices, const std::optional<QString> &chosen)
{
    QStringList names;
    for (const Invoice &invoice : invoices) {
        const QString name = invoice.salespersonName.value_or(QString());
        // Blankness is tested on the trimmed name, but the name is kept as it came. The comparison
        // is exact, so "Ann" and "ann" are two entries.
        if (!name.trimmed().isEmpty() && !names.contains(name))
            names.append(name);
    }
    // Keeps the current choice on offer even if no invoice carries it, as when the list is still
    // empty.
    if (chosen && !names.contains(*chosen))
        names.append(*chosen);
    std::sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    return names;
}

InvoiceSortChips::InvoiceSortChips(state::Scope &scope, std::function<bool()> statusChosen,
    std::function<void()> onClearAll, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _statusChosen(std::move(statusChosen))
    , _onClearAll(std::move(onClearAll))
{
    setObjectName(u"invoiceSortChips"_s);
    // The row comes before the watch, since refresh() fills it.
    _row = ui::row(this, ui::theme().spacing.xs, {});
    _watch = state::watch(scope, invoicesFilterProvider, this, [this](const auto &) { refresh(); });
}

// Rebuilds the whole row from one snapshot of the filter. The status is asked for through the
// callback and is not watched here, so when it changes the owner has to call this for "Clear all"
// to appear or go.
void InvoiceSortChips::refresh()
{
    invoicelistfilters::clearRow(_row);
    const AppLocalizations l10n = pageTexts(this);
    const InvoicesFilter filter = _scope.read(invoicesFilterProvider);
    const auto notifier = _scope.notifier(invoicesFilterProvider);
    _row->addWidget(SearchFilterPanel::groupIcon(u"sort"_s));
    for (const invoicelistfilters::SortChoice &choice : invoicelistfilters::kSortChoices) {
        ui::Chip *chip
            = SearchFilterPanel::filterChip(choice.label(l10n), filter.sortBy == choice.key);
        chip->setObjectName(u"invoiceSort"_s + QString::number(int(choice.key)));
        connect(chip, &ui::Chip::clicked, this,
            [notifier, key = choice.key] { notifier->setSortBy(key); });
        _row->addWidget(chip);
    }
    ui::Chip *direction = SearchFilterPanel::filterChip(
        invoiceSortDirectionLabel(filter.sortBy, filter.sortAscending, l10n), filter.sortAscending);
    direction->setObjectName(u"invoiceSortDirection"_s);
    direction->setIconName(filter.sortAscending ? u"arrow_upward"_s : u"arrow_downward"_s);
    // The direction is captured as it was when the chip was built. That holds because a change of
    // the filter replaces the chip.
    connect(direction, &ui::Chip::clicked, this,
        [notifier, ascending = filter.sortAscending] { notifier->setSortAscending(!ascending); });
    _row->addWidget(direction);
    if (invoiceListAwayFromDefaults(filter, _statusChosen())) {
        ui::Chip *clear = SearchFilterPanel::filterChip(texts::clearAll(l10n), false);
        clear->setObjectName(u"invoiceClearAll"_s);
        clear->setIconName(u"clear"_s);
        connect(clear, &ui::Chip::clicked, this, [this, notifier] {
            notifier->clearAll();
            _onClearAll();
        });
        _row->addWidget(clear);
    }
    _row->addStretch(1);
}

InvoiceFilterFields::InvoiceFilterFields(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"invoiceFilterFields"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    _salesperson = new ui::Dropdown(texts::salesperson(l10n));
    _salesperson->setObjectName(u"invoiceSalesperson"_s);
    _salesperson->setPrefixIcon(u"badge"_s);
    connect(_salesperson, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        // Index changes made while the list is being refilled are not the user's choice and must
        // not reach the filter.
        if (_offering)
            return;
        // The entry for all salespeople carries an empty value, which becomes no salesperson in
        // the filter.
        const QString name = _salesperson->currentValue().toString();
        _scope.notifier(invoicesFilterProvider)
            ->setSalesperson(name.isEmpty() ? std::nullopt : std::optional(name));
    });
    // With no invoices yet, this offers "all" and the salesperson already in the filter, if there
    // is one.
    offerSalespeople({});
    const InvoicesFilter filter = scope.read(invoicesFilterProvider);
    const auto settings = scope.read(userSettingsProvider).valueOrNull();
    const QString symbol
        = AppCurrency::fromCode(settings ? std::optional(settings->currency) : std::nullopt)
              .symbol()
        + u' ';
    const auto amountField
        = [&](const QString &name, const QString &label, const std::optional<double> &amount) {
              auto *field = new AppFormField({ .label = label,
                  .inputFormatters = { std::make_shared<NumericInputFormatter>(2, 0.0) },
                  .inputHints = Qt::ImhFormattedNumbersOnly });
              field->setObjectName(name);
              field->setPrefixText(symbol);
              field->setText(invoicelistfilters::wholeAmount(amount));
              // Connected after setText(), so putting in the rounded starting amount doesn't write
              // it back to the filter.
              connect(field, &ui::TextField::textChanged, this, [this] { applyAmounts(); });
              return field;
          };
    _minimum = amountField(u"invoiceMinimum"_s, texts::minimumLabel(l10n), filter.minAmount);
    _maximum = amountField(u"invoiceMaximum"_s, texts::maximumLabel(l10n), filter.maxAmount);
    auto *amounts = new PairRow(_minimum, _maximum);
    amounts->setSideBySide(true);
    _dates = new DateRangeField(l10n, [this] { return userToday(_scope); });
    _dates->setObjectName(u"invoiceDateRange"_s);
    // The filter holds moments and the field holds days: this drops the time, and instant() below
    // turns a day into its midnight in local time.
    const auto day = [](const std::optional<QDateTime> &bound) -> std::optional<QDate> {
        return bound ? std::optional(bound->date()) : std::nullopt;
    };
    _dates->setRange(day(filter.dateFrom), day(filter.dateTo));
    const auto instant = [](const std::optional<QDate> &date) -> std::optional<QDateTime> {
        return date ? std::optional(QDateTime(*date, QTime(0, 0))) : std::nullopt;
    };
    connect(_dates, &DateRangeField::startChanged, this,
        [this, instant, day](std::optional<QDate> date) {
            // The other bound is read at the time of the change, not when the field was built, so
            // that moving one end keeps the latest value of the other.
            const InvoicesFilter now = _scope.read(invoicesFilterProvider);
            _scope.notifier(invoicesFilterProvider)->setDateRange(instant(date), now.dateTo);
            _dates->setRange(date, day(now.dateTo));
        });
    connect(
        _dates, &DateRangeField::endChanged, this, [this, instant, day](std::optional<QDate> date) {
            const InvoicesFilter now = _scope.read(invoicesFilterProvider);
            _scope.notifier(invoicesFilterProvider)->setDateRange(now.dateFrom, instant(date));
            _dates->setRange(day(now.dateFrom), date);
        });
    ui::column(this, theme.spacing.sm, { _salesperson, _dates, amounts });
}

void InvoiceFilterFields::offerSalespeople(const QList<Invoice> &invoices)
{
    const std::optional<QString> chosen = _scope.read(invoicesFilterProvider).salesperson;
    // Raised for the whole refill, because clearing, adding and selecting can each move the
    // current index.
    _offering = true;
    _salesperson->clear();
    _salesperson->addItem(texts::allSalespeople(pageTexts(this)), QString());
    const QStringList names = invoiceSalespeople(invoices, chosen);
    for (const QString &name : names) {
        _salesperson->addItem(name, name);
        // The entry for all salespeople sits at 0, so the first name is at index 1 and the third
        // at 3.
        if (chosen == name)
            _salesperson->setCurrentIndex(int(names.indexOf(name)) + 1);
    }
    _offering = false;
}

// Changing the texts runs applyAmounts() through their signal, so the filter's amounts are emptied
// too.
void InvoiceFilterFields::clearAmounts()
{
    _minimum->setText({});
    _maximum->setText({});
    _dates->setRange(std::nullopt, std::nullopt);
}

void InvoiceFilterFields::applyAmounts()
{
    // Both ends are sent together, whichever field was edited, since the notifier takes them as a
    // pair.
    _scope.notifier(invoicesFilterProvider)
        ->setAmountRange(invoicelistfilters::amountOf(_minimum->text()),
            invoicelistfilters::amountOf(_maximum->text()));
}
