/*
 * Prepares the state of the share dialog from an order and carries out one link generation. The
 * generation reads the quote, saves the new validity day on it, builds the document, uploads it
 * and returns a link. The steps run strictly one after another, and a throw in one of them ends
 * the chain with the earlier steps already done.
 */
#include "presentation/features/orders/order_page/order_share_link.h"

#include "core/errors/app_exception.h"
#include "core/utils/provider_future.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/quotes/quote_writes_holder.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kDefaultValidDays = 30;
constexpr qsizetype kShortReference = 8;

} // namespace

OrderShareLinkState OrderShareLinkState::initial(
    const Order &order, const QuotePdfSettings &settings, QString companyName, QDate today)
{
    OrderShareLinkState state;
    const std::optional<QuoteSummary> &quote = order.quoteSummary;
    // A missing or empty number falls back to the id, so "a1b2c3d4e5" shows as "a1b2c3d4". With
    // neither, the text is empty.
    state.quoteNumber = quote && quote->number && !quote->number->isEmpty()
        ? *quote->number
        : order.quoteId.value_or(QString()).left(kShortReference);
    // The day is taken in the machine's zone: 23:00 UTC on 1 March is 2 March two hours further
    // east. Without a date, a today of 1 March gives 31 March.
    state.validUntil = quote && quote->validUntil
        ? quote->validUntil->toQDateTime().toLocalTime().date()
        : today.addDays(kDefaultValidDays);
    state.pricingMode = settings.defaultPricingMode;
    state.companyName = std::move(companyName);
    return state;
}

QString OrderShareLinkState::message(const AppLocalizations &l10n, const QString &link) const
{
    return texts::quoteApprovalMessage(l10n, companyName, quoteNumber, link);
}

// The request, page pointer and builder are taken by value because they must survive the
// suspensions. The scope is a reference, so it has to outlive the task.
QCoro::Task<QString> fetchOrderShareLink(state::Scope &scope, QPointer<QWidget> page,
    OrderShareRequest request, OrderQuoteDocumentBuilder build)
{
    const Quote quote = co_await readProviderFuture(scope, quoteDetailProvider(request.quoteId));
    const auto writes = scope.notifier(quoteWritesProvider);
    const std::optional<DateTime> day = DateTime::parse(request.validUntil.toString(Qt::ISODate));
    QuoteChanges changes;
    // An empty project id is left out of the changes rather than sent as an empty value.
    if (!quote.projectId.isEmpty())
        changes.projectId = quote.projectId;
    changes.validUntil = day;
    co_await writes->updateQuote(quote.id, changes);
    // By now the day is saved. The page is not checked again after this, so a build that has
    // started goes on to the upload even if the page leaves.
    if (!page)
        throw AppException(u"context unmounted"_s);
    // A build that fails throws here, so the generation ends as failed with nothing uploaded.
    const QuotePdfBuildResult built = co_await build(quote, request.pricingMode);
    QuotePdfShare share;
    share.fileName = built.fileName;
    share.pdf = built.bytes;
    share.pricingMode = request.pricingMode;
    share.validUntil = day;
    const QString pdfLink = co_await writes->shareQuotePdf(quote.id, std::move(share));
    // Both kinds upload the document first; they differ in the link that is returned.
    if (request.type == QuoteShareLinkType::Pdf)
        co_return pdfLink;
    co_return co_await writes->quoteApprovalLink(quote.id);
}
