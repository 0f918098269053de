/*
 * Turns taps, typed text and picked dates into requests for a new quotes filter, and shows the
 * filter that comes back. A handler copies `_filter`, changes its own part and passes the copy to
 * `request`, while "Clear all" starts from a default filter. Nothing is stored on the way out:
 * `_filter` moves only when the owner answers with `setFilter`, so an unanswered request leaves it
 * as it was. The constructor builds the chips and ranges first, because `setFilter` writes to them
 * without null checks.
 */
#include "presentation/features/quotes/quote_list/quote_search_panel.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/common/widgets/fields/date_range_field.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/list_page_header.h"

#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The order of the status chips after "All". A status missing here would get no chip.
constexpr std::array kQuoteStatusOrder { QuoteStatus::Draft, QuoteStatus::Sent,
    QuoteStatus::Accepted, QuoteStatus::Rejected, QuoteStatus::Expired, QuoteStatus::Superseded };

std::optional<double> amountBound(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Decides the wording of the direction chip: dates read as oldest or newest first, while amount
// and client share the letter labels.
bool sortsByDate(QuotesSortBy sortBy)
{
    return sortBy == QuotesSortBy::createdAt || sortBy == QuotesSortBy::validUntil;
}

ui::TextField *amountField(const QString &label, const QString &name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    // The hint only steers input methods such as on-screen keyboards; the formatter bound next
    // works on the text itself.
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0) });
    return field;
}

} // namespace

QuoteSearchPanel::QuoteSearchPanel(const AppLocalizations &l10n, ListPageHeader &header,
    std::function<QDate()> today, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"quoteSearchPanel"_s);
    SearchFilterPanel::Options options;
    options.hintText = texts::search(l10n);
    // Both builders also set the members that `setFilter` uses, so they must run before it, and
    // before the options are moved into the header's search.
    options.filters = buildChips(l10n);
    options.extraFilters = buildRanges(l10n, std::move(today));
    options.autofocus = true;
    _panel = header.addSearch(l10n, texts::search(l10n), std::move(options));
    ui::column(this, 0, { _panel });
    connect(_panel, &SearchFilterPanel::changed, this,
        [this](const QString &text) { request(withSearch(_filter, text)); });
    // Brings the chips in line with the default filter; the direction chip has no label until this
    // call.
    setFilter(_filter);
}

QuotesFilter QuoteSearchPanel::withSearch(QuotesFilter filter, const QString &text)
{
    filter.search = text.isEmpty() ? std::nullopt : std::optional(text);
    return filter;
}

QuotesFilter QuoteSearchPanel::withAmounts(
    QuotesFilter filter, const QString &minimum, const QString &maximum)
{
    filter.minAmount = amountBound(minimum);
    filter.maxAmount = amountBound(maximum);
    return filter;
}

// Tapping works as a toggle: with "sent" in the filter, a tap on "sent" clears it and a tap on
// "draft" replaces it. "All" carries no status and so clears whatever was set.
QuotesFilter QuoteSearchPanel::withStatusTapped(
    QuotesFilter filter, const std::optional<QString> &status)
{
    filter.status = !status || filter.status == status ? std::nullopt : status;
    return filter;
}

// Creates the chip unchecked, since its checked state comes from `setFilter`, and appends it to
// the row, so the order of calls is the order on screen.
ui::Chip *QuoteSearchPanel::addChip(
    QList<QWidget *> &chips, const QString &label, std::function<void()> onTap)
{
    ui::Chip *chip = SearchFilterPanel::filterChip(label, false);
    connect(chip, &QAbstractButton::clicked, this, std::move(onTap));
    chips.append(chip);
    return chip;
}

