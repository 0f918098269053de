/*
 * Refuses automatic actions holding something their type, their company or their saver does not
 * allow, by throwing at the first failure found. A save goes through checkActionSettings, which
 * asks for the saver's rights and then runs SettingsCheck over each action in turn. A running move
 * repeats only the rights, mail and people checks, through the functions that expose them singly.
 * actionsSaverOf serves moves without a person behind them: it turns the member kept on the stage
 * into a session that can act in the company.
 */
#include "backend/projects/stage_action_checks.h"

#include "backend/messaging/outbox.h"
#include "backend/projects/stage_plans.h"
#include "backend/projects/stage_recipients.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The longest text a team notice carries, and the longest wait of a review request, as the
// designer takes them.
constexpr qsizetype kLongestMessage = 10000;
constexpr std::int64_t kLongestDelayHours = 10000;

// It does not return, so the checks call it as their last word and need no result to pass back.
// The type leads the text, as in "The action create_task: priority holds an unknown value."
[[noreturn]] void refuseAction(const std::string &type, const std::string &message)
{
    throw refusal("auto_actions", "The action " + type + ": " + message);
}

bool isKnownSetting(const Json &value, std::initializer_list<const char *> known)
{
    // The text test comes first because get<std::string>() throws on a value of another type; a
    // number or a list is therefore just not known.
    return value.is_string() && std::any_of(known.begin(), known.end(), [&value](const char *key) {
        return value.get<std::string>() == key;
    });
}

// A list of known keys; null or absent passes.
void checkKeyList(const Json &action, const char *key, std::initializer_list<const char *> known,
    const std::string &type)
{
    // The null default makes a missing key and an explicit null the same case.
    const Json value = action.value(key, Json());
    if (value.is_null())
        return;
    // An empty list passes, since there is no item in it to fail the test; a single text instead
    // of a list is refused.
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), [known](const Json &item) {
            return isKnownSetting(item, known);
        }))
        refuseAction(type, std::string(key) + " holds an unknown value.");
}

void checkDays(const Json &entry, const std::string &type)
{
    // 0 and 3 pass, while -1, 2.5 and the text "3" are refused. The type is tested before the
    // value is read as an integer.
    const Json days = entry.value("days_from_now", Json());
    if (!days.is_null() && (!days.is_number_integer() || days.get<std::int64_t>() < 0))
        refuseAction(type, "days_from_now must be a whole number of 0 or more.");
}

void checkTime(const Json &entry, const char *key, const std::string &type)
{
    // Two digits are needed on both sides: "09:30" and "23:59" match, "9:30" and "24:00" do not.
    // The pattern is static, so it is built once.
    static const QRegularExpression kTime(u"^([01][0-9]|2[0-3]):[0-5][0-9]$"_s);
    const Json time = entry.value(key, Json());
    // An empty text means no time was chosen, which createActivities later books as a whole day.
    if (time.is_null() || (time.is_string() && time.get<std::string>().empty()))
        return;
    if (!time.is_string()
        || !kTime.match(QString::fromStdString(time.get<std::string>())).hasMatch())
        refuseAction(type, std::string(key) + " must be a time given as HH:MM.");
}

// The rights of the direct requests an action of the type makes, as their rows ask for them.
std::vector<const char *> rightsOfActionType(const std::string &type, const Json &action)
{
    if (type == "create_activity")
        return { "calendar.create" };
    if (type == "update_field" || type == "send_contract")
        return { "projects.edit" };
    if (type == "notify_client" || type == "send_email" || type == "notify_team"
        || type == "request_review")
        return { "messages.send" };
    // The remaining types, create_task among them, ask for no right at this point.
    if (type != "request_deposit")
        return {};
    // Each right follows the step that needs it, and a missing switch counts as on, the same
    // reading requestDeposit has. With create_payment false and notify_client absent, only
    // crm.send_quotes is asked for.
    std::vector<const char *> rights;
    if (action.value("create_payment", true) == true)
        rights.push_back("crm.edit_quotes");
    if (action.value("notify_client", true) == true)
        rights.push_back("crm.send_quotes");
    return rights;
}

// Holds what the lookups need, so that the checks take just the action. It keeps references to the
// database and the records, which must outlive it; the callers here build one for the length of a
// call.
class SettingsCheck {
public:
    SettingsCheck(Database &db, Records &records, std::int64_t companyId)
        : _db(db)
        , _records(records)
        , _companyId(companyId)
    { }

