/*
 * Shows the QuickBooks hub: a header with a refresh action above a body that follows the
 * connection provider. The screen keeps no copy of the status; a refresh or a successful browser
 * return invalidates the provider, and the watch on it leads to `render`, which builds the body
 * anew. The body's views only emit requests, which the screen turns into commands. Those run as
 * coroutines started for this widget, and code that touches the screen after a wait first checks
 * through a `QPointer` that it still exists.
 */
#include "presentation/features/integrations/quickbooks/hub/quickbooks_connect_screen.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/provider_future.h"
#include "core/utils/quickbooks_url.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_progress_dialog.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_log.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/integrations/quickbooks/hub/quickbooks_environment_banner.h"
#include "presentation/features/integrations/quickbooks/hub/quickbooks_not_connected_body.h"
#include "presentation/features/integrations/quickbooks/hub/quickbooks_sign_in_address.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The hub's cards read best at this width; a wider window centres them.
constexpr int kHubContentWidth = 720;
// A window narrower than that gives nearly all its width to the cards.
constexpr int kHubContentStretch = 20;

// A return that neither connected nor named an error is logged as "connected: false, error: null".
QString hubFlag(const QuickBooksReturn &back)
{
    return u"connected: "_s + (back.connected ? u"true"_s : u"false"_s) + u", error: "_s
        + back.error.value_or(u"null"_s);
}

// The return link's own words could say anything; they go to the log with `hubFlag`, and the user
// reads a fixed text.
QString returnFailureText(const AppLocalizations &l10n)
{
    return texts::quickbooksConnectionError(l10n) + u": "_s
        + texts::quickbooksReturnErrorDetail(l10n);
}

} // namespace

QuickBooksConnectScreen::QuickBooksConnectScreen(
    state::Scope &scope, QuickBooksReturn back, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _back(std::move(back))
    , _body(new HolderArea(u"quickbooksHub"_s))
{
    setObjectName(u"quickbooksConnectScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"quickbooksHub"_s,
        new SettingsScopeTitle(texts::quickbooksIntegration, SettingsScope::company, this));
    // The column below already brings the page's padding, so the header's own margins would add to
    // it.
    header->layout()->setContentsMargins({});
    _header = header;
    ui::IconButton *refresh
        = header->addAction(u"refresh"_s, u"quickbooksHubRefresh"_s, texts::refresh(l10n));
    connect(refresh, &ui::IconButton::clicked, this, &QuickBooksConnectScreen::reload);
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);

    // Gives the body something to show until the first `render`.
    _body->showLoading();
    _connection = state::watch(
        scope, quickBooksConnectionProvider, this, [this](const auto &) { render(); });
    // The body's colours are those of the theme it was built in.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &QuickBooksConnectScreen::render);
    // Waits for the event loop, so that the constructor has finished before a message is shown on
    // this widget. With `this` as the context, the call is dropped if the screen is destroyed
    // first.
    QTimer::singleShot(0, this, &QuickBooksConnectScreen::handleReturn);
}

void QuickBooksConnectScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a shown page knows the width of the window it stands in.
    if (_header && !_menuPlaced) {
        // A page can be shown many times; the flag lets the menu button be placed only the first
        // time.
        _menuPlaced = true;
        _header->setLeading(AppScaffold::mobileMenuButton(this));
    }
}

