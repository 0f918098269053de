/*
 * Decides whether a mail to a client may be sent, asking first when the signed-in user's address
 * is unverified. The question is a dialog whose result code mayMailClient turns into yes or no.
 * The caller's coroutine stays suspended until the dialog is answered.
 */
#include "presentation/common/session/email_verification_offer.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/entry_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/email_verification_offer.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSendUnverified = 1;
constexpr int kVerifyFirst = 2;

// The email reference stays valid across the wait because the awaiting caller keeps the user in
// its own coroutine frame.
QCoro::Task<int> askVerifyBeforeMailing(QWidget *page, const QString &email)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::verifyYourEmail(l10n), page->window());
    dialog->setObjectName(u"verifyBeforeMailingDialog"_s);
    dialog->setMessage(texts::verifyBeforeMailingMessage(l10n, email));
    dialog
        ->addAction(
            texts::sendWithoutVerifying(l10n), ui::Dialog::ActionRole::Secondary, kSendUnverified)
        ->setObjectName(u"verifyBeforeMailingSend"_s);
    dialog->addAction(texts::verifyEmail(l10n), ui::Dialog::ActionRole::Primary, kVerifyFirst)
        ->setObjectName(u"verifyBeforeMailingVerify"_s);
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    co_return co_await std::move(answering);
}

} // namespace

bool emailUnverified(const std::optional<AuthUser> &user)
{
    // Without a user this is false, so mayMailClient lets the mail pass with no question.
    return user && !user->emailVerifiedAt;
}

void openEmailVerification(const QWidget *from)
{
    // Does nothing when no router is found for the widget.
    if (router::Router *router = routerOf(from))
        router->push(locationOf(routeids::emailVerification));
}

QCoro::Task<bool> mayMailClient(QWidget *page, state::Scope &scope)
{
    const std::optional<AuthUser> user = scope.read(sessionUserProvider);
    if (!emailUnverified(user))
        co_return true;
    // The page may be destroyed while the dialog is open; the QPointer then turns null, where the
    // raw pointer would dangle.
    const QPointer<QWidget> alive(page);
    const int answer = co_await askVerifyBeforeMailing(page, user->email);
    // Agreeing to send still gives false once the page is gone.
    if (answer == kSendUnverified)
        co_return !alive.isNull();
    if (answer == kVerifyFirst && alive)
        openEmailVerification(alive);
    // Reached by choosing to verify and by any code other than the two buttons', so nothing is
    // sent.
    co_return false;
}
