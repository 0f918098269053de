/*
 * Loads the invitation that belongs to a token and lets the user join the company. The watch on
 * invitationProvider drives render, which fills the one content column with a loading placeholder,
 * a failure or the form. A user already signed in with the invited address is accepted once
 * without pressing anything; others submit the form, which signs in or registers depending on
 * whether an account exists. While an accept is running, _busy keeps render and submit from
 * acting. Each successful way ends in joined, which goes to the dashboard.
 */
#include "presentation/features/team/invitation/accept_invitation_screen.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/team/invitation/invitation_holder.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMostWidth = 480;

// The first message of the first field the backend refused, else the failure's own text.
QString firstFieldMessage(const std::exception_ptr &failure)
{
    // An exception_ptr can only be inspected by throwing it again; it must not be null.
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &refused) {
        const auto &errors = refused.errors();
        if (errors && errors->is_object() && !errors->empty()) {
            // Only the first field is looked at. With password holding "Too short" and "Too
            // common", followed by name, the result is "Too short". If the first value is not a
            // list starting with a string, the general text is used even when later fields have
            // messages.
            const nlohmann::ordered_json &first = errors->begin().value();
            if (first.is_array() && !first.empty() && first.front().is_string())
                return QString::fromStdString(first.front().get<std::string>());
        }
        return friendlyErrorMessage(failure);
    } catch (...) {
        // Other kinds of exception carry no field errors, and none may escape from here into the
        // failure callback.
        return friendlyErrorMessage(failure);
    }
}