// Reads the provider itself and ignores the watch's argument, because a theme change also calls
// it, with no new value. Each call that reaches the content builds new widgets, so nothing that
// must last may be kept in the old ones.
void QuickBooksConnectScreen::render()
{
    const auto value = _scope.read(quickBooksConnectionProvider);
    // Loading and error are ruled out before `value()` is used below, so keep this order.
    if (value.isLoading()) {
        _body->showLoading();
        return;
    }
    if (value.hasError()) {
        _body->showError(value.error(), [this] { reload(); });
        return;
    }
    const std::optional<QuickBooksConnection> &connection = value.value();
    auto *page = new QWidget;
    auto *column = ui::column(page, ui::theme().spacing.md);
    column->addWidget(new QuickBooksEnvironmentBanner(_scope, page));
    // No connection at all and a connection that is not active both lead to the not-connected
    // body.
    if (connection && connection->isActive) {
        const auto clock = _scope.read(appClockProvider);
        auto *view = new QuickBooksConnectedView(_scope, *connection, *clock, page);
        connect(view, &QuickBooksConnectedView::runRequested, this, &QuickBooksConnectScreen::run);
        connect(view, &QuickBooksConnectedView::disconnectRequested, this,
            &QuickBooksConnectScreen::confirmDisconnect);
        column->addWidget(view, 1);
    } else {
        auto *view = new QuickBooksNotConnectedBody(page);
        connect(view, &QuickBooksNotConnectedBody::connectRequested, this,
            &QuickBooksConnectScreen::startConnect);
        connect(view, &QuickBooksNotConnectedBody::signUpRequested, this,
            &QuickBooksConnectScreen::openSignUp);
        column->addWidget(view, 1);
    }
    page->setMaximumWidth(kHubContentWidth);
    auto *centred = new QWidget;
    // The stretches share the width 1 : 20 : 1 until the page reaches its maximum. A window of 660
    // gives 30, 600 and 30; one of 1200 would give the page about 1090, so it stops at 720 and 240
    // is left on each side.
    auto *line = ui::row(centred, 0);
    line->addStretch(1);
    line->addWidget(page, kHubContentStretch);
    line->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quickbooksHubScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width, without which the centring stretches would
    // have no spare room to share.
    scroll->setWidgetResizable(true);
    ui::setScrolledPage(scroll, centred);
    _body->showContent(scroll);
}

// Only marks the status as stale; the new one reaches the body through the watch set up in the
// constructor.
void QuickBooksConnectScreen::reload()
{
    _scope.invalidate(quickBooksConnectionProvider);
}

void QuickBooksConnectScreen::handleReturn()
{
    // A plain visit to the hub carries no news and ends here. Otherwise the flag ensures that one
    // return is reported once, however often this is called.
    if (_handled || !_back.carriesNews())
        return;
    _handled = true;
    logQuickBooks(u"QuickBooks: Handling callback params - "_s + hubFlag(_back));
    // A failed return changes nothing in the connection, so it is reported at once without reading
    // the status again.
    if (!_back.connected) {
        SnackBarHelper::showError(this, returnFailureText(pageTexts(this)), 5s);
        return;
    }
    logQuickBooks(u"QuickBooks: Invalidating connection provider to fetch new status"_s);
    // Kept: the connection was made in the browser, by no write of this application, so no
    // change notice says so; only reading the status again tells.
    _scope.invalidate(quickBooksConnectionProvider);
    // The read may outlast the screen. The pointer turns null when the screen is destroyed and is
    // checked before the first use of `this` after the wait.
    QPointer self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        // Stays false when the read fails, so the notice below is then chosen as for a connection
        // that is not active.
        bool active = false;
        try {
            auto reading = readProviderFuture(_scope, quickBooksConnectionProvider);
            const std::optional<QuickBooksConnection> connection = co_await std::move(reading);
            active = connection && connection->isActive;
        } catch (...) {
            // The body shows the failed read with its retry; the return tells nothing.
            logQuickBooks(u"QuickBooks: the status after the return could not be read"_s);
        }
        if (!self)
            co_return;
        const AppLocalizations l10n = pageTexts(this);
        // The link's claim alone does not bring the success message: the notice is chosen from the
        // link together with the status just read.
        switch (quickBooksReturnNotice(_back, active)) {
        case QuickBooksReturnNotice::connected:
            SnackBarHelper::showSuccess(this, texts::quickbooksConnectedSuccess(l10n), 3s);
            break;
        case QuickBooksReturnNotice::failed:
            SnackBarHelper::showError(this, returnFailureText(l10n), 5s);
            break;
        case QuickBooksReturnNotice::none:
            break;
        }
    });
}

