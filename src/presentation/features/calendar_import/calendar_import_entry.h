#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One appointment read from an imported file, as the review edits it.
struct CalendarImportEntry {
    bool selected = true;
    QString type = QStringLiteral("appointment");
    std::optional<QString> typeRaw;
    std::optional<QString> date; // yyyy-MM-dd
    std::optional<QString> startTime; // HH:mm
    std::optional<QString> endTime;
    std::optional<qint64> durationMinutes;
    std::optional<qint64> assignedTo;
    QString parsedAssigneeName;
    std::optional<QString> clientId;
    QString parsedClientName;
    std::optional<QString> jobNumber;
    std::optional<QString> accountName;
    std::optional<QString> salespersonName;
    std::optional<QString> zip;
    // What the review's fields hold, first the values read.
    QString clientName;
    QString address;
    QString city;
    QString state;
    QString assigneeName;
    QString notes;

    // A value of the wrong kind is a type failure.
    static CalendarImportEntry fromJson(const nlohmann::ordered_json &event);
    // The event the import sends: an id only while its name is the one read.
    [[nodiscard]] nlohmann::ordered_json toPayload() const;
};

// The media type an imported file is sent as, from its name's extension.
[[nodiscard]] QString calendarImportMediaType(const QString &fileName);