QLabel *centred(const QString &text, const ui::TextStyle &style)
{
    auto *label = styledLabel(text, style);
    // Company, inviter and address come from the invitation, so they are shown as written and not
    // interpreted as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The column _content belongs to the inner widget from setLayout on and lives as long as the
// screen; the render methods only exchange what is in it.
AcceptInvitationScreen::AcceptInvitationScreen(state::Scope &scope, QString token, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _token(std::move(token))
    , _content(new QVBoxLayout)
{
    setObjectName(u"acceptInvitationScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *title = styledLabel(texts::teamInvitation(l10n), theme.text.titleLarge);
    title->setObjectName(u"acceptInvitationTitle"_s);
    auto *inner = new QWidget;
    inner->setObjectName(u"acceptInvitationContent"_s);
    inner->setMaximumWidth(kMostWidth);
    inner->setLayout(_content);
    _content->setContentsMargins(
        QMargins(theme.spacing.xl, theme.spacing.xl, theme.spacing.xl, theme.spacing.xl));
    _content->setSpacing(theme.spacing.md);
    // This widget fills the viewport, and the box layout centres the inner one within it once that
    // has reached its maximum width.
    auto *holder = new QWidget;
    auto *centring = new QHBoxLayout(holder);
    centring->setContentsMargins({});
    centring->addWidget(inner);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(holder);
    ui::column(this, theme.spacing.sm, { title, scroll }, theme.spacing.page)
        ->setStretchFactor(scroll, 1);
    // Started last, as render needs the content column to be in place.
    _invitation
        = state::watch(scope, invitationProvider(_token), this, [this](const auto &) { render(); });
}

// Picks the furthest place the session allows: no user leads to login, a user without a company to
// company setup, and otherwise to the dashboard. The buttons call it when pressed, so a session
// that changed since the form was built is taken into account.
QString AcceptInvitationScreen::homeLocation() const
{
    const AuthState session = _scope.read(authProvider);
    if (!session.user)
        return locationOf(routeids::login);
    if (!session.user->company)
        return locationOf(routeids::companySetup);
    return locationOf(routeids::dashboard);
}

// Empties the column and forgets the form's widgets. Each method that fills the column calls it
// first, or starts after it has been called.
void AcceptInvitationScreen::clearContent()
{
    while (QLayoutItem *item = _content->takeAt(0)) {
        // Deleted later and not at once, because a clear can be set off by one of these widgets,
        // such as the retry button, while its signal is still being delivered. A stretch has no
        // widget, just its item.
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // setBusy, submit and the failure callback test these pointers, so they must not point at
    // widgets about to go.
    _name = _password = _confirmation = nullptr;
    _formError = nullptr;
    _submit = _decline = nullptr;
}

void AcceptInvitationScreen::render()
{
    // A change of the provider during an accept must not rebuild the form, which would lose the
    // typed passwords and bring back enabled buttons.
    if (_busy)
        return;
    const auto value = _scope.read(invitationProvider(_token));
    const AppLocalizations l10n = pageTexts(this);
    // An error is shown even while loading is reported, so the failure stays in view during a
    // retry. A reload without an error replaces the form with the placeholder.
    if (value.isLoading() && !value.hasError()) {
        clearContent();
        auto *loading = centred(QString(), ui::theme().text.bodyMedium);
        loading->setObjectName(u"acceptInvitationLoading"_s);
        _content->addWidget(loading);
        return;
    }
    if (value.hasError()) {
        showFailure(friendlyErrorMessage(value.error()), true);
        return;
    }
    // Loaded without an error, yet without an invitation: asking again is not offered here, unlike
    // after a failed load.
    if (!value.value()) {
        showFailure(texts::invitationNotFound(l10n), false);
        return;
    }
    const InvitationView invitation = *value.value();
    // Built before the automatic accept below, so that setBusy finds the buttons it has to
    // disable.
    showForm(invitation);
    const AuthState session = _scope.read(authProvider);
    // The session must be that of the invited address, compared without regard to case, so "Ann"
    // and "ann" match. With another user signed in the form stays and waits for input.
    if (!_autoAccepted && session.status == AuthStatus::authenticated && session.user
        && session.user->email.compare(invitation.email, Qt::CaseInsensitive) == 0) {
        // Set before the attempt and never reset, so a failed automatic accept is not repeated by
        // the next render.
        _autoAccepted = true;
        acceptNow();
    }
}

// Replaces whatever the column holds. The retry button is offered for a failed load alone; an
// invitation not found and a failed automatic accept leave just the way home.
void AcceptInvitationScreen::showFailure(const QString &message, bool withRetry)
{
    clearContent();
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    keepAccentIcon(icon, u"error_outline"_s, 64, theme.colors.error);
    auto *text = centred(message, theme.text.titleMedium);
    text->setObjectName(u"acceptInvitationFailure"_s);
    _content->addWidget(icon);
    _content->addWidget(text);
    if (withRetry) {
        auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Outlined);
        retry->setObjectName(u"acceptInvitationRetry"_s);
        // Nothing is redrawn here: the provider is invalidated, and its watch calls render with
        // the new state.
        connect(retry, &ui::Button::clicked, this,
            [this] { _scope.invalidate(invitationProvider(_token)); });
        retry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        _content->addWidget(retry);
    }
    auto *home = new ui::Button(texts::backToHome(l10n));
    home->setObjectName(u"acceptInvitationHome"_s);
    connect(home, &ui::Button::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            router->go(homeLocation());
    });
    home->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _content->addWidget(home);
    _content->addStretch(1);
}

// An existing account gets just a password field, a new one also a name and a confirmation. _name
// and _confirmation stay null in the first case, which submit has to allow for.
void AcceptInvitationScreen::showForm(const InvitationView &invitation)
{
    clearContent();
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // A missing logo becomes an empty address, and a missing company name becomes "?", so the
    // avatar still has a name to work with.
    auto *logo = new UserAvatar({ .avatarUrl = invitation.logo.value_or(QString()),
        .name = invitation.companyName.isEmpty() ? u"?"_s : invitation.companyName,
        .radius = 48 });
    logo->setObjectName(u"acceptInvitationLogo"_s);
    _content->addWidget(logo, 0, Qt::AlignHCenter);
    _content->addWidget(centred(texts::youAreInvitedToJoin(l10n), theme.text.bodyLarge));
    auto *company = centred(invitation.companyName, theme.text.headlineSmall.withWeight(700));
    company->setObjectName(u"acceptInvitationCompany"_s);
    _content->addWidget(company);
    auto *inviter = centred(texts::invitedBy(l10n, invitation.inviterName), theme.text.bodyMedium);
    keepMutedText(inviter);
    _content->addWidget(inviter);
    // The label sent with the invitation comes first; the stored role is translated only when that
    // label is empty.
    auto *role = centred(invitation.roleLabel.isEmpty() ? storedRoleLabel(l10n, invitation.role)
                                                        : invitation.roleLabel,
        theme.text.labelLarge);
    role->setObjectName(u"acceptInvitationRole"_s);
    _content->addWidget(role);
    auto *email = centred(invitation.email, theme.text.bodyLarge.withWeight(500));
    email->setObjectName(u"acceptInvitationEmail"_s);
    _content->addWidget(email);
    auto *instruction = centred(invitation.hasAccount ? texts::enterPasswordToAccept(l10n)
                                                      : texts::createPasswordToAccept(l10n),
        theme.text.bodyMedium);
    keepMutedText(instruction);
    _content->addWidget(instruction);
    const auto required = [l10n](const QString &text) {
        return text.isEmpty() ? texts::requiredField(l10n) : QString();
    };
    if (!invitation.hasAccount) {
        // Spaces at the ends do not count towards the minimum of two characters: " A " trims to
        // one and is refused.
        _name = new AppFormField({ .label = texts::fullName(l10n),
            .prefixIcon = u"person_outline"_s,
            .validator = [l10n](const QString &text) {
                return text.trimmed().size() < 2 ? texts::requiredField(l10n) : QString();
            } });
        _name->setObjectName(u"acceptInvitationName"_s);
        _content->addWidget(_name);
    }
    const bool registering = !invitation.hasAccount;
    // The minimum length holds for new passwords only. A seven character password is refused when
    // registering but let through for an existing account, where the sign-in itself decides.
    _password
        = AppFormField::password(texts::password(l10n), [l10n, registering](const QString &text) {
              if (text.isEmpty())
                  return texts::requiredField(l10n);
              return registering && text.size() < 8 ? texts::passwordMinLength8(l10n) : QString();
          });
    _password->setObjectName(u"acceptInvitationPassword"_s);
    _content->addWidget(_password);
    if (registering) {
        // The password is read when the check runs, so a later edit of the first field is noticed.
        // Both fields are made and cleared together, so _password is set whenever this one exists.
        _confirmation = AppFormField::password(
            texts::confirmPassword(l10n), [this, l10n, required](const QString &text) {
                if (text.isEmpty())
                    return required(text);
                return text != _password->text() ? texts::passwordsDoNotMatch(l10n) : QString();
            });
        _confirmation->setObjectName(u"acceptInvitationConfirmation"_s);
        _content->addWidget(_confirmation);
    }
    _formError = centred(QString(), theme.text.bodySmall);
    _formError->setObjectName(u"acceptInvitationFormError"_s);
    keepTextColor(_formError, [] { return ui::theme().colors.error; });
    // Hidden until a submit fails, so that an empty line takes no room in the column.
    _formError->setVisible(false);
    _content->addWidget(_formError);
    _submit = new ui::Button(
        invitation.hasAccount ? texts::acceptInvitation(l10n) : texts::createAccount(l10n));
    _submit->setObjectName(u"acceptInvitationSubmit"_s);
    // The invitation is copied into the handler, as the reference given to this method refers to a
    // local of render.
    connect(_submit, &ui::Button::clicked, this, [this, invitation] { submit(invitation); });
    _submit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _content->addWidget(_submit);
    _decline = new ui::Button(texts::decline(l10n), ui::Button::Variant::Outlined);
    _decline->setObjectName(u"acceptInvitationDecline"_s);
    connect(_decline, &ui::Button::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            router->go(homeLocation());
    });
    _decline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _content->addWidget(_decline);
    _content->addStretch(1);
}

// The flag holds back render and submit; the buttons show the same state to the user. They are
// tested because the column may hold a failure instead of the form.
void AcceptInvitationScreen::setBusy(bool busy)
{
    _busy = busy;
    if (_submit)
        _submit->setEnabled(!busy);
    if (_decline)
        _decline->setEnabled(!busy);
}

// Checks the form, then starts the sign-in or the registration. On success _busy stays set, so
// changes of the provider do not redraw the form while joined leaves the page.
void AcceptInvitationScreen::submit(const InvitationView &invitation)
{
    if (_busy)
        return;
    bool valid = true;
    // Goes on after the first invalid field, so that each one shows its own message at once.
    // Fields the form does not have are null and skipped.
    for (AppFormField *field : { _name, _password, _confirmation }) {
        if (field && !field->validate())
            valid = false;
    }
    if (!valid)
        return;
    setBusy(true);
    _formError->setVisible(false);
    const auto actions = _scope.notifier(invitationActionsProvider);
    const QString token = _token;
    const QPointer<AcceptInvitationScreen> self(this);
    // Shared by both ways. The form was not rebuilt while busy, so the typed values are still
    // there and the user can correct them and submit again.
    const auto failed = [this](std::exception_ptr failure) {
        setBusy(false);
        if (_formError) {
            _formError->setText(firstFieldMessage(failure));
            _formError->setVisible(true);
        }
    };
    // Signs in with the address of the invitation, as the form has no field for it. The password
    // is copied before the task starts, so the task reads no widget that might have gone.
    if (invitation.hasAccount) {
        runAction<std::optional<QString>>(
            this,
            [actions, token, email = invitation.email,
                password = _password->text()]() -> QCoro::Task<std::optional<QString>> {
                auto accepting = actions->signInAndAccept(token, email, password);
                co_return co_await std::move(accepting);
            },
            [this](std::optional<QString> message) { joined(message.value_or(QString())); },
            failed);
        return;
    }
    // Registration identifies the invitation by its token and sends no address. It returns no
    // message, so the success text is chosen here.
    runAction(this,
        [actions, token, name = _name->text(), password = _password->text(),
            confirmation = _confirmation->text()]() -> QCoro::Task<void> {
            auto registering = actions->registerAndAccept(token, name, password, confirmation);
            co_await std::move(registering);
        },
        { .done = [this] { joined(texts::accountCreatedAndInvitationAccepted(pageTexts(this))); },
            .failed = failed });
}

// Accepts with the session already in place, without the form's fields. An absent message becomes
// an empty one, for which joined has a default.
void AcceptInvitationScreen::acceptNow()
{
    setBusy(true);
    const auto actions = _scope.notifier(invitationActionsProvider);
    runAction<std::optional<QString>>(
        this,
        [actions, token = _token]() -> QCoro::Task<std::optional<QString>> {
            auto accepting = actions->accept(token);
            co_return co_await std::move(accepting);
        },
        [this](std::optional<QString> message) { joined(message.value_or(QString())); },
        [this](std::exception_ptr failure) {
            // The flag is reset directly instead of through setBusy, since showFailure removes the
            // form and its buttons anyway.
            _busy = false;
            showFailure(friendlyErrorMessage(failure), false);
        });
}

// The common end of all three ways to accept. An empty message is replaced with the general text,
// and the notice is given before the route changes, while this widget is still in place.
void AcceptInvitationScreen::joined(const QString &message)
{
    const AppLocalizations l10n = pageTexts(this);
    SnackBarHelper::showSuccess(
        this, message.isEmpty() ? texts::invitationAccepted(l10n) : message);
    if (router::Router *router = routerOf(this))
        router->go(locationOf(routeids::dashboard));
}
