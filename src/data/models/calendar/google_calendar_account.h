/*
 * Holds the settings of one connected Google account as a plain value that can be compared, hashed
 * and converted to and from JSON.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One Google account connected to the company, with how the system's activities are pushed to it.
struct GoogleCalendarAccount {
    QString id;
    QString email;
    QStringList selectedCalendars;
    bool syncToGoogle = false;
    std::optional<QString> syncCalendarId;
    QString syncScope = QStringLiteral("company");
    QString eventVisibility = QStringLiteral("default");
    bool visibleToTeam = true;
    // None and an empty list are different values, for operator== as well. The ids are compared in
    // order, so [1, 2] and [2, 1] are unequal.
    std::optional<QList<qint64>> visibleToUserIds;

    static GoogleCalendarAccount fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GoogleCalendarAccount &) const = default;
};

std::size_t qHash(const GoogleCalendarAccount &value, std::size_t seed = 0);
