/*
 * Shows the payments as a table or cards under a header with search, filters and totals, and lets
 * the user open, record or bulk delete them. The chosen status is held in _status and picks which
 * paymentsProvider is read; the other conditions live in paymentsFilterProvider and are applied
 * here to what was read. Watches on the providers lead to renderList() and renderStats(), which
 * rebuild from the current state instead of patching widgets. The selection is a plain member that
 * nothing watches, so code that changes it must have renderList() run afterwards.
 */
#include "presentation/features/billing/payments_list/payments_list_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/payments_list_page.h"
#include "presentation/common/feedback/bulk_delete_message.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_detail_sheet.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/payments/payments_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/cards/stat_item.h"
#include "presentation/common/widgets/cards/stats_summary_card.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/tables/bulk_delete.h"
#include "presentation/features/billing/payments_list/payments_filter_notifier.h"
#include "presentation/features/billing/payments_list/payments_search_fields.h"
#include "presentation/features/billing/payments_list/payments_table_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace paymentslistscreen {
namespace {

constexpr int kCardWidth = 380;
// Below this width the table keeps its method, status and amount only.
constexpr int kNarrowBelow = 600;
constexpr int kCardColumns = 5;

// Gives nothing while no settings are held. renderStats() then hides the totals, while the amount
// formats pass the absence on to displayCurrencyOf().
std::optional<UserSettings> settingsOf(state::Scope &scope)
{
    const auto settings = scope.read(userSettingsProvider);
    if (!settings.hasValue())
        return std::nullopt;
    return settings.value();
}

// A missing count, or one that is not a JSON number, gives 0. For "total_payments" that hides the
// whole summary.
int countOf(const Json &stats, std::string_view key)
{
    const Json *value = jsonio::find(stats, key);
    return value && value->is_number() ? value->get<int>() : 0;
}

double amountOf(const Json &stats, std::string_view key)
{
    const Json *value = jsonio::find(stats, key);
    if (!value || value->is_null())
        return 0;
    bool ok = false;
    // Going through text lets a figure sent as a string, such as "1250.50", be read like a number.
    // Text that does not parse counts as 0.
    const double amount = jsonio::textForm(*value).toDouble(&ok);
    return ok ? amount : 0;
}

// What was received in the company's currency, and apart what was received in any other:
// "R$ 4.000,00 · € 1,08".
QString receivedText(const Json &stats, const std::optional<UserSettings> &settings)
{
    const Json *currency = jsonio::find(stats, "currency");
    QStringList each { displayCurrencyOf(
        settings, currency && currency->is_string() ? jsonio::textForm(*currency) : QString())
                           .format(amountOf(stats, "total_amount")) };
    const Json *others = jsonio::find(stats, "other_currencies");
    // The conditional yields a copy of the array, which the loop keeps alive until it ends. A
    // missing or malformed list becomes an empty array and adds nothing.
    for (const Json &other : others && others->is_array() ? *others : Json::array()) {
        const Json *code = jsonio::find(other, "currency");
        // An entry without a currency code is left out, since its total could not be written in
        // any currency.
        if (code && code->is_string())
            each.append(displayCurrencyOf(settings, jsonio::textForm(*code))
                            .format(amountOf(other, "total")));
    }
    return each.join(u" \u00b7 "_s);
}

// Deletes the payments one after another behind the progress dialog, each through the payment
// writes; gives nothing when `page` went during the run.
QCoro::Task<std::optional<BulkDeleteResult>> deletePaymentsInBulk(
    std::shared_ptr<PaymentWritesHolder> writes, QPointer<QWidget> page, QStringList ids)
{
    // The parameters are taken by value so that they live in the coroutine's frame: the writes
    // stay alive through the run even if the screen goes, and the QPointer turns null when the
    // page does.
    const AppLocalizations l10n = pageTexts(page);
    // Built before the co_await: a closure made inside a co_await's expression is destroyed
    // twice by this compiler.
    const std::function<QCoro::Task<bool>(QString)> remove
        = [writes](QString id) -> QCoro::Task<bool> {
        // A refused deletion throws; the run counts it among the failures.
        co_await writes->deletePayment(std::move(id), false);
        co_return true;
    };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"payment "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(
        page, texts::deleteSelected(l10n), ids, remove, describe);
    const BulkDeleteResult result = co_await std::move(run);
    if (!page)
        co_return std::nullopt;
    co_return result;
}

} // namespace
} // namespace paymentslistscreen

