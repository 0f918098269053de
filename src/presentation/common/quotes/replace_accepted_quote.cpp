/*
 * Finds the accepted quote that another quote of the same project would displace, and asks the
 * user before such a swap begins. The lookup works on the list it is given and changes nothing.
 * The question uses `acceptedQuote` for its wording alone; what goes on to the guided accept is
 * `quote`.
 */
#include "presentation/common/quotes/replace_accepted_quote.h"

#include "core/tasks/run_for_owner.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/guided_quote_accept.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include <QPointer>
#include <QWidget>

namespace {

QString quoteName(const Quote &quote)
{
    // An empty number counts as missing, so both cases fall back to the id.
    return quote.number && !quote.number->isEmpty() ? *quote.number : quote.id;
}

} // namespace

std::optional<Quote> acceptedQuoteReplacedBy(const Quote &quote, const QList<Quote> &quotes)
{
    static const QList<QuoteStatus> kReplacing { QuoteStatus::Draft, QuoteStatus::Sent,
        QuoteStatus::Superseded };
    if (!kReplacing.contains(quote.status))
        return std::nullopt;
    for (const Quote &other : quotes) {
        // `quote` itself is not accepted at this point, so the id test matters when the list holds
        // a copy of it with another status. The first match in list order wins.
        if (other.id != quote.id && other.projectId == quote.projectId
            && other.status == QuoteStatus::Accepted)
            return other;
    }
    return std::nullopt;
}

void replaceAcceptedQuote(QWidget *context, const Quote &acceptedQuote, const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(context);
    ConfirmationDialogOptions options;
    options.type = ConfirmationDialogType::warning;
    options.confirmLabel = texts::replaceAcceptedQuote(l10n);
    options.details = texts::replaceAcceptedQuoteDetails(l10n);
    ConfirmationDialog::askThen(context, texts::replaceAcceptedQuote(l10n),
        texts::replaceAcceptedQuoteConfirmation(l10n, quoteName(quote), quoteName(acceptedQuote)),
        options, [context, quote] {
            // Both lambdas hold their own copy of `quote`, so they do not depend on the caller's
            // reference when they run.
            runForOwner(context, [context, quote] { return runGuidedQuoteAccept(context, quote); });
        });
}
