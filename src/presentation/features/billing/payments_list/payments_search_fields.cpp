/*
 * Two widgets here edit one shared PaymentsFilter, held by paymentsFilterProvider. The chips watch
 * it and are rebuilt whole on a change, while the date and amount boxes read it once on
 * construction and then only write to it, so a filter cleared elsewhere reaches them through
 * clear(). The status does not come from the filter: the chips ask a callback for it and report a
 * choice by signal, so its holder must store it and call refresh() for the marks to follow.
 */
#include "presentation/features/billing/payments_list/payments_search_fields.h"

#include "core/utils/numbers/app_currency.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/date_range_field.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/billing/payments_list/payments_filter_notifier.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/theme.h"

#include <QHBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace paymentssearchfields {
namespace {

// An empty value stands for every status. The label is a function so that its text is looked up at
// each rebuild, while name forms object names such as "paymentStatusPending" that do not change
// with the language.
struct StatusChoice {
    std::optional<QString> value;
    QString (*label)(const AppLocalizations &);
    const char *name;
};

struct SortChoice {
    PaymentsSortBy key;
    QString (*label)(const AppLocalizations &);
    const char *name;
};

// A refresh can start from a click on a chip in this very row, so the widgets go through
// deleteLater() and not delete. They are hidden first, or they would stay visible beside their
// replacements until the event loop removes them. Deleting a layout item leaves its widget alive,
// and the closing stretch is an item without a widget.
void clearRow(QHBoxLayout *row)
{
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Rounds to whole units for display, so 1249.5 shows as 1250; no amount gives an empty text,
// whereas 0 gives "0".
QString wholeAmount(const std::optional<double> &amount)
{
    return amount ? QString::number(std::llround(*amount)) : QString();
}

} // namespace
} // namespace paymentssearchfields

QString paymentSortDirectionLabel(
    PaymentsSortBy sortBy, bool ascending, const AppLocalizations &l10n)
{
    if (sortBy == PaymentsSortBy::amount || sortBy == PaymentsSortBy::method)
        return ascending ? u"A → Z"_s : u"Z → A"_s;
    return ascending ? texts::oldestFirst(l10n) : texts::newestFirst(l10n);
}

// The defaults are no status and payment date in descending order, so turning only the direction
// to ascending already counts as active.
bool paymentsFiltersActive(const PaymentsFilter &filter, bool statusChosen)
{
    return statusChosen || filter.hasFilters() || filter.sortBy != PaymentsSortBy::paymentDate
        || filter.sortAscending;
}

std::optional<double> paymentAmountBound(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty() ? std::optional(value) : std::nullopt;
}