PaymentsListScreen::PaymentsListScreen(
    state::Scope &scope, std::optional<QString> status, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _status(std::move(status))
    , _header(new ListPageHeader(u"payments"_s, texts::payments(pageTexts(parent))))
    , _stats(new QWidget)
    , _body(new HolderArea(u"payments"_s))
{
    setObjectName(u"paymentsListScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _header->layout()->setContentsMargins({});
    _stats->setObjectName(u"paymentStats"_s);
    ui::column(_stats, 0, {});
    // The status belongs to this screen, not to the filter, so the chips ask for it through a
    // callback and see the present value each time.
    _chips = new PaymentSearchChips(scope, [this] { return _status; });
    // The chips only report a choice. Going through chooseStatus() matters because the watch has
    // to move to the new status's list too.
    connect(_chips, &PaymentSearchChips::statusChosen, this,
        [this](const std::optional<QString> &status) { chooseStatus(status); });
    connect(_chips, &PaymentSearchChips::clearedAll, this, [this] { clearedAll(); });
    _fields = new PaymentFilterFields(scope, parent);
    _viewMode = _header->addAction(u"grid_view"_s, u"paymentsViewMode"_s, texts::gridView(l10n));
    // Hands over the mode now shown and leaves _mode alone; the mode watch at the end of the
    // constructor is what sets it and redraws.
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::payments, _mode);
    });
    SearchFilterPanel *panel = _header->addSearch(l10n, texts::searchPayments(l10n),
        { .hintText = texts::searchPayments(l10n),
            .filters = { _chips },
            .extraFilters = _fields,
            .autofocus = true });
    // Typing only changes the shared filter; the watch on paymentsFilterProvider then redraws the
    // list.
    _header->searchesWith([this](std::optional<QString> text) {
        _scope.notifier(paymentsFilterProvider)->setSearch(std::move(text));
    });
    _header->addWidget(new RelatedSettingsMenuButton(scope, RelatedSettingsScreen::payments));
    addSelectionActions();
    auto *page = new QWidget;
    auto *column
        = ui::column(page, theme.spacing.sm, { _header, panel, _stats, _body }, theme.spacing.page);
    // The body takes the spare height, so the header, search panel and totals keep their own.
    column->setStretchFactor(_body, 1);
    // The callbacks read _status and the header when a shortcut is used, not now, so a refresh
    // drops the list of the status chosen at that moment.
    auto *shortcuts = new ListShortcutsWrapper(page,
        { .onNewItem = [this] { createPayment(); },
            .onSearch = [this] { _header->setSearchOpen(!_header->searchOpen(), false); },
            .onFilters = {},
            .onRefresh
            = [this] { _scope.invalidate(paymentsProvider(_status.value_or(QString()))); } });
    ui::column(this, 0, { shortcuts });
    _newReceipt
        = new FloatingPageButton(*this, u"add"_s, texts::newReceipt(l10n), u"paymentsNewReceipt"_s);
    connect(_newReceipt->button(), &ui::FloatingActionButton::clicked, this,
        [this] { createPayment(); });
    // The watched value is ignored because renderList() reads all it needs from the scope again.
    const auto again = [this](const auto &) { renderList(); };
    // Watches come after the widgets: the render methods reach into the header, the chips, the
    // select-all button, the body and the receipt button, which must all exist by the first
    // render.
    _watches.push_back(state::watch(scope, paymentsFilterProvider, this, again));
    // Visibility decides whether money is masked both in the rows and in the received total, so
    // both parts are drawn again.
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, [this](const auto &) {
        renderList();
        renderStats();
    }));
    // The settings take part in choosing the currency amounts are written in, for the rows and the
    // totals alike.
    _watches.push_back(state::watch(scope, userSettingsProvider, this, [this](const auto &) {
        renderList();
        renderStats();
    }));
    _watches.push_back(
        state::watch(scope, paymentStatsProvider, this, [this](const auto &) { renderStats(); }));
    watchList();
    // Brings the totals area to its right state from the start: hidden until the figures are
    // there, or filled if they already are.
    renderStats();
    // Nothing stored, the width of the window the page is shown in chooses.
    _modeWatch = watchListMode(_scope, this, ListViewScreen::payments, [this](ListViewMode mode) {
        // Must be set before renderList(), which chooses between table and cards by it.
        _mode = mode;
        // Cards offer no selection.
        if (mode == ListViewMode::cards)
            _selection.close();
        const AppLocalizations l10n = pageTexts(this);
        ListPageHeader::showViewMode(
            _viewMode, mode == ListViewMode::table, texts::gridView(l10n), texts::tableView(l10n));
        renderList();
    });
}

void PaymentsListScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Rebuilds only when the width crosses the limit. A table built at 700 has _narrow false;
    // shrinking to 590 rebuilds it and sets _narrow, and going on to 500 does nothing. Cards do
    // not use _narrow, and without content there is nothing to rebuild.
    if (_mode == ListViewMode::table && _body->content()
        && (width() < paymentslistscreen::kNarrowBelow) != _narrow)
        renderList();
}

void PaymentsListScreen::addSelectionActions()
{
    const AppLocalizations l10n = pageTexts(this);
    _selectAll = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    _selectAll->setObjectName(u"paymentsSelectAllAction"_s);
    // The payments are read at the click, so "select all" covers those passing the filter at that
    // moment. If the selection already covers them all, the click clears it instead.
    connect(_selectAll, &ui::Button::clicked, this, [this] {
        QStringList shown;
        for (const Payment &payment : listed())
            shown.append(payment.id);
        if (_selection.coversShown(shown))
            _selection.deselectAll();
        else
            _selection.selectAll(shown);
        renderList();
    });
    _header->addSelectionWidget(_selectAll);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"paymentsCloseSelection"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] {
        _selection.close();
        renderList();
    });
    _header->addSelectionWidget(close);
}

// Brings the header in line with the selection, the status and the filter. renderList() calls it
// first, so callers of renderList() need not.
void PaymentsListScreen::renderHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    _header->setSelecting(_selection.selectionMode);
    _selectAll->setText(
        _selection.ids.isEmpty() ? texts::selectAll(l10n) : texts::deselectAll(l10n));
    _selectAll->setIconName(_selection.ids.isEmpty() ? u"select_all"_s : u"deselect"_s);
    _chips->refresh();
    const PaymentsFilter filter = _scope.read(paymentsFilterProvider);
    // The status is passed separately because PaymentsFilter does not hold it.
    _header->search()->setHasActiveFilters(paymentsFiltersActive(filter, _status.has_value()));
}

