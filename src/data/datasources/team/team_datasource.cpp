#include "data/datasources/team/team_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/team/team_api.h"
#include "data/wire/given.h"
#include "l10n/texts/team_members_contacts_accounts.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// An envelope's `data` object, or the body itself.
const Json &teamEnvelopeContent(const Json &body)
{
    const auto data = body.find("data");
    if (body.contains("success") && data != body.end() && data->is_object())
        return *data;
    return body;
}

// The team and company-invitation lists: the first of two keys that holds something, or a bare
// list; anything else reads as no records.
template <typename Record>
QList<Record> teamKeyedList(const Json &body, const char *first, const char *second)
{
    const Json *list = &body;
    if (body.is_object()) {
        list = jsonio::find(body, first);
        if (!list)
            list = jsonio::find(body, second);
    }
    QList<Record> records;
    if (!list || !list->is_array())
        return records;
    for (const Json &element : *list)
        records.append(Record::fromJson(jsonio::requireObject(element, "list element")));
    return records;
}

// The signed-in user's own lists: the named key of the body, or of its `data` object.
const Json *teamUserList(const Json &body, const char *key)
{
    if (!body.is_object())
        return nullptr;
    const auto data = body.find("data");
    const Json &content = data != body.end() && data->is_object() ? *data : body;
    const Json *list = jsonio::find(content, key);
    return list && list->is_array() ? list : nullptr;
}

QList<MemberDayOverride> teamDayOverrideList(const Json &body)
{
    const Json *list = &body;
    if (body.is_object()) {
        const auto data = body.find("data");
        list = data == body.end() ? nullptr : &*data;
    }
    QList<MemberDayOverride> overrides;
    if (!list || list->is_null())
        return overrides;
    if (!list->is_array())
        jsonio::failType("data", "a list");
    for (const Json &element : *list)
        overrides.append(
            MemberDayOverride::fromJson(jsonio::requireObject(element, "day override")));
    return overrides;
}

MemberDayOverride teamDayOverride(const Json &body)
{
    const Json empty = Json::object();
    const Json *object = body.is_object() ? &body : &empty;
    for (const char *key : { "data", "override" }) {
        const auto inner = object->find(key);
        if (inner != object->end() && inner->is_object())
            object = &*inner;
    }
    return MemberDayOverride::fromJson(*object);
}

Json teamPermissions(const QMap<QString, bool> &permissions)
{
    Json object = Json::object();
    for (auto it = permissions.cbegin(); it != permissions.cend(); ++it)
        object[it.key().toStdString()] = it.value();
    return object;
}

Json teamTexts(const QStringList &texts)
{
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(text);
    return list;
}

Json teamOptionalFlag(const std::optional<bool> &flag)
{
    return flag ? Json(*flag) : Json(nullptr);
}

Json teamMemberUpdateBody(const TeamMemberUpdate &update)
{
    Json body = Json::object();
    body["role"] = update.role;
    given::clearOrPut(body, "role_key", update.roleKey, update.clearRoleKey);
    if (update.permissions)
        body["permissions"] = teamPermissions(*update.permissions);
    given::put(body, "name", update.name);
    given::put(body, "email", update.email);
    if (update.adoptExistingUser)
        body["adopt_existing_user"] = true;
    given::put(body, "password", update.password);
    given::put(body, "phone", update.phone);
    given::put(body, "avatar", update.avatar);
    given::clearOrPut(body, "facility_id", update.facilityId, update.clearFacility);
    if (update.facilityIds)
        body["facility_ids"] = teamTexts(*update.facilityIds);
    given::clearOrPut(body, "department_id", update.departmentId, update.clearDepartment);
    given::clearOrPut(body, "work_hours", update.workHours, update.clearWorkHours);
    given::clearOrPut(body, "clock_reviewer_id", update.clockReviewerId, update.clearClockReviewer);
    if (update.includeRequireClockPhoto)
        body["require_clock_photo"] = teamOptionalFlag(update.requireClockPhoto);
    if (update.includeRequireClockJustification)
        body["require_clock_justification"] = teamOptionalFlag(update.requireClockJustification);
    if (update.timeClockOnly)
        body["time_clock_only"] = *update.timeClockOnly;
    return body;
}

Json teamInviteBody(const TeamInvite &invite)
{
    Json body = Json::object();
    body["email"] = invite.email;
    body["role"] = invite.role;
    given::put(body, "role_key", invite.roleKey);
    body["permissions"] = teamPermissions(invite.permissions);
    given::put(body, "facility_id", invite.facilityId);
    body["facility_ids"] = teamTexts(invite.facilityIds);
    given::put(body, "department_id", invite.departmentId);
    if (invite.timeClockOnly)
        body["time_clock_only"] = true;
    return body;
}

