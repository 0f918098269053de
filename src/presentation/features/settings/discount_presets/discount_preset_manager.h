#pragma once

#include "data/datasources/quotes/discount_preset_requests.h"
#include "presentation/features/settings/discount_presets/discount_preset_rules.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

struct DiscountPreset;

/// The members an edit changes; none given when nothing changed.
DiscountPresetChanges presetChanges(const DiscountPreset &before, const PresetInput &after);

/// The discount preset actions hold nothing: their state is always this.
struct DiscountPresetActionsIdle {
    bool operator==(const DiscountPresetActionsIdle &) const = default;
};

/// Creates, changes and deletes the company's discount presets. Each write's change notice makes
/// the preset list load again; a failure is logged and reaches the caller.
class DiscountPresetManager : public state::AsyncNotifier<DiscountPresetActionsIdle> {
public:
    QCoro::Task<DiscountPresetActionsIdle> build() override;

    QCoro::Task<> create(PresetInput preset);
    /// Sends what `after` changes of `before`; nothing when it changes nothing.
    QCoro::Task<> update(DiscountPreset before, PresetInput after);
    QCoro::Task<> setActive(QString id, bool active);
    QCoro::Task<> remove(QString id);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto discountPresetManagerProvider
    = state::asyncNotifierProvider<DiscountPresetManager>(state::Lifetime::KeepAlive);
