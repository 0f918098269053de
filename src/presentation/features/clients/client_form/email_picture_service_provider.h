#pragma once

#include "core/config/outside_services.h"

#include "http/client.h"
#include "state/providers.h"

#include <memory>

/// The avatar service that the client form asks for an e-mail address's picture; none when the
/// build settings name no such service.
inline const auto emailPictureServiceProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<http::Client> {
        const QString origin = OutsideServices::gravatarOrigin();
        if (origin.isEmpty())
            return nullptr;
        return std::make_shared<http::Client>(
            http::BaseOptions { .baseUrl = origin, .responseType = http::ResponseType::Bytes });
    },
    state::Lifetime::KeepAlive);
