/*
 * Carries quote, deposit, order and QuickBooks operations from the callers to the CRM data source.
 * Each method makes one data source call and awaits it, keeping no state of its own, so no order
 * of calls is enforced here. Parameters are taken by value: the coroutine frame holds them until
 * the reply is there, even when the caller's own values are gone. An exception from the data
 * source leaves through the awaited task, since nothing here catches it.
 */
#include "data/repositories/crm_repository.h"

#include "data/datasources/crm_datasource.h"
#include "data/models/order.h"
#include "data/models/quote_approval_history.h"

// The filters are moved on into the data source call, so nothing may read them after that
// expression.
QCoro::Task<QuoteList> CrmRepository::getQuotes(QuoteFilters filters)
{
    co_return co_await _dataSource->getQuotes(std::move(filters));
}

QCoro::Task<Quote> CrmRepository::getQuote(QString quoteId)
{
    co_return co_await _dataSource->getQuote(quoteId);
}

QCoro::Task<QList<QuoteApprovalHistory>> CrmRepository::getQuoteApprovalHistory(QString quoteId)
{
    co_return co_await _dataSource->getQuoteApprovalHistory(quoteId);
}

// Gives the line items as ordered JSON instead of a model, so the keys keep the order they have in
// the data source's result.
QCoro::Task<QList<CrmRepository::Json>> CrmRepository::getQuoteRawLineItems(QString quoteId)
{
    co_return co_await _dataSource->getQuoteRawLineItems(quoteId);
}

QCoro::Task<Quote> CrmRepository::createQuote(QuoteDraft draft)
{
    co_return co_await _dataSource->createQuote(std::move(draft));
}

QCoro::Task<Quote> CrmRepository::updateQuote(QString quoteId, QuoteChanges changes)
{
    co_return co_await _dataSource->updateQuote(quoteId, std::move(changes));
}

// The task carries no value: completing means the call went through, and a failure shows only as
// an exception when the task is awaited.
QCoro::Task<> CrmRepository::deleteQuote(QString quoteId)
{
    co_await _dataSource->deleteQuote(quoteId);
}

QCoro::Task<Quote> CrmRepository::sendQuote(QString quoteId, QuoteSending sending)
{
    co_return co_await _dataSource->sendQuote(quoteId, std::move(sending));
}

QCoro::Task<QString> CrmRepository::shareQuotePdf(QString quoteId, QuotePdfShare share)
{
    co_return co_await _dataSource->shareQuotePdf(quoteId, std::move(share));
}

QCoro::Task<QString> CrmRepository::getQuoteAcceptLink(QString quoteId)
{
    co_return co_await _dataSource->getQuoteAcceptLink(quoteId);
}

// One call serves both directions, as the flag is handed on whether true or false.
QCoro::Task<> CrmRepository::setQuoteFollowUpsStopped(QString quoteId, bool stopped)
{
    co_await _dataSource->setQuoteFollowUpsStopped(quoteId, stopped);
}

// An absent approver or comment goes on as `std::nullopt`, never as an empty string, so the data
// source can tell "not given" from "given but empty".
QCoro::Task<Quote> CrmRepository::submitQuoteForApproval(
    QString quoteId, std::optional<QString> approverId, std::optional<QString> comment)
{
    co_return co_await _dataSource->submitQuoteForApproval(quoteId, approverId, comment);
}

QCoro::Task<Quote> CrmRepository::approveQuote(QString quoteId, std::optional<QString> comment)
{
    co_return co_await _dataSource->approveQuote(quoteId, comment);
}

// Unlike an approval, a rejection has to be given a comment by its signature; an empty one is not
// stopped here.
QCoro::Task<Quote> CrmRepository::rejectQuote(QString quoteId, QString comment)
{
    co_return co_await _dataSource->rejectQuote(quoteId, comment);
}

QCoro::Task<Quote> CrmRepository::markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance)
{
    co_return co_await _dataSource->markQuoteAsAccepted(quoteId, std::move(acceptance));
}

