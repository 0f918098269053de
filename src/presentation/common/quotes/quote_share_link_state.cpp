/*
 * Holds the rules of the quote share dialog: which values it opens with, which link is current and
 * which choices make a stored link stale. The dialog starts from `initial`, stores links as they
 * are made and reads them back by type. The remaining functions choose the reference, message and
 * starting phrase without touching that state.
 */
#include "presentation/common/quotes/quote_share_link_state.h"

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/order_screens_quote_link.h"

namespace {

constexpr int kDefaultShareValidDays = 30;
constexpr qsizetype kShareReferenceLength = 8;

} // namespace

// Leaves the type at Approval and both links absent.
QuoteShareLinkState QuoteShareLinkState::initial(
    const Quote &quote, const QuotePdfSettings &settings, QDate today)
{
    QuoteShareLinkState state;
    // Converted to local time before the date is taken, since the day can differ: 23:30 UTC is
    // already the next day at UTC+2.
    state.validUntil = quote.validUntil ? quote.validUntil->toQDateTime().toLocalTime().date()
                                        : today.addDays(kDefaultShareValidDays);
    state.pricingMode
        = quote.showPriceDetails ? settings.defaultPricingMode : QStringLiteral("total_only");
    return state;
}

// Refers to the member itself, so later changes show through it; copy the value to keep it.
const std::optional<QString> &QuoteShareLinkState::currentLink() const
{
    return type == QuoteShareLinkType::Pdf ? pdfLink : approvalLink;
}

// Takes the type as an argument instead of reading `type`, so a link reaches its own slot even if
// the user has switched meanwhile.
void QuoteShareLinkState::storeLink(QuoteShareLinkType linkType, const QString &link)
{
    (linkType == QuoteShareLinkType::Pdf ? pdfLink : approvalLink) = link;
}

void QuoteShareLinkState::choosePricingMode(const QString &mode)
{
    if (mode.isEmpty() || mode == pricingMode)
        return;
    pricingMode = mode;
    approvalLink.reset();
    pdfLink.reset();
}

void QuoteShareLinkState::chooseValidUntil(QDate day)
{
    if (day == validUntil)
        return;
    validUntil = day;
    pdfLink.reset();
}

QString quoteShareReference(const Quote &quote)
{
    // An empty number counts as none, and an id shorter than eight characters is used whole.
    return quote.number && !quote.number->isEmpty() ? *quote.number
                                                    : quote.id.left(kShareReferenceLength);
}

QString composeQuoteShareMessage(const AppLocalizations &l10n, const QString &companyName,
    const Quote &quote, const QString &link)
{
    return texts::quoteApprovalMessage(l10n, companyName, quoteShareReference(quote), link);
}

int firstSharePhraseIndex(int millisecond, int phraseCount)
{
    // For example 537 % 4 = 1. The guard avoids a modulo by zero; with no phrases the 0 is not a
    // valid index.
    return phraseCount > 0 ? millisecond % phraseCount : 0;
}
