/*
 * Shows the export queue and sends the chosen orders in one bulk request. The rows come from
 * exportQueueProvider, whose changes run render, while the choice lives here in _selection and is
 * handed down to the list. Ticks travel back up as signals, pass through toggledOne or toggledAll,
 * and reach both the list and the export button through choose. _list doubles as the sign that a
 * list is on display, so it must be null whenever the body shows something else.
 */
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/timezone_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "core/utils/numbers/currency_formatter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"
#include "presentation/common/quickbooks/state/export_queue_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_not_connected_error.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_rows.h"
#include "presentation/features/integrations/quickbooks/export_queue/queue_list_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QPointer>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Reads the display settings once and captures them by value, so the closures stay usable after
// this call. The tiles get changed settings only when buildList makes a new list.
QueueTileTexts queueTileTexts(state::Scope &scope, const AppLocalizations &l10n)
{
    const LocaleCode locale = LocaleCode::parse(l10n.languageCode());
    const bool showMoney = scope.read(financialVisibilityProvider);
    const CurrencyFormatContext money
        = CurrencyFormatter::resolve(locale, scope.read(userSettingsProvider).valueOrNull());
    const QString tag = icutext::languageTag(money.locale);
    const QString timeZone = scope.read(companyTimezoneProvider);
    return { .untitled
        = [l10n](int position) { return texts::quickbooksQueueOrderAt(l10n, position); },
        .unknownClient = texts::unknownClient(l10n),
        .pending = texts::pending(l10n),
        .failed = texts::failed(l10n),
        .success = texts::success(l10n),
        .money
        = [showMoney, money](double amount) { return showMoney ? money.format(amount) : u"***"_s; },
        .date =
            [tag, timeZone](const QDateTime &moment) {
                // The moment is moved to the company's time zone before formatting, as that can
                // change the day: 01:30 UTC on 2 March is still 1 March in a zone five hours
                // behind.
                return icutext::formatSkeleton(
                    tag, u"yMMMd"_s, TimezoneService::convertToTimezone(moment, timeZone));
            } };
}

} // namespace

// Builds the fixed frame of header, body and export button; the list itself is made later, by
// buildList.
ExportQueueScreen::ExportQueueScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"exportQueue"_s))
    , _export(new ui::Button(QString()))
{
    setObjectName(u"exportQueueScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *header = new ListPageHeader(u"exportQueue"_s, texts::quickbooksExportQueue(l10n));
    header->layout()->setContentsMargins({});
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard);
    back->setObjectName(u"exportQueueBack"_s);
    back->setToolTip(texts::back(l10n));
    header->setLeading(back);
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"exportQueueRefresh"_s, texts::refresh(l10n));
    // Refreshing only invalidates the provider; the watch set up below brings the result to
    // render.
    connect(refresh, &ui::IconButton::clicked, this,
        [this] { _scope.invalidate(exportQueueProvider); });

    _body->setEmpty({ .icon = u"check_circle"_s,
        .title = texts::quickbooksExportQueueEmpty(l10n),
        .message = texts::quickbooksExportQueueEmptyDesc(l10n),
        .iconSize = 80,
        .iconColor = argb(fixedcolors::kForest) });

    _export->setObjectName(u"exportQueueExport"_s);
    _export->setIconName(u"upload"_s);
    // Hidden until showExportBar finds both a choice and a list.
    _export->setVisible(false);
    _export->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(_export, &ui::Button::clicked, this, &ExportQueueScreen::exportSelected);

    // The body takes the height that the header and the button leave.
    ui::column(this, theme.spacing.sm, { header, _body, _export }, theme.spacing.page)
        ->setStretchFactor(_body, 1);

    // The watches come last because render uses the body and the button. Visibility needs its own
    // watch: the money closure holds the flag as it was when the list was built, so a change takes
    // a rebuild.
    _queue = state::watch(scope, exportQueueProvider, this, [this](const auto &) { render(); });
    _visibility = state::watch(
        scope, financialVisibilityProvider, this, [this](const auto &) { render(); });
}