QList<QWidget *> QuoteSearchPanel::buildChips(const AppLocalizations &l10n)
{
    QList<QWidget *> chips { SearchFilterPanel::groupIcon(u"flag"_s) };
    // Keeps the status beside its chip for `setFilter` to compare. "All" is stored with no status,
    // which equals an unset filter status, so it is checked when no status is chosen.
    const auto addStatus = [&](const std::optional<QString> &status, const QString &label) {
        ui::Chip *chip
            = addChip(chips, label, [this, status] { request(withStatusTapped(_filter, status)); });
        chip->setObjectName(u"quoteStatusChip_"_s + status.value_or(u"all"_s));
        _statusChips.append({ status, chip });
    };
    addStatus(std::nullopt, texts::all(l10n));
    for (QuoteStatus status : kQuoteStatusOrder)
        addStatus(quoteStatusName(status), quoteStatusLabel(l10n, status));

    chips.append(SearchFilterPanel::groupIcon(u"shopping_cart"_s));
    _orders = addChip(chips, texts::withOrders(l10n), [this] {
        QuotesFilter next = _filter;
        // Switches between true and unset, never to false: quotes without orders cannot be asked
        // for here. The expiry chip below works the same way.
        next.hasOrders = _filter.hasOrders.value_or(false) ? std::nullopt : std::optional(true);
        request(next);
    });
    _orders->setObjectName(u"quoteWithOrdersChip"_s);
    chips.append(SearchFilterPanel::groupIcon(u"warning"_s));
    _expiring = addChip(chips, texts::expiringOnly(l10n), [this] {
        QuotesFilter next = _filter;
        next.expiringOnly
            = _filter.expiringOnly.value_or(false) ? std::nullopt : std::optional(true);
        request(next);
    });
    _expiring->setObjectName(u"quoteExpiringChip"_s);

    chips.append(SearchFilterPanel::groupIcon(u"swap_vert"_s));
    const std::array<std::pair<QuotesSortBy, QString>, 4> sorts { {
        { QuotesSortBy::createdAt, texts::sortByCreatedAt(l10n) },
        { QuotesSortBy::validUntil, texts::sortByValidUntil(l10n) },
        { QuotesSortBy::total, texts::sortByAmount(l10n) },
        { QuotesSortBy::client, texts::sortByClient(l10n) },
    } };
    for (const auto &[order, label] : sorts) {
        const QuotesSortBy sortBy = order; // clang before 16 cannot capture a structured binding
        ui::Chip *chip = addChip(chips, label, [this, sortBy] {
            QuotesFilter next = _filter;
            next.sortBy = sortBy;
            request(next);
        });
        // The name ends in the enum's number, "quoteSortChip0" for the creation date up to
        // "quoteSortChip3" for the client, so reordering QuotesSortBy renames the chips.
        chip->setObjectName(u"quoteSortChip"_s + QString::number(int(sortBy)));
        _sortChips.append({ sortBy, chip });
    }
    _direction = addChip(chips, {}, [this] {
        QuotesFilter next = _filter;
        next.sortAscending = !_filter.sortAscending;
        request(next);
    });
    _direction->setObjectName(u"quoteSortDirectionChip"_s);

    _clear = new ui::Chip(texts::clearAll(l10n), ui::Chip::Kind::Action);
    _clear->setObjectName(u"quoteClearAllChip"_s);
    _clear->setIconName(u"clear"_s);
    connect(_clear, &QAbstractButton::clicked, this, [this] {
        // The text fields are never filled from a filter, so they have to be emptied here; the
        // default filter alone would leave old amounts on show.
        clearInputs();
        request(QuotesFilter {});
    });
    chips.append(_clear);
    return chips;
}

// Builds the date range above the two amount fields. Each date signal replaces its own bound and
// keeps the other from `_filter`, and an empty date removes the bound.
QWidget *QuoteSearchPanel::buildRanges(const AppLocalizations &l10n, std::function<QDate()> today)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    _dates = new DateRangeField(l10n, std::move(today));
    _dates->setObjectName(u"quoteDateRange"_s);
    connect(_dates, &DateRangeField::startChanged, this, [this](std::optional<QDate> date) {
        QuotesFilter next = _filter;
        next.dateFrom = date;
        request(next);
    });
    connect(_dates, &DateRangeField::endChanged, this, [this](std::optional<QDate> date) {
        QuotesFilter next = _filter;
        next.dateTo = date;
        request(next);
    });
    column->addWidget(_dates);
    auto *amounts = new QHBoxLayout;
    _minimum = amountField(texts::minimumLabel(l10n), u"quoteMinimumAmount"_s);
    _maximum = amountField(texts::maximumLabel(l10n), u"quoteMaximumAmount"_s);
    for (ui::TextField *field : { _minimum, _maximum }) {
        connect(field, &ui::TextField::textChanged, this, &QuoteSearchPanel::applyAmounts);
        amounts->addWidget(field, 1);
    }
    column->addLayout(amounts);
    return box;
}

// Stores the filter before anything is shown, because `showDirection` reads `_filter` and not the
// argument. The amount and search texts are left alone, so typing is not overwritten by the answer
// to it.
void QuoteSearchPanel::setFilter(const QuotesFilter &filter)
{
    _filter = filter;
    for (const StatusChip &each : std::as_const(_statusChips))
        each.chip->setChecked(each.status == filter.status);
    _orders->setChecked(filter.hasOrders.value_or(false));
    _expiring->setChecked(filter.expiringOnly.value_or(false));
    for (const SortChip &each : std::as_const(_sortChips))
        each.chip->setChecked(each.sortBy == filter.sortBy);
    showDirection();
    // A changed sort is enough to show "Clear all", even with no condition set, since clearing
    // resets the sort too.
    _clear->setVisible(filter.differsFromDefault());
    _dates->setRange(filter.dateFrom, filter.dateTo);
    _panel->setHasActiveFilters(filter.differsFromDefault());
}

void QuoteSearchPanel::showDirection()
{
    // Looked up on each call, as the constructor's texts are not kept.
    const AppLocalizations l10n = pageTexts(this);
    const bool ascending = _filter.sortAscending;
    QString label;
    if (sortsByDate(_filter.sortBy))
        label = ascending ? texts::oldestFirst(l10n) : texts::newestFirst(l10n);
    else
        label = ascending ? u"A → Z"_s : u"Z → A"_s;
    _direction->setText(label);
    _direction->setIconName(ascending ? u"arrow_upward"_s : u"arrow_downward"_s);
    _direction->setChecked(ascending);
}

void QuoteSearchPanel::clearInputs()
{
    for (ui::TextField *field : { _minimum, _maximum }) {
        // Without the blocker, emptying the first field would run `applyAmounts` while the second
        // still held its old text, and ask for a half-cleared filter.
        const QSignalBlocker quiet(field);
        field->setText({});
    }
    _panel->searchBox()->clear();
}

// Reads both fields whichever one changed: "100" and an empty maximum give a lower bound of 100
// and no upper one.
void QuoteSearchPanel::applyAmounts()
{
    request(withAmounts(_filter, _minimum->text(), _maximum->text()));
}

void QuoteSearchPanel::request(QuotesFilter filter)
{
    emit filterRequested(filter);
}
