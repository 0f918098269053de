#pragma once

#include "state/state.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The QuickBooks writes' state: they keep none, a failure reaches the caller.
struct QuickBooksWritesIdle {
    bool operator==(const QuickBooksWritesIdle &) const = default;
};

/// Brings QuickBooks documents into a project or links them to one, and keeps a client and its
/// QuickBooks customer together. Each write throws its failure; its change notice reloads the
/// readers of the project's billing, or of the client.
class QuickBooksWritesHolder final : public state::Notifier<QuickBooksWritesIdle> {
public:
    QuickBooksWritesIdle build() override { return {}; }

    /// `entity` is the document's QuickBooks kind (invoice, payment...).
    QCoro::Task<> importProjectDocument(QString projectId, QString entity, QString quickBooksId);
    /// Syncs one billing section of the project (quotes, orders, invoices or payments) with
    /// QuickBooks; answers the backend's account of what it did.
    QCoro::Task<nlohmann::ordered_json> syncProjectSection(QString projectId, QString section);
    /// Links a QuickBooks document (`entityType` its kind) to one of the client's projects.
    QCoro::Task<> associateDocumentToProject(
        QString entityId, QString entityType, QString projectId);

    /// Sends the client, its projects and their documents; answers what the sync did.
    QCoro::Task<nlohmann::ordered_json> syncClient(QString clientId);
    /// Sends the client as a customer, creating it on QuickBooks when not linked yet.
    QCoro::Task<> syncCustomer(QString clientId);
    QCoro::Task<> linkCustomer(QString clientId, QString quickBooksCustomerId);
    QCoro::Task<> unlinkCustomer(QString quickBooksCustomerId);
    /// Starts bringing the customer's past documents into the client.
    QCoro::Task<> importClientHistory(QString clientId);
};

/// Kept from its first use: an import still on its way when its dialog closes finishes.
inline const auto quickBooksWritesProvider
    = state::notifierProvider<QuickBooksWritesHolder>(state::Lifetime::KeepAlive);
