#pragma once

#include "core/providers/dio_provider.h"
#include "data/repositories/clients/contact_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto contactRepositoryProvider = state::provider([](state::Ref &ref) {
    return std::make_shared<ContactRepository>(ref.watch(apiClientProvider));
});
