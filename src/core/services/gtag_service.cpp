/*
 * Returns constants only: a one-pair JSON object and an empty optional.
 */
#include "core/services/gtag_service.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json GtagService::signupSource()
{
    return { { "platform", "windows" } };
}

std::optional<QString> siteGaClientId()
{
    return std::nullopt;
}
