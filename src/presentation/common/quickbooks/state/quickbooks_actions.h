#pragma once

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

class QuickBooksDatasource;
struct QuickBooksCustomerImport;
struct QuickBooksInvoiceImport;

/// Where the latest QuickBooks command stands: nothing running, one running, or the last one
/// failed (its failure kept until the next starts). Screens start commands; they need not
/// watch this.
struct QuickBooksActionProgress {
    enum class Phase { Idle, Loading, Failed };
    Phase phase = Phase::Idle;
    std::exception_ptr failure;
    bool operator==(const QuickBooksActionProgress &) const = default;
};

/// Runs the company's QuickBooks commands on the backend: the sign-in address, disconnecting,
/// the sync runs, the settings, exports and retries, and keeping clients, projects and their
/// documents in step. Each command answers what the backend did or throws its failure as it
/// came; its change notice reloads the readers of what it changed. A command that ends after
/// the holder was replaced (a new session) still answers its caller and leaves the new
/// holder's progress alone.
class QuickBooksActions final : public state::Notifier<QuickBooksActionProgress> {
public:
    using Json = nlohmann::ordered_json;

    QuickBooksActionProgress build() override;

    /// The address at which the user signs in to QuickBooks and allows the connection.
    QCoro::Task<QString> getAuthUrl();
    QCoro::Task<> disconnect();

    /// The manual runs; each answers its result object (empty when the reply holds none).
    QCoro::Task<Json> syncProducts();
    QCoro::Task<Json> syncCustomers();
    QCoro::Task<Json> importUpdates();
    QCoro::Task<Json> syncAll();

    /// Saves the sync settings; `settings` holds only what the user changed.
    QCoro::Task<> updateSyncSettings(Json settings);
    /// What a run would do, by section; changes nothing.
    QCoro::Task<Json> syncPreview();
    /// Runs the chosen operations of the preview; `orderIds` limits an export of orders.
    QCoro::Task<Json> syncExecute(
        QStringList operations, std::optional<QStringList> orderIds = std::nullopt);

    /// Exports the orders to QuickBooks; gives the export's counts and the refusals.
    QCoro::Task<Json> bulkExportOrders(QStringList orderIds);
    /// Runs a failed export of the history again.
    QCoro::Task<> retryExport(QString syncLogId);

    /// `entity` is the document's QuickBooks kind (invoice, payment...).
    QCoro::Task<> importProjectDocument(QString projectId, QString entity, QString quickBooksId);
    /// Syncs one billing section of the project (quotes, orders, invoices or payments) with
    /// QuickBooks; answers the backend's account of what it did.
    QCoro::Task<Json> syncProjectSection(QString projectId, QString section);
    /// Links a QuickBooks document (`entityType` its kind) to one of the client's projects.
    QCoro::Task<> associateDocumentToProject(
        QString entityId, QString entityType, QString projectId);

    /// Sends the client, its projects and their documents; answers what the sync did.
    QCoro::Task<Json> syncClient(QString clientId);
    /// Sends the client as a customer, creating it on QuickBooks when not linked yet.
    QCoro::Task<> syncCustomer(QString clientId);
    QCoro::Task<> linkCustomer(QString clientId, QString quickBooksCustomerId);
    QCoro::Task<> unlinkCustomer(QString quickBooksCustomerId);
    /// Makes a client of a QuickBooks customer, linked to it; a customer linked already is
    /// refused.
    QCoro::Task<> importCustomer(QuickBooksCustomerImport customer);
    /// Makes an order of a QuickBooks invoice, with its lines and total, linked to it.
    QCoro::Task<> importInvoice(QuickBooksInvoiceImport invoice);
    /// Starts bringing the customer's past documents into the client.
    QCoro::Task<> importClientHistory(QString clientId);

private:
    /// Publishes the progress around `command`; `logged` names the command in the log when it
    /// fails.
    template <typename T>
    QCoro::Task<T> track(QCoro::Task<T> command, std::optional<QString> logged = std::nullopt);

    std::shared_ptr<QuickBooksDatasource> _quickBooks;
};

/// Kept from its first use, so that a command still on its way when the screen that started it
/// closes (an import whose dialog was closed) ends with its progress in place.
inline const auto quickBooksActionsProvider
    = state::notifierProvider<QuickBooksActions>(state::Lifetime::KeepAlive);
