/*
 * Defines the log entry of a quote's life, together with the enums for what happened, who did it
 * and where the internal approval stands. Each enum has a name array beside it that pairs its
 * values with their JSON text, and the field tables of this entry and of Quote read and write
 * through those arrays.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/clients/client.h"
#include "data/models/identity/user.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

// What was done to a quote. The quote page tells the values apart by their declared order.
enum class ApprovalAction {
    // Numbering starts at 0 here and reaches 12 at ConvertedToOrder. A value put in the middle
    // renumbers those after it, so new ones belong at the end.
    Created,
    Submitted,
    Approved,
    Rejected,
    RevisionRequested,
    Sent,
    Resent,
    AcceptedByClient,
    RejectedByClient,
    Viewed,
    FollowUpSent,
    Expired,
    ConvertedToOrder,
};

// A new action needs a pair here and a larger size. One pair too many does not compile, but one
// too few compiles and leaves a value-initialised entry at the end. The texts are the JSON form,
// so renaming one cuts the link to data already written with it.
inline constexpr std::array<jsonio::EnumName<ApprovalAction>, 13> kApprovalActionNames { {
    { ApprovalAction::Created, "created" },
    { ApprovalAction::Submitted, "submitted" },
    { ApprovalAction::Approved, "approved" },
    { ApprovalAction::Rejected, "rejected" },
    { ApprovalAction::RevisionRequested, "revision_requested" },
    { ApprovalAction::Sent, "sent" },
    { ApprovalAction::Resent, "resent" },
    { ApprovalAction::AcceptedByClient, "accepted_by_client" },
    { ApprovalAction::RejectedByClient, "rejected_by_client" },
    { ApprovalAction::Viewed, "viewed" },
    { ApprovalAction::FollowUpSent, "follow_up_sent" },
    { ApprovalAction::Expired, "expired" },
    { ApprovalAction::ConvertedToOrder, "converted_to_order" },
} };

// Who acted on a quote.
enum class ActorType { User, Client, System };

inline constexpr std::array<jsonio::EnumName<ActorType>, 3> kActorTypeNames { {
    { ActorType::User, "user" },
    { ActorType::Client, "client" },
    { ActorType::System, "system" },
} };

// The company's internal approval of a quote.
enum class QuoteApprovalStatus { Pending, Approved, Rejected };

// Quote holds this status as an optional, so a quote without an approval state is an unset value,
// not a fourth name here.
inline constexpr std::array<jsonio::EnumName<QuoteApprovalStatus>, 3> kQuoteApprovalStatusNames { {
    { QuoteApprovalStatus::Pending, "pending" },
    { QuoteApprovalStatus::Approved, "approved" },
    { QuoteApprovalStatus::Rejected, "rejected" },
} };

// One step in the life of a quote, internal or client-facing, as the backend logged it.
struct QuoteApprovalHistory {
    QString id;
    QString quoteId;
    std::optional<QString> userId;
    std::optional<QString> clientId;
    // Same value as the fallback in the field table, so an entry made in code and one read without
    // an actor type agree.
    ActorType actorType = ActorType::User;
    std::optional<QString> actorName;
    ApprovalAction action = ApprovalAction::Created;
    // Shown instead of the action's own label.
    std::optional<QString> actionLabel;
    std::optional<QString> comment;
    std::optional<OpaqueJson> metadata;
    std::optional<QString> recipientEmail;
    std::optional<QString> ipAddress;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<User> user;
    std::optional<Client> client;

    static QuoteApprovalHistory fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Compares the nested user and client too, not just their ids.
    bool operator==(const QuoteApprovalHistory &) const = default;
};

std::size_t qHash(const QuoteApprovalHistory &value, std::size_t seed = 0);
