#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One calendar of a Google account; its keys are the Google service's own.
struct GoogleCalendar {
    QString id;
    QString summary;
    QString description;
    QString backgroundColor = QStringLiteral("#4285f4");
    bool primary = false;

    static GoogleCalendar fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GoogleCalendar &) const = default;
};

std::size_t qHash(const GoogleCalendar &value, std::size_t seed = 0);

// The calendars of one connected account and which of them are mirrored.
struct GoogleCalendarAccountCalendars {
    QString accountId;
    QString email;
    QList<GoogleCalendar> calendars;
    QStringList selected;
    std::optional<QString> error;

    static GoogleCalendarAccountCalendars fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GoogleCalendarAccountCalendars &) const = default;
};

std::size_t qHash(const GoogleCalendarAccountCalendars &value, std::size_t seed = 0);