    void check(const Json &action) const
    {
        // The type selects the checks below and also names the action in their refusals.
        const std::string type = textOf(action, "type");
        if (type == "update_field") {
            try {
                // The call is made for the refusal it may throw and its result is dropped. The
                // fixed date fills the place where updateField passes the company's today when the
                // action runs.
                stageFieldUpdateOf(action, QDate(2000, 1, 1));
            } catch (const ApiError &refused) {
                // Caught and thrown again so that the refusal lands on `auto_actions` and names
                // the action's type.
                refuseAction(type, refused.what());
            }
        }
        if (type == "create_task")
            checkTask(action, type);
        // The slugs and the contract template are checked whatever the type is, so a leftover key
        // on an action that does not use it must still name a record of the company.
        for (const char *key : { "template_slug", "email_template_slug" })
            checkSlug(action, key, "workflow-email-templates", type);
        checkSlug(action, "sms_template_slug", "sms-templates", type);
        checkContractTemplate(action, type);
        checkPeople(action);
        checkKeyList(action, "roles", { "owner", "admin", "member" }, type);
        // Only a team notice may use in_app; for the other types the same key is refused as
        // unknown.
        if (type == "notify_team")
            checkKeyList(action, "channels", { "in_app", "email", "sms" }, type);
        else
            checkKeyList(action, "channels", { "email", "sms" }, type);
        // A task carries its day count on the action itself, activities carry theirs on each entry
        // of the list.
        if (type == "create_task")
            checkDays(action, type);
        checkActionMail(action);
        if (type != "create_activity")
            return;
        const Json activities = action.value("activities", Json::array());
        // A value that is not a list is walked as an empty one.
        for (const Json &activity : activities.is_array() ? activities : Json::array()) {
            if (!activity.is_object())
                refuseAction(type, "each activity must be an object.");
            checkDays(activity, type);
            checkTime(activity, "time", type);
            checkTime(activity, "bump_check_time", type);
        }
    }

    /// The people the action names, and those its activities name, are the company's members.
    void checkPeople(const Json &action) const
    {
        const std::string type = textOf(action, "type");
        checkMembers(action, type);
        const Json activities = action.value("activities", Json::array());
        // A list of activities is looked into for create_activity alone; on another type it is
        // ignored.
        if (type != "create_activity" || !activities.is_array())
            return;
        for (const Json &activity : activities) {
            // Entries that are no objects are passed over, as reading a key from them would throw.
            // The full check refuses them itself afterwards.
            if (activity.is_object())
                checkMembers(activity, type);
        }
    }

private:
    void checkTask(const Json &action, const std::string &type) const
    {
        if (const Json rule = action.value("assign_to", Json()); !rule.is_null()
            && !isKnownSetting(rule,
                { "project_owner", "current_user", "salesperson", "assigned_user", "specific_user",
                    "specific_members", "department" }))
            refuseAction(type, "assign_to holds an unknown value.");
        if (const Json priority = action.value("priority", Json());
            !priority.is_null() && !isKnownSetting(priority, { "low", "medium", "high", "urgent" }))
            refuseAction(type, "priority holds an unknown value.");
        const Json department = action.value("assign_to_department_id", Json());
        if (department.is_null())
            return;
        // A department id that does not parse stops here, before the records are searched. The
        // search is bound to the company, so another company's department is refused like one that
        // does not exist.
        const auto id = parseId(QString::fromStdString(idText(department)));
        if (!id || !_records.find(scopeOf(_companyId, "departments"), *id))
            refuseAction(type, "assign_to_department_id names no department of the company.");
    }

    void checkSlug(
        const Json &action, const char *key, const char *collection, const std::string &type) const
    {
        const Json slug = action.value(key, Json());
        if (slug.is_null())
            return;
        // The slug must belong to a record in the company's own collection. The text test stands
        // first, because the lookup reads the value as a string.
        if (!slug.is_string()
            || recordsWhere(
                _records, scopeOf(_companyId, collection), "slug", slug.get<std::string>())
                   .empty())
            refuseAction(type, std::string(key) + " names no template of the company.");
    }

    void checkContractTemplate(const Json &action, const std::string &type) const
    {
        const Json id = action.value("contract_template_id", Json());
        if (id.is_null())
            return;
        // Same rule as for a department: the id has to parse and the template has to be found
        // within the company.
        const auto parsed = parseId(QString::fromStdString(idText(id)));
        if (!parsed || !_records.find(scopeOf(_companyId, "contract-templates"), *parsed))
            refuseAction(type, "contract_template_id names no contract template of the company.");
    }

    bool isMember(const Json &id) const
    {
        // An id that does not parse is nobody's and ends the test without asking the database.
        const auto userId = parseId(QString::fromStdString(idText(id)));
        return userId && membershipOf(_db, *userId, _companyId).has_value();
    }

    // Whether every id of `list` (null: none) is a member's.
    bool namesMembers(const Json &list) const
    {
        // An empty list names nobody and passes; a value that is neither null nor a list fails.
        return list.is_null()
            || (list.is_array() && std::all_of(list.begin(), list.end(), [this](const Json &id) {
                   return isMember(id);
               }));
    }

