#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The published web link of a project's 3D kitchen and what the client did with it. Anyone who
// holds the link sees the kitchen, so the text form never shows it. Only the publish that made
// the link answers its address; a later read leaves `url` empty.
struct LayoutShareLink {
    QString url;
    std::optional<DateTime> expiresAt;
    qint64 viewCount = 0;
    std::optional<DateTime> lastViewedAt;
    std::optional<QString> clientResponse; // "approved" or "changes"; anything else: no answer
    std::optional<QString> clientName;
    std::optional<QString> clientNote;
    std::optional<DateTime> respondedAt;

    static LayoutShareLink fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const LayoutShareLink &) const = default;
};

std::size_t qHash(const LayoutShareLink &value, std::size_t seed = 0);

// The share sheet's state: the link when one is published, and how the client can be reached.
struct LayoutShareState {
    std::optional<LayoutShareLink> link;
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> phone;
    bool smsAvailable = false;

    static LayoutShareState fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const LayoutShareState &) const = default;
};

std::size_t qHash(const LayoutShareState &value, std::size_t seed = 0);
