#pragma once

#include "data/datasources/quotes/discount_preset_requests.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;
struct DiscountPreset;

/// The company's discount presets. The HTTP client's failures and the type failure of a reply of
/// the wrong shape reach the caller unchanged.
class DiscountPresetDatasource {
public:
    explicit DiscountPresetDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<DiscountPreset>> getDiscountPresets();
    QCoro::Task<DiscountPreset> createDiscountPreset(NewDiscountPreset preset);
    QCoro::Task<DiscountPreset> updateDiscountPreset(
        QString presetId, DiscountPresetChanges changes);
    QCoro::Task<> deleteDiscountPreset(QString presetId);

private:
    std::shared_ptr<ApiClient> _client;
};
