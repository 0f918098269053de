/*
 * Runs the commission report page: a header with search and actions, the filters, the totals, and
 * the commissions as a table or cards. The status is kept in the page, and changing it renews the
 * watch on the list query; search, dates and amounts live in the filter notifier and narrow the
 * list already loaded. Watches call the render methods, which read the current state anew, so most
 * handlers only change state. The selection belongs to the page and is passed into each table it
 * builds. Actions chosen in the details sheet or the bulk bar are run from here, together with
 * their messages.
 */
#include "presentation/features/billing/commissions/commission_report_screen.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/commissions/commission_actions_holder.h"
#include "presentation/common/commissions/commissions_filter_notifier.h"
#include "presentation/common/feedback/bulk_delete_message.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/stat_item.h"
#include "presentation/common/widgets/cards/stats_summary_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/date_range_field.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/billing/commissions/commission_bulk_run.h"
#include "presentation/features/billing/commissions/commission_card.h"
#include "presentation/features/billing/commissions/commission_details_sheet.h"
#include "presentation/features/billing/commissions/commission_formats.h"
#include "presentation/features/billing/commissions/commissions_table_view.h"
#include "presentation/features/billing/commissions/create_commission_sheet.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace commissionreportscreen {
namespace {

std::optional<double> amountOf(const ui::TextField *field)
{
    bool read = false;
    const double value = field->text().trimmed().toDouble(&read);
    return read ? std::optional(value) : std::nullopt;
}

ui::TextField *boundField(const QString &label, const QString &symbol, const QString &name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setPrefixText(symbol + u' ');
    field->setCompact(true);
    InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0) });
    return field;
}

} // namespace
} // namespace commissionreportscreen

CommissionReportScreen::CommissionReportScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _header(new ListPageHeader(u"commissions"_s, texts::commissionReport(pageTexts(parent))))
    , _summary(new HolderArea(u"commissionSummary"_s))
    , _body(new HolderArea(u"commissions"_s))
{
    setObjectName(u"commissionReportScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    // The column below already pads the page, so the header gives up its own margins.
    _header->layout()->setContentsMargins({});
    _viewMode = _header->addAction(u"grid_view"_s, u"commissionsViewMode"_s, texts::gridView(l10n));
    // Passes on the mode now shown. The icon and the list change only when the mode watch at the
    // end of the constructor reports the new one.
    connect(_viewMode, &ui::IconButton::clicked, this, [this] {
        _scope.notifier(screenViewPreferencesProvider)
            ->toggleListMode(ListViewScreen::commissions, _mode);
    });
    // Built before the panel that holds it. This also creates the chips, the date field and the
    // amount fields, which `renderChips` and `clearAll` expect to exist.
    QWidget *filters = buildFilters();
    _panel = _header->addSearch(l10n, texts::search(l10n),
        { .hintText = texts::search(l10n),
            .filters = { filters },
            .extraFilters = nullptr,
            .autofocus = true });
    // Only the filter is changed here; the watch on it redraws the list.
    _header->searchesWith([this](std::optional<QString> text) {
        _scope.notifier(commissionsFilterProvider)->setSearch(std::move(text));
    });
    ui::IconButton *refreshing
        = _header->addAction(u"refresh"_s, u"commissionsRefresh"_s, texts::refresh(l10n));
    connect(refreshing, &ui::IconButton::clicked, this, [this] { refresh(); });
    // Decided once, while the page is built, whereas the table and the details sheet ask again
    // each time they are made.
    if (mayManage()) {
        ui::IconButton *add
            = _header->addAction(u"add"_s, u"commissionsAdd"_s, texts::createCommission(l10n));
        connect(add, &ui::IconButton::clicked, this, [this] { openCreate(); });
    }
    _selectAll = new ui::Button(texts::selectAll(l10n), ui::Button::Variant::Text);
    _selectAll->setObjectName(u"commissionsSelectAllAction"_s);
    connect(_selectAll, &ui::Button::clicked, this, [this] {
        // Gathers the ids the filters show now, so selecting all does not pick up a commission
        // that is filtered out.
        QStringList shown;
        for (const CommissionPayable &commission : listed())
            shown.append(commission.id);
        if (_selection.coversShown(shown))
            _selection.deselectAll();
        else
            _selection.selectAll(shown);
        // No watch reports a change of `_selection`, so the handlers that change it have to ask
        // for the redraw themselves.
        renderList();
    });
    _header->addSelectionWidget(_selectAll);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"commissionsCloseSelection"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] {
        _selection.close();
        renderList();
    });
    _header->addSelectionWidget(close);

    auto *column = ui::column(
        this, theme.spacing.sm, { _header, _panel, _summary, _body }, theme.spacing.page);
    // The list alone takes the extra height; the header, filters and totals keep theirs.
    column->setStretchFactor(_body, 1);
    // A change of the filter can touch the chips, the dates and the rows, so they are redrawn
    // together.
    const auto again = [this](const auto &) {
        renderChips();
        renderList();
    };
    _watches.push_back(state::watch(scope, commissionsFilterProvider, this, again));
    // Hiding or showing money changes the written amounts but no filter, so the chips are left
    // alone.
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, [this](const auto &) {
        renderSummary();
        renderList();
    }));
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    _watches.push_back(state::watch(
        scope, commissionSummaryProvider, this, [this](const auto &) { renderSummary(); }));
    // Starts the list watch and draws the chips and the list for the first time. The widgets these
    // renders touch must all exist by now.
    chooseStatus(std::nullopt);
    renderSummary();
    // Nothing stored, the width of the window the page is shown in chooses.
    _modeWatch
        = watchListMode(_scope, this, ListViewScreen::commissions, [this](ListViewMode mode) {
              _mode = mode;
              // The cards are built without any selection, so it is dropped when they take over.
              // Otherwise the bulk bar would act on commissions that nothing on screen marks as
              // chosen.
              if (mode == ListViewMode::cards)
                  _selection.close();
              const AppLocalizations l10n = pageTexts(this);
              ListPageHeader::showViewMode(_viewMode, mode == ListViewMode::table,
                  texts::gridView(l10n), texts::tableView(l10n));
              renderList();
          });
}