// Asks for the sign-in address and opens it in the browser. It ends there: whether the user
// completes the sign-in is not known at this point, so the message only asks them to continue in
// the browser.
void QuickBooksConnectScreen::startConnect()
{
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    QPointer self(this);
    runForOwner(this, [this, self, actions]() -> QCoro::Task<> {
        QString address;
        std::exception_ptr failure;
        try {
            auto asking = actions->getAuthUrl();
            address = co_await std::move(asking);
        } catch (...) {
            // Keeps the exception alive past the handler, so that its text can be made below once
            // the screen is known to exist. The failure is logged even when the screen is gone.
            failure = std::current_exception();
        }
        if (failure) {
            // The request's details are in the log already, from the command itself.
            logQuickBooks(u"QuickBooks connection error"_s);
            if (self)
                SnackBarHelper::showError(
                    this, quickBooksConnectFailureText(failure, pageTexts(this)), 5s);
            co_return;
        }
        if (!self)
            co_return;
        // When the address could not be opened, it is shown to the user instead, so the sign-in
        // can still go on.
        if (!openOutside(_scope, address)) {
            showQuickBooksSignInAddress(this, address);
            co_return;
        }
        SnackBarHelper::showInfo(this, texts::completeAuthInBrowser(pageTexts(this)), 5s);
    });
}

void QuickBooksConnectScreen::openSignUp()
{
    openOutside(_scope, quickBooksSignUpUrl());
}

// Nothing is disconnected until the user confirms; the last argument holds the work to do then.
void QuickBooksConnectScreen::confirmDisconnect()
{
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialog::askThen(this, texts::quickbooksDisconnect(l10n),
        texts::quickbooksDisconnectConfirmDesc(l10n),
        { .confirmLabel = texts::quickbooksDisconnect(l10n),
            .type = ConfirmationDialogType::destructive },
        [this] {
            const auto actions = _scope.notifier(quickBooksActionsProvider);
            QPointer self(this);
            runForOwner(
                this,
                [this, self, actions]() -> QCoro::Task<> {
                    // There is no `try` here: an exception from the command leaves the coroutine
                    // and goes to the failure function passed below, which also skips the success
                    // message.
                    auto disconnecting = actions->disconnect();
                    co_await std::move(disconnecting);
                    if (!self)
                        co_return;
                    SnackBarHelper::showSuccess(
                        this, texts::quickbooksDisconnectedSuccess(pageTexts(this)));
                },
                [self](const std::exception_ptr &failure) {
                    // The failure function captures only `self`, not `this`, since the screen may
                    // be gone by the time the command fails.
                    if (self)
                        SnackBarHelper::showError(self,
                            texts::quickbooksErrorDisconnecting(pageTexts(self)) + u": "_s
                                + friendlyErrorMessage(failure));
                });
        });
}

// Wraps the chosen command in a job and hands that to the progress dialog; no command is started
// in this method itself. A new `QuickBooksRun` value needs its own case here, or it would fall
// through to a full sync.
void QuickBooksConnectScreen::run(QuickBooksRun kind, const QString &title)
{
    const auto actions = _scope.notifier(quickBooksActionsProvider);
    // The job holds `actions` by value and so does not depend on the screen. It is a plain
    // function that returns the command's task, not a coroutine, so its captures are needed only
    // during the call.
    QuickBooksSyncJob job = [actions, kind]() -> QCoro::Task<nlohmann::ordered_json> {
        switch (kind) {
        case QuickBooksRun::syncAll:
            return actions->syncAll();
        case QuickBooksRun::importUpdates:
            return actions->importUpdates();
        case QuickBooksRun::syncCustomers:
            return actions->syncCustomers();
        case QuickBooksRun::syncProducts:
            return actions->syncProducts();
        }
        // Reached only by a value outside the cases above; it gives every path a task to return.
        return actions->syncAll();
    };
    // The dialog tells how the run went; what it changed reloads by the run's own notices.
    runForOwner(this,
        [this, job = std::move(job), title,
            clock = _scope.read(appClockProvider)]() -> QCoro::Task<> {
            auto following = QuickBooksSyncProgressDialog::show(this, job, title, clock);
            // Waiting here keeps this coroutine, and with it the captured job and clock, alive
            // until the dialog's task has finished.
            co_await std::move(following);
        });
}