void ExportQueueScreen::render()
{
    const auto value = _scope.read(exportQueueProvider);
    // Only a value without an error may trim the choice. While the queue has no value or has
    // failed, the choice stays as it is and can be shown again after a successful reload.
    if (value.hasValue() && !value.hasError()) {
        // An order exported or taken off meanwhile leaves the choice with the reload.
        _selection = keptSelection(_selection, readQueueRows(value.value()));
    }
    const auto retry = [this] { _scope.invalidate(exportQueueProvider); };
    // Once a retry is loading this branch is skipped, and the body's general handling takes over.
    if (value.hasError() && !value.isLoading() && isQuickBooksNotConnectedError(value.error())) {
        _body->showContent(new QuickBooksNotConnectedView(retry));
        _list = nullptr;
        showExportBar();
        return;
    }
    // The choice has been trimmed by now, so a list built here starts with ticks that match its
    // rows.
    _body->show<QList<nlohmann::ordered_json>>(
        value, retry, [](const QList<nlohmann::ordered_json> &rows) { return rows.isEmpty(); },
        [this](
            const QList<nlohmann::ordered_json> &rows) { return buildList(readQueueRows(rows)); });
    // Without content there is no list on display, and a pointer left from before would make
    // choose and showExportBar act on it.
    if (!_body->content())
        _list = nullptr;
    showExportBar();
}

QWidget *ExportQueueScreen::buildList(const QList<QueueRow> &rows)
{
    const AppLocalizations l10n = pageTexts(this);
    _list = new QueueListView(l10n, queueTileTexts(_scope, l10n));
    _list->setRows(rows, _selection);
    // The list only reports the wish; the new choice is computed here and comes back to it through
    // setSelection.
    connect(_list, &QueueListView::toggled, this, [this](const QString &orderId, bool chosen) {
        choose(toggledOne(_selection, orderId, chosen));
    });
    connect(_list, &QueueListView::toggleAllRequested, this, [this] {
        // Reads the queue at the time of the press instead of capturing the rows. With no value
        // the rows are empty and the choice becomes empty too.
        const auto value = _scope.read(exportQueueProvider);
        choose(toggledAll(_selection, readQueueRows(value.valueOr({}))));
    });
    return _list;
}

// Stores the choice before updating the list and the button, since both take it from _selection.
// Changes by the user and the clearing after an export go through here; render trims the field
// directly.
void ExportQueueScreen::choose(QStringList selection)
{
    _selection = std::move(selection);
    if (_list)
        _list->setSelection(_selection);
    showExportBar();
}

void ExportQueueScreen::showExportBar()
{
    const AppLocalizations l10n = pageTexts(this);
    // A choice can outlive the list, for example while an error is shown, and the button then
    // stays hidden although orders are chosen.
    _export->setVisible(!_selection.isEmpty() && _list);
    _export->setEnabled(!_exporting);
    _export->setText(_exporting ? texts::quickbooksExporting(l10n)
                                : texts::quickbooksExportSelected(l10n, int(_selection.size())));
    _export->setIconName(_exporting ? QString() : u"upload"_s);
}

void ExportQueueScreen::exportSelected()
{
    // Besides the disabled button, this check keeps a second request from starting while one is
    // running.
    if (_selection.isEmpty() || _exporting)
        return;
    _exporting = true;
    showExportBar();
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    // A copy, because the choice can change during the request: the ids sent and the count in the
    // success message both come from it.
    const QStringList orderIds = _selection;
    QPointer<ExportQueueScreen> self(this);
    runForOwner(this, [self, actions, orderIds]() -> QCoro::Task<> {
        auto exporting = awaitAction(self.data(), actions->bulkExportOrders(orderIds));
        const std::optional<nlohmann::ordered_json> reply = co_await std::move(exporting);
        // The screen may have been destroyed during the wait; the guarded pointer is then null and
        // no member may be touched.
        if (!self)
            co_return;
        self->_exporting = false;
        // Without a reply the choice is kept, so the same orders can be sent again with one press.
        if (!reply) {
            self->showExportBar();
            co_return;
        }
        // The export's change notice reloads the queue; an order refused stays in it and in
        // the choice, told with its reason.
        const nlohmann::ordered_json outcome = exportOutcomeOf(*reply);
        if (qbSyncHasFailures(qbSyncOutcomes(outcome))) {
            // The busy state ends before the dialog opens, and nothing here touches the screen
            // after the dialog's wait.
            self->showExportBar();
            auto showing
                = showQbSyncResultDialog(self, outcome, texts::exportOrders(pageTexts(self)));
            co_await std::move(showing);
            co_return;
        }
        SnackBarHelper::showSuccess(
            self, texts::quickbooksExportSuccess(pageTexts(self), int(orderIds.size())));
        // Going through choose also unticks the rows and hides the button.
        self->choose({});
    });
}
