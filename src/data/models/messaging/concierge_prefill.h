#pragma once

#include "data/models/clients/entity_prefill_data.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The values the support assistant proposes for a form it opens.
struct ConciergePrefill {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> notes;
    std::optional<QString> description;
    std::optional<QString> clientName;

    // The entity names the form the assistant opens; the values alone are kept.
    static ConciergePrefill fromMetadata(
        const QString &entity, const nlohmann::ordered_json &prefill);
    [[nodiscard]] EntityPrefillData toEntityPrefill() const;
};
