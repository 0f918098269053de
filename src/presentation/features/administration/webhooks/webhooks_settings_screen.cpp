/*
 * Builds the webhooks settings page: a header with a create button over a body that follows the
 * watched webhook list. A change of the provider leads to render(), which hands the provider's
 * state to the body and builds one card for each webhook. A card reports a chosen action as a
 * string, and handleAction() turns it into a dialog or a call on the manager. No action edits the
 * shown list directly; the cards change only when the provider delivers a new list.
 */
#include "presentation/features/administration/webhooks/webhooks_settings_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/api_tokens_webhooks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/card_list_scroll.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/features/administration/webhooks/webhook_card.h"
#include "presentation/features/administration/webhooks/webhook_deliveries_dialog.h"
#include "presentation/features/administration/webhooks/webhook_form_dialog.h"
#include "presentation/features/administration/webhooks/webhooks_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

WebhooksSettingsScreen::WebhooksSettingsScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"webhooks"_s))
{
    setObjectName(u"webhooksSettingsScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(
        u"webhooks"_s, new SettingsScopeTitle(texts::webhooks, SettingsScope::company, this));
    header->layout()->setContentsMargins({});
    ui::IconButton *create
        = header->addAction(u"add"_s, u"webhooksCreate"_s, texts::createWebhook(l10n));
    connect(create, &ui::IconButton::clicked, this, [this] { showForm(std::nullopt); });
    // All the stretch goes to the body, so the header keeps its own height and the list takes the
    // rest of the page.
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    // The empty page offers the same action as the header button, so a first webhook can be
    // created from either place.
    _body->setEmpty({ .icon = u"webhook"_s,
        .title = texts::webhooks(l10n),
        .message = texts::webhooksEmptyMessage(l10n),
        .actionLabel = texts::createWebhook(l10n),
        .onAction = [this] { showForm(std::nullopt); } });
    // The delivered value is ignored because render() reads the provider again; every redraw thus
    // starts from the provider's current state.
    _webhooks = state::watch(scope, webhooksProvider, this, [this](const auto &) { render(); });
}

void WebhooksSettingsScreen::render()
{
    // Invalidating the provider makes it load again, and the watch set up in the constructor then
    // brings the result back to render().
    const auto retry = [this] { _scope.invalidate(webhooksProvider); };
    _body->show<QList<Webhook>>(
        _scope.read(webhooksProvider), retry,
        [](const QList<Webhook> &webhooks) { return webhooks.isEmpty(); },
        [this](const QList<Webhook> &webhooks) { return buildList(webhooks); });
}

QWidget *WebhooksSettingsScreen::buildList(const QList<Webhook> &webhooks)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    for (const Webhook &webhook : webhooks) {
        // The card's callback can outlive this call, so it holds a guarded pointer, which turns
        // null when the screen is destroyed, and its own copy of the webhook instead of a
        // reference into the list.
        QPointer<WebhooksSettingsScreen> self(this);
        column->addWidget(new WebhookCard(webhook, [self, webhook](const QString &value) {
            if (self)
                self->handleAction(webhook, value);
        }));
    }
    // The trailing stretch takes the spare height, so a few cards stay together at the top instead
    // of spreading out.
    column->addStretch(1);
    const auto refresh = [this] { _scope.invalidate(webhooksProvider); };
    return cardListScroll(u"webhooksList"_s, content, refresh);
}

// An empty optional opens the form for a new webhook, a filled one opens it for that webhook. The
// dialog belongs to the window and deletes itself on closing; open() returns at once, so nothing
// here waits for its result.
void WebhooksSettingsScreen::showForm(const std::optional<Webhook> &webhook)
{
    auto *dialog = new WebhookFormDialog(_scope, webhook, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Runs the action named by `value`; a name that matches no branch does nothing. The manager and
// the id are copied into the callbacks, which run after this call has returned and its `webhook`
// reference may have ended.
void WebhooksSettingsScreen::handleAction(const Webhook &webhook, const QString &value)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto manager = _scope.notifier(webhooksManagerProvider);
    const QString id = webhook.id;
    if (value == u"edit") {
        showForm(webhook);
    } else if (value == u"test") {
        // The texts are looked up again on completion, since `l10n` is a local of a call that is
        // over by then.
        runAction(this, [manager, id] { return manager->sendTest(id); }, { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::webhookTestSent(pageTexts(this)));
        } });
    } else if (value == u"deliveries") {
        auto *dialog = new WebhookDeliveriesDialog(_scope, id, window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } else if (value == u"rotate") {
        // The rotation starts only from the confirmation's callback. The new secret goes straight
        // from the manager's answer to the dialog that reveals it and is stored nowhere on this
        // screen.
        ConfirmationDialog::askThen(this, texts::rotateSecret(l10n),
            texts::webhookSecretWarning(l10n),
            { .confirmLabel = texts::rotateSecret(l10n),
                .type = ConfirmationDialogType::destructive },
            [this, manager, id] {
                runAction<QString>(
                    this, [manager, id] { return manager->rotateSecret(id); },
                    [this](QString secret) { revealWebhookSecret(window(), secret); });
            });
    } else if (value == u"delete") {
        // The question carries the webhook's name, so the user can tell which card the deletion
        // belongs to.
        ConfirmationDialog::askThen(this, texts::delete_(l10n),
            texts::deleteWebhookConfirm(l10n, webhook.name),
            ConfirmationDialog::deleteOptions(this), [this, manager, id] {
                runAction(this, [manager, id] { return manager->remove(id); }, { .done = [this] {
                    SnackBarHelper::showSuccess(this, texts::webhookDeleted(pageTexts(this)));
                } });
            });
    }
}
