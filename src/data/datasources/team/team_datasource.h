#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/datasources/base_datasource.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// Who to invite into the team, with what role, permissions and places of work.
struct TeamInvite {
    QString email;
    QString role;
    std::optional<QString> roleKey; // the custom role given, made on `role`
    QMap<QString, bool> permissions;
    QStringList facilityIds;
    std::optional<QString> facilityId;
    std::optional<QString> departmentId;
    bool timeClockOnly = false;
};

/// A member created together with a new user account.
struct NewTeamMember {
    QString name;
    QString email;
    QString password;
    QString role;
    std::optional<QString> roleKey; // the custom role given, made on `role`
    QMap<QString, bool> permissions;
    QStringList facilityIds;
    std::optional<QString> phone;
    std::optional<QString> facilityId;
    std::optional<QString> departmentId;
    bool timeClockOnly = false;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
};

/// What to change on a member. Absent values are left as they are; the `clear` flags and the
/// `include` flags send null where the backend is to forget a value.
struct TeamMemberUpdate {
    QString role;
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
    std::optional<OpaqueJson> workHours;
    bool clearWorkHours = false;
    std::optional<QString> clockReviewerId;
    bool clearClockReviewer = false;
    std::optional<bool> requireClockPhoto;
    bool includeRequireClockPhoto = false;
    std::optional<bool> requireClockJustification;
    bool includeRequireClockJustification = false;
    std::optional<bool> timeClockOnly;
};

/// A member's own hours on one date; `enabled` false makes it a day off.
struct DayOverrideInput {
    QString date;
    bool enabled = true;
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> lunchStart;
    std::optional<QString> lunchEnd;
};

/// The people of a company and the companies of the signed-in user.
class TeamDataSource : public BaseDataSource {
public:
    explicit TeamDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<QList<TeamMember>> getTeamMembers(QString companyId);
    virtual QCoro::Task<QList<TeamInvitation>> getPendingInvitations(QString companyId);
    /// The invitations addressed to the signed-in user, as a list of objects.
    virtual QCoro::Task<Json> getMyPendingInvitations();
    virtual QCoro::Task<QList<UserCompany>> getUserCompanies();
    /// Dates as YYYY-MM-DD.
    virtual QCoro::Task<QList<MemberDayOverride>> getDayOverrides(
        QString companyId, QString startDate, QString endDate);

    virtual QCoro::Task<> setCurrentCompany(QString companyId);
    virtual QCoro::Task<InvitationResult> inviteTeamMember(QString companyId, TeamInvite invite);
    virtual QCoro::Task<TeamMember> createMemberWithUser(QString companyId, NewTeamMember member);
    virtual QCoro::Task<TeamMember> updateTeamMember(
        QString companyId, QString memberId, TeamMemberUpdate update);
    virtual QCoro::Task<> removeTeamMember(QString companyId, QString memberId);
    virtual QCoro::Task<TeamMember> transferOwnership(QString companyId, QString memberId);
    virtual QCoro::Task<TeamMember> blockTeamMember(QString companyId, QString memberId);
    virtual QCoro::Task<TeamMember> unblockTeamMember(QString companyId, QString memberId);
    /// How many members of the department received the member's permissions.
    virtual QCoro::Task<qint64> applyPermissionsToDepartment(QString companyId, QString memberId);
    virtual QCoro::Task<> cancelInvitation(QString companyId, QString invitationId);
    virtual QCoro::Task<> resendInvitation(QString companyId, QString invitationId);
    virtual QCoro::Task<> acceptInvitationByToken(QString token);
    virtual QCoro::Task<MemberDayOverride> upsertDayOverride(
        QString companyId, QString memberId, DayOverrideInput day);
    /// Marks every day of the range as a day off and answers the overrides that now exist.
    virtual QCoro::Task<QList<MemberDayOverride>> bulkUpsertDayOverride(
        QString companyId, QString memberId, QString startDate, QString endDate);
    virtual QCoro::Task<> deleteDayOverride(QString companyId, QString memberId, QString date);

    /// The member of a reply: `member`, else `data`, else the object itself, inside an
    /// envelope's `data` when there is one.
    static TeamMember parseTeamMemberResponse(const Json &body);
    static InvitationResult parseInvitationResponse(const Json &body);

private:
    QCoro::Task<TeamMember> postForMember(QString path);
    QCoro::Task<TeamMember> patchForMember(QString path);

    std::shared_ptr<ApiClient> _client;
};
