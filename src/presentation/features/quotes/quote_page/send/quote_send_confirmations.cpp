/*
 * Asks and tells the user what surrounds sending a quote: a warning about lines without a price
 * before it, and a snack bar after it. The warning is a coroutine that resumes once its dialog is
 * answered, and its result decides whether the caller goes on. The snack bar either confirms the
 * sending or also offers notifications, depending on the permission state. Both outlast the call
 * that starts them, so the page is held in a QPointer wherever it is used later.
 */
#include "presentation/features/quotes/quote_page/send/quote_send_confirmations.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/permission_service.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/quotes/quote_line_item.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_sending.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/features/quotes/quote_page/lines/quote_unpriced_banner.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QPointer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Neither code is 0, the value of QDialog::Rejected, so a plain rejection matches neither and ends
// the sending.
constexpr int kSendAnyway = 1;
constexpr int kSetPrices = 2;
constexpr auto kNotifyOfferShown = std::chrono::seconds(8);

QCoro::Task<int> askSendUnpriced(QWidget *page, const QStringList &labels, const QString &currency)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::catSendUnpricedTitle(l10n), page->window());
    dialog->setObjectName(u"send-unpriced-dialog"_s);
    dialog->setMessage(
        texts::catUnpriced(l10n, labels.join(u", "_s), unpricedAmount(l10n, currency)));
    dialog->addAction(texts::catSendAnyway(l10n), ui::Dialog::ActionRole::Secondary, kSendAnyway)
        ->setObjectName(u"send-unpriced-anyway"_s);
    dialog->addAction(texts::catSetPrices(l10n), ui::Dialog::ActionRole::Primary, kSetPrices)
        ->setObjectName(u"send-unpriced-set-prices"_s);
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    co_return co_await std::move(answering);
}

} // namespace

// Id, lines and currency are taken by value because the coroutine suspends: references could
// dangle by the time the answer arrives.
QCoro::Task<bool> confirmSendUnpriced(
    QWidget *page, QString quoteId, QList<QuoteLineItem> lines, QString currency)
{
    const QStringList labels = unpricedSkus(lines);
    if (labels.isEmpty())
        co_return true;
    const QPointer<QWidget> alive(page);
    const int answer = co_await askSendUnpriced(page, labels, currency);
    // Returned without looking at the page; sendQuoteToClient checks for itself that the page
    // still exists.
    if (answer == kSendAnyway)
        co_return true;
    // The page may have been closed while the dialog waited, so the router is looked up only now
    // and only if the page remains.
    router::Router *router = alive ? routerOf(alive) : nullptr;
    if (answer == kSetPrices && router)
        co_await router->push(locationOf(routeids::catalogQuote) + u"?quoteId="_s + quoteId);
    // False even after prices were set: the caller still holds the quote as it was before, so
    // sending has to be started again.
    co_return false;
}

void showQuoteSentConfirmation(QWidget *page, state::Scope &scope, const QString &success)
{
    // The offer needs all three: the state is loaded, nothing was asked before and no permission
    // is held. While it is still loading, the plain message is shown.
    const PermissionState permission = scope.read(permissionProvider);
    const bool offer = !permission.isLoading && !permission.notificationPermissionAsked
        && !permission.hasNotificationPermission;
    if (!offer) {
        SnackBarHelper::showSuccess(page, success);
        return;
    }
    // The skip starts as the offer appears, not when it goes away; the action below can still
    // request the permission afterwards.
    const auto notifier = scope.notifier(permissionProvider);
    runForOwner(page,
        [notifier]() -> QCoro::Task<void> { co_await notifier->skipNotificationPermission(); });
    const AppLocalizations l10n = pageTexts(page);
    SnackBarHelper::showSuccess(page, texts::quoteSentNotifyOffer(l10n), kNotifyOfferShown,
        SnackBarAction { texts::quoteSentNotifyAction(l10n), [alive = QPointer(page), notifier] {
                            // The action can be pressed seconds later, when the page may be gone.
                            if (!alive)
                                return;
                            runForOwner(alive, [notifier]() -> QCoro::Task<void> {
                                co_await notifier->requestNotificationPermission();
                            });
                        } });
}
