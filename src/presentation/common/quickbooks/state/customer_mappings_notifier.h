#pragma once

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The links of the company's clients with QuickBooks customers, as the backend sends them
/// (`id`, `quickbooks_customer_id`, the `client`), and the writes that change them. A write
/// answers once the list shown holds it; a refused one throws and leaves the list as it was.
class CustomerMappings final : public state::AsyncNotifier<QList<nlohmann::ordered_json>> {
public:
    QCoro::Task<QList<nlohmann::ordered_json>> build() override;

    QCoro::Task<> createMapping(QString clientId, QString quickBooksCustomerId);
    /// Forgets the link `mappingId`; the QuickBooks customer stays.
    QCoro::Task<> deleteMapping(QString mappingId);
};

inline const auto customerMappingsProvider = state::asyncNotifierProvider<CustomerMappings>();
