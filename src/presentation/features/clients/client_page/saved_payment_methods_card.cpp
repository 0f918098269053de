/*
 * Shows a client's stored payment methods and lets the user add one, make one the default or
 * delete one. The list is not kept in the widget: render() reads it from the payment methods
 * provider for this client and rebuilds the whole body, once at construction and again whenever
 * the watch reports a change. Each row's menu button leads to openMenu(), which hands over to
 * makeDefault() or remove(); those write through the actions notifier and report success in a
 * snack bar. Dialogs and the menu can outlast the card, so the code that follows them checks a
 * guarded pointer first.
 */
#include "presentation/features/clients/client_page/saved_payment_methods_card.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"
#include "presentation/common/payments/cards/qb_payment_methods_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/clients/client_page/add_card_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The keys are compared exactly, including case: "stripe" becomes "Stripe", while "STRIPE" would
// come back unchanged.
QString paymentGatewayTag(const QString &gateway)
{
    if (gateway == u"stripe"_s)
        return u"Stripe"_s;
    if (gateway == u"quickbooks"_s)
        return u"QuickBooks"_s;
    if (gateway == u"square"_s)
        return u"Square"_s;
    if (gateway == u"paypal"_s)
        return u"PayPal"_s;
    return gateway;
}

// Being static, it can be asked before a card is built. Neither the constructor nor the actions
// ask it again, so it is for the caller to check.
bool SavedPaymentMethodsCard::isAllowed(state::Scope &scope)
{
    return signedInMay(scope, u"integrations.manage_quickbooks"_s);
}

SavedPaymentMethodsCard::SavedPaymentMethodsCard(
    state::Scope &scope, QString clientId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
{
    setObjectName(u"savedPaymentMethodsCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins({});
    row->setSpacing(0);
    auto *add = new ui::IconButton(u"add"_s);
    add->setObjectName(u"savedMethodsAdd"_s);
    add->setToolTip(texts::addCard(l10n));
    connect(add, &ui::IconButton::clicked, this, &SavedPaymentMethodsCard::addCard);
    row->addWidget(add);
    auto *refresh = new ui::IconButton(u"refresh"_s);
    refresh->setObjectName(u"savedMethodsRefresh"_s);
    refresh->setToolTip(texts::refresh(l10n));
    // Nothing is redrawn here directly. Invalidating the provider for this client is enough,
    // because the watch set up below calls render() when its state changes.
    connect(refresh, &ui::IconButton::clicked, this,
        [this] { _scope.invalidate(qbPaymentMethodsProvider(_clientId)); });
    row->addWidget(refresh);
    auto *content = new QWidget;
    // render() fills this layout, so it has to exist before the watch is started and before the
    // first render() at the end of the constructor.
    _body = new QVBoxLayout(content);
    _body->setContentsMargins({});
    _body->setSpacing(ui::theme().spacing.sm);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new SectionCard({ .child = content,
        .title = texts::savedPaymentMethods(l10n),
        .icon = u"credit_card"_s,
        .trailing = actions }));
    // The callback ignores the value it is handed and lets render() read the provider, so the
    // first drawing and later ones take the same path. The subscription is held in a member to tie
    // it to the card's lifetime.
    _watch = state::watch(
        scope, qbPaymentMethodsProvider(_clientId), this, [this](const auto &) { render(); });
    // Draws whatever state the provider has now, without relying on the watch to report the
    // current value at the start.
    render();
}

void SavedPaymentMethodsCard::render()
{
    // Each call builds the body from nothing, so the old rows must go first or they would pile up
    // with every reload. Pointers to row widgets must therefore not be kept across a render.
    deleteLayoutItems(_body);
    const AppLocalizations l10n = pageTexts(this);
    const auto methods = _scope.read(qbPaymentMethodsProvider(_clientId));
    // The order of these checks matters. An error is shown even if a value is present as well, a
    // state with neither error nor value counts as loading, and only then is value() read, which
    // the later branches depend on.
    if (methods.hasError()) {
        auto *failed = new QLabel(texts::errorLoadingPaymentMethods(l10n));
        failed->setObjectName(u"savedMethodsError"_s);
        failed->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepTextColor(failed, [] { return ui::theme().colors.error; });
        _body->addWidget(failed);
        return;
    }
    if (!methods.hasValue()) {
        _body->addWidget(new AppLoader(24), 0, Qt::AlignHCenter);
        return;
    }
    if (methods.value().isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"credit_card_off"_s,
            .title = texts::noSavedPaymentMethods(l10n),
            .actionLabel = texts::addCard(l10n),
            .onAction = [this] { addCard(); } });
        empty->setObjectName(u"savedMethodsEmpty"_s);
        _body->addWidget(empty);
        return;
    }
    for (const QbPaymentToken &method : methods.value())
        _body->addWidget(methodRow(method));
}

