/*
 * Edits the shared orders filter through chips and through amount and date fields. A tap or an
 * edit writes to the notifier of ordersFilterProvider, and the watch of the chips then sets each
 * chip from the filter, so the filter stays the one source of what is selected. The amount fields
 * work the other way round: they are filled once, and afterwards their texts are what gets
 * written. Clearing resets the filter, restores the search and project, and last tells the owner
 * to empty its fields. Both classes hold the scope by reference, so it must outlive them.
 */
#include "presentation/features/orders/orders_list/orders_filters.h"

#include "core/utils/numbers/app_currency.h"
#include "data/labels/order_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/orders/orders_filter_notifier.h"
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
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace orderfilters {
namespace {

// The label is a function and not a text, so the table can be a constant while the language is
// chosen when the chips are made.
struct SortChoice {
    OrdersSortBy key;
    QString (*label)(const AppLocalizations &);
};

// The order here is the order of the sort chips on the panel.
const SortChoice kSortChoices[] = {
    { OrdersSortBy::createdAt, texts::sortByCreatedAt },
    { OrdersSortBy::saleDate, texts::sortBySaleDate },
    { OrdersSortBy::dueDate, texts::sortByDueDate },
    { OrdersSortBy::amount, texts::sortByAmount },
    { OrdersSortBy::balanceDue, texts::balanceDue },
    { OrdersSortBy::client, texts::sortByClient },
};

// These lists decide which values get a chip and in which order. A value added to one of the enums
// has no chip until it is listed here.
constexpr std::array kOrderStatuses { OrderStatus::Active, OrderStatus::Completed,
    OrderStatus::Cancelled, OrderStatus::OnHold };
constexpr std::array kPaymentStatuses { OrderPaymentStatus::Unpaid, OrderPaymentStatus::Partial,
    OrderPaymentStatus::Paid, OrderPaymentStatus::Refunded };
constexpr std::array kQuickBooksStatuses { QuickBooksStatus::NotExported,
    QuickBooksStatus::Exported, QuickBooksStatus::NeedsAttention, QuickBooksStatus::Disabled };

std::optional<double> amountOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Shows the amount without decimals, halves rounded away from zero: 99.5 becomes "100". No amount
// gives an empty text, which amountOf() reads back as no bound.
QString wholeAmount(const std::optional<double> &amount)
{
    return amount ? QString::number(std::llround(*amount)) : QString();
}

} // namespace
} // namespace orderfilters

// An ascending sale date gives "↑ " and the oldest-first text, a descending client gives "↓ Z →
// A". A new date key has to join byDate, or it would be labelled with letters.
QString orderSortDirectionLabel(OrdersSortBy sortBy, bool ascending, const AppLocalizations &l10n)
{
    const bool byDate = sortBy == OrdersSortBy::createdAt || sortBy == OrdersSortBy::saleDate
        || sortBy == OrdersSortBy::dueDate;
    const QString name = byDate ? (ascending ? texts::oldestFirst(l10n) : texts::newestFirst(l10n))
                                : (ascending ? u"A → Z"_s : u"Z → A"_s);
    return (ascending ? u"↑ "_s : u"↓ "_s) + name;
}

// The optional criteria count by being set, whatever their value, so a minimum of 0 is away from
// the default. A criterion added to OrdersFilter has to be tested here too, or setting it alone
// would not bring up the clear chip.
bool ordersAwayFromDefaults(const OrdersFilter &filter)
{
    return filter.orderStatus || filter.paymentStatus || filter.quickbooksStatus || filter.dateFrom
        || filter.dateTo || filter.minAmount || filter.maxAmount || filter.overdueOnly
        || filter.hasBalanceOnly || filter.sortBy != OrdersSortBy::createdAt
        || filter.sortAscending;
}

// Starts from a fresh filter and copies back what is kept, so a criterion added later is cleared
// without a change here.
OrdersFilter ordersChipsCleared(const OrdersFilter &filter)
{
    OrdersFilter cleared;
    cleared.search = filter.search;
    cleared.projectId = filter.projectId;
    return cleared;
}

