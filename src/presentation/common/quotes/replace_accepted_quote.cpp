#include "presentation/common/quotes/replace_accepted_quote.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "router/router.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString quoteName(const Quote &quote)
{
    return quote.number && !quote.number->isEmpty() ? *quote.number : quote.id;
}

} // namespace

void replaceAcceptedQuote(QWidget *context, const Quote &acceptedQuote, const Quote &quote)
{
    if (!context)
        return;
    const AppLocalizations l10n = pageTexts(context);
    ConfirmationDialogOptions options { .confirmLabel = texts::replaceAcceptedQuote(l10n),
        .type = ConfirmationDialogType::warning,
        .iconName = u"swap_horiz"_s,
        .details = texts::replaceAcceptedQuoteDetails(l10n) };
    const QString message
        = texts::replaceAcceptedQuoteConfirmation(l10n, quoteName(quote), quoteName(acceptedQuote));
    const QPointer<QWidget> alive(context);
    const QString quoteId = quote.id;
    runForOwner(context, [alive, options, message, quoteId, l10n]() -> QCoro::Task<> {
        auto asking
            = ConfirmationDialog::ask(alive, texts::replaceAcceptedQuote(l10n), message, options);
        const std::optional<bool> confirmed = co_await std::move(asking);
        if (confirmed != true || !alive)
            co_return;
        if (router::Router *router = routerOf(alive))
            pushPage(*router, locationOf(routeids::quoteDetail, { { u"id", quoteId } }));
    });
}