// Builds one row without a parent; adding it to the body layout in render() gives it to the card's
// widget tree.
QWidget *SavedPaymentMethodsCard::methodRow(const QbPaymentToken &method)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *row = new QWidget;
    row->setObjectName(u"savedMethod_"_s + method.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    line->setSpacing(ui::theme().spacing.md);
    const bool card = method.tokenType == QbTokenType::Card;
    line->addWidget(new IconView(card ? u"credit_card"_s : u"account_balance"_s, 20,
                        ui::theme().colors.primary),
        0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *name = new QLabel(method.displayName());
    name->setObjectName(u"savedMethodName"_s);
    texts->addWidget(name);
    auto *second = new QHBoxLayout;
    second->setSpacing(ui::theme().spacing.sm);
    // A bank account never gets an expiry label, and neither does a card whose expiry cannot be
    // formatted. The second line is still built in both cases, since it also carries the gateway
    // tag.
    if (const std::optional<QString> expiry = card ? method.formattedExpiry() : std::nullopt) {
        auto *expires = new QLabel(texts::expiresOnDate(l10n, *expiry));
        expires->setObjectName(u"savedMethodExpiry"_s);
        expires->setFont(ui::theme().font(ui::theme().text.bodySmall));
        // The current time comes from the app's clock provider instead of being read from the
        // system here, so replacing that provider changes what counts as expired.
        if (method.isExpired(*_scope.read(appClockProvider)))
            keepTextColor(expires, [] { return ui::theme().colors.error; });
        else
            keepMutedText(expires);
        second->addWidget(expires);
    }
    auto *tag = new StatusBadge(
        { .label = paymentGatewayTag(method.gateway), .variant = BadgeVariant::info });
    tag->setObjectName(u"savedMethodGateway"_s);
    second->addWidget(tag);
    // The stretch takes the spare width, keeping the expiry and the tag together at the start of
    // the line.
    second->addStretch(1);
    texts->addLayout(second);
    line->addLayout(texts, 1);
    if (method.isDefault) {
        auto *badge = new StatusBadge(
            { .label = texts::fontSizeDefault(l10n), .variant = BadgeVariant::success });
        badge->setObjectName(u"savedMethodDefault"_s);
        line->addWidget(badge, 0, Qt::AlignVCenter);
    }
    auto *more = new ui::IconButton(u"more_vert"_s);
    more->setObjectName(u"savedMethodMenu"_s);
    // The method is captured as a copy because the reference points into the provider's list,
    // which a reload can replace while the row still exists. The button pointer is usable here
    // because the button itself is the sender.
    connect(more, &ui::IconButton::clicked, this, [this, method, more] { openMenu(method, more); });
    line->addWidget(more, 0, Qt::AlignVCenter);
    return row;
}

void SavedPaymentMethodsCard::openMenu(const QbPaymentToken &method, QWidget *anchor)
{
    const AppLocalizations l10n = pageTexts(this);
    // The card draws its rows anew when the methods reload, and the page may draw its cards
    // anew: the menu belongs to the window, not to this card.
    ui::PopupMenu menu(window());
    menu.setObjectName(u"savedMethodPopup"_s);
    // The menu of the current default offers only deletion, as making it the default again would
    // change nothing.
    if (!method.isDefault)
        menu.addItem(u"star"_s, texts::setAsDefault(l10n), u"default"_s);
    menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), u"delete"_s);
    // Events keep running while the menu is open, so the card can be destroyed before choose()
    // returns. Members may be used after that point only once this pointer has been checked.
    const QPointer<SavedPaymentMethodsCard> self(this);
    // The menu opens at the button's lower left corner: a button 40 pixels high whose top is at y
    // 300 gives y 340. The anchor is used only to work out this position, before the wait begins.
    const std::optional<QVariant> chosen
        = menu.choose(anchor->mapToGlobal(QPoint(0, anchor->height())));
    if (!self || !chosen)
        return;
    // These strings are the values given to the menu items above. Everything other than "default"
    // leads to remove(), so a further menu item needs its own branch here.
    if (chosen->toString() == u"default"_s)
        makeDefault(method.id);
    else
        remove(method);
}

void SavedPaymentMethodsCard::addCard()
{
    const QPointer<SavedPaymentMethodsCard> self(this);
    // The coroutine takes a guarded pointer, the scope's address and a copy of the client id, so
    // it need not reach through the card, which may be gone when the dialog closes.
    runForOwner(this, [self, scope = &_scope, clientId = _clientId]() -> QCoro::Task<> {
        auto asking = AddCardDialog::ask(self, *scope, clientId);
        const bool saved = co_await std::move(asking);
        // A dialog that ends without saving yields false and stays silent. The pointer is tested
        // first because pageTexts() and the snack bar both need a living widget.
        if (self && saved)
            SnackBarHelper::showSuccess(self, texts::cardSavedSuccessfully(pageTexts(self)));
    });
}

void SavedPaymentMethodsCard::makeDefault(const QString &id)
{
    const auto writes = _scope.notifier(qbPaymentActionsProvider);
    // The write captures the notifier and a copy of the id, not the card, so it does not depend on
    // the caller's string staying alive.
    runAction(this, [writes, id] { return writes->setDefaultPaymentMethod(id); }, { .done = [this] {
        SnackBarHelper::showSuccess(this, texts::setAsDefault(pageTexts(this)));
    } });
}

void SavedPaymentMethodsCard::remove(const QbPaymentToken &method)
{
    const AppLocalizations l10n = pageTexts(this);
    // Deletion starts only from the confirmation callback. That callback copies the method, since
    // the reference passed in may no longer be valid by the time the user answers.
    ConfirmationDialog::askThen(this, texts::delete_(l10n),
        texts::removePaymentMethodConfirm(l10n, method.displayName()),
        ConfirmationDialog::deleteOptions(this), [this, method] {
            const auto writes = _scope.notifier(qbPaymentActionsProvider);
            runAction(this, [writes, id = method.id] { return writes->deletePaymentMethod(id); },
                { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::paymentMethodRemoved(pageTexts(this)));
                } });
        });
}
