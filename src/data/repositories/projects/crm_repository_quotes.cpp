/*
 * Forwards the quote and order operations, from drafting and approval to acceptance, deposits,
 * payments and accounting export. Quote methods await `_sources.quotes`, while order methods and
 * the payment link await `_sources.orders`. No method checks what state a quote or order is in, so
 * a call that comes too early or twice is passed on like any other. The returned Quote or Order is
 * the data source's answer, and objects the caller already holds are not updated.
 */
#include "data/repositories/projects/crm_repository.h"

#include "data/datasources/quotes/orders_datasource.h"
#include "data/datasources/quotes/quotes_datasource.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote_approval_history.h"

QCoro::Task<QuoteList> CrmRepository::getQuotes(QuoteFilters filters)
{
    co_return co_await _sources.quotes->getQuotes(std::move(filters));
}

QCoro::Task<Quote> CrmRepository::getQuote(QString quoteId)
{
    co_return co_await _sources.quotes->getQuote(quoteId);
}

QCoro::Task<QList<QuoteApprovalHistory>> CrmRepository::getQuoteApprovalHistory(QString quoteId)
{
    co_return co_await _sources.quotes->getQuoteApprovalHistory(quoteId);
}

// Hands on the line items as plain JSON objects instead of a typed model, so the caller has to
// check keys and value types itself.
QCoro::Task<QList<CrmRepository::Json>> CrmRepository::getQuoteRawLineItems(QString quoteId)
{
    co_return co_await _sources.quotes->getQuoteRawLineItems(quoteId);
}

QCoro::Task<Quote> CrmRepository::createQuote(QuoteDraft draft)
{
    co_return co_await _sources.quotes->createQuote(std::move(draft));
}

// The id travels beside the changes as a separate argument; only the changes are moved, since
// copying a QString merely raises a reference count.
QCoro::Task<Quote> CrmRepository::updateQuote(QString quoteId, QuoteChanges changes)
{
    co_return co_await _sources.quotes->updateQuote(quoteId, std::move(changes));
}

QCoro::Task<> CrmRepository::deleteQuote(QString quoteId)
{
    co_await _sources.quotes->deleteQuote(quoteId);
}

QCoro::Task<Quote> CrmRepository::sendQuote(QString quoteId, QuoteSending sending)
{
    co_return co_await _sources.quotes->sendQuote(quoteId, std::move(sending));
}

QCoro::Task<QString> CrmRepository::shareQuotePdf(QString quoteId, QuotePdfShare share)
{
    co_return co_await _sources.quotes->shareQuotePdf(quoteId, std::move(share));
}

QCoro::Task<QString> CrmRepository::getQuoteAcceptLink(QString quoteId)
{
    co_return co_await _sources.quotes->getQuoteAcceptLink(quoteId);
}

QCoro::Task<> CrmRepository::setQuoteFollowUpsStopped(QString quoteId, bool stopped)
{
    co_await _sources.quotes->setQuoteFollowUpsStopped(quoteId, stopped);
}

// Approver and comment have the same type, so swapping them compiles without a warning. Either may
// be absent and is then passed down as absent.
QCoro::Task<Quote> CrmRepository::submitQuoteForApproval(
    QString quoteId, std::optional<QString> approverId, std::optional<QString> comment)
{
    co_return co_await _sources.quotes->submitQuoteForApproval(quoteId, approverId, comment);
}

QCoro::Task<Quote> CrmRepository::approveQuote(QString quoteId, std::optional<QString> comment)
{
    co_return co_await _sources.quotes->approveQuote(quoteId, comment);
}

// Unlike approveQuote, the comment is not optional here, yet an empty string is still accepted and
// forwarded.
QCoro::Task<Quote> CrmRepository::rejectQuote(QString quoteId, QString comment)
{
    co_return co_await _sources.quotes->rejectQuote(quoteId, comment);
}

QCoro::Task<Quote> CrmRepository::markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance)
{
    co_return co_await _sources.quotes->markQuoteAsAccepted(quoteId, std::move(acceptance));
}

