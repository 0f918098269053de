/*
 * Shows or hides itself by the signed-in user's verification state and sends the message's action
 * to the verification page. The session subscription and locale changes both end in one method,
 * which reads the user afresh and so can be rerun at any time.
 */
#include "presentation/common/shell/email_verification_banner.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/email_verification_offer.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/session/email_verification_offer.h"
#include "presentation/common/session/session_user_provider.h"

#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QEvent>

using namespace Qt::StringLiterals;

EmailVerificationBanner::EmailVerificationBanner(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _message(new ui::InlineMessage(this))
{
    setObjectName(u"emailVerificationBanner"_s);
    _message->setObjectName(u"emailVerificationBannerMessage"_s);
    const ui::Theme &t = ui::theme();
    ui::column(this, 0, { _message }, { t.spacing.lg, t.spacing.sm, t.spacing.lg, t.spacing.sm });
    connect(_message, &ui::InlineMessage::actionTriggered, this,
        [this] { openEmailVerification(this); });
    _session = state::watch(
        _scope, sessionUserProvider, this, [this](const std::optional<AuthUser> &) { follow(); });
}

void EmailVerificationBanner::follow()
{
    const std::optional<AuthUser> user = _scope.read(sessionUserProvider);
    setVisible(emailUnverified(user));
    // The user is dereferenced below, so this relies on emailUnverified being false when nobody is
    // signed in.
    if (!emailUnverified(user))
        return;
    const AppLocalizations l10n = pageTexts(this);
    _message->showMessage(ui::InlineMessage::Kind::Info,
        texts::verifyEmailBannerMessage(l10n, user->email), texts::verifyEmail(l10n));
}

void EmailVerificationBanner::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The message holds finished text, so a new locale needs it put together again.
    if (event->type() == QEvent::LocaleChange)
        follow();
}