Json newTeamMemberBody(const NewTeamMember &member)
{
    Json body = Json::object();
    body["name"] = member.name;
    body["email"] = member.email;
    body["password"] = member.password;
    body["role"] = member.role;
    given::put(body, "role_key", member.roleKey);
    given::put(body, "phone", member.phone);
    body["permissions"] = teamPermissions(member.permissions);
    given::put(body, "facility_id", member.facilityId);
    body["facility_ids"] = teamTexts(member.facilityIds);
    given::put(body, "department_id", member.departmentId);
    if (member.timeClockOnly)
        body["time_clock_only"] = true;
    if (member.requireClockPhoto)
        body["require_clock_photo"] = *member.requireClockPhoto;
    if (member.requireClockJustification)
        body["require_clock_justification"] = *member.requireClockJustification;
    return body;
}

Json dayOverrideBody(const DayOverrideInput &day)
{
    Json body = Json::object();
    body["date"] = day.date;
    body["enabled"] = day.enabled;
    given::put(body, "start", day.start);
    given::put(body, "end", day.end);
    given::put(body, "lunch_start", day.lunchStart);
    given::put(body, "lunch_end", day.lunchEnd);
    return body;
}

} // namespace

TeamDataSource::TeamDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<TeamMember>> TeamDataSource::getTeamMembers(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<QList<TeamMember>> {
        const QString path = ApiConstants::companyTeam(companyId);
        const http::Response response = co_await _client->get(path);
        co_return teamKeyedList<TeamMember>(response.data, "data", "members");
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<TeamInvitation>> TeamDataSource::getPendingInvitations(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<QList<TeamInvitation>> {
        const QString path = ApiConstants::companyInvitations(companyId);
        const http::Response response = co_await _client->get(path);
        co_return teamKeyedList<TeamInvitation>(response.data, "invitations", "data");
    });
    co_return co_await std::move(call);
}

QCoro::Task<BaseDataSource::Json> TeamDataSource::getMyPendingInvitations()
{
    auto call = apiCall([this]() -> QCoro::Task<Json> {
        auto fetching = _client->get(teamapi::userPendingInvitations.path());
        const http::Response response = co_await std::move(fetching);
        Json invitations = Json::array();
        if (const Json *list = teamUserList(response.data, "invitations")) {
            for (const Json &element : *list)
                invitations.push_back(jsonio::requireObject(element, "invitation"));
        }
        co_return invitations;
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<UserCompany>> TeamDataSource::getUserCompanies()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<UserCompany>> {
        auto fetching = _client->get(teamapi::userCompanies.path());
        const http::Response response = co_await std::move(fetching);
        QList<UserCompany> companies;
        if (const Json *list = teamUserList(response.data, "companies")) {
            for (const Json &element : *list)
                companies.append(UserCompany::fromJson(jsonio::requireObject(element, "company")));
        }
        co_return companies;
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<MemberDayOverride>> TeamDataSource::getDayOverrides(
    QString companyId, QString startDate, QString endDate)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<MemberDayOverride>> {
        const QString path = ApiConstants::companyTeamDayOverrides(companyId);
        const http::Query query { { u"start_date"_s, startDate }, { u"end_date"_s, endDate } };
        const http::Response response = co_await _client->get(path, query);
        co_return teamDayOverrideList(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> TeamDataSource::setCurrentCompany(QString companyId)
{
    auto call = apiCall([this, &companyId]() -> QCoro::Task<> {
        Json body = Json::object();
        body["company_id"] = companyId;
        auto posting = _client->post(teamapi::userCurrentCompany.path(), body);
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<InvitationResult> TeamDataSource::inviteTeamMember(QString companyId, TeamInvite invite)
{
    auto call = apiCall([&]() -> QCoro::Task<InvitationResult> {
        const QString path = ApiConstants::companyTeam(companyId);
        const Json body = teamInviteBody(invite);
        const http::Response response = co_await _client->post(path, body);
        co_return parseInvitationResponse(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<TeamMember> TeamDataSource::createMemberWithUser(
    QString companyId, NewTeamMember member)
{
    auto call = apiCall([&]() -> QCoro::Task<TeamMember> {
        const QString path = ApiConstants::companyTeamCreateWithUser(companyId);
        const Json body = newTeamMemberBody(member);
        const http::Response response = co_await _client->post(path, body);
        co_return parseTeamMemberResponse(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<TeamMember> TeamDataSource::updateTeamMember(
    QString companyId, QString memberId, TeamMemberUpdate update)
{
    auto call = apiCall([&]() -> QCoro::Task<TeamMember> {
        const QString path = ApiConstants::companyTeamMember(companyId, memberId);
        const Json body = teamMemberUpdateBody(update);
        const http::Response response = co_await _client->put(path, body);
        co_return parseTeamMemberResponse(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> TeamDataSource::removeTeamMember(QString companyId, QString memberId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::companyTeamMember(companyId, memberId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<TeamMember> TeamDataSource::transferOwnership(QString companyId, QString memberId)
{
    const QString path = ApiConstants::companyTeamTransferOwnership(companyId, memberId);
    co_return co_await postForMember(path);
}

QCoro::Task<TeamMember> TeamDataSource::blockTeamMember(QString companyId, QString memberId)
{
    const QString path = ApiConstants::companyTeamMemberBlock(companyId, memberId);
    co_return co_await patchForMember(path);
}

QCoro::Task<TeamMember> TeamDataSource::unblockTeamMember(QString companyId, QString memberId)
{
    const QString path = ApiConstants::companyTeamMemberUnblock(companyId, memberId);
    co_return co_await patchForMember(path);
}

QCoro::Task<qint64> TeamDataSource::applyPermissionsToDepartment(
    QString companyId, QString memberId)
{
    auto call = apiCall([&]() -> QCoro::Task<qint64> {
        const QString path
            = ApiConstants::companyTeamMemberApplyPermissionsToDepartment(companyId, memberId);
        const http::Response response = co_await _client->post(path);
        const Json *data = jsonio::find(response.data, "data");
        if (!data)
            co_return 0;
        co_return jsonio::readIntOr(jsonio::requireObject(*data, "data"), "updated", 0);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> TeamDataSource::cancelInvitation(QString companyId, QString invitationId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::companyInvitationById(companyId, invitationId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<> TeamDataSource::resendInvitation(QString companyId, QString invitationId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::companyInvitationResend(companyId, invitationId);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<> TeamDataSource::acceptInvitationByToken(QString token)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::invitationAccept(token);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<MemberDayOverride> TeamDataSource::upsertDayOverride(
    QString companyId, QString memberId, DayOverrideInput day)
{
    auto call = apiCall([&]() -> QCoro::Task<MemberDayOverride> {
        const QString path = ApiConstants::companyTeamMemberDayOverrides(companyId, memberId);
        const Json body = dayOverrideBody(day);
        const http::Response response = co_await _client->post(path, body);
        co_return teamDayOverride(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<MemberDayOverride>> TeamDataSource::bulkUpsertDayOverride(
    QString companyId, QString memberId, QString startDate, QString endDate)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<MemberDayOverride>> {
        const QString path = ApiConstants::companyTeamMemberDayOverridesBulk(companyId, memberId);
        Json body = Json::object();
        body["start_date"] = startDate;
        body["end_date"] = endDate;
        body["enabled"] = false;
        const http::Response response = co_await _client->post(path, body);
        co_return teamDayOverrideList(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> TeamDataSource::deleteDayOverride(QString companyId, QString memberId, QString date)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path
            = ApiConstants::companyTeamMemberDayOverrideByDate(companyId, memberId, date);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<TeamMember> TeamDataSource::postForMember(QString path)
{
    auto call = apiCall([this, &path]() -> QCoro::Task<TeamMember> {
        const http::Response response = co_await _client->post(path);
        co_return parseTeamMemberResponse(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<TeamMember> TeamDataSource::patchForMember(QString path)
{
    auto call = apiCall([this, &path]() -> QCoro::Task<TeamMember> {
        const http::Response response = co_await _client->patch(path);
        co_return parseTeamMemberResponse(response.data);
    });
    co_return co_await std::move(call);
}

TeamMember TeamDataSource::parseTeamMemberResponse(const Json &body)
{
    if (!body.is_object())
        throw AppException(currentText(&texts::invalidTeamMemberReply));
    const Json &content = teamEnvelopeContent(body);
    const Json *member = jsonio::find(content, "member");
    if (!member)
        member = jsonio::find(content, "data");
    if (!member)
        member = &content;
    if (!member->is_object())
        throw AppException(currentText(&texts::invalidTeamMemberReply));
    return TeamMember::fromJson(*member);
}

InvitationResult TeamDataSource::parseInvitationResponse(const Json &body)
{
    if (!body.is_object())
        throw AppException(currentText(&texts::invalidInvitationReply));
    const Json &content = teamEnvelopeContent(body);
    const std::optional<QString> type = jsonio::readOptionalString(content, "type");
    std::optional<QString> message = jsonio::readOptionalString(body, "message");
    if (!message)
        message = jsonio::readOptionalString(content, "message");
    if (type == u"added"_s) {
        const Json *member = jsonio::find(content, "member");
        return { .type = InvitationType::Added,
            .message = message.value_or(QString()),
            .member = member && member->is_object() ? std::optional(TeamMember::fromJson(*member))
                                                    : std::nullopt };
    }
    if (type == u"invited"_s) {
        const Json *invitation = jsonio::find(content, "invitation");
        return { .type = InvitationType::Invited,
            .message = message.value_or(QString()),
            .invitation = invitation && invitation->is_object()
                ? std::optional(TeamInvitation::fromJson(*invitation))
                : std::nullopt };
    }
    return { .type = InvitationType::Added,
        .message = u"Team member added"_s,
        .member = parseTeamMemberResponse(body) };
}
