/*
 * Decides which QuickBooks actions a client gets and runs them from a card.
 * `clientQuickBooksOffer` turns the client and the connection into an offer, the constructor lays
 * out the linked or unlinked body from it, and buttons and menu entries pass action names to
 * `run()`, which picks the method. Those names tie offer, menu and `run()` together: one changed
 * in a single place is dropped without a message. The card keeps the client as it was given, and
 * its actions do not alter that copy.
 */
#include "presentation/features/clients/client_page/client_quickbooks_card.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/quickbooks_url.h"
#include "core/utils/time/clock_preference.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/quickbooks_sync_badge.h"
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/clients/client_list/client_url_launcher.h"
#include "presentation/features/clients/client_list/link_client_quickbooks_dialog.h"
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <QUrl>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// A `QRgb` has its alpha in the top byte, so the leading FF makes the colour opaque when
// `fromRgba` reads it.
constexpr QRgb kQuickBooksCardGreen = 0xFF2CA01C;

ui::Button *greenButton(const QString &label, const QString &icon, const QString &name,
    ui::Button::Variant variant = ui::Button::Variant::Filled)
{
    auto *button = new ui::Button(label, variant);
    button->setObjectName(name);
    button->setIconName(icon);
    const QColor green = QColor::fromRgba(kQuickBooksCardGreen);
    // Only a filled button has its surface coloured; for another variant the green goes to the
    // content, so label and icon carry it.
    if (variant == ui::Button::Variant::Filled)
        button->setContainerColor(green);
    else
        button->setContentColor(green);
    return button;
}

} // namespace

// A linked client with an active connection gets `sync_all` as its main action and `open`,
// `sync_client`, `import_history` and `unlink` in the menu. Linked but without full sync, it gets
// `open` as the main action and only the last three in the menu. `open` is thus offered exactly
// once to a linked client.
ClientQuickBooksOffer clientQuickBooksOffer(
    const Client &client, const std::optional<QuickBooksConnection> &connection)
{
    ClientQuickBooksOffer offer;
    offer.linked = client.quickbooksCustomerId.has_value();
    // Either sign is enough: a sync status on the client keeps the full sync on offer even when
    // the connection is inactive or not known.
    offer.fullSync = (connection && connection->isActive) || client.quickbooksSyncStatus;
    // `fullSync` has to be set before this return, as the constructor also uses it to give an
    // unlinked client the button that syncs everything.
    if (!offer.linked)
        return offer;
    offer.mainAction = offer.fullSync ? u"sync_all"_s : u"open"_s;
    if (offer.fullSync)
        offer.moreActions.append(u"open"_s);
    offer.moreActions << u"sync_client"_s << u"import_history"_s << u"unlink"_s;
    return offer;
}

QString clientQuickBooksPage(
    const QString &customerId, const std::optional<QuickBooksConnection> &connection)
{
    // A customer id of 42 gives the path `customerdetail?nameId=42`. Without a known connection
    // the second argument is false, the same as for an environment other than `sandbox`.
    return quickBooksAppUrl(u"customerdetail?nameId="_s + customerId,
        connection && connection->environment == u"sandbox");
}

