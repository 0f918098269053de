/*
 * Works out which addresses a stage's mail reaches, from the action's JSON, the project, the
 * client and the company's members. mailsMembers tells which of the two address builders fits a
 * "send_email" action: clientMailAddresses reads addresses straight from JSON, while
 * memberMailAddresses first picks member ids and then looks each person up. Neither builder checks
 * the form of an address; checkMailAddresses does that separately, on a raw JSON list.
 */
#include "backend/projects/stage_recipients.h"

#include "backend/messaging/outbox.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/address_checks.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <optional>

namespace backend {

namespace {

// Anything but an array gives an empty list, so callers treat an absent list and an empty one
// alike. Order and duplicates are kept.
std::vector<std::string> addressList(const Json &value)
{
    std::vector<std::string> texts;
    if (!value.is_array())
        return texts;
    for (const Json &item : value) {
        if (item.is_string() && !item.get<std::string>().empty())
            texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::optional<std::int64_t> memberId(const Json &value)
{
    return parseId(fromStd(idText(value)));
}

} // namespace

std::vector<std::string> clientMailAddresses(
    const Json &action, const Json &override, const Json &client)
{
    // An override with no usable `emails` falls through to the action's own list, so an empty list
    // there does not silence the mail.
    if (override.is_object()) {
        if (std::vector<std::string> chosen = addressList(override.value("emails", Json()));
            !chosen.empty())
            return chosen;
    }
    std::vector<std::string> addresses = addressList(action.value("recipient_emails", Json()));
    if (addresses.empty() && client.is_object() && !textOf(client, "email").empty())
        addresses.push_back(textOf(client, "email"));
    return addresses;
}

bool mailsMembers(const Json &action)
{
    if (textOf(action, "type") != "send_email")
        return false;
    // An action without a recipient counts as mail to the client.
    const std::string recipient = textOf(action, "recipient");
    return !recipient.empty() && recipient != "client";
}

std::vector<std::string> memberMailAddresses(Database &db, std::int64_t companyId,
    const Json &project, const Json &action, std::int64_t moverId)
{
    const std::string recipient = textOf(action, "recipient");
    std::vector<std::int64_t> members;
    // The first id that parses wins: with no `assigned_to` and `salesperson_id` 7, member 7 is
    // chosen, and `moverId` is used only when both are missing.
    if (recipient == "owner") {
        std::optional<std::int64_t> owner = memberId(project.value("assigned_to", Json()));
        if (!owner)
            owner = memberId(project.value("salesperson_id", Json()));
        members.push_back(owner.value_or(moverId));
    } else if (recipient == "assigned") {
        if (const auto assigned = memberId(project.value("assigned_to", Json())))
            members.push_back(*assigned);
    } else if (const Json named = action.value("member_ids", Json()); named.is_array()) {
        for (const Json &id : named) {
            if (const auto member = memberId(id))
                members.push_back(*member);
        }
    }
    std::vector<std::string> addresses;
    for (const std::int64_t member : members) {
        // Membership is tested before the person is looked up, so an id from outside the company
        // adds no address.
        const auto person
            = membershipOf(db, member, companyId) ? findPerson(db, member) : std::nullopt;
        if (person && !person->email.empty())
            addresses.push_back(person->email);
    }
    return addresses;
}

void checkMailAddresses(const Json &addresses, const std::string &field)
{
    if (addresses.is_null())
        return;
    if (!addresses.is_array())
        throw refusal(field, "The recipients must be a list of e-mail addresses.");
    if (addresses.size() > kMostRecipients)
        throw refusal(field, "A mail goes to at most 50 people, its copies included.");
    for (const Json &address : addresses) {
        // An entry that is not a string becomes empty text, because reading it as a string would
        // throw a JSON error instead of reaching the checks below.
        const std::string text = address.is_string() ? address.get<std::string>() : std::string();
        if (!looksLikeEmail(text) || headerFault(text, true))
            throw refusal(field, "Each recipient must be one e-mail address.");
    }
}

} // namespace backend
