#pragma once

#include "core/network/api_client.h"

#include "support/wait.h"

#include <nlohmann/json.hpp>

namespace testsupport {

/// Takes away the payment methods the signed-in company was made with (its country's), for a
/// shop whose case sets up its own, or none.
inline void dropPaymentMethods(ApiClient &api)
{
    const nlohmann::ordered_json methods
        = awaitTask(api.get(QStringLiteral("/payment-methods"))).data["data"];
    for (const nlohmann::ordered_json &method : methods) {
        awaitTask(api.deleteRequest(QStringLiteral("/payment-methods/")
            + QString::fromStdString(method["id"].get<std::string>())));
    }
}

} // namespace testsupport
