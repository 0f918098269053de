/*
 * Loads the quotes list and carries out what users do to a quote, with each call going through the
 * CRM repository. A build sends the project and status to the backend and applies the rest of the
 * filter to the answer; storing a new filter asks for a fresh build. Most operations that answer
 * with a quote then wait for the readers of the quotes resource, so that the caller resumes after
 * the list has caught up. Deletion works the other way round: it edits the list first and puts it
 * back on failure. Links, previews and raw line items are passed straight through and leave the
 * list alone.
 */
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/services/app_review_provider.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"

#include <QDebug>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Builds a new list in the same order and leaves its argument as it was, so deleteQuote can keep
// the full one for a rollback. An id that is not listed gives an equal copy.
QList<Quote> withoutQuote(const QList<Quote> &quotes, const QString &quoteId)
{
    QList<Quote> rest;
    std::copy_if(quotes.cbegin(), quotes.cend(), std::back_inserter(rest),
        [&quoteId](const Quote &quote) { return quote.id != quoteId; });
    return rest;
}

// Gives one line such as "Error approving quote: ..." with the failure's description at the end.
// Both texts go in through a single arg call, so a "%2" inside the action would not be taken for a
// placeholder. It only logs; the handlers that call it rethrow themselves.
void logQuoteFailure(const QString &action, const std::exception_ptr &failure)
{
    qDebug().noquote() << u"Error %1: %2"_s.arg(action, describeFailure(failure));
}

} // namespace

QCoro::Task<QList<Quote>> QuotesNotifier::build()
{
    // Each row shows its quote's project and that project's client.
    reads({ backendresource::quotes, backendresource::projects, backendresource::clients });
    const auto repository = read(crmRepositoryProvider);
    // Both values are copied before the await, so this query is fixed here even if setFilters runs
    // while it is under way.
    QuoteFilters filters;
    filters.projectId = _projectId;
    filters.status = _filter.status;
    const QuoteList list = co_await repository->getQuotes(filters);
    // Counts what the backend returned, before the local filter narrows it: with 500 quotes read
    // from a truncated answer and 20 left after filtering, this holds 500. A whole answer resets
    // it to none, so no count lingers from an earlier load.
    _truncatedAt = list.truncated ? std::optional(int(list.quotes.size())) : std::nullopt;
    // The filter held when the answer arrives.
    co_return applyQuoteClientFilters(list.quotes, _filter);
}

// Both members are stored before the provider is invalidated, because the rebuild reads them.
// While the notifier is not mounted they are merely kept, and the next build picks them up.
void QuotesNotifier::setFilters(QuotesFilter filter, std::optional<QString> projectId)
{
    _filter = std::move(filter);
    _projectId = std::move(projectId);
    // Kept: a new filter is a new query, of which no change notice tells.
    if (mounted())
        ref().container().invalidate(quotesProvider);
}

// Arguments are taken by value, here and in the other coroutines, because the body goes on after a
// suspension, when a caller's temporaries may be gone.
QCoro::Task<Quote> QuotesNotifier::createQuote(QuoteDraft draft)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote created = co_await repository->createQuote(std::move(draft));
        // Reached only once the backend has accepted the quote. Without this wait the caller could
        // resume while the list still lacked it.
        co_await readersSettled(backendresource::quotes);
        co_return created;
    } catch (...) {
        qDebug().noquote() << u"Error creating quote: "_s
                + describeFailure(std::current_exception());
        // A bare throw passes on the very exception that was caught, so the caller can still tell
        // failures apart by type.
        throw;
    }
}

// The quote handed back is the repository's answer, not one looked up in the reloaded list, so it
// is there even when the current filter hides it.
QCoro::Task<Quote> QuotesNotifier::updateQuote(QString quoteId, QuoteChanges changes)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote updated = co_await repository->updateQuote(quoteId, std::move(changes));
        co_await readersSettled(backendresource::quotes);
        co_return updated;
    } catch (...) {
        qDebug().noquote() << u"Error updating quote: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<Quote> QuotesNotifier::recordDeposit(QString quoteId, ManualDeposit deposit)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote updated
            = co_await repository->recordManualQuoteDeposit(quoteId, std::move(deposit));
        co_await readersSettled(backendresource::quotes);
        co_return updated;
    } catch (...) {
        logQuoteFailure(u"recording deposit"_s, std::current_exception());
        throw;
    }
}

// Works optimistically: with A, B and C listed, deleting B shows A and C before the request is
// sent, and a refusal brings back all three. While no list has loaded there is nothing to edit,
// and only the request is made.
QCoro::Task<> QuotesNotifier::deleteQuote(QString quoteId)
{
    // A copy of the whole state, taken before the edit, since setData replaces what state() would
    // return.
    const state::AsyncValue<QList<Quote>> previous = state();
    if (previous.hasValue())
        setData(withoutQuote(previous.value(), quoteId));
    try {
        const auto repository = read(crmRepositoryProvider);
        co_await repository->deleteQuote(quoteId);
    } catch (...) {
        qDebug().noquote() << u"Error deleting quote: "_s
                + describeFailure(std::current_exception());
        // The notifier may have been unmounted during the await, and then there is no state to
        // restore. The exception still reaches the caller either way.
        if (mounted())
            setState(previous);
        throw;
    }
}