QCoro::Task<Quote> CrmRepository::cancelQuoteAcceptance(
    QString quoteId, std::optional<QString> reason)
{
    co_return co_await _dataSource->cancelQuoteAcceptance(quoteId, reason);
}

QCoro::Task<Quote> CrmRepository::recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit)
{
    co_return co_await _dataSource->recordManualQuoteDeposit(quoteId, std::move(deposit));
}

QCoro::Task<CrmRepository::Json> CrmRepository::sendDepositRequest(
    QString quoteId, QStringList cc, QString email)
{
    co_return co_await _dataSource->sendDepositRequest(quoteId, cc, email);
}

// The answer stays JSON, as with the deposit preview below, so callers read its keys themselves.
QCoro::Task<CrmRepository::Json> CrmRepository::quoteEmailPreview(
    QString quoteId, QuoteEmailPreviewRequest request)
{
    co_return co_await _dataSource->quoteEmailPreview(quoteId, request);
}

QCoro::Task<CrmRepository::Json> CrmRepository::depositRequestPreview(QString quoteId)
{
    co_return co_await _dataSource->depositRequestPreview(quoteId);
}

// The data source takes the amount first. A call with ("Deposit", "p1", 250.0) goes on as (250.0,
// "Deposit", "p1"), so keep the two orders apart when changing either signature.
QCoro::Task<CrmRepository::Json> CrmRepository::sendPaymentLink(
    std::optional<QString> description, QString projectId, double amount)
{
    co_return co_await _dataSource->sendPaymentLink(amount, description, projectId);
}

// Starts from a quote's id but gives back the order; a caller that also shows the quote has to
// load it separately.
QCoro::Task<Order> CrmRepository::createOrderFromQuote(QString quoteId, OrderFromQuote terms)
{
    co_return co_await _dataSource->createOrderFromQuote(quoteId, std::move(terms));
}

QCoro::Task<QList<Order>> CrmRepository::getOrders(OrderFilters filters)
{
    co_return co_await _dataSource->getOrders(std::move(filters));
}

QCoro::Task<Order> CrmRepository::getOrder(QString orderId)
{
    co_return co_await _dataSource->getOrder(orderId);
}

QCoro::Task<CrmRepository::Json> CrmRepository::getOrdersStats()
{
    co_return co_await _dataSource->getOrdersStats();
}

// The JSON fields are moved on without a check of their keys or values.
QCoro::Task<Order> CrmRepository::updateOrder(QString orderId, Json fields)
{
    co_return co_await _dataSource->updateOrder(orderId, std::move(fields));
}

QCoro::Task<Order> CrmRepository::cancelOrder(QString orderId)
{
    co_return co_await _dataSource->cancelOrder(orderId);
}

QCoro::Task<> CrmRepository::deleteOrder(QString orderId)
{
    co_await _dataSource->deleteOrder(orderId);
}

// The order of arguments changes on the way: ("cash", "o1", none, 40.0) goes on as (40.0, "cash",
// "o1", none). Method and order id are both strings, so the compiler would not notice the two
// being swapped.
QCoro::Task<Order> CrmRepository::recordPayment(
    QString paymentMethod, QString orderId, std::optional<QString> reference, double amount)
{
    co_return co_await _dataSource->recordPayment(amount, paymentMethod, orderId, reference);
}

// Like the retry and the disabling below, this gives back an order, which the caller can put in
// place of the one it holds.
QCoro::Task<Order> CrmRepository::exportToQuickBooks(QString orderId)
{
    co_return co_await _dataSource->exportToQuickBooks(orderId);
}

QCoro::Task<Order> CrmRepository::retryQuickBooksExport(QString orderId)
{
    co_return co_await _dataSource->retryQuickBooksExport(orderId);
}

QCoro::Task<Order> CrmRepository::disableQuickBooksExport(QString orderId)
{
    co_return co_await _dataSource->disableQuickBooksExport(orderId);
}
