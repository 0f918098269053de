/*
 * Carries out the writes behind the discount preset screens through the repository. The write
 * methods share one pattern: the repository is fetched and awaited inside a try block, a failure
 * is logged, and the same exception is thrown on to the caller. An edit is first reduced to the
 * members that differ, so an unchanged preset causes no request. The notifier's own state carries
 * no data, so callers learn the outcome from the awaited task.
 */
#include "presentation/features/settings/discount_presets/discount_preset_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/models/quotes/discount_preset.h"
#include "data/repositories/quotes/discount_preset_repository.h"
#include "data/repositories/quotes/discount_preset_repository_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Takes the exception as a pointer, so callers must fetch it with std::current_exception() inside
// their catch block, where it is still the one being handled.
void presetWriteFailed(const QString &operation, const std::exception_ptr &failure)
{
    debugLog(u"❌ [DiscountPresetManager] "_s + operation + u" failed: "_s
        + friendlyErrorMessage(failure));
}

} // namespace

// Renaming a preset from "A" to "B" sets only `name`; the other members stay unset. Values are
// compared exactly, without a tolerance, so the smallest difference counts as a change.
DiscountPresetChanges presetChanges(const DiscountPreset &before, const PresetInput &after)
{
    DiscountPresetChanges changes;
    if (after.name != before.name)
        changes.name = after.name;
    if (after.type != before.type)
        changes.type = after.type;
    if (after.value != before.value)
        changes.value = after.value;
    if (after.isActive != before.isActive)
        changes.isActive = after.isActive;
    return changes;
}

QCoro::Task<DiscountPresetActionsIdle> DiscountPresetManager::build()
{
    co_return DiscountPresetActionsIdle {};
}

// The argument is taken by value, as in the other writes here: a coroutine keeps its own copy
// across the co_await, while a reference could outlive what the caller passed.
QCoro::Task<> DiscountPresetManager::create(PresetInput preset)
{
    try {
        const auto repository = read(discountPresetRepositoryProvider);
        NewDiscountPreset made { .name = preset.name,
            .type = preset.type,
            .value = preset.value,
            .isActive = preset.isActive };
        auto creating = repository->createDiscountPreset(std::move(made));
        co_await std::move(creating);
    } catch (...) {
        presetWriteFailed(u"create"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> DiscountPresetManager::update(DiscountPreset before, PresetInput after)
{
    const DiscountPresetChanges changes = presetChanges(before, after);
    // Checked before the repository is fetched, so an edit without changes finishes as a success
    // and logs nothing.
    if (!changes.name && !changes.type && !changes.value && !changes.isActive)
        co_return;
    try {
        const auto repository = read(discountPresetRepositoryProvider);
        auto updating = repository->updateDiscountPreset(before.id, changes);
        co_await std::move(updating);
    } catch (...) {
        presetWriteFailed(u"update"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> DiscountPresetManager::setActive(QString id, bool active)
{
    try {
        const auto repository = read(discountPresetRepositoryProvider);
        DiscountPresetChanges changes;
        // Only this member is set, so the update does not carry the name, type or value the caller
        // last saw.
        changes.isActive = active;
        auto updating = repository->updateDiscountPreset(std::move(id), changes);
        co_await std::move(updating);
    } catch (...) {
        presetWriteFailed(u"update"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> DiscountPresetManager::remove(QString id)
{
    try {
        const auto repository = read(discountPresetRepositoryProvider);
        auto removing = repository->deleteDiscountPreset(std::move(id));
        co_await std::move(removing);
    } catch (...) {
        presetWriteFailed(u"delete"_s, std::current_exception());
        throw;
    }
}
