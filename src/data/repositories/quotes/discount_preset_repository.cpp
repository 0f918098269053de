/*
 * Passes the reading, creating, changing and deleting of discount presets to the shared data
 * source, one awaited call each. Presets are not cached, so a list fetched earlier has to be
 * fetched again after a change.
 */
#include "data/repositories/quotes/discount_preset_repository.h"

#include "data/datasources/quotes/discount_preset_datasource.h"
#include "data/models/quotes/discount_preset.h"

DiscountPresetRepository::DiscountPresetRepository(
    std::shared_ptr<DiscountPresetDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<QList<DiscountPreset>> DiscountPresetRepository::getDiscountPresets()
{
    co_return co_await _datasource->getDiscountPresets();
}

QCoro::Task<DiscountPreset> DiscountPresetRepository::createDiscountPreset(NewDiscountPreset preset)
{
    co_return co_await _datasource->createDiscountPreset(std::move(preset));
}

// The id is separate from the changes, and both are moved since this is their last use.
QCoro::Task<DiscountPreset> DiscountPresetRepository::updateDiscountPreset(
    QString presetId, DiscountPresetChanges changes)
{
    co_return co_await _datasource->updateDiscountPreset(std::move(presetId), std::move(changes));
}

QCoro::Task<> DiscountPresetRepository::deleteDiscountPreset(QString presetId)
{
    co_await _datasource->deleteDiscountPreset(std::move(presetId));
}