// Throws away the old summary and builds a new one from the present figures, or hides the area
// when there is nothing to show.
void PaymentsListScreen::renderStats()
{
    using namespace paymentslistscreen;
    QLayout *layout = _stats->layout();
    // takeAt() hands the item over, so it has to be deleted here. Deleting the item does not
    // delete its widget, which is why that is released on its own, once control is back in the
    // event loop.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const auto stats = _scope.read(paymentStatsProvider);
    const std::optional<UserSettings> settings = settingsOf(_scope);
    // The figures stand only once read: a failed or pending read shows nothing, never a zero.
    if (!stats.hasValue() || stats.hasError() || !settings
        || countOf(stats.value(), "total_payments") == 0) {
        _stats->hide();
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    const Json &figures = stats.value();
    // Only the money is masked; the counts of payments stay readable.
    const bool shown = _scope.read(financialVisibilityProvider);
    auto *card = new StatsSummaryCard({
        new StatItem({ .value = shown ? receivedText(figures, settings) : u"***"_s,
            .label = texts::received(l10n),
            .color = argb(fixedcolors::kForest) }),
        new StatItem({ .value = QString::number(countOf(figures, "total_payments")),
            .label = texts::paymentsTotal(l10n),
            .color = argb(fixedcolors::kBlue500) }),
        new StatItem({ .value = QString::number(countOf(figures, "pending_payments")),
            .label = texts::pending(l10n),
            .color = argb(fixedcolors::kUmber) }),
    });
    card->setObjectName(u"paymentStatsCard"_s);
    layout->addWidget(card);
    // Needed because an earlier call may have hidden the area.
    _stats->show();
}

// Puts a watch on the present status's list in place of the former one. It has to run after each
// change of _status, or the new list's arrival would not redraw the page.
void PaymentsListScreen::watchList()
{
    _listWatch = state::watch(_scope, paymentsProvider(_status.value_or(QString())), this,
        [this](const auto &) { renderList(); });
}

// A pending read, a failed read and a filter that lets nothing through all give an empty list.
// renderList() has to tell these apart, so it looks at the read itself.
QList<Payment> PaymentsListScreen::listed() const
{
    const auto payments = _scope.read(paymentsProvider(_status.value_or(QString())));
    if (!payments.hasValue() || payments.hasError())
        return {};
    return _scope.read(paymentsFilterProvider).apply(payments.value());
}

// The closures hold copies of the settings and texts, so they can outlive this call. They are a
// snapshot: after a change of settings or visibility the watches rebuild the list with new ones.
PaymentListFormats PaymentsListScreen::formats() const
{
    const std::optional<UserSettings> settings = paymentslistscreen::settingsOf(_scope);
    const AppLocalizations l10n = pageTexts(this);
    return { .money
        =
            [settings](double amount, const std::optional<QString> &currency) {
                // A payment without a currency passes an empty code along with the settings.
                return displayCurrencyOf(settings, currency.value_or(QString())).format(amount);
            },
        .date
        = [l10n](
              const DateTime &at) { return paymentDateText(l10n, u"yMMMd"_s, at.toQDateTime()); },
        .showAmounts = _scope.read(financialVisibilityProvider) };
}

bool PaymentsListScreen::mayRecord() const
{
    return signedInMay(_scope, u"payments.create"_s);
}

// Rebuilds the whole list area from the current state: first the header, then what an empty list
// would say, then the rows. It may be called at any time after construction, but not directly from
// a signal of the table it replaces.
void PaymentsListScreen::renderList()
{
    renderHeader();
    const AppLocalizations l10n = pageTexts(this);
    const PaymentsFilter filter = _scope.read(paymentsFilterProvider);
    const auto read = _scope.read(paymentsProvider(_status.value_or(QString())));
    EmptyStateOptions empty { .icon = u"payment"_s, .title = texts::noPaymentsFound(l10n) };
    // An empty list has two readings. With a filter set, the payments may only be hidden, so
    // clearing the filter is offered; otherwise a new receipt is offered, if the user may record
    // one.
    if (filter.hasFilters()) {
        empty.message = texts::tryAdjustingFiltersShort(l10n);
        empty.actionLabel = texts::clearFilters(l10n);
        empty.actionIcon = u"clear_all"_s;
        empty.onAction = [this] { _scope.notifier(paymentsFilterProvider)->clearAll(); };
    } else {
        empty.message = texts::paymentsWillAppear(l10n);
        if (mayRecord()) {
            empty.actionLabel = texts::newReceipt(l10n);
            empty.actionIcon = u"add"_s;
            empty.onAction = [this] { createPayment(); };
        }
    }
    // Set before show() below, so that the empty state is ready when the list turns out empty.
    _body->setEmpty(std::move(empty));
    // Filtered and sorted once for each keystroke: the button, the empty state and the table
    // all look at the same payments.
    const bool readWell = read.hasValue() && !read.hasError();
    const QList<Payment> shown = readWell ? filter.apply(read.value()) : QList<Payment> {};
    // The button stays while the list is loading or has failed. It goes during a selection, over a
    // list that was read but shows nothing, and for a user without the right.
    _newReceipt->button()->setVisible(
        !_selection.selectionMode && !(readWell && shown.isEmpty()) && mayRecord());
    const auto retry = [this] { _scope.invalidate(paymentsProvider(_status.value_or(QString()))); };
    // These callbacks use `shown` instead of their argument and hold it by reference, so show()
    // has to run them before it returns. The builders for cards and table copy it, since they may
    // be run later.
    _body->show<QList<Payment>>(
        read, retry, [&shown](const QList<Payment> &) { return shown.isEmpty(); },
        [this, &shown](const QList<Payment> &) {
            auto *list = new ListPageBody(u"payments"_s);
            // The bulk bar needs at least one selected payment; selection mode with nothing ticked
            // gets a null bar.
            list->show(_mode == ListViewMode::table ? RowsShownAs::table : RowsShownAs::cards,
                { .cards = [this, shown] { return buildCards(shown); },
                    .table = [this, shown] { return buildTable(shown); } },
                _selection.selectionMode && !_selection.ids.isEmpty() ? buildBulkBar() : nullptr);
            return list;
        });
}

QWidget *PaymentsListScreen::buildTable(const QList<Payment> &payments)
{
    // Remembered for resizeEvent(), which compares the current width with the form the table was
    // last built in.
    _narrow = width() < paymentslistscreen::kNarrowBelow;
    auto *table = new PaymentsTableView(payments, formats(), _selection.ids, _narrow, this);
    connect(table, &PaymentsTableView::paymentOpened, this, [this](const QString &id) {
        pushLocation(this, locationOf(routeids::paymentDetail, { { u"paymentId", id } }));
    });
    connect(table, &PaymentsTableView::checkChanged, this, [this](const QString &id, bool on) {
        // Ticking a first row is what starts selection mode; unticking a row does not end it here.
        if (on)
            _selection.selectionMode = true;
        _selection.setChecked(id, on);
        // renderList() replaces the table whose signal is being handled. Queueing it lets the
        // table finish first, where a direct call could destroy it in the middle of its own event.
        QMetaObject::invokeMethod(
            this, [this] { renderList(); }, Qt::QueuedConnection);
    });
    // Works on the payments the table was built with. With a selected and a and b shown, ticking
    // all appends only b, because the contains() check keeps an id from being listed twice.
    connect(table, &PaymentsTableView::allChecked, this, [this, payments](bool on) {
        for (const Payment &payment : payments) {
            if (on && !_selection.contains(payment.id))
                _selection.ids.append(payment.id);
            if (!on)
                _selection.ids.removeAll(payment.id);
        }
        _selection.selectionMode = on;
        QMetaObject::invokeMethod(
            this, [this] { renderList(); }, Qt::QueuedConnection);
    });
    return table;
}

// The grid gets a builder and a count, not finished cards.
QWidget *PaymentsListScreen::buildCards(const QList<Payment> &payments)
{
    const PaymentListFormats shown = formats();
    const AppLocalizations l10n = pageTexts(this);
    auto *grid = new ResponsiveCardGrid({ .itemCount = int(payments.size()),
        .itemBuilder =
            [this, payments, shown, l10n](int index) {
                // The builder owns a copy of the list that itemCount was taken from, so each index
                // below that count is valid even after the page has read a newer list.
                const Payment &payment = payments.at(index);
                auto *card = new PaymentListCard(payment, shown, l10n);
                // The payment is captured by value: the click comes long after this builder has
                // returned.
                connect(
                    card, &PaymentListCard::opened, this, [this, payment] { openSheet(payment); });
                return static_cast<QWidget *>(card);
            },
        .minCardWidth = paymentslistscreen::kCardWidth,
        .maxColumns = paymentslistscreen::kCardColumns });
    grid->setObjectName(u"paymentsCards"_s);
    return grid;
}

void PaymentsListScreen::openSheet(const Payment &payment)
{
    const PaymentListFormats shown = formats();
    // Binds the payment's own currency into the format, so the sheet only has to pass an amount.
    PaymentMoney money { .format = [format = shown.money, currency = payment.currency](
                                       double amount) { return format(amount, currency); },
        .showFinancials = shown.showAmounts };
    // A coroutine lambda's captures live in the closure, not in the coroutine's frame, so
    // runForOwner() has to keep the closure until the task ends. The payment and its formats are
    // copied in, because the card they came from may be rebuilt while the sheet is open.
    runForOwner(this, [this, payment, money]() -> QCoro::Task<void> {
        auto showing = showPaymentDetailSheet(this, _scope, payment, money);
        co_await std::move(showing);
    });
}

QWidget *PaymentsListScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<BulkActionMenuItem> items;
    // Without the right the bar still shows how many payments are selected, but offers no
    // deletion.
    if (mayRecord())
        items.append({ u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true });
    return ListPageBody::bulkBar(
        l10n, u"payments"_s, items, int(_selection.ids.size()), [this](const QString &value) {
            // Must match the value given to the menu item above, or choosing it does nothing.
            if (value == u"delete"_s)
                bulkDelete();
        });
}