OrderFilterChips::OrderFilterChips(state::Scope &scope, const AppLocalizations &l10n,
    std::function<bool()> quickBooksConnected, std::function<void()> onClearAll, QObject *parent)
    : QObject(parent)
    , _scope(scope)
    , _l10n(l10n)
    , _quickBooksConnected(std::move(quickBooksConnected))
    , _onClearAll(std::move(onClearAll))
{
    using namespace orderfilters;
    const auto notifier = scope.notifier(ordersFilterProvider);
    addGroupIcon(u"receipt_long"_s);
    for (OrderStatus status : kOrderStatuses) {
        add(
            u"orderStatusChip"_s + QString::number(int(status)), getLabel(status, l10n),
            [status](const OrdersFilter &f) { return f.orderStatus == status; },
            [this, notifier, status] {
                // The filter is read at the tap, not when the chip is made. With Active set, a tap
                // on Completed replaces it, and a second tap on Completed removes the criterion.
                // The payment and QuickBooks chips toggle in the same way.
                const bool on = _scope.read(ordersFilterProvider).orderStatus == status;
                notifier->setOrderStatus(on ? std::nullopt : std::optional(status));
            });
    }
    addGroupIcon(u"payments"_s);
    for (OrderPaymentStatus status : kPaymentStatuses) {
        add(
            u"orderPaymentChip"_s + QString::number(int(status)), getLabel(status, l10n),
            [status](const OrdersFilter &f) { return f.paymentStatus == status; },
            [this, notifier, status] {
                const bool on = _scope.read(ordersFilterProvider).paymentStatus == status;
                notifier->setPaymentStatus(on ? std::nullopt : std::optional(status));
            });
    }
    // Marks where the QuickBooks group starts. Two groups of an icon and four chips come before
    // it, so this is 10, and mid(10) further down takes the icon and four chips added since. A
    // widget added between the two lines would be shown and hidden with the group.
    const qsizetype quickBooksFrom = _widgets.size();
    addGroupIcon(u"cloud"_s);
    for (QuickBooksStatus status : kQuickBooksStatuses) {
        add(
            u"orderQuickBooksChip"_s + QString::number(int(status)), getLabel(status, l10n),
            [status](const OrdersFilter &f) { return f.quickbooksStatus == status; },
            [this, notifier, status] {
                const bool on = _scope.read(ordersFilterProvider).quickbooksStatus == status;
                notifier->setQuickbooksStatus(on ? std::nullopt : std::optional(status));
            });
    }
    _quickBooks = _widgets.mid(quickBooksFrom);
    addGroupIcon(u"event_busy"_s);
    add(
        u"orderOverdueChip"_s, texts::overdueOnly(l10n),
        [](const OrdersFilter &f) { return f.overdueOnly; },
        [this, notifier] {
            notifier->setOverdueOnly(!_scope.read(ordersFilterProvider).overdueOnly);
        });
    add(
        u"orderBalanceChip"_s, texts::hasBalanceOnly(l10n),
        [](const OrdersFilter &f) { return f.hasBalanceOnly; },
        [this, notifier] {
            notifier->setHasBalanceOnly(!_scope.read(ordersFilterProvider).hasBalanceOnly);
        });
    addGroupIcon(u"swap_vert"_s);
    // A sort chip selects and does not toggle, as the list needs some sort: a tap on the chosen
    // one sets the same key again. The direction has a chip of its own.
    for (const SortChoice &choice : kSortChoices) {
        add(
            u"orderSort"_s + QString::number(int(choice.key)), choice.label(l10n),
            [key = choice.key](const OrdersFilter &f) { return f.sortBy == key; },
            [notifier, key = choice.key] { notifier->setSortBy(key); });
    }
    // Made without a text, because its label depends on the current sort and direction; refresh()
    // writes it. It shows as checked while the sort ascends.
    _direction = add(
        u"orderSortDirection"_s, QString(), [](const OrdersFilter &f) { return f.sortAscending; },
        [this, notifier] {
            notifier->setSortAscending(!_scope.read(ordersFilterProvider).sortAscending);
        });
    // This chip is an action and not a state, so its test answers false and refresh() keeps it
    // unchecked.
    _clear = add(
        u"orderClearAll"_s, texts::clearAll(l10n), [](const OrdersFilter &) { return false; },
        [this] { clearAll(); });
    _clear->setIconName(u"clear"_s);
    // Made last: refresh() uses _direction, _clear and _quickBooks, so they have to be filled
    // before the watch can call it.
    _watch = state::watch(scope, ordersFilterProvider, this, [this](const auto &) { refresh(); });
}

void OrderFilterChips::addGroupIcon(const QString &icon)
{
    _widgets.append(SearchFilterPanel::groupIcon(icon));
}

// Enters the chip twice: in _widgets, which the panel lays out, and in _shown, which refresh()
// walks. Group icons go into _widgets alone, having no state to show.
ui::Chip *OrderFilterChips::add(const QString &name, const QString &label,
    std::function<bool(const OrdersFilter &)> selected, std::function<void()> tap)
{
    ui::Chip *chip = SearchFilterPanel::filterChip(label, false);
    chip->setObjectName(name);
    connect(chip, &ui::Chip::clicked, this, std::move(tap));
    _widgets.append(chip);
    _shown.append({ chip, std::move(selected) });
    return chip;
}

