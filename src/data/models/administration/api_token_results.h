#pragma once

#include "data/models/administration/api_token.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

// One permission scope a token can be granted.
struct ApiTokenScope {
    QString scope;
    QString description;

    static ApiTokenScope fromJson(const nlohmann::ordered_json &json);
};

// A newly created token with its secret text, which only its creation gives. It has no text
// form, so that the secret cannot reach a log by way of one.
struct ApiTokenCreateResult {
    ApiToken token;
    QString plainToken;

    static ApiTokenCreateResult fromJson(const nlohmann::ordered_json &json);
};