void PaymentsListScreen::bulkDelete()
{
    // Fetched once, before the run, and captured by it, so the deletions do not have to go back to
    // the scope or to this screen.
    const auto writes = _scope.notifier(paymentWritesProvider);
    // Hands over three steps: the run itself, the message made from its result, and the tidying up
    // of this page. Only the last two touch the screen's members; the run gets the page as a
    // QPointer, which tells it whether the page still stands.
    runBulkOnSelection(
        this, _selection.ids, BulkDeleteKind::delete_,
        [writes](QPointer<QWidget> page, QStringList ids) {
            return paymentslistscreen::deletePaymentsInBulk(
                writes, std::move(page), std::move(ids));
        },
        [this](const BulkDeleteResult &result) {
            const AppLocalizations l10n = pageTexts(this);
            return bulkDeleteOutcome(result, texts::paymentsDeletedCount(l10n, result.ok),
                texts::failedToDeletePayments(l10n));
        },
        [this] {
            // The selection closes before the redraw; otherwise the header and the bulk bar would
            // still be drawn for ids that may be gone.
            _selection.close();
            renderList();
        });
}

void PaymentsListScreen::chooseStatus(const std::optional<QString> &status)
{
    // Comes first because watchList() and renderList() both read it. The direct redraw shows the
    // new list's present state at once, without waiting for the watch to report.
    _status = status;
    watchList();
    renderList();
}

void PaymentsListScreen::clearedAll()
{
    // The search box and the filter fields hold text of their own, so they are emptied here. The
    // status goes through chooseStatus(), which moves the watch and redraws.
    _header->search()->searchBox()->clear();
    _fields->clear();
    chooseStatus(std::nullopt);
}

void PaymentsListScreen::createPayment()
{
    // The right is checked again here because the new-item shortcut gets this far even when the
    // button is hidden.
    if (mayRecord())
        pushLocation(this, locationOf(routeids::quickPayment));
}