QWidget *CommissionReportScreen::buildFilters()
{
    using namespace commissionreportscreen;
    const AppLocalizations l10n = pageTexts(parentWidget());
    const CommissionFormats formats = commissionFormats(_scope);
    auto *area = new QWidget;
    QVBoxLayout *column = ui::column(area, ui::theme().spacing.sm);
    QHBoxLayout *chips = ui::row(nullptr, ui::theme().spacing.xs);
    chips->addWidget(SearchFilterPanel::groupIcon(u"flag"_s));
    // The first value of each pair becomes `_status`; the empty one stands for no limit by status.
    const QList<std::pair<std::optional<QString>, QString>> statuses {
        { std::nullopt, texts::all(l10n) }, { u"pending"_s, texts::pending(l10n) },
        { u"approved"_s, texts::commissionStatusApproved(l10n) },
        { u"paid"_s, texts::commissionPaid(l10n) },
        { u"cancelled"_s, texts::commissionStatusCancelled(l10n) }
    };
    for (const auto &status : statuses) {
        // Copied so that the click handler owns its value; `statuses` is gone once this method
        // returns.
        const std::optional<QString> value = status.first;
        ui::Chip *chip = SearchFilterPanel::filterChip(status.second, value == _status);
        chip->setObjectName(u"commissionStatusChip_"_s + value.value_or(u"all"_s));
        connect(chip, &QAbstractButton::clicked, this, [this, value] { chooseStatus(value); });
        chips->addWidget(chip);
        // Kept with its value, so `renderChips` can check the chip that matches `_status`.
        _statusChips.append({ value, chip });
    }
    _clearAll = SearchFilterPanel::filterChip(texts::clearAll(l10n), false);
    _clearAll->setObjectName(u"commissionsClearAll"_s);
    connect(_clearAll, &QAbstractButton::clicked, this, [this] { clearAll(); });
    chips->addWidget(_clearAll);
    chips->addStretch(1);
    column->addLayout(chips);

    // Today is given as a function, so the field can ask for the user's current day instead of
    // keeping the day the page was built.
    _dates = new DateRangeField(l10n, [this] { return userToday(_scope); });
    _dates->setObjectName(u"commissionsDates"_s);
    // The notifier takes both ends at once, so each handler reads the other end from the current
    // filter. With March 1 to 31 set, moving the start to March 10 gives March 10 to 31; leaving
    // out the end would lose it.
    connect(_dates, &DateRangeField::startChanged, this, [this](std::optional<QDate> start) {
        _scope.notifier(commissionsFilterProvider)
            ->setDateRange(start, _scope.read(commissionsFilterProvider).dateTo);
    });
    connect(_dates, &DateRangeField::endChanged, this, [this](std::optional<QDate> end) {
        _scope.notifier(commissionsFilterProvider)
            ->setDateRange(_scope.read(commissionsFilterProvider).dateFrom, end);
    });
    column->addWidget(_dates);
    QHBoxLayout *amounts = ui::row(nullptr, ui::theme().spacing.sm);
    _minimum = boundField(texts::minimumLabel(l10n), formats.currencySymbol, u"commissionsMin"_s);
    _maximum = boundField(texts::maximumLabel(l10n), formats.currencySymbol, u"commissionsMax"_s);
    // Both fields share one handler, which reads the pair again whichever of them changed.
    for (ui::TextField *field : { _minimum, _maximum }) {
        connect(field, &ui::TextField::textChanged, this, [this] { amountsChanged(); });
        amounts->addWidget(field, 1);
    }
    column->addLayout(amounts);
    return area;
}

