#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <optional>

/// The preview's own object in the backend's answer to a quote e-mail preview: its `data` when
/// that is an object, else the answer itself.
[[nodiscard]] const nlohmann::ordered_json &quoteEmailPreviewBody(
    const nlohmann::ordered_json &reply);

/// A text of the preview (`subject`, `html`, `recipient_email`); none when it is absent or not a
/// text.
[[nodiscard]] std::optional<QString> quoteEmailPreviewText(
    const nlohmann::ordered_json &body, const char *key);