QCoro::Task<Quote> CrmRepository::cancelQuoteAcceptance(
    QString quoteId, std::optional<QString> reason)
{
    co_return co_await _sources.quotes->cancelQuoteAcceptance(quoteId, reason);
}

QCoro::Task<Quote> CrmRepository::recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit)
{
    co_return co_await _sources.quotes->recordManualQuoteDeposit(quoteId, std::move(deposit));
}

QCoro::Task<CrmRepository::Json> CrmRepository::sendDepositRequest(
    QString quoteId, QStringList cc, QString email)
{
    co_return co_await _sources.quotes->sendDepositRequest(quoteId, cc, email);
}

QCoro::Task<CrmRepository::Json> CrmRepository::quoteEmailPreview(
    QString quoteId, QuoteEmailPreviewRequest request)
{
    co_return co_await _sources.quotes->quoteEmailPreview(quoteId, request);
}

QCoro::Task<CrmRepository::Json> CrmRepository::depositRequestPreview(QString quoteId)
{
    co_return co_await _sources.quotes->depositRequestPreview(quoteId);
}

// The amount moves from last place to first, so (description, project, 250) goes down as (250,
// description, project). The link belongs to a project, not to an order, although the orders data
// source creates it.
QCoro::Task<CrmRepository::Json> CrmRepository::sendPaymentLink(
    std::optional<QString> description, QString projectId, double amount)
{
    co_return co_await _sources.orders->sendPaymentLink(amount, description, projectId);
}

QCoro::Task<Order> CrmRepository::createOrderFromQuote(QString quoteId, OrderFromQuote terms)
{
    co_return co_await _sources.orders->createOrderFromQuote(quoteId, std::move(terms));
}

QCoro::Task<QList<Order>> CrmRepository::getOrders(OrderFilters filters)
{
    co_return co_await _sources.orders->getOrders(std::move(filters));
}

QCoro::Task<Order> CrmRepository::getOrder(QString orderId)
{
    co_return co_await _sources.orders->getOrder(orderId);
}

// Returned as untyped JSON, unlike the Order results around it.
QCoro::Task<CrmRepository::Json> CrmRepository::getOrdersStats()
{
    co_return co_await _sources.orders->getOrdersStats();
}

QCoro::Task<Order> CrmRepository::updateOrder(QString orderId, Json fields)
{
    co_return co_await _sources.orders->updateOrder(orderId, std::move(fields));
}

QCoro::Task<Order> CrmRepository::cancelOrder(QString orderId)
{
    co_return co_await _sources.orders->cancelOrder(orderId);
}

QCoro::Task<> CrmRepository::deleteOrder(QString orderId)
{
    co_await _sources.orders->deleteOrder(orderId);
}

// The amount comes last here but first in the data source: ("cash", o1, "R7", 40) becomes (40,
// "cash", o1, "R7"). Payment method and order id are neighbouring QStrings, so mixing them up
// would compile and record the method as the order id. The amount is not checked for zero or
// negative values.
QCoro::Task<Order> CrmRepository::recordPayment(
    QString paymentMethod, QString orderId, std::optional<QString> reference, double amount)
{
    co_return co_await _sources.orders->recordPayment(amount, paymentMethod, orderId, reference);
}

QCoro::Task<Order> CrmRepository::exportToQuickBooks(QString orderId)
{
    co_return co_await _sources.orders->exportToQuickBooks(orderId);
}

// A call of its own in the data source, not a repeat of exportToQuickBooks; neither this method
// nor that one tries again by itself.
QCoro::Task<Order> CrmRepository::retryQuickBooksExport(QString orderId)
{
    co_return co_await _sources.orders->retryQuickBooksExport(orderId);
}

QCoro::Task<Order> CrmRepository::disableQuickBooksExport(QString orderId)
{
    co_return co_await _sources.orders->disableQuickBooksExport(orderId);
}