ClientQuickBooksCard::ClientQuickBooksCard(state::Scope &scope, Client client, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _client(std::move(client))
{
    setObjectName(u"clientQuickBooksCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // A connection that has no value yet counts as none, and the offer then rests on the client
    // alone. This is a single read, not a watch, so a later change of the connection does not by
    // itself redraw the card.
    const auto connection = _scope.read(quickBooksConnectionProvider).valueOr(std::nullopt);
    const ClientQuickBooksOffer offer = clientQuickBooksOffer(_client, connection);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(offer.linked ? linkedBody(offer) : unlinkedBody());
    if (offer.fullSync) {
        // A linked client already has the full sync as its main button, so the separate button is
        // for unlinked clients only; the hint belongs to both.
        if (!offer.linked) {
            auto *all
                = greenButton(texts::qbSyncEverything(l10n), u"sync"_s, u"qbSyncEverything"_s);
            connect(all, &ui::Button::clicked, this, [this] { run(u"sync_all"_s); });
            column->addWidget(all);
        }
        QLabel *hint = clientPageLine(texts::qbSyncEverythingHint(l10n), true);
        hint->setObjectName(u"qbSyncEverythingHint"_s);
        hint->setAlignment(Qt::AlignHCenter);
        column->addWidget(hint);
    }
    auto *badge = QuickbooksSyncBadge::forClient(_client.quickbooksCustomerId,
        _client.quickbooksLastSyncedAt, _client.quickbooksSyncStatus, { .showLabel = true });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard(
        { .child = body, .title = u"QuickBooks"_s, .icon = u"cloud"_s, .trailing = badge }));
}

// May be called only for a linked client, since it dereferences `quickbooksCustomerId` without a
// test; the constructor ensures this through `offer.linked`.
QWidget *ClientQuickBooksCard::linkedBody(const ClientQuickBooksOffer &offer)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.xs);
    if (_client.quickbooksLastSyncedAt) {
        // Converted to local time before it is split into date and clock, as the day can differ:
        // 23:30 UTC is 01:30 on the following day at UTC+2.
        const QDateTime at = _client.quickbooksLastSyncedAt->toLocal().toQDateTime();
        QLabel *last
            = clientPageLine(texts::lastSync(l10n) + u": "_s + l10n.formatShortDate(at.date())
                    + u' ' + ClockPreference::fromParts(at.time().hour(), at.time().minute()),
                true);
        last->setObjectName(u"qbLastSync"_s);
        column->addWidget(last);
    }
    QLabel *id
        = clientPageLine(texts::qbCustomerId(l10n) + u": "_s + *_client.quickbooksCustomerId);
    id->setObjectName(u"qbCustomerId"_s);
    column->addWidget(id);
    column->addSpacing(ui::theme().spacing.sm);
    auto *row = new QHBoxLayout;
    // For a linked client the main action is either `sync_all` or `open`, so one comparison
    // settles both label and icon.
    const bool syncAll = offer.mainAction == u"sync_all";
    auto *main = syncAll
        ? greenButton(texts::qbSyncEverythingShort(l10n), u"sync"_s, u"qbMainAction"_s)
        : greenButton(texts::viewOnQuickbooks(l10n), u"open_in_new"_s, u"qbMainAction"_s);
    connect(main, &ui::Button::clicked, this, [this, action = offer.mainAction] { run(action); });
    row->addWidget(main, 1);
    auto *more = new ui::IconButton(u"more_vert"_s);
    more->setObjectName(u"qbMoreActions"_s);
    more->setToolTip(texts::more(l10n));
    // `offer` is copied into the handler because the parameter refers to a local of the
    // constructor, which is gone by the time of a click.
    connect(more, &ui::IconButton::clicked, this, [this, more, offer] {
        const AppLocalizations shown = pageTexts(this);
        // This list fixes the order of the menu and the look of each entry; the offer only selects
        // from it, so the order of `moreActions` has no effect. An action added to the offer needs
        // an entry here to appear.
        const QList<RecordMenuEntry> all { { u"open_in_new"_s, texts::viewOnQuickbooks(shown),
                                               u"open"_s },
            { u"sync"_s, texts::qbSyncClientInfo(shown), u"sync_client"_s },
            { u"download"_s, texts::importHistoryFromQuickbooks(shown), u"import_history"_s },
            { u"link_off"_s, texts::unlinkLabel(shown), u"unlink"_s, true } };
        QList<RecordMenuEntry> entries;
        for (const RecordMenuEntry &entry : all)
            if (offer.moreActions.contains(entry.value))
                entries.append(entry);
        // The card can be destroyed while the menu is open. Passing `this` as the watched object
        // makes the result empty in that case as well as when nothing is picked, so `run()` is
        // reached only on a living card.
        const QString chosen = chooseRecordAction(more, u"qbMoreMenu"_s, entries, this);
        if (!chosen.isEmpty())
            run(chosen);
    });
    row->addWidget(more);
    column->addLayout(row);
    return holder;
}

QWidget *ClientQuickBooksCard::unlinkedBody()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.sm);
    auto *link = greenButton(
        texts::linkToQuickBooks(l10n), u"link"_s, u"qbLink"_s, ui::Button::Variant::Outlined);
    connect(link, &ui::Button::clicked, this, [this] { run(u"link"_s); });
    auto *create = greenButton(texts::createOnQuickbooks(l10n), u"cloud_upload"_s, u"qbCreate"_s);
    // `create` ends in the same write as `sync_client`; only the success message differs.
    connect(create, &ui::Button::clicked, this, [this] { run(u"create"_s); });
    row->addWidget(link, 1);
    row->addWidget(create, 1);
    return holder;
}

// Maps an action name to its method. A name that matches no branch, the empty one included, does
// nothing.
void ClientQuickBooksCard::run(const QString &action)
{
    if (action == u"sync_all")
        syncEverything();
    else if (action == u"sync_client" || action == u"create")
        syncCustomer(action == u"create");
    else if (action == u"link")
        link();
    else if (action == u"unlink")
        unlink();
    else if (action == u"import_history")
        importHistory();
    else if (action == u"open")
        open();
}

