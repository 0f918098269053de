#pragma once

#include "data/datasources/administration/admin_datasource_provider.h"

#include "state/providers.h"

#include <QString>

#include <nlohmann/json.hpp>

/// One company of the service as the operators see it (`company`, `team_members`, `stats`),
/// read key by key by its page, while the page shows it.
// Kept: nothing this application writes changes another company's detail; each opening of the
// page asks for it again.
inline const auto adminCompanyDetailProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString companyId) -> QCoro::Task<nlohmann::ordered_json> {
        const auto source = ref.watch(adminDataSourceProvider);
        co_return co_await source->getCompanyDetail(companyId);
    });