PaymentSearchChips::PaymentSearchChips(
    state::Scope &scope, std::function<std::optional<QString>()> status, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _status(std::move(status))
{
    setObjectName(u"paymentSearchChips"_s);
    _row = ui::row(this, ui::theme().spacing.xs, {});
    _watch = state::watch(scope, paymentsFilterProvider, this, [this](const auto &) { refresh(); });
}

void PaymentSearchChips::refresh()
{
    using namespace paymentssearchfields;
    static const StatusChoice kStatuses[] = {
        { std::nullopt, texts::all, "All" },
        { u"pending"_s, texts::pending, "Pending" },
        { u"completed"_s, texts::completed, "Completed" },
        { u"refunded"_s, texts::paymentStatusRefunded, "Refunded" },
        { u"failed"_s, texts::failed, "Failed" },
    };
    static const SortChoice kSorts[] = {
        { PaymentsSortBy::paymentDate, texts::sortByPaymentDate, "PaymentDate" },
        { PaymentsSortBy::createdAt, texts::sortByCreatedAt, "CreatedAt" },
        { PaymentsSortBy::amount, texts::sortByAmount, "Amount" },
        { PaymentsSortBy::method, texts::sortByMethod, "Method" },
    };
    clearRow(_row);
    const AppLocalizations l10n = pageTexts(this);
    const PaymentsFilter filter = _scope.read(paymentsFilterProvider);
    const auto notifier = _scope.notifier(paymentsFilterProvider);
    const std::optional<QString> status = _status();
    _row->addWidget(SearchFilterPanel::groupIcon(u"filter_list"_s));
    for (const StatusChoice &choice : kStatuses) {
        // Two empty optionals compare equal, so "All" is marked when no status is chosen.
        ui::Chip *chip = SearchFilterPanel::filterChip(choice.label(l10n), status == choice.value);
        chip->setObjectName(u"paymentStatus"_s + QString::fromLatin1(choice.name));
        connect(chip, &ui::Chip::clicked, this,
            [this, value = choice.value] { emit statusChosen(value); });
        _row->addWidget(chip);
    }
    _row->addWidget(SearchFilterPanel::groupIcon(u"sort"_s));
    for (const SortChoice &choice : kSorts) {
        ui::Chip *chip
            = SearchFilterPanel::filterChip(choice.label(l10n), filter.sortBy == choice.key);
        chip->setObjectName(u"paymentSort"_s + QString::fromLatin1(choice.name));
        connect(chip, &ui::Chip::clicked, this,
            [notifier, key = choice.key] { notifier->setSortBy(key); });
        _row->addWidget(chip);
    }
    ui::Chip *direction = SearchFilterPanel::filterChip(
        paymentSortDirectionLabel(filter.sortBy, filter.sortAscending, l10n), filter.sortAscending);
    direction->setObjectName(u"paymentSortDirection"_s);
    direction->setIconName(filter.sortAscending ? u"arrow_upward"_s : u"arrow_downward"_s);
    // Sends the opposite of the direction captured when the chip was built, which holds because a
    // filter change rebuilds it: under a downward arrow ascending is false, and the click sets
    // true.
    connect(direction, &ui::Chip::clicked, this,
        [notifier, ascending = filter.sortAscending] { notifier->setSortAscending(!ascending); });
    _row->addWidget(direction);
    if (paymentsFiltersActive(filter, status.has_value())) {
        ui::Chip *clear = SearchFilterPanel::filterChip(texts::clearAll(l10n), false);
        clear->setObjectName(u"paymentClearAll"_s);
        clear->setIconName(u"clear"_s);
        // The filter is cleared before the signal, so receivers read the cleared one. Clearing can
        // rebuild the row while this handler runs; the delayed deletion in clearRow() keeps the
        // chip alive until it returns.
        connect(clear, &ui::Chip::clicked, this, [this, notifier] {
            notifier->clearAll();
            emit clearedAll();
        });
        _row->addWidget(clear);
    }
    _row->addStretch(1);
}

PaymentFilterFields::PaymentFilterFields(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"paymentFilterFields"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const PaymentsFilter filter = scope.read(paymentsFilterProvider);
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
              // Filled before textChanged is connected, because applyAmounts() reads both boxes
              // and the members are not both set until the second one is built.
              field->setText(paymentssearchfields::wholeAmount(amount));
              connect(field, &ui::TextField::textChanged, this, [this] { applyAmounts(); });
              return field;
          };
    _minimum = amountField(u"paymentMinimum"_s, texts::minimumLabel(l10n), filter.minAmount);
    _maximum = amountField(u"paymentMaximum"_s, texts::maximumLabel(l10n), filter.maxAmount);
    auto *amounts = new PairRow(_minimum, _maximum);
    amounts->setSideBySide(true);
    _dates = new DateRangeField(l10n, [this] { return userToday(_scope); });
    _dates->setObjectName(u"paymentDateRange"_s);
    _dates->setRange(filter.dateFrom, filter.dateTo);
    // The notifier takes both ends at once, so the other end is read afresh from the filter. With
    // 1 to 31 March stored, a new start of 10 March stores 10 to 31 March, and an emptied start
    // keeps the 31st.
    connect(_dates, &DateRangeField::startChanged, this, [this](std::optional<QDate> date) {
        const PaymentsFilter now = _scope.read(paymentsFilterProvider);
        _scope.notifier(paymentsFilterProvider)->setDateRange(date, now.dateTo);
        _dates->setRange(date, now.dateTo);
    });
    connect(_dates, &DateRangeField::endChanged, this, [this](std::optional<QDate> date) {
        const PaymentsFilter now = _scope.read(paymentsFilterProvider);
        _scope.notifier(paymentsFilterProvider)->setDateRange(now.dateFrom, date);
        _dates->setRange(now.dateFrom, date);
    });
    ui::column(this, ui::theme().spacing.sm, { _dates, amounts });
}

// Emptying a box can run applyAmounts(): with 100 and 500 typed, the first step stores no minimum
// and 500, the second neither bound. The dates are only emptied on display here; this method does
// not itself write them to the filter.
void PaymentFilterFields::clear()
{
    _minimum->setText({});
    _maximum->setText({});
    _dates->setRange(std::nullopt, std::nullopt);
}

void PaymentFilterFields::applyAmounts()
{
    _scope.notifier(paymentsFilterProvider)
        ->setAmountRange(
            paymentAmountBound(_minimum->text()), paymentAmountBound(_maximum->text()));
}