// The one right behind the add button, the table's selection and the actions of the details sheet,
// so the three follow the same rule.
bool CommissionReportScreen::mayManage() const
{
    return signedInMay(_scope, u"commissions.manage"_s);
}

bool CommissionReportScreen::activeFilters() const
{
    // The status is held by the page and the other filters by the notifier. Asking the notifier
    // alone would miss a list narrowed only by status.
    return _status.has_value() || _scope.read(commissionsFilterProvider).hasFilters();
}

QList<CommissionPayable> CommissionReportScreen::listed() const
{
    const auto read = _scope.read(commissionsProvider(query()));
    // A list that is still loading or has failed counts as empty, even if an older value comes
    // with the error. Selecting all and the bulk action then find nothing to work on.
    if (!read.hasValue() || read.hasError())
        return {};
    return _scope.read(commissionsFilterProvider).apply(read.value());
}

void CommissionReportScreen::renderChips()
{
    // Two empty optionals compare equal, which is how the chip for all statuses gets checked when
    // `_status` is empty.
    for (const auto &[value, chip] : _statusChips)
        chip->setChecked(value == _status);
    _clearAll->setVisible(activeFilters());
    const CommissionsFilter filter = _scope.read(commissionsFilterProvider);
    // Writes the dates back from the filter, so a reset made elsewhere also empties the date
    // field.
    _dates->setRange(filter.dateFrom, filter.dateTo);
    if (_panel)
        _panel->setHasActiveFilters(activeFilters());
}

void CommissionReportScreen::renderHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    // The header follows the selection as it is now, so this has to run after each change of it;
    // `renderList` calls it first.
    _header->setSelecting(_selection.selectionMode);
    _selectAll->setText(
        _selection.ids.isEmpty() ? texts::selectAll(l10n) : texts::deselectAll(l10n));
    _selectAll->setIconName(_selection.ids.isEmpty() ? u"select_all"_s : u"deselect"_s);
}

void CommissionReportScreen::renderSummary()
{
    const auto summary = _scope.read(commissionSummaryProvider);
    // Retrying only drops the provider's result; the watch redraws the totals when the new one
    // arrives.
    const auto retry = [this] { _scope.invalidate(commissionSummaryProvider); };
    _summary->show<CommissionSummary>(
        summary, retry, [this](const CommissionSummary &totals) -> QWidget * {
            const AppLocalizations l10n = pageTexts(this);
            const CommissionFormats formats = commissionFormats(_scope);
            // The minimum widths below are measured with this font, so they fit only while the
            // figures are drawn in the same one.
            const QFontMetrics figures(
                ui::theme().font(ui::theme().text.headlineSmall.withWeight(700)));
            const auto item = [&](double value, const QString &label, QRgb color) -> QWidget * {
                // While money is hidden this is the mask, and the width is then measured for the
                // mask as well.
                const QString text = formats.amount(value);
                auto *stat = new StatItem({ .value = text, .label = label, .color = argb(color) });
                // Wide enough for the whole figure, which would otherwise shrink to its label.
                stat->setMinimumWidth(figures.horizontalAdvance(text));
                return stat;
            };
            auto *card = new StatsSummaryCard(
                { item(totals.totalCommission, texts::total(l10n), fixedcolors::kBlue500),
                    item(totals.totalPending, texts::pending(l10n), fixedcolors::kUmber),
                    item(totals.totalPaid, texts::commissionPaid(l10n), fixedcolors::kForest),
                    item(totals.totalCancelled, texts::commissionTotalCancelled(l10n),
                        fixedcolors::kBrick) });
            card->setObjectName(u"commissionSummaryCard"_s);
            return card;
        });
}

