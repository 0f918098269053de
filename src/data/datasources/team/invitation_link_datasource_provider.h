#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/team/invitation_link_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto invitationLinkDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<InvitationLinkDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
