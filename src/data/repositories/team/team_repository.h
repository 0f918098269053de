#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class TeamDataSource;
struct DayOverrideInput;
struct InvitationResult;
struct MemberDayOverride;
struct NewTeamMember;
struct TeamInvitation;
struct TeamInvite;
struct TeamMember;
struct UserCompany;

/// What the member form changes besides the role. Absent values are left as they are; a
/// `clear` flag sends null and wins over a value. The clock requirements are always sent, null
/// when not given; the work hours never are.
struct TeamMemberChanges {
    /// The custom role the member now holds, or `clearRoleKey` for none.
    std::optional<QString> roleKey;
    bool clearRoleKey = false;
    std::optional<QMap<QString, bool>> permissions;
    std::optional<QString> name;
    std::optional<QString> email;
    bool adoptExistingUser = false;
    std::optional<QString> password;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    std::optional<QString> facilityId;
    bool clearFacility = false;
    std::optional<QStringList> facilityIds;
    std::optional<QString> departmentId;
    bool clearDepartment = false;
    std::optional<QString> clockReviewerId;
    bool clearClockReviewer = false;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
    std::optional<bool> timeClockOnly;
};

/// The company's members and invitations, the members' day overrides, and the user's companies.
/// Failures arrive as the data source typed them.
class TeamRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit TeamRepository(std::shared_ptr<TeamDataSource> dataSource);

    QCoro::Task<QList<TeamMember>> getTeamMembers(QString companyId);
    QCoro::Task<QList<TeamInvitation>> getPendingInvitations(QString companyId);
    QCoro::Task<Json> getMyPendingInvitations();
    QCoro::Task<QList<UserCompany>> getUserCompanies();
    QCoro::Task<> setCurrentCompany(QString companyId);
    QCoro::Task<> acceptInvitationByToken(QString token);
    QCoro::Task<InvitationResult> inviteTeamMember(QString companyId, TeamInvite invite);
    QCoro::Task<TeamMember> createMemberWithUser(QString companyId, NewTeamMember member);
    QCoro::Task<TeamMember> updateTeamMember(
        QString companyId, QString memberId, QString role, TeamMemberChanges changes = {});
    /// Without hours the member's own hours are cleared.
    QCoro::Task<TeamMember> updateMemberWorkHours(
        QString companyId, QString memberId, QString role, std::optional<OpaqueJson> workHours);
    QCoro::Task<> removeTeamMember(QString companyId, QString memberId);
    QCoro::Task<TeamMember> transferOwnership(QString companyId, QString memberId);
    QCoro::Task<TeamMember> blockTeamMember(QString companyId, QString memberId);
    QCoro::Task<TeamMember> unblockTeamMember(QString companyId, QString memberId);
    QCoro::Task<qint64> applyPermissionsToDepartment(QString companyId, QString memberId);
    QCoro::Task<> cancelInvitation(QString companyId, QString invitationId);
    QCoro::Task<> resendInvitation(QString companyId, QString invitationId);
    /// Dates as YYYY-MM-DD.
    QCoro::Task<QList<MemberDayOverride>> getDayOverrides(
        QString companyId, QString startDate, QString endDate);
    QCoro::Task<MemberDayOverride> upsertDayOverride(
        QString companyId, QString memberId, DayOverrideInput day);
    QCoro::Task<QList<MemberDayOverride>> bulkUpsertDayOverride(
        QString companyId, QString memberId, QString startDate, QString endDate);
    QCoro::Task<> deleteDayOverride(QString companyId, QString memberId, QString date);

private:
    std::shared_ptr<TeamDataSource> _dataSource;
};