void CommissionReportScreen::setEmptyView()
{
    const AppLocalizations l10n = pageTexts(this);
    EmptyStateOptions options { .icon = u"receipt_long"_s, .title = texts::noCommissions(l10n) };
    // An empty list has two causes. When filters are active, the view suggests adjusting them and
    // offers to clear them; with none active it only explains that there are no commissions yet.
    if (activeFilters()) {
        options.message = texts::tryAdjustingFiltersShort(l10n);
        options.actionLabel = texts::clearFilters(l10n);
        options.actionIcon = u"clear_all"_s;
        options.onAction = [this] {
            _scope.notifier(commissionsFilterProvider)->clearAll();
            chooseStatus(std::nullopt);
        };
    } else {
        options.message = texts::noCommissionsDescription(l10n);
    }
    _body->setEmpty(std::move(options));
}

void CommissionReportScreen::renderList()
{
    renderHeader();
    // The text of the empty view depends on the filters, so it is renewed before `show` may need
    // it.
    setEmptyView();
    const auto read = _scope.read(commissionsProvider(query()));
    // Filtered once for each keystroke: the empty state and the list look at the same rows.
    const QList<CommissionPayable> shown = read.hasValue() && !read.hasError()
        ? _scope.read(commissionsFilterProvider).apply(read.value())
        : QList<CommissionPayable> {};
    // The query is formed when retry is pressed, so it reloads the list for the status chosen at
    // that time.
    const auto retry = [this] { _scope.invalidate(commissionsProvider(query())); };
    // Emptiness is judged by the filtered rows: ten loaded commissions of which none match still
    // give the empty view. Both callbacks hold `shown` by reference, so `show` has to call them
    // before this method returns.
    _body->show<QList<CommissionPayable>>(
        read, retry, [&shown](const QList<CommissionPayable> &) { return shown.isEmpty(); },
        [this, &shown](const QList<CommissionPayable> &) { return buildList(shown); });
}

QWidget *CommissionReportScreen::buildList(const QList<CommissionPayable> &commissions)
{
    auto *list = new ListPageBody(u"commissions"_s);
    // Each builder keeps its own copy of the rows, so it does not depend on the caller's list. The
    // bulk bar needs at least one chosen id; selection mode alone does not bring it up.
    list->show(_mode == ListViewMode::table ? RowsShownAs::table : RowsShownAs::cards,
        { .cards = [this, commissions] { return buildCards(commissions); },
            .table = [this, commissions] { return buildTable(commissions); } },
        _selection.selectionMode && !_selection.ids.isEmpty() ? buildBulkBar() : nullptr);
    return list;
}

QWidget *CommissionReportScreen::buildTable(const QList<CommissionPayable> &commissions)
{
    // Without the right the table gets no selection at all, which is different from an empty one
    // that the user could still fill.
    auto *table = new CommissionsTableView(commissions, commissionFormats(_scope),
        mayManage() ? std::optional(_selection.ids) : std::nullopt, this);
    connect(table, &CommissionsTableView::commissionOpened, this,
        [this](const CommissionPayable &commission) { openDetails(commission); });
    connect(table, &CommissionsTableView::checkChanged, this, [this](const QString &id, bool on) {
        _selection.setChecked(id, on);
        // Redrawing builds a new table in place of the one now emitting this signal. Queuing the
        // call lets the signal return first; a direct call could destroy the sender inside its own
        // handler.
        QMetaObject::invokeMethod(
            this, [this] { renderList(); }, Qt::QueuedConnection);
    });
    // Touches only the rows this table was built with. The `contains` test keeps ids from
    // appearing twice: with A chosen and A, B and C shown, only B and C are appended.
    connect(table, &CommissionsTableView::allChecked, this, [this, commissions](bool on) {
        for (const CommissionPayable &commission : commissions) {
            if (on && !_selection.contains(commission.id))
                _selection.ids.append(commission.id);
            if (!on)
                _selection.ids.removeAll(commission.id);
        }
        _selection.selectionMode = on;
        // Queued for the same reason as after a single check: the table is still emitting.
        QMetaObject::invokeMethod(
            this, [this] { renderList(); }, Qt::QueuedConnection);
    });
    return table;
}

