/*
 * Builds the tables that tie the CompanyCam paths to the account and to its consent page. The open
 * table comes whole from the consent object, while the signed-in one pairs a path with the right
 * it needs, the body it takes and a lambda that calls the account. The company is read from the
 * caller's session and the job from the path, and both go to the account, which has to match them.
 */
#include "backend/server/api.h"

#include "backend/server/json_text.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Connecting and disconnecting change the company's settings; linking a job and bringing in its
// photos change the job.
const char *const kConnectCompanyCam = "company.edit";
// Searching CompanyCam projects and reading a job's link need this right too, so somebody who may
// only view jobs sees the link but can't change it.
const char *const kReadJobs = "projects.view";
const char *const kChangeJobs = "projects.edit";

} // namespace

// These rows take an `OpenCall`, which carries no signed-in session, so nothing in them can lean
// on `call.session` as the rows below do.
std::vector<Route<OpenCall>> Api::companyCamOpenRoutes()
{
    return _companyCamConsent.routes();
}

std::vector<Route<SignedInCall>> Api::companyCamRoutes()
{
    // The company comes from the session and never from the path, so a caller can't name another
    // one. It is worked out anew for each call.
    const auto company = [](const SignedInCall &call) { return requireCompany(call.session); };
    // `:id` is the job's id in our own records, not CompanyCam's; it is handed on as text and the
    // account parses it. CompanyCam's id travels in the body, as `companycam_project_id`.
    const auto job = [](const PathMatch &path) { return path.parameter(u"id"_s); };
    return {
        answer("GET", u"/companycam/status"_s, anyMember(),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _companyCam.status(company(call));
            }),
        answer("GET", u"/companycam/auth-url"_s, need(kConnectCompanyCam).minting(),
            [this, company](const SignedInCall &call, const PathMatch &) {
                // The user goes along with the company because the connection made at the end of
                // the consent is recorded for a user, as with a pasted token.
                return _companyCamConsent.authorizationUrl(company(call), call.session.userId);
            }),
        answer("POST", u"/companycam/connect-token"_s, need(kConnectCompanyCam),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _companyCam.connectWithToken(
                    company(call), call.session.userId, parseRequiredBody(call.request.body));
            })
            .takes(BodyShape { required("access_token",
                FieldShape::matching(255, "^[A-Za-z0-9._~-]{20,255}$",
                    "20 to 255 letters, digits, dots, dashes, tildes or underscores")) }),
        answer("POST", u"/companycam/disconnect"_s, need(kConnectCompanyCam),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _companyCam.disconnect(company(call));
            })
            .takes(BodyShape::none()),
        answer("GET", u"/companycam/projects"_s, need(kReadJobs),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _companyCam.projects(company(call), call.request.queryValue(u"query"_s));
            }),
        answer("GET", u"/companycam/projects/:id/link"_s, need(kReadJobs),
            [this, company, job](const SignedInCall &call, const PathMatch &path) {
                return _companyCam.link(company(call), job(path));
            }),
        answer("POST", u"/companycam/projects/:id/link"_s, need(kChangeJobs),
            [this, company, job](const SignedInCall &call, const PathMatch &path) {
                // The body's one field is optional: with it the job is linked to that CompanyCam
                // project, without it to one made for the job.
                return _companyCam.linkTo(
                    company(call), job(path), parseObjectBody(call.request.body));
            })
            .takes(BodyShape { optional("companycam_project_id", FieldShape::reference()) }),
        answer("DELETE", u"/companycam/projects/:id/link"_s, need(kChangeJobs),
            [this, company, job](const SignedInCall &call, const PathMatch &path) {
                return _companyCam.unlink(company(call), job(path));
            })
            .takes(BodyShape::none()),
        answer("POST", u"/companycam/projects/:id/pull-photos"_s, need(kChangeJobs),
            [this, company, job](const SignedInCall &call, const PathMatch &path) {
                return _companyCam.pullPhotos(company(call), job(path));
            })
            .takes(BodyShape::none()),
    };
}

} // namespace backend
