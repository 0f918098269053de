#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The QuickBooks writes' state: they keep none, a failure reaches the caller.
struct QuickBooksWritesIdle {
    bool operator==(const QuickBooksWritesIdle &) const = default;
};

/// Brings QuickBooks documents into a project and links clients to customers. Each write throws
/// its failure; its change notice reloads the readers of what it changed (the project's billing,
/// the client's QuickBooks marks).
class QuickBooksWritesHolder final : public state::Notifier<QuickBooksWritesIdle> {
public:
    QuickBooksWritesIdle build() override { return {}; }

    /// `entity` is the document's QuickBooks kind (invoice, payment...).
    QCoro::Task<> importProjectDocument(QString projectId, QString entity, QString quickBooksId);
    /// Links the client to the QuickBooks customer.
    QCoro::Task<> createCustomerMapping(QString clientId, QString customerId);
};

/// Kept from its first use: an import still on its way when its dialog closes finishes.
inline const auto quickBooksWritesProvider
    = state::notifierProvider<QuickBooksWritesHolder>(state::Lifetime::KeepAlive);
