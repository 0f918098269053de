/*
 * Builds the route tables of messaging: each row ties a method and a path pattern to a right and a
 * handler, with a body shape where one is taken. The handlers stay thin: they read ids from the
 * path and pass the session and request on to the objects that do the work. Signed-in calls and
 * open calls have separate tables, and the template rows are produced once per kind of template
 * and joined to the rest. The order of rows carries meaning: fixed words stand before `:id`
 * patterns that would also fit them, and the refusing wildcards follow the rows they back up.
 */
#include "backend/server/api.h"

#include "backend/messaging/messages.h"
#include "backend/messaging/messaging_bodies.h"
#include "backend/messaging/work_messages_bodies.h"
#include "backend/projects/projects_bodies.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A path under a conversation that the stand-in lacks, named as the conversation's.
[[noreturn]] void refuseUnknownConversationPath(
    const Request &request, const Messages::Conversation &conversation)
{
    (void)request;
    (void)conversation;
    // The function must leave by an exception: handlers that return a Response end in this call
    // with no return statement, and the group checks rely on nothing after it being run.
    throw ApiError::notFound();
}

} // namespace

// Builds the rows for one kind of template. The handlers capture `kind` by reference and run long
// after this call has returned, so the caller must pass an object that lives as long as the routes
// do; a temporary would leave them with a dangling reference.
std::vector<Route<SignedInCall>> Api::messageTemplateRows(
    const TemplateKind &kind, const BodyShape &body, const BodyShape &previewBody)
{
    using Row = Route<SignedInCall>;
    // The collection's name is the first part of the path: `sms-templates` gives `/sms-templates`,
    // `/sms-templates/preview` and `/sms-templates/:id`.
    const QString base = u'/' + QString::fromStdString(kind.collection);
    // Any member reads and previews the templates; changing them is a change of the company's
    // settings.
    const RouteRight edit = need("company.edit");
    // A creation needs more than the shared shape asks, so `requiring` adds the fields by the kind
    // of body: name, subject and trigger_event for an e-mail, name, body and trigger_event for a
    // text, name and body_html otherwise. An e-mail's body_html is not demanded, because its text
    // may come in `body` instead.
    std::vector<Row> rows {
        answer("GET", base, anyMember(),
            [this, &kind](const SignedInCall &call, const PathMatch &) {
                return _messageTemplates.list(call.session, kind);
            }),
        answer("POST", base, edit,
            [this, &kind](const SignedInCall &call, const PathMatch &) {
                return _messageTemplates.create(call.session, kind, call.request);
            })
            .takes(kind.body == TemplateKind::Body::email
                    ? body.requiring({ "name", "subject", "trigger_event" })
                    : kind.body == TemplateKind::Body::text
                    ? body.requiring({ "name", "body", "trigger_event" })
                    : body.requiring({ "name", "body_html" })),
        answer("POST", base + u"/preview"_s, anyMember(),
            [this, &kind](const SignedInCall &call, const PathMatch &) {
                // The preview works on the template in the request, not on a stored one, so no id
                // is read and any member may ask for it. Its row passes an empty list to
                // `changing`, although it is a POST.
                return _messageTemplates.preview(call.session, kind, call.request);
            })
            .takes(previewBody)
            .changing({}),
    };
    // Triggered kinds get the list of events and two routes to the defaults, other kinds the list
    // of variables. These rows must be added before the `:id` rows: a GET of `/variables` under
    // the base also fits `/:id`, with the word `variables` where requireId expects a number.
    if (kind.triggered()) {
        rows.push_back(answer("GET", base + u"/trigger-events"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messageTemplates.triggerEvents(call.session);
            }));
        rows.push_back(answer("POST", base + u"/seed-defaults"_s, edit,
            [this, &kind](const SignedInCall &call, const PathMatch &) {
                return _messageTemplates.seedDefaults(call.session, kind);
            }).takes(BodyShape::none()));
        rows.push_back(answer("POST", base + u"/restore-defaults"_s, edit,
            [this, &kind](const SignedInCall &call, const PathMatch &) {
                return _messageTemplates.restoreDefaults(call.session, kind);
            }).takes(BodyShape::none()));
    } else {
        rows.push_back(answer("GET", base + u"/variables"_s, anyMember(),
            [this, &kind](const SignedInCall &call, const PathMatch &) {
                return _messageTemplates.variables(call.session, kind);
            }));
    }
    rows.push_back(answer("GET", base + u"/:id"_s, anyMember(),
        [this, &kind](const SignedInCall &call, const PathMatch &path) {
            return _messageTemplates.show(call.session, kind, requireId(path));
        }));
    // The change takes the shape without `requiring`, so fields can be sent singly: for an e-mail
    // template `{ "is_active": false }` is enough here, while the same body in a POST to the base
    // lacks its required name.
    rows.push_back(answer("PUT", base + u"/:id"_s, edit,
        [this, &kind](const SignedInCall &call, const PathMatch &path) {
            return _messageTemplates.change(call.session, kind, requireId(path), call.request);
        }).takes(body));
    rows.push_back(answer("DELETE", base + u"/:id"_s, edit,
        [this, &kind](const SignedInCall &call, const PathMatch &path) {
            return _messageTemplates.remove(call.session, kind, requireId(path));
        }).takes(BodyShape::none()));
    rows.push_back(answer("POST", base + u"/:id/duplicate"_s, edit,
        [this, &kind](const SignedInCall &call, const PathMatch &path) {
            return _messageTemplates.duplicate(call.session, kind, requireId(path));
        }).takes(BodyShape::none()));
    // Sending exists for e-mail templates alone, which is why the handler passes no kind. It asks
    // for `messages.send` and not `company.edit`, so a member who may not change a template can
    // still send it. The row names `email-logs` as what it changes, since a sent mail is recorded
    // there.
    if (kind.body == TemplateKind::Body::email) {
        rows.push_back(answer("POST", base + u"/:id/send"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _messageTemplates.send(call.session, requireId(path), call.request);
            })
                           .takes(templateSendBody())
                           .changing({ "email-logs" }));
    }
    // The closing rows deal with what the rows above left over: other methods on the two known
    // paths, then any further path under the base. For a kind without a send row, a POST to
    // `/:id/send` ends at the wildcard.
    rows.push_back(refuseOtherMethods(base));
    rows.push_back(refuseOtherMethods(base + u"/:id"_s));
    rows.push_back(unknownAction(base + u"/*"_s));
    return rows;
}

