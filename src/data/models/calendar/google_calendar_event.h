#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One event of a Google calendar as the backend mirrors it. `start` and `end` are an ISO-8601
// date-time, or a date for an all-day event.
struct GoogleCalendarEvent {
    QString id;
    QString calendarId;
    QString title = QStringLiteral("(No title)");
    std::optional<QString> description;
    std::optional<QString> location;
    std::optional<QString> start;
    std::optional<QString> end;
    bool allDay = false;
    QString status = QStringLiteral("confirmed");
    std::optional<QString> htmlLink;

    // yyyy-MM-dd of the start (in UTC when the start names a zone); an all-day start as it is.
    [[nodiscard]] std::optional<QString> startDate() const;
    // HH:mm; none for an all-day event or a time that does not parse.
    [[nodiscard]] std::optional<QString> startTime() const;
    [[nodiscard]] std::optional<QString> endTime() const;
    // Whole minutes from start to end, negative when the end lies before the start.
    [[nodiscard]] std::optional<qint64> durationMinutes() const;

    static GoogleCalendarEvent fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GoogleCalendarEvent &) const = default;
};

std::size_t qHash(const GoogleCalendarEvent &value, std::size_t seed = 0);
