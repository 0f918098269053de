/*
 * Loads the preset list from the repository as a provider that screens can watch and invalidate.
 */
#pragma once

#include "core/network/backend_resources.h"
#include "data/models/quotes/discount_preset.h"
#include "data/repositories/quotes/discount_preset_repository.h"
#include "data/repositories/quotes/discount_preset_repository_provider.h"

#include "state/providers.h"

#include <QList>

/// The company's discount presets in the backend's order.
inline const auto discountPresetsProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<QList<DiscountPreset>> {
          // `ref` is used only before the co_await, so the reference is not touched after a
          // suspension.
          ref.reads({ backendresource::discountPresets });
          const auto repository = ref.watch(discountPresetRepositoryProvider);
          co_return co_await repository->getDiscountPresets();
      });