QWidget *CommissionReportScreen::buildCards(const QList<CommissionPayable> &commissions)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    // Read once for the whole list, so all the cards are written with the same settings.
    const CommissionFormats formats = commissionFormats(_scope);
    auto *cards = new QWidget;
    cards->setObjectName(u"commissionsCards"_s);
    QVBoxLayout *column = ui::column(cards, theme.spacing.sm);
    for (const CommissionPayable &commission : commissions) {
        auto *card = new CommissionCard(l10n, commission, formats);
        // Each connection keeps its own copy of the commission, because the loop's reference may
        // no longer be valid when the card is tapped.
        connect(
            card, &CommissionCard::opened, this, [this, commission] { openDetails(commission); });
        column->addWidget(card);
    }
    // Keeps a few cards at the top instead of spreading them over the height.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"commissionsCardsScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the cards, so returning it hands over the whole tree.
    scroll->setWidget(cards);
    return scroll;
}

QWidget *CommissionReportScreen::buildBulkBar()
{
    const AppLocalizations l10n = pageTexts(this);
    return ListPageBody::bulkBar(l10n, u"commissions"_s,
        { { u"check"_s, texts::approveCommission(l10n), u"approve"_s, false },
            { u"delete"_s, texts::deleteSelected(l10n), u"delete"_s, true } },
        int(_selection.ids.size()), [this](const QString &value) { bulkAction(value); });
}

void CommissionReportScreen::bulkAction(const QString &value)
{
    // Only the selected commissions the filters still show, in the list's order.
    QStringList ids;
    for (const CommissionPayable &commission : listed()) {
        if (_selection.contains(commission.id))
            ids.append(commission.id);
    }
    // This can happen with the bar in view: two commissions are chosen and a filter then hides
    // both. Nothing is run and the selection stays as it was.
    if (ids.isEmpty())
        return;
    // Any value but "delete" counts as approval, so a further entry in the bulk bar needs a branch
    // of its own here.
    const bool deleting = value == u"delete"_s;
    // Only a deletion passes a delete kind. The first callback does the work, the second words its
    // result and the third ends the selection, so ids already dealt with do not stay chosen. The
    // work gets the page as a guarded pointer, because the page may be gone before an asynchronous
    // run ends.
    runBulkOnSelection(
        this, ids, deleting ? std::optional(BulkDeleteKind::delete_) : std::nullopt,
        [this, deleting](QPointer<QWidget> page, QStringList chosen) {
            return runCommissionBulk(_scope, std::move(page),
                deleting ? CommissionBulkAction::remove : CommissionBulkAction::approve,
                std::move(chosen));
        },
        [this](const BulkDeleteResult &result) {
            return commissionBulkMessage(result, pageTexts(this));
        },
        [this] {
            _selection.close();
            renderList();
        });
}

void CommissionReportScreen::openDetails(const CommissionPayable &commission)
{
    auto *sheet
        = new CommissionDetailsSheet(commission, commissionFormats(_scope), mayManage(), this);
    // The handlers keep their own copy of the commission, so the action still concerns the one
    // that was opened, even if the list reloads behind the sheet.
    connect(sheet, &CommissionDetailsSheet::actionChosen, this,
        [this, commission](CommissionSheetButton button) { runChosen(commission, button); });
    connect(sheet, &CommissionDetailsSheet::paymentConfirmed, this,
        [this, commission](const nlohmann::ordered_json &payment) { pay(commission, payment); });
    // `open` returns at once, so the sheet is freed when it finishes. `deleteLater` waits for the
    // event loop, which leaves the sheet alive to emit its choice after closing; deleting it
    // directly here would not.
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    sheet->open();
}

