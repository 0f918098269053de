#pragma once

#include "data/datasources/quotes/discount_preset_requests.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class DiscountPresetDatasource;
struct DiscountPreset;

/// The company's discount presets. The HTTP client's failures and the type failure of a reply of
/// the wrong shape reach the caller unchanged.
class DiscountPresetRepository {
public:
    explicit DiscountPresetRepository(std::shared_ptr<DiscountPresetDatasource> datasource);

    QCoro::Task<QList<DiscountPreset>> getDiscountPresets();
    QCoro::Task<DiscountPreset> createDiscountPreset(NewDiscountPreset preset);
    QCoro::Task<DiscountPreset> updateDiscountPreset(
        QString presetId, DiscountPresetChanges changes);
    QCoro::Task<> deleteDiscountPreset(QString presetId);

private:
    std::shared_ptr<DiscountPresetDatasource> _datasource;
};
