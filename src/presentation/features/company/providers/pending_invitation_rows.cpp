/*
 * Turns the JSON list of invitations into display rows without throwing on missing or mistyped
 * members. Elements that are not objects get no row, while an object with nothing usable still
 * gets one.
 */
#include "presentation/features/company/providers/pending_invitation_rows.h"

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

std::optional<QString> textAt(const Json &object, const char *key)
{
    if (!object.is_object())
        return std::nullopt;
    const auto found = object.find(key);
    // An empty string counts as absent, which lets the fallbacks work: trade_name "" with name
    // "Acme" shows "Acme".
    if (found == object.end() || !found->is_string() || found->get<QString>().isEmpty())
        return std::nullopt;
    return found->get<QString>();
}

const Json &objectAt(const Json &object, const char *key)
{
    // Static because the function returns a reference, which must outlive the call. It holds JSON
    // null, so textAt finds no object and returns none.
    static const Json none;
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : none;
}

PendingInvitationRow invitationRowOf(const Json &invitation)
{
    const Json &company = objectAt(invitation, "company");
    return PendingInvitationRow {
        .inviterName = textAt(objectAt(invitation, "inviter"), "name").value_or(QString()),
        .companyName
        = textAt(company, "trade_name").value_or(textAt(company, "name").value_or(QString())),
        .token = textAt(invitation, "token"),
    };
}

} // namespace

QList<PendingInvitationRow> pendingInvitationRows(const Json &invitations)
{
    QList<PendingInvitationRow> rows;
    if (!invitations.is_array())
        return rows;
    for (const Json &invitation : invitations) {
        if (invitation.is_object())
            rows.append(invitationRowOf(invitation));
    }
    return rows;
}