QCoro::Task<Quote> QuotesNotifier::sendQuote(QString quoteId, QuoteSending sending)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        // Created before the await, so ref() is not needed after the suspension, when the notifier
        // might no longer be mounted.
        const ReviewMoments reviewMoments(ref());
        const Quote sent = co_await repository->sendQuote(quoteId, std::move(sending));
        // Comes after the await, so a failed sending skips it and goes to the handler.
        reviewMoments.quoteSent();
        co_await readersSettled(backendresource::quotes);
        co_return sent;
    } catch (...) {
        logQuoteFailure(u"sending quote"_s, std::current_exception());
        throw;
    }
}

// Has no handler of its own: a failure reaches the caller unlogged, and there is no wait for the
// list.
QCoro::Task<QString> QuotesNotifier::shareQuotePdf(QString quoteId, QuotePdfShare share)
{
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->shareQuotePdf(quoteId, std::move(share));
}

QCoro::Task<nlohmann::ordered_json> QuotesNotifier::quoteEmailPreview(
    QString quoteId, QuoteEmailPreviewRequest request)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        co_return co_await repository->quoteEmailPreview(quoteId, std::move(request));
    } catch (...) {
        // Surfaced, so that no caller takes a preview the backend could not make for an empty one.
        logQuoteFailure(u"fetching quote email preview"_s, std::current_exception());
        throw;
    }
}

// An absent approver or comment is handed on as absent rather than turned into an empty string.
QCoro::Task<Quote> QuotesNotifier::submitForApproval(
    QString quoteId, std::optional<QString> approverId, std::optional<QString> comment)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote quote = co_await repository->submitQuoteForApproval(
            quoteId, std::move(approverId), std::move(comment));
        co_await readersSettled(backendresource::quotes);
        co_return quote;
    } catch (...) {
        logQuoteFailure(u"submitting quote for approval"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<Quote> QuotesNotifier::approveQuote(QString quoteId, std::optional<QString> comment)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote quote = co_await repository->approveQuote(quoteId, std::move(comment));
        co_await readersSettled(backendresource::quotes);
        co_return quote;
    } catch (...) {
        logQuoteFailure(u"approving quote"_s, std::current_exception());
        throw;
    }
}

// The comment is a plain string here, whereas approveQuote lets it be absent.
QCoro::Task<Quote> QuotesNotifier::rejectQuote(QString quoteId, QString comment)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote quote = co_await repository->rejectQuote(quoteId, std::move(comment));
        co_await readersSettled(backendresource::quotes);
        co_return quote;
    } catch (...) {
        logQuoteFailure(u"rejecting quote"_s, std::current_exception());
        throw;
    }
}

// Does not wait for the readers, unlike the other status changes. A caller that needs the new
// status at once should use the returned quote, as the list may still show the old one.
QCoro::Task<Quote> QuotesNotifier::markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote quote
            = co_await repository->markQuoteAsAccepted(quoteId, std::move(acceptance));
        co_return quote;
    } catch (...) {
        logQuoteFailure(u"marking quote as accepted"_s, std::current_exception());
        throw;
    }
}

// Waits for the readers again, so the list has settled by the time the caller goes on.
QCoro::Task<Quote> QuotesNotifier::cancelQuoteAcceptance(
    QString quoteId, std::optional<QString> reason)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        const Quote quote = co_await repository->cancelQuoteAcceptance(quoteId, std::move(reason));
        co_await readersSettled(backendresource::quotes);
        co_return quote;
    } catch (...) {
        logQuoteFailure(u"cancelling quote acceptance"_s, std::current_exception());
        throw;
    }
}

// Answers with nothing, so finishing without an exception is the only sign of success.
QCoro::Task<> QuotesNotifier::sendDepositRequest(QString quoteId, QStringList cc, QString email)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->sendDepositRequest(quoteId, std::move(cc), std::move(email));
}

QCoro::Task<nlohmann::ordered_json> QuotesNotifier::depositRequestPreview(QString quoteId)
{
    try {
        const auto repository = read(crmRepositoryProvider);
        co_return co_await repository->depositRequestPreview(quoteId);
    } catch (...) {
        logQuoteFailure(u"fetching deposit request preview"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<QString> QuotesNotifier::getQuoteAcceptLink(QString quoteId)
{
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getQuoteAcceptLink(quoteId);
}

QCoro::Task<QString> QuotesNotifier::createVisualizerPhotoLink(VisualizerPhotoLinkRequest request)
{
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->createVisualizerPhotoLink(std::move(request));
}

// Asks the repository on every call and keeps no copy in the notifier.
QCoro::Task<QList<nlohmann::ordered_json>> QuotesNotifier::getQuoteRawLineItems(QString quoteId)
{
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getQuoteRawLineItems(quoteId);
}

// The flag is the wanted state, not a toggle: true stops the follow-ups and false lets them go on.
QCoro::Task<> QuotesNotifier::setFollowUpsStopped(QString quoteId, bool stopped)
{
    const auto repository = read(crmRepositoryProvider);
    co_await repository->setQuoteFollowUpsStopped(quoteId, stopped);
}
