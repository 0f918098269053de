#include "backend/server/api.h"

#include "backend/administration/admin.h"
#include "backend/administration/company_reviews.h"
#include "backend/server/company_documents.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::adminRoutes()
{
    return {
        // Every path under it, those it does not have too, is the operators' alone.
        Route<SignedInCall> { {}, u"/admin/*"_s, serviceOperator(),
            [](const SignedInCall &, const PathMatch &) { return false; } }
            .passing(),
        answer("GET", u"/admin/dashboard"_s, serviceOperator(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _admin.dashboard(call.request);
            }),
        refuseOtherMethods(u"/admin/dashboard"_s),
        answer("GET", u"/admin/companies"_s, serviceOperator(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _admin.companies(call.request);
            }),
        refuseOtherMethods(u"/admin/companies"_s),
        answer("GET", u"/admin/companies/:id"_s, serviceOperator(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _admin.company(call.request, requireId(path));
            }),
        refuseOtherMethods(u"/admin/companies/:id"_s),
        answer("POST", u"/admin/companies/:id/approval"_s, serviceOperator(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The decision is a change of the company, kept in its trail with the operator.
                const std::int64_t company = requireId(path);
                // Read before `setApproval` overwrites the row, or both sides of the comparison
                // would hold the new values. An id without a company does not fail here, as
                // `reviewFields` gives defaults when it finds no row.
                const Json before = CompanyReviews::reviewFields(_db, company);
                // Throws for a bad status or an unknown company, so a refused decision leaves no
                // entry in the trail.
                Response decided = CompanyReviews::setApproval(_db, company, call.request);
                // `recordWrite` drops an update that changed nothing: approving an approved
                // company again adds no entry, while a step from pending to approved is kept with
                // the old and new `approval_status`.
                _auditTrail.recordWrite(company, call.session.userId, "Company",
                    std::to_string(company), companyName(_db, company), "updated", before,
                    CompanyReviews::reviewFields(_db, company));
                return decided;
            })
            .takes(BodyShape {
                required("status", FieldShape::choice({ "pending", "approved", "rejected" })),
                optional("rejection_reason", FieldShape::text(2000).orNull()) }),
        refuseOtherMethods(u"/admin/companies/:id/approval"_s),
        answer("GET", u"/admin/users"_s, serviceOperator(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _admin.users(call.request);
            }),
        refuseOtherMethods(u"/admin/users"_s),
        answer("POST", u"/admin/users/:id/impersonate"_s, serviceOperator(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _admin.impersonate(call.session, requireId(path));
            })
            .takes(BodyShape::none()),
        refuseOtherMethods(u"/admin/users/:id/impersonate"_s),
        answer("GET", u"/admin/live-feed"_s, serviceOperator(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _admin.liveFeed(call.request);
            }),
        refuseOtherMethods(u"/admin/live-feed"_s),
        unknownAction(u"/admin/*"_s),
        // The company's audit trail is written by the records' writes alone: it takes none.
        answer("GET", u"/audit-logs"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _auditTrail.list(call.session, call.request);
            }),
        refuseOtherMethods(u"/audit-logs"_s),
        refuseOtherMethods(u"/audit-logs/*"_s),
        answerById("GET", u"/clients/:id/audit-logs"_s, need("crm.view_clients"),
            [this](const SignedInCall &call, std::int64_t client) {
                // The collection must be one that `subjectTypeOf` knows, because `trail` makes a
                // string of its result without testing for null.
                return _auditTrail.trail(call.session, call.request, "clients", client);
            }),
        refuseOtherMethods(u"/clients/:id/audit-logs"_s),
        answerById("GET", u"/projects/:id/audit-logs"_s, need("projects.view"),
            [this](const SignedInCall &call, std::int64_t project) {
                return _auditTrail.trail(call.session, call.request, "projects", project);
            }),
        refuseOtherMethods(u"/projects/:id/audit-logs"_s),
    };
}

std::vector<Route<OpenCall>> Api::adminOpenRoutes()
{
    using Row = Route<OpenCall>;
    return {
        Row { {}, u"/company-deletion/cancel"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                // `handleLink` checks the path and the method itself: it gives nothing for a path
                // that is not its own and throws a 405 for a method other than GET.
                return replyOrPass(
                    call.respond, _companyReviews.handleLink(call.request, call.request.segments));
            } }
            .serving({ "GET" }),
    };
}

} // namespace backend
