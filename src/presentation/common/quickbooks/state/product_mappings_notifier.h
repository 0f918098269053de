#pragma once

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The links of the company's materials with QuickBooks products, as the backend sends them
/// (`id`, `quickbooks_product_id`, the `material`). Removing one answers once the list shown no
/// longer holds it; a refused removal throws and leaves the list as it was.
class ProductMappings final : public state::AsyncNotifier<QList<nlohmann::ordered_json>> {
public:
    QCoro::Task<QList<nlohmann::ordered_json>> build() override;

    /// Forgets the link `mappingId`; the QuickBooks product stays.
    QCoro::Task<> deleteMapping(QString mappingId);
};

inline const auto productMappingsProvider = state::asyncNotifierProvider<ProductMappings>();
