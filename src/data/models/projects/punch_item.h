#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One thing left to fix on a project after the installation: a door that rubs, a scratch.
struct PunchItem {
    QString id;
    QString description;
    // "open" or "done".
    QString status = QStringLiteral("open");
    std::optional<QString> location;
    std::optional<QString> photoUrl;
    // The name of the person it is assigned to, from the `assignee` object.
    std::optional<QString> assigneeName;
    std::optional<QString> fixPhotoUrl;
    std::optional<QString> fixNote;

    [[nodiscard]] bool isOpen() const { return status == QStringLiteral("open"); }

    static PunchItem fromJson(const nlohmann::ordered_json &json);
    // The assignee's name is not written: the backend takes assignments elsewhere.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PunchItem &) const = default;
};

std::size_t qHash(const PunchItem &value, std::size_t seed = 0);