    void checkMembers(const Json &entry, const std::string &type) const
    {
        if (!namesMembers(entry.value("member_ids", Json())))
            refuseAction(type, "member_ids must name members of the company.");
        if (!namesMembers(entry.value("participant_ids", Json())))
            refuseAction(type, "participant_ids must name members of the company.");
        // The first key belongs to the specific_user rule, the second to activities that name
        // their person directly; assigneesOf reads both.
        for (const char *key : { "assign_to_user_id", "assigned_to" }) {
            const Json user = entry.value(key, Json());
            // An empty text, as the designer sends for nobody, names nobody.
            if (!user.is_null() && user != "" && !isMember(user))
                refuseAction(type, std::string(key) + " must name a member of the company.");
        }
    }

    Database &_db;
    Records &_records;
    // Every lookup made through this object is bound to this company.
    std::int64_t _companyId;
};

} // namespace

void checkActionMail(const Json &action)
{
    const std::string type = textOf(action, "type");
    try {
        // The address check refuses under a field of its own, so its refusal is turned into one
        // for the action.
        checkMailAddresses(action.value("recipient_emails", Json()), "recipient_emails");
    } catch (const ApiError &refused) {
        refuseAction(type, refused.what());
    }
    if (const Json recipient = action.value("recipient", Json()); !recipient.is_null()
        && !isKnownSetting(recipient, { "client", "owner", "assigned", "specific_members" }))
        refuseAction(type, "recipient holds an unknown value.");
    // Only the length is judged here; whether the ids are members, or the value is a list at all,
    // is left to checkMembers.
    const Json members = action.value("member_ids", Json());
    if (members.is_array() && members.size() > kMostRecipients)
        refuseAction(type, "member_ids names at most 50 members.");
    const Json message = action.value("message", Json());
    // The length is taken after conversion to QString, so it counts UTF-16 units and not bytes:
    // "é" is two bytes in UTF-8 and counts as one.
    if (!message.is_null()
        && (!message.is_string()
            || QString::fromStdString(message.get<std::string>()).size() > kLongestMessage))
        refuseAction(type, "message is a text of at most 10000 characters.");
    const Json percentage = action.value("percentage", Json());
    // Fractions such as 12.5 are accepted, and both 0 and 100 are within the range.
    if (!percentage.is_null()
        && (!percentage.is_number() || percentage.get<double>() < 0
            || percentage.get<double>() > 100))
        refuseAction(type, "percentage must be a number from 0 to 100.");
    const Json delay = action.value("delay_hours", Json());
    // Both ends are allowed; 0 asks for the review mail without waiting.
    if (!delay.is_null()
        && (!delay.is_number_integer() || delay.get<std::int64_t>() < 0
            || delay.get<std::int64_t>() > kLongestDelayHours))
        refuseAction(type, "delay_hours must be a whole number of hours from 0 to 10000.");
}

void checkActionPeople(Database &db, Records &records, std::int64_t companyId, const Json &action)
{
    SettingsCheck(db, records, companyId).checkPeople(action);
}

void checkActionRights(const Session &person, const Json &action)
{
    // A type that needs several rights is refused as soon as one of them is missing.
    for (const char *right : rightsOfActionType(textOf(action, "type"), action))
        requirePermission(person, right);
}

void checkActionSettings(Database &db, Records &records, const Session &saver, const Json &actions)
{
    // The session must already be acting in a company, as its id is read without a test.
    const SettingsCheck check(db, records, *saver.companyId);
    for (const Json &action : actions) {
        // As a direct request is, the saver is refused for a right before the settings are read.
        // An action off now may be switched on by a move's choice: it is the saver's all the same.
        checkActionRights(saver, action);
        check.check(action);
    }
}

std::optional<Session> actionsSaverOf(Database &db, const Json &stage, std::int64_t companyId)
{
    std::optional<std::int64_t> saverId = idOf(stage, "actions_saved_by");
    // Actions saved before their saver was kept are the company's: its owner's.
    if (!saverId) {
        auto owner = db.prepare(
            "SELECT user_id FROM memberships WHERE company_id = ? AND role = 'owner' LIMIT 1");
        // Reached only when the stage keeps no saver.
        owner.bind(1, companyId);
        if (owner.step())
            saverId = owner.integer(0);
        owner.run();
    }
    if (!saverId)
        return std::nullopt;
    // Only the user id is filled in here; memberSession builds the session for the company from
    // it.
    Session saver;
    saver.userId = *saverId;
    try {
        return memberSession(db, saver, companyId);
    } catch (const ApiError &) {
        // A member who can no longer act is reported as none instead of as an error, leaving the
        // caller to decide what that means for the move.
        return std::nullopt;
    }
}

} // namespace backend
