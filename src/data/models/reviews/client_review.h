#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <utility>

// Null gives the empty text; any other value its text form (17 and "17" both give "17").
QString idToString(const nlohmann::ordered_json &value);
// Null stays null; any other value gives its text form.
std::optional<QString> nullableIdToString(const nlohmann::ordered_json &value);

struct ClientInfo {
    QString id;
    QString name;
    std::optional<QString> email;
    // An id of a kind this side could not read, written back unchanged.
    OpaqueJson unread;

    static ClientInfo fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClientInfo &) const = default;
};

std::size_t qHash(const ClientInfo &value, std::size_t seed = 0);

struct ProjectInfo {
    QString id;
    QString name;
    OpaqueJson unread;

    static ProjectInfo fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectInfo &) const = default;
};

std::size_t qHash(const ProjectInfo &value, std::size_t seed = 0);

struct ApproverInfo {
    QString id;
    QString name;
    OpaqueJson unread;

    static ApproverInfo fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ApproverInfo &) const = default;
};

std::size_t qHash(const ApproverInfo &value, std::size_t seed = 0);

struct SupportTicketInfo {
    QString id;
    QString ticketNumber;
    QString status;
    OpaqueJson unread;

    static SupportTicketInfo fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const SupportTicketInfo &) const = default;
};

std::size_t qHash(const SupportTicketInfo &value, std::size_t seed = 0);

// Feedback a client left about the company, moderated by the company.
struct ClientReview {
    QString id;
    qint64 rating = 0;
    std::optional<QString> ratingLabel;
    std::optional<QString> comment;
    std::optional<QString> clientName;
    std::optional<QString> clientEmail;
    std::optional<QString> clientId;
    std::optional<ClientInfo> client;
    std::optional<QString> projectId;
    std::optional<ProjectInfo> project;
    // "pending", "approved" or "rejected".
    QString status;
    std::optional<QString> statusLabel;
    bool isApproved = false;
    bool isFeatured = false;
    bool isPositive = false;
    bool isNegative = false;
    std::optional<DateTime> approvedAt;
    std::optional<ApproverInfo> approvedBy;
    std::optional<QString> rejectionReason;
    bool googleInvited = false;
    bool googleClicked = false;
    std::optional<DateTime> googleInvitedAt;
    std::optional<DateTime> googleClickedAt;
    std::optional<QString> supportTicketId;
    std::optional<SupportTicketInfo> supportTicket;
    std::optional<QString> source;
    std::optional<QString> invitationId;
    DateTime createdAt;
    DateTime updatedAt;
    // Ids of a kind this side could not read, written back unchanged.
    OpaqueJson unread;

    static ClientReview fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClientReview &) const = default;

    [[nodiscard]] bool isPending() const;
};

std::size_t qHash(const ClientReview &value, std::size_t seed = 0);

struct RatingDistribution {
    qint64 count = 0;
    double percentage = 0;
    // A percentage this side could not read, written back unchanged.
    OpaqueJson unread;

    static RatingDistribution fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RatingDistribution &) const = default;
};

std::size_t qHash(const RatingDistribution &value, std::size_t seed = 0);

// The reviews per star rating, keyed by the rating as text ("5" down to "1"), in the order they
// arrived. Equal to another holding the same entries in any order.
struct RatingDistributionMap {
    QList<std::pair<QString, RatingDistribution>> entries;

    // The entry of a rating; none when the backend sent no entry for it.
    [[nodiscard]] std::optional<RatingDistribution> value(const QString &rating) const;

    static RatingDistributionMap fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RatingDistributionMap &other) const;
};

std::size_t qHash(const RatingDistributionMap &value, std::size_t seed = 0);

struct GoogleStats {
    qint64 invited = 0;
    qint64 clicked = 0;
    double conversionRate = 0;
    OpaqueJson unread;

    static GoogleStats fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GoogleStats &) const = default;
};

std::size_t qHash(const GoogleStats &value, std::size_t seed = 0);

struct InvitationStats {
    qint64 total = 0;
    qint64 pending = 0;
    qint64 sent = 0;
    qint64 completed = 0;
    qint64 expired = 0;

    static InvitationStats fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InvitationStats &) const = default;
};

std::size_t qHash(const InvitationStats &value, std::size_t seed = 0);

// The dashboard summary over all of the company's client reviews.
struct ClientReviewStatistics {
    qint64 total = 0;
    qint64 pending = 0;
    double average = 0;
    qint64 nps = 0;
    RatingDistributionMap distribution;
    GoogleStats google;
    InvitationStats invitations;
    double conversionRate = 0;
    // Decimals this side could not read, written back unchanged.
    OpaqueJson unread;

    static ClientReviewStatistics fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClientReviewStatistics &) const = default;
};

std::size_t qHash(const ClientReviewStatistics &value, std::size_t seed = 0);

// The company's review requests and its embeddable reviews widget.
struct ReviewSettings {
    std::optional<QString> googlePlaceId;
    bool reviewRequestEnabled = true;
    qint64 reviewRequestDelayHours = 24;
    qint64 reviewMinimumRating = 4;
    bool reviewAutoTicketEnabled = true;
    bool reviewWidgetEnabled = false;
    std::optional<QString> reviewCustomMessage;
    QString reviewWidgetTheme = QStringLiteral("light");
    std::optional<QString> googleReviewUrl;
    bool canRequestReview = false;
    std::optional<QString> reviewWidgetLayout;
    std::optional<qint64> reviewWidgetMaxReviews;
    std::optional<bool> reviewWidgetShowRating;
    std::optional<bool> reviewWidgetShowDate;
    std::optional<QString> reviewEmailSubject;

    static ReviewSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ReviewSettings &) const = default;
};

std::size_t qHash(const ReviewSettings &value, std::size_t seed = 0);
