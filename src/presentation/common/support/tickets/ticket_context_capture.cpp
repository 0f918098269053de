/*
 * Turns the signed-in user and their company into JSON maps and hands them, with the widget and
 * the source name, to the ticket context service, which does the capture.
 */
#include "presentation/common/support/tickets/ticket_context_capture.h"

#include "core/enums/approval_status.h"
#include "core/enums/user_type.h"
#include "core/utils/json/json_io.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/support/ticket_context_service_provider.h"

#include "state/container.h"

#include <nlohmann/json.hpp>

namespace ticketcontextcapture {
namespace {

nlohmann::ordered_json userMap(const AuthUser &user)
{
    // Each element is a pair that starts with a string, so nlohmann builds an object from the list
    // and not an array; ordered_json keeps the keys in the order written here.
    return {
        { "id", user.id.toStdString() },
        { "name", user.name.toStdString() },
        { "email", user.email.toStdString() },
        { "user_type", jsonio::wireName(kUserTypeNames, user.userType) },
        { "is_admin", user.isAdmin },
    };
}

nlohmann::ordered_json companyMap(const AuthCompany &company)
{
    nlohmann::ordered_json map {
        { "id", company.id.toStdString() },
        { "name", company.name.toStdString() },
    };
    // Without a trade name the key is absent, not null; with one it stands between "name" and
    // "approval_status".
    if (company.tradeName)
        map["trade_name"] = company.tradeName->toStdString();
    map["approval_status"] = jsonio::wireName(kApprovalStatusNames, company.approvalStatus);
    return map;
}

} // namespace
} // namespace ticketcontextcapture

void captureTicketContextFor(
    state::Scope &scope, const QWidget *context, const QString &captureSource)
{
    const std::optional<AuthUser> signedIn = scope.read(signedInAuthUserProvider);
    std::optional<nlohmann::ordered_json> user;
    std::optional<nlohmann::ordered_json> company;
    // With nobody signed in both maps stay empty and the capture below still runs; a company is
    // only ever sent along with its user.
    if (signedIn) {
        user = ticketcontextcapture::userMap(*signedIn);
        if (signedIn->company)
            company = ticketcontextcapture::companyMap(*signedIn->company);
    }
    scope.read(ticketContextServiceProvider)->capture(context, captureSource, user, company);
}
