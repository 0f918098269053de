/*
 * Runs the form that creates a webhook or edits an existing one; the presence of _webhook decides
 * which, from the title to the request sent. The event chips come from a watched provider, but the
 * choice itself lives in _selected, so chips can be rebuilt without losing it. Save goes through
 * submit, which checks the fields, works out what changed and starts the action. Success ends in
 * finish, which closes the dialog and reports over the parent window; failure only lifts the busy
 * state, so the input stays.
 */
#include "presentation/features/administration/webhooks/webhook_form_dialog.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/api_tokens_webhooks.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/shared/secret_reveal_dialog.h"
#include "presentation/features/administration/webhooks/webhook_lines.h"
#include "presentation/features/administration/webhooks/webhooks_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEventsLoader = 20;
constexpr int kWebhookSaveLoader = 16;

// Deletes each widget before its layout item, as the item is the way to reach it. The layout
// itself stays for the next content.
void clearEventArea(QWidget *area)
{
    while (QLayoutItem *item = area->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

void revealWebhookSecret(QWidget *window, const QString &secret)
{
    const AppLocalizations l10n = pageTexts(window);
    auto *dialog = new SecretRevealDialog({ .title = texts::webhookSecretLabel(l10n),
                                              .iconName = u"key"_s,
                                              .warning = texts::webhookSecretWarning(l10n),
                                              .copied = texts::copy(l10n) },
        secret, window);
    // No pointer to the dialog is kept, so it has to delete itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

WebhookFormDialog::WebhookFormDialog(
    state::Scope &scope, std::optional<Webhook> webhook, QWidget *parent)
    : ui::Dialog(
        webhook ? texts::editWebhook(pageTexts(parent)) : texts::createWebhook(pageTexts(parent)),
        parent)
    , _scope(scope)
    , _webhook(std::move(webhook))
    , _name(new ui::TextField)
    , _url(new ui::TextField)
    , _events(new QWidget)
    , _busyMark(new ui::CircularProgress)
{
    setObjectName(u"webhookFormDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    _name->setObjectName(u"webhookFormName"_s);
    _name->setLabel(texts::webhookName(l10n));
    _url->setObjectName(u"webhookFormUrl"_s);
    _url->setLabel(texts::webhookUrl(l10n));
    _url->setHint(texts::webhookUrlHint(l10n));
    if (_webhook) {
        _name->setText(_webhook->name);
        _url->setText(_webhook->url);
        // Has to be filled before the events are watched, because showEvents ticks the chips from
        // it.
        _selected = _webhook->events;
    }
    auto *heading = new QLabel(texts::webhookEventsLabel(l10n));
    heading->setFont(theme.font(theme.text.titleSmall));
    _events->setObjectName(u"webhookFormEvents"_s);
    new QVBoxLayout(_events);
    _events->layout()->setContentsMargins({});
    contentLayout()->setSpacing(theme.spacing.md);
    contentLayout()->addWidget(_name);
    contentLayout()->addWidget(_url);
    contentLayout()->addWidget(heading);
    contentLayout()->addWidget(_events);

    _cancel = addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected);
    _cancel->setObjectName(u"webhookFormCancel"_s);
    // Unlike Cancel, Save is given no dialog result: submit and finish decide when the form
    // closes.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"webhookFormSave"_s);
    _busyMark->setDiameter(kWebhookSaveLoader);
    _busyMark->setStrokeWidth(2);
    _busyMark->hide();
    _save->setIconCover(_busyMark);
    connect(_save, &QAbstractButton::clicked, this, &WebhookFormDialog::submit);
    _eventsWatch
        = state::watch(scope, webhookEventsProvider, this, [this](const auto &) { showEvents(); });
    _name->lineEdit()->setFocus();
}

// Rebuilds the area from scratch on each notice. An event in _selected that the provider does not
// offer gets no chip, yet stays selected and is sent with the rest.
void WebhookFormDialog::showEvents()
{
    const auto value = _scope.read(webhookEventsProvider);
    clearEventArea(_events);
    // A failure stays in words while the container tries again.
    if (value.hasError() && !value.hasValue()) {
        auto *failed = new QLabel(friendlyErrorMessage(value.error()));
        failed->setObjectName(u"webhookFormEventsError"_s);
        failed->setTextFormat(Qt::PlainText);
        failed->setWordWrap(true);
        keepTextColor(failed, [] { return ui::theme().colors.error; });
        _events->layout()->addWidget(failed);
        return;
    }
    if (!value.hasValue()) {
        auto *loader = new ui::CircularProgress;
        loader->setObjectName(u"webhookFormEventsLoading"_s);
        loader->setDiameter(kEventsLoader);
        loader->setStrokeWidth(2);
        _events->layout()->addWidget(loader);
        return;
    }
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, ui::theme().spacing.sm);
    for (const WebhookEvent &event : value.value()) {
        auto *chip = new ui::Chip(event.event, ui::Chip::Kind::Filter);
        chip->setObjectName(u"webhookFormEvent_"_s + event.event);
        chip->setToolTip(event.description);
        chip->setCheckable(true);
        // Set before the signal is connected, so that ticking does not count as a choice.
        // Otherwise, with "a", "b" selected and "b" offered before "a", the handler would leave
        // "b", "a", and submit would take the new order for a change.
        chip->setChecked(_selected.contains(event.event));
        connect(chip, &QAbstractButton::toggled, this, [this, name = event.event](bool on) {
            // Removing first keeps a name from appearing twice; a chip unticked and ticked again
            // moves to the end.
            _selected.removeAll(name);
            if (on)
                _selected.append(name);
        });
        flow->addWidget(chip);
    }
    _events->layout()->addWidget(chips);
}

// Locks both buttons while a save runs. Only the failure path of submit sets it back, since
// success closes the dialog.
void WebhookFormDialog::setBusy(bool busy)
{
    _busy = busy;
    _cancel->setEnabled(!busy);
    _save->setEnabled(!busy);
    _busyMark->setVisible(busy);
}

void WebhookFormDialog::submit()
{
    if (_busy)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QString name = _name->text().trimmed();
    const QString url = _url->text().trimmed();
    // Both fields are marked before the method gives up, so the user sees both problems at once.
    // An empty text takes away the mark of an earlier try.
    _name->setErrorText(name.isEmpty() ? texts::fieldRequired(l10n) : QString());
    const bool urlAccepted = webhookUrlAccepted(url);
    _url->setErrorText(urlAccepted ? QString() : texts::fieldRequired(l10n));
    if (name.isEmpty() || !urlAccepted)
        return;
    // An edit sends only what the user changed; with nothing changed there is nothing to send.
    const auto changed = [this](const auto &now, const auto &before) {
        // For a new webhook this gives the value each time. For an edit, equal values give
        // nullopt: if just the name went from "A" to "B", the update gets "B" and two empty
        // options. Lists are compared with their order, so the same events in another order count
        // as changed.
        return _webhook && now == before ? std::nullopt : std::optional(now);
    };
    const std::optional<QString> newName = changed(name, _webhook ? _webhook->name : QString());
    const std::optional<QString> newUrl = changed(url, _webhook ? _webhook->url : QString());
    const std::optional<QStringList> newEvents
        = changed(_selected, _webhook ? _webhook->events : QStringList());
    // Closes as accepted without a request and without a success message.
    if (_webhook && !newName && !newUrl && !newEvents) {
        accept();
        return;
    }
    setBusy(true);
    const auto manager = _scope.notifier(webhooksManagerProvider);
    const std::optional<QString> id = _webhook ? std::optional(_webhook->id) : std::nullopt;
    using Saved = std::optional<WebhookCreateResult>;
    runAction<Saved>(
        this,
        [manager, id, name, url, events = _selected, newName, newUrl,
            newEvents]() -> QCoro::Task<Saved> {
            // The closure holds copies and no pointer to the dialog, as the work outlasts submit.
            // An update yields no result, which is how finish tells it from a creation.
            if (id) {
                auto updating = manager->update(*id, newName, newUrl, newEvents);
                co_await std::move(updating);
                co_return std::nullopt;
            }
            auto creating = manager->create(name, url, events);
            WebhookCreateResult created = co_await std::move(creating);
            co_return Saved(std::move(created));
        },
        [this](Saved saved) { finish(saved); }, [this](std::exception_ptr) { setBusy(false); });
}

void WebhookFormDialog::finish(const std::optional<WebhookCreateResult> &created)
{
    // Read before accept, because what follows is shown over the parent and should not depend on
    // the closed form.
    QWidget *window = parentWidget();
    accept();
    // A creation that brings no secret ends like an edit, with the message.
    if (created && created->secret)
        revealWebhookSecret(window, *created->secret);
    else
        SnackBarHelper::showSuccess(window, texts::webhookUpdated(pageTexts(window)));
}

QRect WebhookFormDialog::surfaceGeometry(const QSize &overlay) const
{
    return adminDialogGeometry(*surface(), overlay);
}
