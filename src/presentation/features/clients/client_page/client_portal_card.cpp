/*
 * Puts a client's portal access on a card, with a switch and three link buttons that work through
 * the clients notifier. Opening and copying share `generateMagicLink()`, which gives a link or
 * throws, and their failures end in a snack bar. E-mailing asks for confirmation first and leaves
 * the sending to the backend, so no link passes through that path. The card keeps the client it
 * was built with, and the buttons stay enabled or disabled as that client had them.
 */
#include "presentation/features/clients/client_page/client_portal_card.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/contact_launcher.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/loading_overlay.h"

#include "plugins/url_launcher.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

ClientPortalCard::ClientPortalCard(
    state::Scope &scope, Client client, plugins::UrlLauncher *launcher, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _client(std::move(client))
    , _launcher(launcher)
{
    setObjectName(u"clientPortalCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const bool enabled = _client.portalEnabled;
    // The address is optional and may also be present but empty; both cases count as having none.
    const bool hasEmail = _client.email && !_client.email->isEmpty();
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    auto *access = new ui::Switch(texts::portalAccessEnabledLabel(l10n));
    access->setObjectName(u"clientPortalSwitch"_s);
    access->setChecked(enabled);
    // Connected after `setChecked`, so building the card for a client with access does not start a
    // write.
    connect(access, &ui::Switch::toggled, this, &ClientPortalCard::setPortalAccess);
    layout->addWidget(access);
    QString hint;
    // At most one hint is shown, and the switch comes first: a client with neither access nor an
    // address gets the disabled hint, and the missing address is mentioned only once access is on.
    if (!enabled)
        hint = texts::portalAccessDisabledHint(l10n);
    else if (!hasEmail)
        hint = texts::clientNoEmail(l10n);
    if (!hint.isEmpty()) {
        auto *line = new QLabel(hint);
        line->setObjectName(u"clientPortalHint"_s);
        line->setWordWrap(true);
        keepMutedText(line);
        layout->addWidget(line);
    }
    auto *buttons = new QWidget;
    auto *flow = new ui::FlowLayout(buttons, 8);
    // Captures the constructor's locals by reference, so it must not be kept beyond the
    // constructor. The connections it makes hold only `this` and a member pointer, none of those
    // locals.
    const auto addButton = [&](const QString &label, const QString &icon, const QString &name,
                               void (ClientPortalCard::*action)()) {
        auto *button = new ui::Button(label, ui::Button::Variant::Outlined);
        button->setObjectName(name);
        button->setIconName(icon);
        // Opening and copying need no address either, but a client without one cannot use
        // the portal's sign-in by e-mail, so all three go together.
        button->setEnabled(enabled && hasEmail);
        connect(button, &ui::Button::clicked, this, action);
        flow->addWidget(button);
    };
    addButton(texts::openPortal(l10n), u"open_in_new"_s, u"clientPortalOpen"_s,
        &ClientPortalCard::openClientPortal);
    addButton(
        texts::copyLink(l10n), u"link"_s, u"clientPortalCopy"_s, &ClientPortalCard::copyMagicLink);
    addButton(texts::sendEmail(l10n), u"email"_s, u"clientPortalSend"_s,
        &ClientPortalCard::sendMagicLinkEmail);
    layout->addWidget(buttons);
    auto *card = new SectionCard(
        { .child = body, .title = texts::clientPortalAccess(l10n), .icon = u"language"_s });
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

void ClientPortalCard::setPortalAccess(bool enabled)
{
    const auto clients = _scope.notifier(clientWritesProvider);
    // The notifier, the id and the new value are copied into the lambda, so the write itself does
    // not read the card.
    runAction(this,
        [clients, id = _client.id, enabled] { return clients->setPortalAccess(id, enabled); },
        { .failed = [this](std::exception_ptr) {
            // Kept: a refused write announces nothing; reading the client again puts the
            // switch back to the stored value.
            _scope.invalidate(clientDetailProvider(_client.id));
        } });
}

// Accepts nothing but a non-empty string under `url`. A missing key, a null or a number leaves
// `link` empty and ends in the same exception as an empty string, so a caller that resumes
// normally holds a usable text and need not test it again. An answer that is no JSON object is
// covered too, because `find` then gives `end()`.
QCoro::Task<QString> ClientPortalCard::generateMagicLink()
{
    const auto clients = _scope.notifier(clientWritesProvider);
    auto generating = clients->generatePortalLink(_client.id);
    const nlohmann::ordered_json answer = co_await std::move(generating);
    const auto url = answer.find("url");
    QString link;
    if (url != answer.end() && url->is_string())
        link = QString::fromStdString(url->get<std::string>());
    if (link.isEmpty())
        throw AppException(texts::portalLinkNotGenerated(pageTexts(this)));
    co_return link;
}

void ClientPortalCard::copyMagicLink()
{
    QPointer<ClientPortalCard> self(this);
    runForOwner(
        this,
        [this, self]() -> QCoro::Task<> {
            auto generating = generateMagicLink();
            const QString link = co_await std::move(generating);
            // The card may go while the link is being fetched; the clipboard then keeps what it
            // had.
            if (!self)
                co_return;
            const AppLocalizations l10n = pageTexts(this);
            QPointer<QWidget> page(this);
            // The share action holds its own copy of the link, as it can be pressed after this
            // coroutine has ended and its locals are gone.
            ClipboardHelper::copy(page, l10n, link,
                { .message = texts::referralLinkCopied(l10n),
                    .action = ClipboardHelper::Action { texts::share(l10n), [link] {
                                                           // Sharing is copying here.
                                                           QApplication::clipboard()->setText(link);
                                                       } } });
        },
        [this](std::exception_ptr failure) { SnackBarHelper::showApiError(this, failure); });
}

void ClientPortalCard::openClientPortal()
{
    QPointer<ClientPortalCard> self(this);
    runForOwner(
        this,
        [this, self]() -> QCoro::Task<> {
            auto generating = generateMagicLink();
            const QString link = co_await std::move(generating);
            if (!self)
                co_return;
            // A launch that does not succeed is turned into an exception, so it reaches the user
            // through the same failure handler as a link that could not be generated.
            if (!launchContactUri(_launcher, QUrl(link)))
                throw AppException(texts::clientPortalNotOpened(pageTexts(this)));
        },
        [this](std::exception_ptr failure) { SnackBarHelper::showApiError(this, failure); });
}

void ClientPortalCard::sendMagicLinkEmail()
{
    const AppLocalizations l10n = pageTexts(this);
    // The address serves only the question and the success message; the write below is given the
    // client's id and no address.
    const QString email = _client.email.value_or(QString());
    if (email.isEmpty()) {
        SnackBarHelper::showWarning(this, texts::clientNoEmail(l10n));
        return;
    }
    ConfirmationDialog::askThen(this, texts::confirmSendMagicLink(l10n),
        texts::confirmSendMagicLinkMessage(l10n, email),
        { .confirmLabel = texts::send(l10n), .iconName = u"link"_s }, [this, email] {
            QPointer<ClientPortalCard> self(this);
            // Shown only after the confirmation. The function that closes it is copied into both
            // lambdas, because either the answer or the failure handler has to take the overlay
            // away before its own message appears.
            const std::function<void()> closeOverlay = showLoadingOverlay(this);
            const auto clients = _scope.notifier(clientWritesProvider);
            const QString id = _client.id;
            // The coroutine captures copies and the guarded `self` rather than `this`, so
            // everything it needs up to the answer is independent of the card.
            runForOwner(
                this,
                [self, clients, id, email, closeOverlay]() -> QCoro::Task<> {
                    auto sending = clients->emailPortalLink(id);
                    const nlohmann::ordered_json answer = co_await std::move(sending);
                    if (!self)
                        co_return;
                    closeOverlay();
                    const AppLocalizations l10n = pageTexts(self);
                    // A request that went through can still carry a refusal: `{"success": false,
                    // "message": "Try later"}` shows "Try later" as an error. An answer without
                    // `success` counts as refused, and one without `message` gives an empty error
                    // text.
                    if (answer.value("success", false))
                        SnackBarHelper::showSuccess(self, texts::magicLinkEmailSent(l10n, email));
                    else
                        SnackBarHelper::showError(
                            self, QString::fromStdString(answer.value("message", std::string())));
                },
                [this, closeOverlay](std::exception_ptr failure) {
                    closeOverlay();
                    SnackBarHelper::showApiError(this, failure);
                });
        });
}
