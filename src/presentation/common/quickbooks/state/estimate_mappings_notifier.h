#pragma once

#include "data/models/accounting/quickbooks_document_mappings.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The links of the company's quotes with QuickBooks estimates. Linking answers once the list shown
/// holds the new link; a refused link throws and leaves the list as it was.
class EstimateMappings final : public state::AsyncNotifier<QList<QuickBooksEstimateMapping>> {
public:
    QCoro::Task<QList<QuickBooksEstimateMapping>> build() override;

    QCoro::Task<> createMapping(QString quoteId, QString quickBooksEstimateId);
};

inline const auto estimateMappingsProvider = state::asyncNotifierProvider<EstimateMappings>();