void CommissionReportScreen::runChosen(
    const CommissionPayable &commission, CommissionSheetButton button)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto actions = _scope.notifier(commissionActionsProvider);
    const QString id = commission.id;
    // Captures nothing but the page, so it can be copied into the confirmation's callback and used
    // after this method has returned.
    const auto send = [this](std::function<QCoro::Task<void>()> work, const QString &done) {
        runAction(this, std::move(work),
            { .done = [this, done] { SnackBarHelper::showSuccess(this, done); } });
    };
    std::function<QCoro::Task<void>()> work;
    QString done;
    switch (button) {
    case CommissionSheetButton::approve:
        // The captures live in the closure, not in the coroutine's frame, and are used before the
        // first `co_await`. Using them after it would require the closure to be still alive. The
        // cases below are built the same way.
        work = [actions, id]() -> QCoro::Task<void> {
            auto running = actions->approve(id);
            co_await std::move(running);
        };
        done = texts::commissionApproved(l10n);
        break;
    case CommissionSheetButton::cancel:
        work = [actions, id]() -> QCoro::Task<void> {
            auto running = actions->cancel(id);
            co_await std::move(running);
        };
        done = texts::commissionCancelled(l10n);
        break;
    // The two delete buttons differ only in looks and run the same action.
    case CommissionSheetButton::deleteFilled:
    case CommissionSheetButton::deleteOutlined:
        work = [actions, id]() -> QCoro::Task<void> {
            auto running = actions->deleteCommission(id);
            co_await std::move(running);
        };
        // Deleting waits for the user's answer, and the callback holds its own copy of the work.
        // The return after it matters: falling through to the shared `send` would delete without
        // waiting.
        ConfirmationDialog::askThen(this, texts::deleteCommission(l10n),
            texts::confirmDeleteCommission(l10n), ConfirmationDialog::deleteOptions(this),
            [send, work, done = texts::commissionDeleted(l10n)] { send(work, done); });
        return;
    // Payments arrive through `paymentConfirmed` and are run by `pay`. Returning here also keeps
    // an empty function from reaching `send`.
    case CommissionSheetButton::markPaid:
        return;
    }
    send(std::move(work), done);
}

void CommissionReportScreen::pay(
    const CommissionPayable &commission, const nlohmann::ordered_json &payment)
{
    const auto actions = _scope.notifier(commissionActionsProvider);
    // The id and the body are copied into the work, since both parameters are references that need
    // not outlast the signal while the request is still running.
    runAction(this,
        [actions, id = commission.id, payment]() -> QCoro::Task<void> {
            auto running = actions->markPaid(id, payment);
            co_await std::move(running);
        },
        { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::commissionMarkedPaid(pageTexts(this)));
        } });
}

void CommissionReportScreen::openCreate()
{
    // With nobody's company at hand, the sheet is told so by an absent id instead of an empty one.
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    auto *sheet = new CreateCommissionSheet(_scope, commissionFormats(_scope),
        company ? std::optional(company->id) : std::nullopt, this);
    // Freed on finishing, as the details sheet is, because `open` does not wait for it.
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    sheet->open();
}

void CommissionReportScreen::chooseStatus(const std::optional<QString> &status)
{
    // Choosing the current status again is skipped, but only once a list watch exists. On the
    // constructor's call both sides are empty and therefore equal, so without the second test the
    // list would not be watched.
    if (status == _status && _listWatch.active())
        return;
    // The status is set before the watch is made, because the query is formed at that moment.
    // Assigning the new watch replaces the one on the former query.
    _status = status;
    _listWatch = state::watch(
        _scope, commissionsProvider(query()), this, [this](const auto &) { renderList(); });
    renderChips();
    // The selection survives a change of status; `bulkAction` later leaves out the ids that are no
    // longer listed.
    renderList();
}

void CommissionReportScreen::clearAll()
{
    // The search box and the amount fields are emptied by hand because `renderChips` writes only
    // the dates back from the filter. Resetting the notifier afterwards clears whatever the
    // fields' own signals have not.
    _panel->searchBox()->clear();
    _minimum->setText({});
    _maximum->setText({});
    _scope.notifier(commissionsFilterProvider)->clearAll();
    // Returns early when no status was chosen; the redraw then comes from the watch on the filter.
    chooseStatus(std::nullopt);
}

void CommissionReportScreen::amountsChanged()
{
    using namespace commissionreportscreen;
    // Both bounds are sent on each change, so the filter holds the pair as typed: "5" beside an
    // empty field means at least 5 with no upper limit.
    _scope.notifier(commissionsFilterProvider)
        ->setAmountRange(amountOf(_minimum), amountOf(_maximum));
}

void CommissionReportScreen::refresh()
{
    // Named without a query, this covers the lists of other statuses too, unlike the retry in
    // `renderList`. The totals have a provider of their own and are dropped separately, so that
    // they do not lag behind the list.
    _scope.invalidate(commissionsProvider);
    _scope.invalidate(commissionSummaryProvider);
}
