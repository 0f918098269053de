/*
 * Binds the paths for company forms, stored uploads and file links to the objects that answer
 * them. Signed-in rows pass the session or its company along, while the open row has a token alone
 * to go by. The handlers wrap a finished response with `reply`.
 */
#include "backend/server/api.h"

#include "backend/server/links/link_pages.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::fileRoutes()
{
    using Row = Route<SignedInCall>;
    return {
        { "GET", u"/company-form-documents"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companyForms.list(call.session));
            } },
        Row { "POST", u"/company-form-documents"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return reply(call.respond, _companyForms.upload(call.session, call.request));
            } }
            .takes(BodyShape::form()),
        Row { "DELETE", u"/company-form-documents/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return reply(
                    call.respond, _companyForms.remove(call.session, path.parameter(u"id"_s)));
            } }
            .takes(BodyShape::none()),
        Row { "POST", u"/storage/upload"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The company is the session's, so a member stores files for no other company
                // through this path.
                return reply(
                    call.respond, _uploads.upload(requireCompany(call.session), call.request));
            } }
            .takes(BodyShape::form()),
        Row { "GET", u"/storage/files/:name"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                const QString name = path.parameter(u"name"_s);
                // Chat media and uploads share this path, so the name is tried as chat media
                // first, with the session itself. An empty result isn't an error: the name then
                // goes to the company's uploads.
                if (std::optional<Response> media = _messages.chatMedia(call.session, name))
                    return reply(call.respond, std::move(*media));
                return reply(call.respond, _uploads.serve(requireCompany(call.session), name));
            } }
            .answeringAs(servedFileTypes()),
        unknownAction(u"/storage/*"_s),
    };
}

// There is no session here, so the token must tell `serveLink` both which file is meant and
// whether it may be had.
std::vector<Route<OpenCall>> Api::fileOpenRoutes()
{
    return {
        linkRow(Route<OpenCall> { "GET", u"/file-links/:token"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                return reply(call.respond, _ownerFiles.serveLink(path.parameter(u"token"_s)));
            } }.answeringAs(servedFileTypes())),
    };
}

} // namespace backend
