#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <optional>

/// What the sign-up requests say about where a new account came from.
class GtagService {
public:
    /// The pair "platform": "windows", sent JSON-encoded as a new company's "signup_source".
    static nlohmann::ordered_json signupSource();
};

/// The web site's analytics client identifier; the desktop application has none.
std::optional<QString> siteGaClientId();
