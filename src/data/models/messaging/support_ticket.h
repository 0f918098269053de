/*
 * Defines the value types for a support ticket, from its messages and attachments to its bug
 * details, with the wire names of its enumerations. A ticket owns its parts by value, so copying
 * one copies the whole tree, and the defaulted comparisons go member by member down through it.
 * Optional members keep "not given" apart from an empty or zero value. The JSON library is only
 * forward-declared here, so code that builds or inspects the JSON must include the full header
 * itself.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>

// Rating depends on this state: Resolved and Closed are the two that SupportTicket::canRate
// accepts.
enum class TicketStatus { Open, InProgress, WaitingCustomer, WaitingInternal, Resolved, Closed };
// Pairs each state with its JSON spelling. The array length is fixed by hand: a new state needs
// both a row and a higher count. More rows than the count do not compile, while a count without
// its row leaves a value-initialised entry at the end.
inline constexpr std::array<jsonio::EnumName<TicketStatus>, 6> kTicketStatusNames { {
    { TicketStatus::Open, "open" },
    { TicketStatus::InProgress, "in_progress" },
    { TicketStatus::WaitingCustomer, "waiting_customer" },
    { TicketStatus::WaitingInternal, "waiting_internal" },
    { TicketStatus::Resolved, "resolved" },
    { TicketStatus::Closed, "closed" },
} };

// Declared from least to most pressing, so the built-in comparison of the enumerators follows
// urgency: Low < Urgent.
enum class TicketPriority { Low, Medium, High, Urgent };
inline constexpr std::array<jsonio::EnumName<TicketPriority>, 4> kTicketPriorityNames { {
    { TicketPriority::Low, "low" },
    { TicketPriority::Medium, "medium" },
    { TicketPriority::High, "high" },
    { TicketPriority::Urgent, "urgent" },
} };

enum class TicketCategory {
    Technical,
    Billing,
    FeatureRequest,
    BugReport,
    Account,
    General,
    Other
};
// The spelling is the wire form, with underscores between words: FeatureRequest stands as
// "feature_request". Changing a text here changes both what is read and what is written.
inline constexpr std::array<jsonio::EnumName<TicketCategory>, 7> kTicketCategoryNames { {
    { TicketCategory::Technical, "technical" },
    { TicketCategory::Billing, "billing" },
    { TicketCategory::FeatureRequest, "feature_request" },
    { TicketCategory::BugReport, "bug_report" },
    { TicketCategory::Account, "account" },
    { TicketCategory::General, "general" },
    { TicketCategory::Other, "other" },
} };

struct TicketAssignee {
    QString name;

    static TicketAssignee fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const TicketAssignee &) const = default;
};

struct TicketMessageUser {
    QString name;
    bool isAdmin = false;

    static TicketMessageUser fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const TicketMessageUser &) const = default;
};

struct TicketAttachment {
    QString id;
    QString filename;
    std::optional<QString> size; // a display text such as "1.2 MB"
    bool isImage = false;
    std::optional<QString> uploadedBy;
    std::optional<DateTime> createdAt;

    static TicketAttachment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const TicketAttachment &) const = default;
};

// The user is optional but the attachments are not, so an empty list is the one way to say there
// are none.
struct TicketMessage {
    QString id;
    QString message;
    std::optional<TicketMessageUser> user;
    QList<TicketAttachment> attachments;
    std::optional<DateTime> createdAt;

    static TicketMessage fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const TicketMessage &) const = default;
};

// Each part is optional by itself, so a present record may still have nothing filled in.
struct TicketBugMetadata {
    std::optional<QString> stepsToReproduce;
    std::optional<QString> systemModule;
    std::optional<QString> expectedBehavior;
    std::optional<QString> actualBehavior;

    static TicketBugMetadata fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const TicketBugMetadata &) const = default;
};

struct SupportTicket {
    QString id;
    QString ticketNumber;
    QString subject;
    std::optional<QString> description;
    // These three defaults hold for a ticket built in code: General, Medium and Open.
    TicketCategory category = TicketCategory::General;
    TicketPriority priority = TicketPriority::Medium;
    TicketStatus status = TicketStatus::Open;
    std::optional<TicketAssignee> assignedTo;
    // Kept apart from the lists below, so a ticket can state how many messages it has without
    // carrying them. Do not take it for the size of the list.
    qint64 messagesCount = 0;
    qint64 attachmentsCount = 0;
    std::optional<qint64> satisfactionRating;
    std::optional<QString> satisfactionComment;
    // Unset differs from empty here: an unset list says nothing about the messages, an empty one
    // says there are none. The two also compare as unequal.
    std::optional<QList<TicketMessage>> messages;
    std::optional<QList<TicketAttachment>> attachments;
    std::optional<TicketBugMetadata> metadata;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static SupportTicket fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // A finished ticket that has not been rated yet.
    [[nodiscard]] bool canRate() const;
    bool operator==(const SupportTicket &) const = default;
};
