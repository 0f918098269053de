/*
 * Gives the lookup service one HTTP client for each outside origin and the application's shared
 * clock, so the time limit follows whatever clock the container provides.
 */
#pragma once

#include "core/config/outside_services.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/cep_lookup_service.h"

#include "http/client.h"
#include "state/providers.h"

#include <memory>

/// Postal-code lookups through the two outside services.
inline const auto cepLookupServiceProvider = state::provider(
    [](state::Ref &ref) {
        auto viaCep = std::make_shared<http::Client>(
            http::BaseOptions { .baseUrl = OutsideServices::viaCepOrigin() });
        auto zippopotam = std::make_shared<http::Client>(
            http::BaseOptions { .baseUrl = OutsideServices::zippopotamOrigin() });
        // Both clients have the same type, so the compiler would not notice them swapped: the CEP
        // client must come first.
        return std::make_shared<CepLookupService>(
            std::move(viaCep), std::move(zippopotam), ref.watch(appClockProvider));
    },
    state::Lifetime::KeepAlive);
