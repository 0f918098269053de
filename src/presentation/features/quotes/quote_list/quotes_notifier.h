#pragma once

#include "data/datasources/quotes/quote_acceptance_requests.h"
#include "data/models/projects/visualizer_requests.h"
#include "data/models/quotes/manual_deposit.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_requests.h"
#include "presentation/features/quotes/quote_list/quotes_filter.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The quotes screen's list: filtered by project and status on the backend, by the rest of the
/// filter here. Only the newest load publishes: the container drops a superseded build's
/// answer. The filters stay across rebuilds.
class QuotesNotifier final : public state::AsyncNotifier<QList<Quote>> {
public:
    QCoro::Task<QList<Quote>> build() override;

    /// Stores the filter and the project (none removes it) and reloads without waiting.
    void setFilters(QuotesFilter filter, std::optional<QString> projectId);
    [[nodiscard]] const QuotesFilter &filter() const { return _filter; }
    [[nodiscard]] const std::optional<QString> &projectId() const { return _projectId; }
    /// How many quotes the last load read when the backend held more than it could read; none
    /// when the list is whole.
    [[nodiscard]] std::optional<int> truncatedAt() const { return _truncatedAt; }

    QCoro::Task<Quote> createQuote(QuoteDraft draft);
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes);
    /// Removes the quote at once; the list comes back when the backend refuses, and the
    /// refusal is thrown.
    QCoro::Task<> deleteQuote(QString quoteId);

    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending);
    /// The link of the shared PDF.
    QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share);
    QCoro::Task<nlohmann::ordered_json> quoteEmailPreview(
        QString quoteId, QuoteEmailPreviewRequest request);
    QCoro::Task<Quote> submitForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment);
    QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment);
    QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment);
    /// Returns before the list has reloaded.
    QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance);
    QCoro::Task<Quote> cancelQuoteAcceptance(QString quoteId, std::optional<QString> reason);
    /// Records a deposit paid outside the payment gateways; the quote it answers is marked
    /// paid by the backend.
    QCoro::Task<Quote> recordDeposit(QString quoteId, ManualDeposit deposit);
    QCoro::Task<> sendDepositRequest(QString quoteId, QStringList cc, QString email);
    QCoro::Task<nlohmann::ordered_json> depositRequestPreview(QString quoteId);
    /// The link through which the client accepts the quote.
    QCoro::Task<QString> getQuoteAcceptLink(QString quoteId);
    /// The link through which the client sends photos.
    QCoro::Task<QString> createVisualizerPhotoLink(VisualizerPhotoLinkRequest request);
    QCoro::Task<QList<nlohmann::ordered_json>> getQuoteRawLineItems(QString quoteId);
    /// Stops the quote's automatic follow-ups, or lets them go on.
    QCoro::Task<> setFollowUpsStopped(QString quoteId, bool stopped);

private:
    std::optional<QString> _projectId;
    QuotesFilter _filter;
    std::optional<int> _truncatedAt;
};

inline const auto quotesProvider
    = state::asyncNotifierProvider<QuotesNotifier>(state::Lifetime::KeepAlive);