// What is kept is read before the reset and written back after it. The callback comes last because
// the owner shows the dates again from the filter, which must be cleared by then.
void OrderFilterChips::clearAll()
{
    const OrdersFilter cleared = ordersChipsCleared(_scope.read(ordersFilterProvider));
    const auto notifier = _scope.notifier(ordersFilterProvider);
    notifier->clearAll();
    notifier->setSearch(cleared.search);
    notifier->setProjectId(cleared.projectId);
    _onClearAll();
}

// The screen calls this too when the QuickBooks connection changes, since the watch here follows
// the filter alone. The connection is asked for anew on each run.
void OrderFilterChips::refresh()
{
    const OrdersFilter filter = _scope.read(ordersFilterProvider);
    for (const Shown &shown : _shown)
        shown.chip->setChecked(shown.selected(filter));
    _direction->setText(orderSortDirectionLabel(filter.sortBy, filter.sortAscending, _l10n));
    _clear->setVisible(ordersAwayFromDefaults(filter));
    const bool connected = _quickBooksConnected();
    for (QWidget *widget : _quickBooks)
        widget->setVisible(connected);
}

OrderFilterFields::OrderFilterFields(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"orderFilterFields"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    const OrdersFilter filter = scope.read(ordersFilterProvider);
    // The settings may not have loaded yet. Then no code is passed and AppCurrency::fromCode()
    // settles which currency's symbol stands before the amounts.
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
              // The text is set before the signal is connected. Filling the field therefore
              // neither writes the rounded amount back to the filter nor runs applyAmounts() while
              // _minimum and _maximum are still null.
              field->setText(orderfilters::wholeAmount(amount));
              connect(field, &ui::TextField::textChanged, this, [this] { applyAmounts(); });
              return field;
          };
    _minimum = amountField(u"orderMinimum"_s, texts::minimumLabel(l10n), filter.minAmount);
    _maximum = amountField(u"orderMaximum"_s, texts::maximumLabel(l10n), filter.maxAmount);
    auto *amounts = new PairRow(_minimum, _maximum);
    amounts->setSideBySide(true);
    _dates = new DateRangeField(l10n, [this] { return userToday(_scope); });
    _dates->setObjectName(u"orderDateRange"_s);
    showDates();
    // A picked day is stored as its midnight in local time, for the start and the end alike, and
    // showDates() takes the day back out of it. A cleared day stays no bound.
    const auto instant = [](const std::optional<QDate> &date) -> std::optional<QDateTime> {
        return date ? std::optional(QDateTime(*date, QTime(0, 0))) : std::nullopt;
    };
    connect(
        _dates, &DateRangeField::startChanged, this, [this, instant](std::optional<QDate> date) {
            // setDateRange() takes both bounds at once, so the other one is read from the filter
            // at this moment. A value captured when the page was built would undo later changes.
            const OrdersFilter now = _scope.read(ordersFilterProvider);
            _scope.notifier(ordersFilterProvider)->setDateRange(instant(date), now.dateTo);
            showDates();
        });
    connect(_dates, &DateRangeField::endChanged, this, [this, instant](std::optional<QDate> date) {
        const OrdersFilter now = _scope.read(ordersFilterProvider);
        _scope.notifier(ordersFilterProvider)->setDateRange(now.dateFrom, instant(date));
        showDates();
    });
    ui::column(this, theme.spacing.sm, { _dates, amounts });
}

void OrderFilterFields::showDates()
{
    const OrdersFilter filter = _scope.read(ordersFilterProvider);
    const auto day = [](const std::optional<QDateTime> &bound) -> std::optional<QDate> {
        return bound ? std::optional(bound->date()) : std::nullopt;
    };
    _dates->setRange(day(filter.dateFrom), day(filter.dateTo));
}

// A textChanged raised here runs applyAmounts(), which reads both fields: with 100 and 500 typed,
// the first line leaves no minimum and 500, the second leaves neither. The dates are taken from
// the filter as it stands, so they go empty only if the filter was cleared before.
void OrderFilterFields::clearAmounts()
{
    _minimum->setText({});
    _maximum->setText({});
    showDates();
}

// Both fields are read at an edit of either, so the filter gets the pair as shown. The two are not
// compared: a minimum of 500 with a maximum of 100 is handed on as typed.
void OrderFilterFields::applyAmounts()
{
    _scope.notifier(ordersFilterProvider)
        ->setAmountRange(
            orderfilters::amountOf(_minimum->text()), orderfilters::amountOf(_maximum->text()));
}
