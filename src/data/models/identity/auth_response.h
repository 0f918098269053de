#pragma once

#include "core/enums/approval_status.h"
#include "core/enums/user_type.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/identity/permission_map.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

class PermissionDependencies;

// The active company as the signed-in user sees it: company facts, the user's role and the
// user's permission map.
struct AuthCompany {
    QString id;
    QString name;
    std::optional<QString> tradeName;
    std::optional<QString> logo;
    std::optional<QString> dashboardLogoUrl;
    bool isVerified = false;
    ApprovalStatus approvalStatus = ApprovalStatus::Approved;
    std::optional<QString> rejectionReason;
    bool showTorvanelBadge = false;
    std::optional<qint64> defaultProjectDeadlineDays;
    QStringList disabledModules;
    QStringList availableIntegrations;
    std::optional<QString> timezone;
    std::optional<QString> country;
    std::optional<QString> taxKind;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> userRole;
    std::optional<PermissionMap> userPermissions;
    bool userTimeClockOnly = false;
    double maxClientDiscountPercentage = 100;
    qint64 quoteNumberStart = 1;
    qint64 orderNumberStart = 1;
    qint64 invoiceNumberStart = 1;
    qint64 paymentNumberStart = 1;
    QString projectCodePrefix = QStringLiteral("P");
    qint64 projectCodeStart = 1;
    std::optional<OpaqueJson> businessHours;
    std::optional<DateTime> deletionRequestedAt;

    static AuthCompany fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    AuthCompany();
    AuthCompany(const AuthCompany &);
    AuthCompany(AuthCompany &&) noexcept;
    AuthCompany &operator=(const AuthCompany &);
    AuthCompany &operator=(AuthCompany &&) noexcept;
    ~AuthCompany();
    bool operator==(const AuthCompany &) const;

    [[nodiscard]] bool isOwner() const;
    [[nodiscard]] bool isAdmin() const;
    [[nodiscard]] bool isMember() const;
    /// Explicit grants first, then what `dependencies` implies from the others.
    [[nodiscard]] bool hasPermission(
        const QString &key, const PermissionDependencies &dependencies) const;
    [[nodiscard]] bool canEditCompany(const PermissionDependencies &dependencies) const;
    [[nodiscard]] bool canDeleteCompany(const PermissionDependencies &dependencies) const;
    [[nodiscard]] bool canManageLeadSources(const PermissionDependencies &dependencies) const;
    [[nodiscard]] bool canApproveQuotes(const PermissionDependencies &dependencies) const;
    [[nodiscard]] bool canViewPrices(const PermissionDependencies &dependencies) const;
    [[nodiscard]] bool isModuleDisabled(const QString &module) const;
    [[nodiscard]] bool isIntegrationAvailable(const QString &integration) const;
    [[nodiscard]] bool seesOnlyAssignedSchedule() const;
};

// The signed-in user.
struct AuthUser {
    QString id;
    QString name;
    QString email;
    UserType userType = UserType::Fabricator;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<DateTime> emailVerifiedAt;
    std::optional<DateTime> createdAt;
    bool hasGoogleConnected = false;
    bool hasAppleConnected = false;
    bool isAdmin = false;
    std::optional<AuthCompany> company;
    std::optional<DateTime> deletionRequestedAt;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] AuthUser copyWith(const std::function<void(AuthUser &)> &edit) const;
    static AuthUser fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    AuthUser();
    AuthUser(const AuthUser &);
    AuthUser(AuthUser &&) noexcept;
    AuthUser &operator=(const AuthUser &);
    AuthUser &operator=(AuthUser &&) noexcept;
    ~AuthUser();
    bool operator==(const AuthUser &) const;
};

// The reply to a sign-in or a registration.
struct AuthResponse {
    std::optional<QString> message;
    AuthUser user;
    QString token;
    bool needsUserType = false;
    bool needsName = false;

    static AuthResponse fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // For logs: the token is masked.
    [[nodiscard]] QString toText() const;
    bool operator==(const AuthResponse &) const = default;
};