std::vector<Route<SignedInCall>> Api::messagingRoutes()
{
    using Row = Route<SignedInCall>;
    // A row of one of the session's conversations; an id that is no number is absent.
    const auto conversation
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        // The handler resolves the conversation before it runs `action`, so an action can rely on
        // having one that conversationOf found for this session. For GET
        // `/conversations/7/messages` the pattern is `/messages`, requireId gives 7, and
        // messagesOf receives conversation 7. `action` is captured by value because the row
        // outlives the lambda it was built from.
        return { std::move(method), u"/conversations/:id"_s + pattern, std::move(right),
            [this, action](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t id = requireId(path);
                return reply(
                    call.respond, action(call, _messages.conversationOf(call.session, id), path));
            } };
    };
    // A conversation, or a project's channel by the id the lists name it by, archived for the
    // session alone.
    const auto archiveConversation = [this](bool archived) {
        // The path's text is tried as a project channel first, because a channel's id need not be
        // the number requireId demands. For the same reason the archive rows use `answer` and not
        // the `conversation` helper, which would parse the number before anything else. `archived`
        // is captured by value, as the returned handler outlives this call.
        return [this, archived](const SignedInCall &call, const PathMatch &path) {
            if (const auto channel
                = _messages.projectChannelOf(call.session, path.parameter(u"id"_s)))
                return _messages.archive(call.session, channel->first, channel->second, archived);
            return _messages.archive(
                call.session, _messages.conversationOf(call.session, requireId(path)), archived);
        };
    };
    std::vector<Row> rows {
        // What was sent (or, here, written in place of sending), as the logs keep it.
        storedRecords(_resources, "GET", u"/email-logs"_s, anyMember()),
        storedRecords(_resources, "GET", u"/email-logs/:id"_s, anyMember()),
        storedRecords(_resources, "GET", u"/sms-logs"_s, anyMember()),
        answer("POST", u"/email-logs/send"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _sending.custom(call.session, call.request);
            })
            .takes(customMailBody()),
        answer("POST", u"/email-logs/:id/resend"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The row takes no body: the id of the log entry is all that says which mail goes
                // out again.
                return _sending.resend(call.session, requireId(path));
            })
            .takes(BodyShape::none()),
        answer("POST", u"/conversations"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.start(call.session, call.request, false);
            })
            .takes(conversationBody()),
        answer("GET", u"/conversations"_s, need("messages.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.conversations(call.session, call.request);
            }),
        refuseOtherMethods(u"/conversations"_s),
        answer("POST", u"/conversations/group"_s, need("messages.send"),
            [this](const SignedInCall &call, const PathMatch &) {
                // Shares `start` with the plain POST to `/conversations`; the last argument alone
                // tells it to start a group, and each row checks the body against its own shape.
                return _messages.start(call.session, call.request, true);
            })
            .takes(groupConversationBody()),
        conversation("GET", u"/messages"_s, need("messages.view"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.messagesOf(call.session, c);
            }),
        // A text as JSON, or a picture or voice note as a form.
        conversation("POST", u"/messages"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.postTo(call.session, c, call.request);
            })
            .takes(conversationMessageBody().orForm()),
        conversation("POST", u"/mark-read"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.markRead(call.session, c);
            })
            .takes(BodyShape::none()),
        answer("POST", u"/conversations/:id/archive"_s, need("messages.send"),
            archiveConversation(true))
            .takes(BodyShape::none()),
        answer("POST", u"/conversations/:id/unarchive"_s, need("messages.send"),
            archiveConversation(false))
            .takes(BodyShape::none()),
        conversation("POST", u"/typing"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.startTyping(call.session, c);
            })
            .takes(BodyShape::none())
            .changing({}),
        conversation("GET", u"/typing"_s, need("messages.view"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                return _messages.typingIn(call.session, c);
            }),
        // Only a group has people to add and remove; any other method on its people's paths is
        // refused, and the paths of a conversation of two are actions the stand-in lacks.
        conversation("POST", u"/participants"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                // The group check has to stand in the action, since whether the conversation is a
                // group is known only after it has been looked up. The refusal throws, so no
                // participant is added to a conversation of two. The shape leaves `user_id`
                // optional, so a body without it passes the shape and is left for addParticipant
                // to judge.
                if (!c.isGroup())
                    refuseUnknownConversationPath(call.request, c);
                return _messages.addParticipant(call.session, c, call.request);
            })
            .takes(BodyShape { optional("user_id", FieldShape::reference()) }),
        conversation("DELETE", u"/participants/:user"_s, need("messages.send"),
            [this](
                const SignedInCall &call, const Messages::Conversation &c, const PathMatch &path) {
                if (!c.isGroup())
                    refuseUnknownConversationPath(call.request, c);
                // The person's id is handed on as the path's text, without requireId, so
                // removeParticipant has to deal with one that is no number.
                return _messages.removeParticipant(call.session, c, path.parameter(u"user"_s));
            })
            .takes(BodyShape::none()),
        // A group's new name (JSON or form) or photo (the form's file `avatar`).
        conversation("POST", u"/group"_s, need("messages.send"),
            [this](const SignedInCall &call, const Messages::Conversation &c, const PathMatch &) {
                if (!c.isGroup())
                    refuseUnknownConversationPath(call.request, c);
                // The name is optional in the shape because a form may bring the photo alone.
                return _messages.changeGroup(call.session, c, call.request);
            })
            .takes(BodyShape { optional("name", FieldShape::text(255)) }.orForm()),
        conversation({}, u"/participants/*"_s, need("messages.view").toWrite("messages.send"),
            [](const SignedInCall &call, const Messages::Conversation &c,
                const PathMatch &) -> Response {
                if (!c.isGroup())
                    refuseUnknownConversationPath(call.request, c);
                refuseMethod();
            })
            .refusing(),
        conversation({}, u"/*"_s, need("messages.view").toWrite("messages.send"),
            [](const SignedInCall &call, const Messages::Conversation &c,
                const PathMatch &) -> Response { refuseUnknownConversationPath(call.request, c); })
            .refusing(),
        answer("GET", u"/messages/unread-count"_s, need("messages.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.unreadCount(call.session, call.request);
            }),
        needCompany(u"/notifications/*"_s),
        answer("GET", u"/notifications"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.notifications(call.session);
            }),
        answer("PUT", u"/notifications/read-all"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _messages.readAllNotifications(call.session);
            })
            .takes(BodyShape::none()),
        // Every other path names one of the session's own notifications, which the rows below
        // then take as found.
        Row { {}, u"/notifications/*"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Returning false leaves the request unanswered, so it goes on to the rows below.
                // For `/notifications/12/read` the first part of the rest is `12`; `value(0)`
                // gives an empty text instead of failing when there is no such part. The row has
                // to stay after `read-all`, or that word would be looked up as a notification's
                // id.
                _messages.requireNotification(call.session, path.rest.value(0));
                return false;
            } }
            .passing(),
        answer("PUT", u"/notifications/:id/read"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _messages.readNotification(call.session, requireId(path));
            })
            .takes(BodyShape::none()),
        answer("DELETE", u"/notifications/:id"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _messages.deleteNotification(call.session, requireId(path));
            })
            .takes(BodyShape::none()),
        refuseOtherMethods(u"/notifications/*"_s),
        answer("GET", u"/changelog/interactions"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _changelogInteractions.summaries(call.session, call.request);
            }),
        Row { "PUT", u"/changelog/interactions/:version/reaction"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The field is required yet may be null: `{ "reaction": null }` passes the shape
                // and `{}` does not. The name given to `change` must match the field in the shape,
                // as it tells apart the two rows that share this method.
                return replyOrPass(call.respond,
                    _changelogInteractions.change(
                        call.session, path.parameter(u"version"_s), "reaction", call.request));
            } }
            .takes(BodyShape {
                required("reaction", FieldShape::choice({ "like", "dislike" }).orNull()) }),
        Row { "PUT", u"/changelog/interactions/:version/comment"_s, signedIn(),
            [this](const SignedInCall &call, const PathMatch &path) {
                return replyOrPass(call.respond,
                    _changelogInteractions.change(
                        call.session, path.parameter(u"version"_s), "comment", call.request));
            } }
            .takes(BodyShape { required("comment", FieldShape::text(2000).orNull()) }),
    };
    // The tables of the four template kinds are joined behind the messaging rows. Contracts and
    // install sign-offs share one preview shape, which holds nothing but body_html.
    return joinedTables(std::move(rows),
        messageTemplateRows(
            TemplateKind::workflowEmail(), workflowEmailTemplateBody(), emailTemplatePreviewBody()),
        messageTemplateRows(TemplateKind::sms(), smsTemplateBody(), smsTemplatePreviewBody()),
        messageTemplateRows(
            TemplateKind::contract(), contractTemplateBody(), documentTemplatePreviewBody()),
        messageTemplateRows(TemplateKind::installSignOff(), installSignOffTemplateBody(),
            documentTemplatePreviewBody()));
}

// These rows run without a session, so each handler must first establish the company it writes
// for: from the portal token in one, from the path in the other.
std::vector<Route<OpenCall>> Api::messagingOpenRoutes()
{
    using Row = Route<OpenCall>;
    return {
        // A client writes by its portal link into the client channel of one of its projects.
        Row { "POST", u"/portal/magic/:token/messages"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // The token is resolved before anything is posted, and the company and client ids
                // are taken from its result. The request's body therefore has no say in whose name
                // the message is written.
                const Secrets::PortalClient client
                    = _secrets.portalClient(path.parameter(u"token"_s));
                return reply(call.respond,
                    _messages.postFromClient(
                        client.companyId, client.clientId, client.record, call.request));
            } }
            .takes(portalMessageBody()),
        // A visitor writes through the company's website chat while it is turned on.
        Row { "POST", u"/chat-widget/:company/messages"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                const QString company = path.parameter(u"company"_s);
                // Must come before the post: its result is not used, so a closed chat can stop the
                // message only by an exception thrown here.
                _chatWidget.requireOpen(company, call.request);
                return reply(call.respond, _messages.postFromVisitor(company, call.request));
            } }
            .takes(visitorMessageBody()),
    };
}

} // namespace backend
