#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

struct ImportBatchSummary {
    qint64 created = 0;
    qint64 updated = 0;

    static ImportBatchSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ImportBatchSummary &) const = default;
};

std::size_t qHash(const ImportBatchSummary &value, std::size_t seed = 0);

// One completed data import as the import history lists it.
struct ImportBatch {
    QString id;
    // "clients", "quotes", "projects" or "contacts".
    QString type;
    // Where the data came from; "phone_import" for the device's contacts.
    QString source;
    std::optional<QString> label;
    // "completed", or "reverted" once undone.
    QString status;
    ImportBatchSummary summary;
    std::optional<QString> userName;
    std::optional<DateTime> revertedAt;
    std::optional<DateTime> createdAt;

    static ImportBatch fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ImportBatch &) const = default;
};

std::size_t qHash(const ImportBatch &value, std::size_t seed = 0);
