#pragma once

#include "data/datasources/base_datasource.h"
#include "data/datasources/crm_acceptance_requests.h"
#include "data/datasources/crm_file_requests.h"
#include "data/datasources/crm_quote_requests.h"
#include "data/models/global_search_result.h"
#include "data/models/order.h"
#include "data/models/project_file.h"
#include "data/models/quote.h"
#include "data/models/quote_approval_history.h"

#include <QString>
#include <QStringList>

#include <memory>

class ApiClient;
class CrashReporting;

/// Clients, accounts, projects, their files, quotes, orders and payments on the backend.
class CrmDataSource : public BaseDataSource {
public:
    explicit CrmDataSource(std::shared_ptr<ApiClient> client);

    // Clients and accounts

    // Projects, project types, warnings and reminders

    // Client controls, account lists, project estimates, visualizer sessions, daily summary

    // Files, folders and drawings

    /// The owner's folder tree and its loose files.
    QCoro::Task<ProjectFilesResponse> getProjectFiles(FileOwner owner);
    /// The project's inventory pieces that hold files.
    QCoro::Task<QList<InventoryGroup>> getProjectInventoryFiles(QString projectId);
    /// The activity's folder, made when it has none: at the activity's root, or inside the
    /// project's folders when `projectId` is given.
    QCoro::Task<ProjectFolder> getOrCreateActivityFolder(
        QString activityId, std::optional<QString> projectId);
    /// Uploads every file in one request, into `folderId` when given, and answers them as stored.
    QCoro::Task<QList<ProjectFile>> uploadProjectFiles(
        QList<FileToUpload> files, FileOwner owner, std::optional<QString> folderId);
    QCoro::Task<ProjectFile> updateProjectFile(FileOwner owner, ProjectFileUpdate update);
    QCoro::Task<> deleteProjectFile(FileOwner owner, QString fileId);
    QCoro::Task<> deleteProjectFilesBulk(QStringList fileIds, QString projectId);
    QCoro::Task<ProjectFolder> createProjectFolder(
        FileOwner owner, QString name, std::optional<QString> parentId);
    QCoro::Task<ProjectFolder> updateProjectFolder(FileOwner owner, ProjectFolderUpdate update);
    QCoro::Task<> deleteProjectFolder(FileOwner owner, QString folderId);
    /// The project's drawings as the backend keeps them.
    QCoro::Task<QList<Json>> getProjectDrawings(QString projectId);
    /// Saves the members of `drawing` (numbers that are not finite become 0, `reporting` hears
    /// where) and answers the drawing as stored.
    QCoro::Task<Json> updateDrawing(QString drawingId, Json drawing, CrashReporting &reporting);

    // Quotes, orders, payments and search

    /// Every quote that matches, read page after page (at most 50 pages of 100).
    QCoro::Task<QuoteList> getQuotes(QuoteFilters filters);
    QCoro::Task<Quote> getQuote(QString quoteId);
    QCoro::Task<QList<QuoteApprovalHistory>> getQuoteApprovalHistory(QString quoteId);
    /// The first page of the orders that match.
    QCoro::Task<QList<Order>> getOrders(OrderFilters filters);
    QCoro::Task<Json> getOrdersStats();
    /// The hits of `query` across the company's records; a reply that is not a success gives
    /// none.
    QCoro::Task<GlobalSearchResult> globalSearch(QString query, int limit);
    QCoro::Task<Quote> createQuote(QuoteDraft draft);
    QCoro::Task<Quote> updateQuote(QString quoteId, QuoteChanges changes);
    QCoro::Task<> deleteQuote(QString quoteId);
    QCoro::Task<Quote> sendQuote(QString quoteId, QuoteSending sending);
    /// Uploads the quote's PDF and answers the link that shares it.
    QCoro::Task<QString> shareQuotePdf(QString quoteId, QuotePdfShare share);
    QCoro::Task<> setQuoteFollowUpsStopped(QString quoteId, bool stopped);
    QCoro::Task<Quote> recordManualQuoteDeposit(QString quoteId, ManualDeposit deposit);
    /// E-mails the client a request for the deposit, to `email` and `cc` when given.
    QCoro::Task<Json> sendDepositRequest(QString quoteId, QStringList cc, QString email);
    QCoro::Task<Order> createOrderFromQuote(QString quoteId, OrderFromQuote terms);
    QCoro::Task<Order> recordPayment(
        double amount, QString method, QString orderId, std::optional<QString> reference);
    QCoro::Task<Json> sendPaymentLink(
        double amount, std::optional<QString> description, QString projectId);

    // Quote approval and acceptance, orders from quotes, deposit requests

    QCoro::Task<Quote> submitQuoteForApproval(
        QString quoteId, std::optional<QString> approverId, std::optional<QString> comment);
    QCoro::Task<Quote> approveQuote(QString quoteId, std::optional<QString> comment);
    QCoro::Task<Quote> rejectQuote(QString quoteId, QString comment);
    /// A 409 refusal carries the payment already taken on the project's accepted quote.
    QCoro::Task<Quote> markQuoteAsAccepted(QString quoteId, QuoteAcceptance acceptance);
    /// Undoes the acceptance, also when orders were made from the quote.
    QCoro::Task<Quote> cancelQuoteAcceptance(QString quoteId, std::optional<QString> reason);
    /// The link through which the client accepts the quote.
    QCoro::Task<QString> getQuoteAcceptLink(QString quoteId);
    /// The quote's line items as the backend keeps them.
    QCoro::Task<QList<Json>> getQuoteRawLineItems(QString quoteId);
    QCoro::Task<Json> depositRequestPreview(QString quoteId);
    QCoro::Task<Order> getOrder(QString orderId);
    /// Sets the members of `changes` on the order.
    QCoro::Task<Order> updateOrder(QString orderId, Json changes);
    QCoro::Task<Order> cancelOrder(QString orderId);
    QCoro::Task<> deleteOrder(QString orderId);
    QCoro::Task<Order> exportToQuickBooks(QString orderId);
    QCoro::Task<Order> retryQuickBooksExport(QString orderId);
    QCoro::Task<Order> disableQuickBooksExport(QString orderId);

private:
    std::shared_ptr<ApiClient> _client;
};
