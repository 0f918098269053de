/*
 * Declares the reminders kept by a backend and the daily digest as plain value types that are read
 * from JSON, written back and compared. A DeadlineReminder may carry a ReminderRemindable, while a
 * DailySummary groups SummaryProject and SummaryQuote rows into lists. Optional members keep a
 * value that was not given apart from an empty text or a zero. Each record pairs its member-wise
 * equality with a qHash, and equal records must hash alike for QHash and QSet to work. The JSON
 * type is only forward-declared here, so code that calls fromJson or toJson needs the full
 * nlohmann header.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

enum class ReminderType {
    DeadlineApproaching,
    QuoteExpiring,
    FollowUp,
    Overdue,
    ProductionDeadline,
    DesignDeadline,
    InstallationReminder,
    MeasurementReminder,
};

// A new enumerator needs a row here and a count raised to 9; nothing here makes the compiler check
// that the enum and the table agree. More rows than the count do not compile.
inline constexpr std::array<jsonio::EnumName<ReminderType>, 8> kReminderTypeNames { {
    { ReminderType::DeadlineApproaching, "deadline_approaching" },
    { ReminderType::QuoteExpiring, "quote_expiring" },
    { ReminderType::FollowUp, "follow_up" },
    { ReminderType::Overdue, "overdue" },
    { ReminderType::ProductionDeadline, "production_deadline" },
    { ReminderType::DesignDeadline, "design_deadline" },
    { ReminderType::InstallationReminder, "installation_reminder" },
    { ReminderType::MeasurementReminder, "measurement_reminder" },
} };

enum class ReminderStatus { Pending, Sent, Cancelled, Failed };

// Needs a row for each ReminderStatus, as above. The doubled braces are for std::array and the
// plain array inside it; with single ones the nested rows would not compile.
inline constexpr std::array<jsonio::EnumName<ReminderStatus>, 4> kReminderStatusNames { {
    { ReminderStatus::Pending, "pending" },
    { ReminderStatus::Sent, "sent" },
    { ReminderStatus::Cancelled, "cancelled" },
    { ReminderStatus::Failed, "failed" },
} };

// A short summary of the project or quote a reminder concerns.
struct ReminderRemindable {
    QString id;
    QString type;
    std::optional<QString> title;
    std::optional<QString> number;
    std::optional<QString> clientName;
    std::optional<QString> stage;
    std::optional<QString> status;
    std::optional<DateTime> deadline;
    std::optional<DateTime> validUntil;
    // None means that no total was given, which compares unequal to a total of 0.
    std::optional<double> total;

    static ReminderRemindable fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ReminderRemindable &) const = default;
};

std::size_t qHash(const ReminderRemindable &value, std::size_t seed = 0);

// A reminder that the backend keeps about one project or quote and delivers on its day.
struct DeadlineReminder {
    QString id;
    QString companyId;
    // Contains "Project" for a project, "Quote" for a quote.
    QString remindableType;
    // Has to be taken together with remindableType, since the id alone does not say whether it
    // belongs to a project or a quote.
    QString remindableId;
    ReminderType type = ReminderType::DeadlineApproaching;
    std::optional<QString> typeLabel;
    // A date without a time is local midnight.
    DateTime remindDate;
    // "HH:mm", 24-hour clock.
    std::optional<QString> remindTime;
    ReminderStatus status = ReminderStatus::Pending;
    QString title;
    QString message;
    // A default-built reminder starts with these two channels; assigning a list replaces both
    // rather than adding to them.
    QStringList channels { QStringLiteral("push"), QStringLiteral("in_app") };
    std::optional<qint64> userId;
    std::optional<DateTime> sentAt;
    std::optional<QString> errorMessage;
    // Nothing in this type ties the flag to recurrenceRule and recurrenceEndDate, so code that
    // sets one has to keep the others in step.
    bool isRecurring = false;
    std::optional<QString> recurrenceRule;
    std::optional<DateTime> recurrenceEndDate;
    std::optional<OpaqueJson> metadata;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<ReminderRemindable> remindable;

    static DeadlineReminder fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DeadlineReminder &) const = default;
};

std::size_t qHash(const DeadlineReminder &value, std::size_t seed = 0);

// One project line of the daily digest; the day counts are the backend's.
struct SummaryProject {
    QString id;
    QString title;
    QString client;
    // As the backend writes it; not read as a date.
    std::optional<QString> deadline;
    // Both counts are optional, so a count of 0 stays distinct from one that was not given.
    std::optional<qint64> daysOverdue;
    std::optional<qint64> daysUntil;

    static SummaryProject fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const SummaryProject &) const = default;
};

std::size_t qHash(const SummaryProject &value, std::size_t seed = 0);

struct SummaryQuote {
    QString id;
    std::optional<QString> number;
    QString client;
    // Unlike ReminderRemindable::total, this has no empty state: a default-built quote has a total
    // of 0.
    double total = 0;
    std::optional<QString> validUntil;
    std::optional<QString> sentAt;
    // Zero on the last day, negative once expired.
    std::optional<qint64> daysUntil;
    std::optional<qint64> daysWithoutResponse;

    static SummaryQuote fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const SummaryQuote &) const = default;
};

std::size_t qHash(const SummaryQuote &value, std::size_t seed = 0);

// The backend's digest of what needs attention today.
struct DailySummary {
    QList<SummaryProject> overdueProjects;
    QList<SummaryProject> dueTodayProjects;
    QList<SummaryProject> upcomingProjects;
    QList<SummaryQuote> expiringQuotes;
    QList<SummaryQuote> quotesNeedingFollowup;

    static DailySummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // The lists are compared element by element in order, so the same rows sorted differently make
    // two summaries unequal.
    bool operator==(const DailySummary &) const = default;
};

std::size_t qHash(const DailySummary &value, std::size_t seed = 0);
