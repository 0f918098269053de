#pragma once

#include "data/datasources/base_datasource.h"
#include "data/datasources/quotes/quote_acceptance_requests.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_approval_history.h"
#include "data/models/quotes/quote_requests.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiClient;

/// Quotes on the backend: the quote form, sending, deposits, approval and acceptance.
class QuotesDataSource : public BaseDataSource {
public:
    explicit QuotesDataSource(std::shared_ptr<ApiClient> client);

    /// Every quote that matches, read page after page (at most 50 pages of 100).
    virtual QCoro::Task<QuoteList> getQuotes(QuoteFilters filters);
    /// The `count` quotes made last, newest first: one page, asked sorted.
    virtual QCoro::Task<QList<Quote>> getNewestQuotes(int count);
    virtual QCoro::Task<Quote> getQuote(QString quoteId);
    virtual QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString quoteId);
    virtual QCoro::Task<Quote> createQuote(QuoteDraft draft);
    virtual QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes);
    virtual QCoro::Task<> deleteQuote(QString quoteId);
    virtual QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending);
    /// Uploads the quote's PDF and answers the link that shares it.
    virtual QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share);
    virtual QCoro::Task<> setQuoteFollowUpsStopped(QString quoteId, bool stopped);
    virtual QCoro::Task<Quote> recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit);
    /// E-mails the client a request for the deposit, to `email` and `cc` when given.
    virtual QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email);
    virtual QCoro::Task<Quote> submitQuoteForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment);
    virtual QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment);
    virtual QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment);
    /// A 409 refusal carries the payment already taken on the project's accepted quote.
    virtual QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance);
    /// Undoes the acceptance, also when orders were made from the quote.
    virtual QCoro::Task<Quote> cancelQuoteAcceptance(
        QString quoteId, std::optional<QString> reason);
    /// The link through which the client accepts the quote.
    virtual QCoro::Task<QString> getQuoteAcceptLink(QString quoteId);
    /// The quote's line items as the backend keeps them.
    virtual QCoro::Task<QList<Json>> getQuoteRawLineItems(QString quoteId);
    virtual QCoro::Task<Json> depositRequestPreview(QString quoteId);
    /// The e-mail the backend would send for the quote, as the backend words it.
    virtual QCoro::Task<Json> quoteEmailPreview(QString quoteId, QuoteEmailPreviewRequest request);

private:
    std::shared_ptr<ApiClient> _client;
};