void ClientQuickBooksCard::syncEverything()
{
    const AppLocalizations l10n = pageTexts(this);
    SnackBarHelper::showInfo(this, texts::qbSyncPending(l10n));
    const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
    // Captured in place of `this`, so the coroutine can tell after each wait whether the card
    // still exists.
    QPointer<QWidget> self(this);
    runForOwner(this, [self, quickBooks, id = _client.id]() -> QCoro::Task<> {
        auto syncing = awaitAction(self, quickBooks->syncClient(id));
        std::optional<nlohmann::ordered_json> results = co_await std::move(syncing);
        // Without results there is nothing to show, and without the card there is neither a parent
        // for the dialog nor a widget to look up its texts by.
        if (!results || !self)
            co_return;
        // The sync's write notice has the client fetched again for the card.
        auto showing = showQbSyncResultDialog(
            self, std::move(*results), texts::qbSyncSuccess(pageTexts(self)));
        co_await std::move(showing);
    });
}

// `creating` has no influence on the write, which is the same call with the client's id in both
// cases; it only selects the message shown afterwards.
void ClientQuickBooksCard::syncCustomer(bool creating)
{
    const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
    runAction(this, [quickBooks, id = _client.id] { return quickBooks->syncCustomer(id); },
        { .done = [this, creating] {
            const AppLocalizations l10n = pageTexts(this);
            SnackBarHelper::showSuccess(this,
                creating ? texts::createdOnQuickbooks(l10n)
                         : texts::quickbooksSyncCompletedSuccess(l10n));
        } });
}

void ClientQuickBooksCard::link()
{
    const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
    QPointer<QWidget> self(this);
    runForOwner(this, [this, self, quickBooks]() -> QCoro::Task<> {
        auto choosing = LinkClientToQuickBooksDialog::choose(this, _scope, _client.name);
        const std::optional<QuickBooksCustomerRecord> chosen = co_await std::move(choosing);
        // Separates the two waits, first for the user's choice and then for the write. `_client`
        // is read through `this` right after it, so the test of `self` must stay ahead of that
        // line.
        if (!chosen || !self)
            co_return;
        auto linking = awaitAction(self, quickBooks->linkCustomer(_client.id, chosen->id));
        if (co_await std::move(linking) && self)
            SnackBarHelper::showSuccess(self, texts::linkedSuccessfully(pageTexts(self)));
    });
}

void ClientQuickBooksCard::unlink()
{
    // Also makes the dereference in the capture list below valid. The unlink takes the QuickBooks
    // customer's id, not the client's, and the coroutine holds a copy so that it need not read the
    // card after the question.
    if (!_client.quickbooksCustomerId)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
    QPointer<QWidget> self(this);
    runForOwner(this,
        [self, quickBooks, l10n, customer = *_client.quickbooksCustomerId]() -> QCoro::Task<> {
            auto asking = ConfirmationDialog::ask(self, texts::unlinkLabel(l10n),
                texts::quickbooksUnlinkConfirm(l10n),
                { .confirmLabel = texts::unlinkLabel(l10n),
                    .type = ConfirmationDialogType::destructive });
            const std::optional<bool> confirmed = co_await std::move(asking);
            // Comparing with `true` turns away both a missing answer and an explicit `false`.
            // Testing the optional alone would take `false` for consent, because it does hold a
            // value.
            if (confirmed != true || !self)
                co_return;
            auto unlinking = awaitAction(self, quickBooks->unlinkCustomer(customer));
            if (co_await std::move(unlinking) && self)
                SnackBarHelper::showSuccess(
                    self, texts::quickbooksCustomerUnlinkedSuccess(pageTexts(self)));
        });
}

void ClientQuickBooksCard::importHistory()
{
    const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
    // The id is copied into the lambda, so the write does not depend on the card's `_client`.
    runAction(this, [quickBooks, id = _client.id] { return quickBooks->importClientHistory(id); },
        { .done = [this] {
            SnackBarHelper::showSuccess(
                this, texts::quickbooksHistoryImportStarted(pageTexts(this)));
        } });
}

// Does nothing without a customer id or a launcher. The connection is read again at the click, so
// the page address follows the environment known now, not the one known when the card was built.
void ClientQuickBooksCard::open()
{
    plugins::UrlLauncher *launcher = clientUrlLauncher(_scope);
    if (!_client.quickbooksCustomerId || !launcher)
        return;
    const auto connection = _scope.read(quickBooksConnectionProvider).valueOr(std::nullopt);
    launcher->launch(QUrl(clientQuickBooksPage(*_client.quickbooksCustomerId, connection)));
}
