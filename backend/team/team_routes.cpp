/*
 * Builds two route tables: one for signed-in calls about members, invitations, roles, access
 * requests, departments and locations, and one for opening an invitation without a session. A row
 * ties a method and a path pattern to a right, a handler and often a body shape. Handlers under a
 * company path mostly resolve the caller's membership there first, then call the service and pass
 * its response to reply. A handler that returns false leaves the request to later rows, so order
 * matters: checking rows stand before the rows they guard, and refusing rows after those they back
 * up.
 */
#include "backend/server/api.h"

#include "backend/company/company_bodies.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/route_rows.h"
#include "backend/team/team.h"
#include "backend/team/team_bodies.h"

using namespace Qt::StringLiterals;

namespace backend {

// The handlers keep the Api's this pointer and run long after this function has returned, so the
// Api must outlive the routes it gives out.
std::vector<Route<SignedInCall>> Api::teamRoutes()
{
    using Row = Route<SignedInCall>;
    // A row of the team's paths under a company: a company id that is no number, or a company
    // the session is no member of, is absent; the rights are those of the membership there.
    const auto team
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        // The action is captured by value because the row outlives this function's locals; a
        // reference to it would dangle by the time a request arrives.
        return { std::move(method), pattern, right.inPathCompany(),
            [this, action](const SignedInCall &call, const PathMatch &path) {
                // The action gets the session as it acts in the path's company, which may differ
                // from the company of call.session. Passing call.session on instead would check
                // rights against the wrong membership.
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                return reply(call.respond, action(acting, *acting.companyId, call.request));
            } };
    };
    // A team row about one record under the company, its id in the `segment`; an id that is no
    // number leaves the request to the rows below.
    const auto teamRecord = [this](QByteArray method, const QString &pattern, RouteRight right,
                                QString segment, auto action) -> Row {
        // Like the row above, with one more step: the text of the named segment becomes a number
        // and is handed to the action after the company.
        return { std::move(method), pattern, right.inPathCompany(),
            [this, segment, action](const SignedInCall &call, const PathMatch &path) {
                // Membership comes before the record id, so an outsider gets the same absent
                // answer whether or not the id is a number.
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::optional<std::int64_t> id = parseId(path.parameter(segment));
                // The action runs only when the id parsed. DELETE /companies/5/team/abc yields no
                // id, so the handler returns false and the refusing row for the team area answers
                // 404.
                return id
                    && reply(call.respond, action(acting, *acting.companyId, *id, call.request));
            } };
    };
    // A member's day overrides: the member must be the company's and not protected from the
    // caller, and changing them needs the right to edit the team; a member id that is no number
    // leaves the request to the rows below.
    const auto dayOverride
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        // The pattern is only the tail of the path: empty for the overrides themselves, "/bulk"
        // for a run of days, "/:date" for one day.
        return { std::move(method), u"/companies/:id/team/:member/day-overrides"_s + pattern,
            right.inPathCompany(), [this, action](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::optional<std::int64_t> member = parseId(path.parameter(u"member"_s));
                if (!member)
                    return false;
                // This throws for an absent or protected member, so the action needs no acting
                // session and is given only the ids, the request and the path, from which the
                // deletion takes its date.
                _team.requireChangeableMember(acting, *member);
                return reply(call.respond, action(*acting.companyId, *member, call.request, path));
            } };
    };
    // A change of a member may wait for its new password's hash; a member id that is no
    // number leaves the request to the rows below.
    const auto changeMember = [this](QByteArray method) -> Row {
        // PUT and PATCH differ only in the method given here; both treat the body as a partial
        // change.
        return { std::move(method), u"/companies/:id/team/:member"_s,
            need("team.edit").inPathCompany(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::optional<std::int64_t> member = parseId(path.parameter(u"member"_s));
                if (!member)
                    return false;
                // The responder is handed over instead of a returned Response, because the answer
                // may come after this handler has ended.
                _memberProfiles.update(
                    acting, *acting.companyId, *member, call.request, call.respond);
                // True claims the request even though its answer may still be pending; false would
                // let the refusing row below answer it as well.
                return true;
            } };
    };
    // Makes the action for both paths, with the flag fixed when the table is built: true for
    // block, false for unblock. The request itself is ignored, as neither path takes a body.
    const auto blockMember = [this](bool blocked) {
        return [this, blocked](const Session &acting, std::int64_t company, std::int64_t member,
                   const Request &) { return _team.setBlocked(acting, company, member, blocked); };
    };
    // Named once because the PUT and PATCH rows of a role share it.
    const auto changeRole
        = [this](const Session &acting, std::int64_t company, std::int64_t role,
              const Request &request) { return _team.changeRole(acting, company, role, request); };
    // Under the company's `area`, another method of the area or of one of its records (when
    // `records`) is refused (405), any other path names nothing (404).
    const auto unknownTeamPath = [this](const QString &area, bool records) -> Row {
        // The empty method stands for any method. This row must come after the area's working
        // rows, since it ends whatever reaches it.
        return Row {
            {}, u"/companies/:id/"_s + area + u"/*"_s, signedIn(),
            [this, records](const SignedInCall &call, const PathMatch &path) -> bool {
                // Called only for its refusal: an outsider learns that the company is absent, not
                // which paths exist under it.
                _team.memberIn(call.session, path.parameter(u"id"_s));
                // In the team area, GET /companies/5/team/12 names a record and gets 405, while
                // /team/abc and /team/12/other get 404. With records false,
                // /next-document-numbers/3 is a 404 too.
                const bool known = path.rest.isEmpty()
                    || (records && path.rest.size() == 1 && parseId(path.rest.at(0)));
                // refuseMethod does not return, so the throw below is reached only for paths that
                // name nothing.
                if (known)
                    refuseMethod();
                throw ApiError::notFound();
            }
        }.refusing();
    };
    // Specific rows come before the catch-all of their area; a new team or invitation path added
    // below its unknownTeamPath row would never be reached.
    return {
        Row { "POST", u"/companies/:id/team/create-with-user"_s, need("team.invite"),
            [this](const SignedInCall &call, const PathMatch &) {
                // Creation answers through the responder itself. It gets the raw path segments and
                // the session as signed in, as this row does not resolve the membership the way
                // the team helper does.
                _memberAccounts.create(
                    call.session, call.request, call.request.segments, call.respond);
                return true;
            } }
            .takes(newMemberBody()),
        answer("POST", u"/invitations/:token/accept"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The path names no company: the token alone tells which invitation is meant, and
                // the session who accepts it.
                return _team.accept(call.session, path.parameter(u"token"_s));
            })
            .takes(BodyShape::none())
            .changing({ "team", "team-invitations" }),
        answer("GET", u"/permissions/catalog"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _team.catalog(call.session);
            }),
        team("GET", u"/companies/:id/team"_s, need("team.view"),
            [this](const Session &, std::int64_t company, const Request &) {
                return _team.members(company);
            }),
        team("POST", u"/companies/:id/team"_s, need("team.invite"),
            [this](const Session &acting, std::int64_t company, const Request &request) {
                return _team.invite(acting, company, request);
            })
            .takes(invitationBody()),
        team("GET", u"/companies/:id/team/day-overrides"_s, need("team.view"),
            [this](const Session &, std::int64_t company, const Request &request) {
                // "day-overrides" stands where other rows have a member id. It is not a number, so
                // without this row the team's catch-all would answer 404.
                return _team.dayOverrides().list(company, request);
            }),
        // The member is looked up, and its protection asked, before a day override's body is read.
        checks(u"/companies/:id/team/:member/day-overrides/*"_s,
            [this](const SignedInCall &call, const PathMatch &path) {
                // Covers the bare day-overrides path as well as "/bulk" and "/:date", for
                // whichever method is asked, so an absent or protected member is reported ahead of
                // any complaint about the body.
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                if (const std::optional<std::int64_t> member = parseId(path.parameter(u"member"_s)))
                    _team.requireChangeableMember(acting, *member);
                // This row never answers by itself: it either throws or passes the request on, and
                // a member id that is no number passes as well.
                return false;
            }),
        dayOverride("POST", {}, need("team.edit"),
            [this](std::int64_t company, std::int64_t member, const Request &request,
                const PathMatch &) { return _team.dayOverrides().add(company, member, request); })
            .takes(dayOverrideBody()),
        dayOverride("POST", u"/bulk"_s, need("team.edit"),
            [this](std::int64_t company, std::int64_t member, const Request &request,
                const PathMatch &) {
                // Takes a first and a last day with one set of hours, where the row above takes a
                // single date.
                return _team.dayOverrides().addRange(company, member, request);
            })
            .takes(dayOverrideRangeBody()),
        dayOverride("DELETE", u"/:date"_s, need("team.edit"),
            [this](
                std::int64_t company, std::int64_t member, const Request &, const PathMatch &path) {
                // The date goes on as the text of the path; this handler does not parse it.
                return _team.dayOverrides().remove(company, member, path.parameter(u"date"_s));
            })
            .takes(BodyShape::none()),
        dayOverride({}, u"/*"_s, anyMember(),
            [](std::int64_t, std::int64_t, const Request &, const PathMatch &) -> Response {
                // Reached by methods and tails that the three rows above do not serve. The
                // membership and member checks of dayOverride still run first, so those refusals
                // win over the 405.
                refuseMethod();
            })
            .refusing(),
        changeMember("PUT").takes(memberChangesBody()),
        changeMember("PATCH").takes(memberChangesBody()),
        teamRecord("DELETE", u"/companies/:id/team/:member"_s, need("team.remove"), u"member"_s,
            [this](const Session &acting, std::int64_t company, std::int64_t member,
                const Request &) { return _team.removeMember(acting, company, member); })
            .takes(BodyShape::none()),
        teamRecord("PATCH", u"/companies/:id/team/:member/block"_s, need("team.block"), u"member"_s,
            blockMember(true))
            .takes(BodyShape::none()),
        teamRecord("PATCH", u"/companies/:id/team/:member/unblock"_s, need("team.block"),
            u"member"_s, blockMember(false))
            .takes(BodyShape::none()),
        teamRecord("POST", u"/companies/:id/team/:member/apply-permissions-to-department"_s,
            need("team.edit_permissions"), u"member"_s,
            [this](const Session &acting, std::int64_t company, std::int64_t member,
                const Request &) { return _team.applyToDepartment(acting, company, member); })
            .takes(BodyShape::none()),
        teamRecord("POST", u"/companies/:id/team/:member/transfer-ownership"_s, anyMember(),
            u"member"_s,
            [this](const Session &acting, std::int64_t company, std::int64_t member,
                const Request &) { return _team.transferOwnership(acting, company, member); })
            .takes(BodyShape::none()),
        unknownTeamPath(u"team"_s, true),
        team("GET", u"/companies/:id/invitations"_s, need("team.view"),
            [this](const Session &, std::int64_t company, const Request &) {
                // Lists by company alone; the acting session has served its purpose once the
                // membership is resolved.
                return _team.invitations(company);
            }),
        teamRecord("DELETE", u"/companies/:id/invitations/:invitation"_s, need("team.invite"),
            u"invitation"_s,
            [this](const Session &, std::int64_t company, std::int64_t invitation,
                const Request &) { return _team.cancelInvitation(company, invitation); })
            .takes(BodyShape::none()),
        teamRecord("POST", u"/companies/:id/invitations/:invitation/resend"_s, need("team.invite"),
            u"invitation"_s,
            [this](const Session &, std::int64_t company, std::int64_t invitation,
                const Request &) { return _team.resendInvitation(company, invitation); })
            .takes(BodyShape::none()),
        unknownTeamPath(u"invitations"_s, true),
        team("GET", u"/companies/:id/next-document-numbers"_s, anyMember(),
            [this](const Session &, std::int64_t company, const Request &) {
                // Open to any member of the company, unlike the team and invitation lists, which
                // need the right to view the team.
                return _team.nextNumbers(company);
            }),
        unknownTeamPath(u"next-document-numbers"_s, false),
        // The company's roles collection below serves the reads and deletions of its roles;
        // every other method needs the right to edit roles, and a role's own path its role.
        Row { {}, u"/companies/:id/roles/*"_s,
            anyMember().toWrite("team.edit_roles").inPathCompany(),
            [](const SignedInCall &, const PathMatch &) { return false; } }
            .passing(),
        team("POST", u"/companies/:id/roles"_s, need("team.edit_roles"),
            [this](const Session &, std::int64_t company, const Request &request) {
                // The name is made required on this row only, so that a change of a role may leave
                // it out.
                return _team.createRole(company, request);
            })
            .takes(roleBody().requiring({ "name" })),
        Row { {}, u"/companies/:id/roles/:role/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Reads need no check here and go straight on to the roles collection.
                if (call.request.method == "GET")
                    return false;
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                // Looks the role up before the later rows deal with the body, so an absent role is
                // reported first.
                const Json role = _team.requireRole(*acting.companyId, path.parameter(u"role"_s));
                // An empty rest means the role's own path, where a write would change or delete
                // it. For /roles/7/duplicate the rest is not empty, so a built-in role can still
                // be copied.
                if (path.rest.isEmpty())
                    Team::refuseBuiltInRole(role);
                // Having passed the checks, the request goes on: duplicate, PUT and PATCH have
                // rows below, and a deletion travels further to the roles collection.
                return false;
            } }
            .passing(),
        Row { "POST", u"/companies/:id/roles/:role/duplicate"_s, need("team.edit_roles"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const Session acting = _team.memberIn(call.session, path.parameter(u"id"_s));
                const std::int64_t company = *acting.companyId;
                // The copy needs the whole source role and not just its id, which is why this row
                // does not use teamRecord.
                const Json role = _team.requireRole(company, path.parameter(u"role"_s));
                return reply(call.respond, _team.duplicateRole(company, role, call.request));
            } }
            .takes(BodyShape { required("name", FieldShape::text()) }),
        teamRecord(
            "PUT", u"/companies/:id/roles/:role"_s, need("team.edit_roles"), u"role"_s, changeRole)
            .takes(roleBody()),
        teamRecord("PATCH", u"/companies/:id/roles/:role"_s, need("team.edit_roles"), u"role"_s,
            changeRole)
            .takes(roleBody()),
        storedRecords(_resources, "GET", u"/access-requests"_s, anyMember()),
        answer("POST", u"/access-requests"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The permission may be null or left out, so a request need not name one.
                return _accessRequests.ask(call.session, call.request);
            })
            .takes(BodyShape { optional("permission",
                FieldShape::text(128).naming("a key of the permission catalogue").orNull()) }),
        answer("POST", u"/access-requests/:id/decide"_s, need("team.edit_permissions"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // One path serves both outcomes: the required boolean "approve" tells a grant from
                // a refusal.
                return _accessRequests.decide(call.session, requireId(path), call.request);
            })
            .takes(BodyShape { required("approve", FieldShape::boolean()) }),
        { "GET", u"/departments"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // Department paths carry no company id, so the session is passed as it stands and
                // not through memberIn.
                return reply(call.respond, _departments.list(call.session));
            } },
        Row { "POST", u"/departments"_s, need("team.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _departments.create(call.session, call.request));
            } }
            .takes(departmentBody().requiring({ "name" })),
        { "GET", u"/departments/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The id is handed over as text, so turning it into a number is left to the
                // departments service, here and in the change and removal below.
                return reply(
                    call.respond, _departments.show(call.session, path.parameter(u"id"_s)));
            } },
        Row { "PUT", u"/departments/:id"_s, need("team.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _departments.change(call.session, path.parameter(u"id"_s), call.request));
            } }
            .takes(departmentBody()),
        Row { "DELETE", u"/departments/:id"_s, need("team.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _departments.remove(call.session, path.parameter(u"id"_s)));
            } }
            .takes(BodyShape::none()),
        needCompany(u"/locations/:action"_s),
        answer("POST", u"/locations/update"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The update reads the session's company without testing that there is one, so
                // this handler must run only for a session that acts in a company.
                return _teamLocations.update(call.session, call.request);
            })
            .takes(locationBody()),
        answer("POST", u"/locations/stop-sharing"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _teamLocations.stopSharing(call.session);
            })
            .takes(BodyShape::none()),
        answer("GET", u"/locations/team"_s, need("team.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The same right is asked again inside the call, so a change of who may see
                // positions has to be made in both places.
                return _teamLocations.team(call.session);
            }),
    };
}

// These handlers get no session: the token in the path is all that identifies the invitation. Both
// rows therefore hand it on as it came and leave judging it to the invitation links.
std::vector<Route<OpenCall>> Api::teamOpenRoutes()
{
    using Row = Route<OpenCall>;
    return {
        Row { "GET", u"/invitations/:token"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                const QString token = path.parameter(u"token"_s);
                // The mailed link opened in a browser asks for a page; the program for JSON.
                if (wantsPage(call.request))
                    return reply(call.respond, _invitationLinks.page(token));
                // Reached when no page was asked for. Both forms are built from the same token,
                // and the row declares both content types because the choice is made for each
                // request.
                return reply(call.respond, _invitationLinks.show(token));
            } }
            .answeringAs({ "application/json", "text/html" }),
        Row { "POST", u"/invitations/:token/accept-with-registration"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // Registration gets the responder and answers through it, so the handler returns
                // true to claim the request and sends nothing itself.
                _invitationLinks.acceptWithRegistration(
                    path.parameter(u"token"_s), call.request, call.respond);
                return true;
            } }
            .takes(inviteeAccountBody())
            .changing({ "team", "team-invitations" }),
    };
}

} // namespace backend
