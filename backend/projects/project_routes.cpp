/*
 * Builds the route table for projects and what belongs to them: messages, punch lists, layouts,
 * estimates, contracts, checklists, phases and kanban stages. A row ties a method and a path to
 * the right it needs, the body it takes, the resources it changes and a handler. A handler either
 * answers, throws a refusal, or returns false to leave the request to the rows below, so the order
 * of the rows is part of their meaning. Check rows stand before the rows they guard, and rows that
 * refuse leftover methods or paths stand after the ones that answer. The helpers at the top wrap
 * handlers with the lookups of company, id and project that many rows share.
 */
#include "backend/server/api.h"

#include "backend/files/files_bodies.h"
#include "backend/files/owned_file_rows.h"
#include "backend/layout/layout_bodies.h"
#include "backend/messaging/messages.h"
#include "backend/messaging/work_messages_bodies.h"
#include "backend/payments/card_rows.h"
#include "backend/projects/kanban_stages.h"
#include "backend/projects/projects_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/changed_resources.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

// Makes the table anew at each call. The handlers hold a pointer to this Api and use its members
// when a request comes in, so the table must not be used after the Api is gone. Helpers that are
// local to this function are copied into the rows that need them, never held by reference.
std::vector<Route<SignedInCall>> Api::projectRoutes()
{
    using Row = Route<SignedInCall>;
    const OwnedFileActions owned(_ownerFiles);
    // Makes the handler for both a stage move and a reorder on the board; the flag is fixed when
    // the row is built and tells the two apart. PUT and PATCH rows are given the same handler, so
    // the two methods cannot drift apart.
    const auto moveStage = [this](bool reorder) {
        return [this, reorder](const SignedInCall &call, const PathMatch &path) {
            // The id is read in a statement of its own, which settles the order: an id that is no
            // number is refused before the session's company is looked at. As arguments of one
            // call the two could be evaluated in either order.
            const std::int64_t project = requireId(path);
            return _stageMoves.move(&call.session, requireCompany(call.session), project,
                parseObjectBody(call.request.body), reorder);
        };
    };
    // Every path of an estimate needs a company and an id that is a number.
    const auto checkEstimatePath = [](const SignedInCall &call, const PathMatch &path) {
        // Both calls are made for the refusal they may throw and their values are dropped. The
        // result is always false, so a good path goes on to the row that does the work.
        requireCompany(call.session);
        requireId(path);
        return false;
    };
    // Serves PUT and PATCH alike. The check row above those rows has already tried the company and
    // the id; they are read again here to get their values.
    const auto changeEstimate = [this](const SignedInCall &call, const PathMatch &path) {
        return _projectEstimates.change(
            requireCompany(call.session), requireId(path), call.request);
    };
    // Takes the stage's id as a number already, since it is used through answerById. The session
    // is handed on whole and not reduced to the company's id.
    const auto changeStage = [this](const SignedInCall &call, std::int64_t stage) {
        return _kanbanStages.update(call.session, stage, parseObjectBody(call.request.body));
    };
    // The shared layout is a project's of the company; the method is looked at after that.
    const auto shareLayout = [this](auto action) {
        // The company, the id and the project are settled in this order before the action runs.
        // Even an action that does nothing but refuse the method comes after them, so a wrong
        // method on an unknown project is reported as an unknown project.
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t company = requireCompany(call.session);
            const std::int64_t id = requireId(path);
            // The action receives the project's record itself and has no need to read it again.
            return action(call, company, requireRecord(_records, scopeOf(company, "projects"), id));
        };
    };
    // A row that leaves a session with no company to the rows below.
    const auto withCompany = [](auto action) {
        // The && leaves at once when the session has no company, and the false sends the request
        // on to the needCompany row for the projects' paths further down. An action that gives no
        // response is passed on in the same way.
        return [action](const SignedInCall &call, const PathMatch &path) {
            return call.session.companyId
                && replyOrPass(call.respond, action(call, *call.session.companyId, path));
        };
    };
    // A row of a project's message channel; a project id that is no number is absent.
    const auto channel
        = [this](QByteArray method, const QString &pattern, RouteRight right, auto action) -> Row {
        // The pattern is the part after the project's id: "/typing" becomes
        // "/projects/:id/typing". The action is copied into the handler, so one named action can
        // serve several paths.
        return { std::move(method), u"/projects/:id"_s + pattern, std::move(right),
            [this, action](const SignedInCall &call, const PathMatch &path) {
                // The channel is found from the session and the project before the action is
                // called. This holds for the refusing rows too: a member who cannot reach the
                // channel learns that first, not that the method or the path is wrong.
                const std::int64_t project = requireId(path);
                return reply(
                    call.respond, action(call, _messages.channelOf(call.session, project)));
            } };
    };
    // Named because two paths answer with it, one under messages and one under typing.
    const auto channelUnreadCounts = [this](const SignedInCall &call, const Messages::Channel &c) {
        return _messages.unreadCounts(call.session, c);
    };
    const auto markChannelRead = [this](const SignedInCall &call, const Messages::Channel &c) {
        return _messages.markRead(call.session, c, call.request);
    };
    // One shape for both paths of the read mark, so they accept the same body. The field may be
    // left out.
    const BodyShape markReadBody { optional("is_internal", FieldShape::boolean()) };
    // A row of a project's checklist: the project is the company's; a session with no company
    // leaves the request to the rows below.
    const auto onChecklist = [this](auto action) {
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            // Must come first, as the lines below and the actions themselves read the company's id
            // without testing it again.
            if (!call.session.companyId)
                return false;
            const std::int64_t project = requireId(path);
            // Called for its refusal; the record is not used. A project of another company is
            // outside this scope and so counts as not found.
            requireRecord(_records, scopeOf(*call.session.companyId, "projects"), project);
            // The wrapping lets an action return either a response or an optional one. A plain
            // response always answers the request, while an empty optional passes it on, which the
            // check row for the checklist's paths relies on.
            return replyOrPass(call.respond, std::optional<Response>(action(call, project, path)));
        };
    };
    // Checks a change of a project without storing anything: the new code must be free and the
    // client lock must allow the write. The result is always false, and a refusal is thrown.
    const auto checkProjectCode = [this](const SignedInCall &call, const PathMatch &path) {
        // An id that is no number is not judged here; the request goes on unchanged.
        if (const std::optional<std::int64_t> project = parseId(path.parameter(u"id"_s))) {
            const std::int64_t company = requireCompany(call.session);
            requireRecord(_records, scopeOf(company, "projects"), *project);
            // The project's own id goes along so that its present code does not count as taken.
            _projectRecords.checkCode(company, call.request, *project);
            _clientLocks.checkMove(call.session, call.request, "projects", *project);
        }
        return false;
    };
    // A general write that takes the project to another stage is its move: the board's rules
    // and the target stage's actions first, then the write's other fields.
    const auto writeProject = [this, checkProjectCode](
                                  const SignedInCall &call, const PathMatch &path) {
        // Comes before the stage move below because the move already writes. A code that is taken,
        // or a lock, must stop the request while the project is still as it was. The returned
        // false carries no news and is dropped.
        checkProjectCode(call, path);
        const std::optional<std::int64_t> project = parseId(path.parameter(u"id"_s));
        if (!project)
            return false;
        const std::int64_t company = requireCompany(call.session);
        // A form may change other fields but not the stage, since the move further down is built
        // from a JSON body. A form that names a stage field is refused under that field's name,
        // and other forms go on to be stored as ordinary writes.
        if (call.request.form) {
            for (const FormPart &part : *call.request.form) {
                if (part.name == u"stage" || part.name == u"kanban_stage_id")
                    throw refusal(toStd(part.name), "A project changes stage by its move.");
            }
            return false;
        }
        Json changes = parseObjectBody(call.request.body);
        // Gives the stage the write would take the project to, or nothing when it is no move.
        // Without a move the whole request is passed on untouched.
        const std::optional<std::string> stage
            = _stageMoves.stageOfWrite(company, *project, changes);
        if (!stage)
            return false;
        // The move gets a body with the stage alone and is not a reorder. It runs before the other
        // fields are stored, so if it throws, none of them are written.
        _stageMoves.move(&call.session, company, *project, Json { { "stage", *stage } }, false);
        // The move has settled these four fields, and leaving them in would let the second write
        // put the caller's values over them. A body with a new stage "won" and a title thus
        // becomes a move to "won" and then a write of the title alone.
        for (const char *key : { "stage", "kanban_stage_id", "stage_changed_at", "kanban_order" })
            changes.erase(key);
        // The request of the call is constant, so the reduced body goes into a copy; method, path
        // and the rest stay as they came.
        Request rest = call.request;
        rest.body = QByteArray::fromStdString(dumpJson(changes));
        // The collection is called directly and its answer is sent here. Returning false instead
        // would pass on the original body, with the stage fields still in it.
        return reply(call.respond, _resources.handle(call.session, rest, rest.segments));
    };
    // An action on a project of the company.
    const auto ofProject = [this](auto action) {
        // For actions that need no more than the company and the project. The project is looked up
        // before the action runs, and the action sees neither the session nor the request.
        return [this, action](const SignedInCall &call, std::int64_t project) {
            const std::int64_t company = requireCompany(call.session);
            requireRecord(_records, scopeOf(company, "projects"), project);
            return action(company, project);
        };
    };
    // PUT and PATCH share this handler. Both ids go on as the text of the path, so reading them is
    // left to the punch list.
    const auto changePunchItem = [this](const SignedInCall &call, const PathMatch &path) {
        return reply(call.respond,
            _punchList.change(call.session, path.parameter(u"project"_s), path.parameter(u"item"_s),
                call.request));
    };
    // Three tables are joined in order: the rows written here, the ones generated for the
    // project's files and folders, and a last set. A path with fixed words has to stand above a
    // pattern that would also fit it: "accept" under an estimate comes before ":action", and
    // "trashed" under the kanban stages before ":id".
    return joinedTables(
        std::vector<Row> {
            answer("GET", u"/projects/:id/activity-photos"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _calendar.projectPhotos(call.session, requireId(path));
                }),
            channel("POST", u"/typing"_s, need("messages.send"),
                [this](const SignedInCall &call, const Messages::Channel &c) {
                    // A typing sign is a POST that leaves nothing for others to read again, hence
                    // the empty list of changed resources on this row.
                    return _messages.startTyping(call.session, c);
                })
                .takes(BodyShape::none())
                .changing({}),
            channel("GET", u"/typing"_s, need("messages.view"),
                [this](const SignedInCall &call, const Messages::Channel &c) {
                    return _messages.typingIn(call.session, c);
                }),
            channel({}, u"/typing"_s, need("messages.view").toWrite("messages.send"),
                [](const SignedInCall &, const Messages::Channel &) -> Response { refuseMethod(); })
                .refusing(),
            // The counts and the read mark answer under the typing path too, as they always have.
            channel("GET", u"/messages/unread-count"_s, need("messages.view"), channelUnreadCounts),
            channel("GET", u"/typing/unread-count"_s, need("messages.view"), channelUnreadCounts),
            channel("POST", u"/messages/mark-read"_s, need("messages.send"), markChannelRead)
                .takes(markReadBody)
                .changing({ "conversations" }),
            channel("POST", u"/typing/mark-read"_s, need("messages.send"), markChannelRead)
                .takes(markReadBody)
                .changing({ "conversations" }),
            channel("GET", u"/messages"_s, need("messages.view"),
                [this](const SignedInCall &call, const Messages::Channel &c) {
                    return _messages.messagesOf(call.session, c, call.request);
                }),
            channel("POST", u"/messages"_s, need("messages.send"),
                [this](const SignedInCall &call, const Messages::Channel &c) {
                    // A message may come as JSON or as a form. Posting one, like marking messages
                    // read, names the conversations as changed, because their unread counts depend
                    // on both.
                    return _messages.postTo(call.session, c, call.request);
                })
                .takes(projectMessageBody().orForm())
                .changing({ "conversations" }),
            channel({}, u"/messages"_s, need("messages.view").toWrite("messages.send"),
                [](const SignedInCall &, const Messages::Channel &) -> Response { refuseMethod(); })
                .refusing(),
            channel({}, u"/messages/*"_s, need("messages.view").toWrite("messages.send"),
                [](const SignedInCall &, const Messages::Channel &) -> Response {
                    // Takes what is left under the messages path, with any method, after the exact
                    // paths above have had their turn. Placed higher, it would swallow the unread
                    // count and the read mark.
                    throw ApiError::notFound();
                })
                .refusing(),
            channel({}, u"/typing/*"_s, need("messages.view").toWrite("messages.send"),
                [](const SignedInCall &, const Messages::Channel &) -> Response {
                    // The same end for the typing path. The lambda names a Response as its result
                    // though it only throws, because the channel helper passes that result to
                    // reply.
                    throw ApiError::notFound();
                })
                .refusing(),
            answer("POST", u"/project-types/reorder"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The ids come in the body as one list, and the whole request is handed on for
                    // it to be read there. Any member may do this, but the session must have a
                    // company.
                    return _crmSupport.reorderProjectTypes(
                        requireCompany(call.session), call.request);
                })
                .takes(BodyShape { required("ids", FieldShape::arrayOf(FieldShape::reference())) }),
            Row { "POST", u"/projects/:project/design-time"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The project's id is passed as the text of the path and the session as a
                    // whole. This handler therefore judges neither a bad id nor a missing company;
                    // that falls to the called method. The punch list and layout rows below work
                    // the same way.
                    return reply(call.respond,
                        _designTimes.record(
                            call.session, path.parameter(u"project"_s), call.request));
                } }
                .takes(designTimeBody()),
            { "GET", u"/projects/:project/punch-items"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(
                        call.respond, _punchList.list(call.session, path.parameter(u"project"_s)));
                } },
            Row { "POST", u"/projects/:project/punch-items"_s, need("projects.edit"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _punchList.add(call.session, path.parameter(u"project"_s), call.request));
                } }
                .takes(punchItemBody()),
            Row { {}, u"/projects/:project/punch-items"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) -> bool {
                    // The lambda promises a bool but has no return, so it depends on this call
                    // never coming back. The session and the project go along so that they can be
                    // judged along with the method.
                    _punchList.refuseMethod(call.session, path.parameter(u"project"_s));
                } }
                .refusing(),
            { "GET", u"/projects/:project/punch-items/:item"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _punchList.show(
                            call.session, path.parameter(u"project"_s), path.parameter(u"item"_s)));
                } },
            Row { "PUT", u"/projects/:project/punch-items/:item"_s, need("projects.edit"),
                changePunchItem }
                .takes(punchItemChangesBody()),
            Row { "PATCH", u"/projects/:project/punch-items/:item"_s, need("projects.edit"),
                changePunchItem }
                .takes(punchItemChangesBody()),
            Row { "DELETE", u"/projects/:project/punch-items/:item"_s, need("projects.edit"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _punchList.remove(
                            call.session, path.parameter(u"project"_s), path.parameter(u"item"_s)));
                } }
                .takes(BodyShape::none()),
            Row { {}, u"/projects/:project/punch-items/:item"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) -> bool {
                    // As for the list above, but with the item's id too. The row stands last for
                    // this path, so it gets only the methods that the four rows before it do not
                    // take.
                    _punchList.refuseMethod(
                        call.session, path.parameter(u"project"_s), path.parameter(u"item"_s));
                } }
                .refusing(),
            { "GET", u"/projects/:project/layout"_s, need("drawings.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _projectLayouts.show(call.session, path.parameter(u"project"_s)));
                } },
            Row { "PUT", u"/projects/:project/layout"_s, need("drawings.edit"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Saving names the layouts as changed, so that readers know to fetch them
                    // again; reading and the presentation name nothing.
                    return reply(call.respond,
                        _projectLayouts.save(
                            call.session, path.parameter(u"project"_s), call.request));
                } }
                .takes(layoutBody())
                .changing({ "layouts" }),
            Row { {}, u"/projects/:project/layout"_s, anyMember(),
                [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } }
                .refusing(),
            { "GET", u"/projects/:project/layout/presentation"_s, need("drawings.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return reply(call.respond,
                        _layoutPresentation.show(call.session, path.parameter(u"project"_s)));
                } },
            Row { "POST", u"/projects/:project/layout/copy"_s, need("drawings.create"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The path names the project that receives the layout and the body's
                    // from_project_id the one it is copied from. It needs the right to create
                    // drawings, where saving needs the right to edit them.
                    return reply(call.respond,
                        _projectLayouts.copy(
                            call.session, path.parameter(u"project"_s), call.request));
                } }
                .takes(BodyShape { required("from_project_id", FieldShape::reference()) })
                .changing({ "layouts" }),
            refuseCardDataOn(u"/projects/:project/send-payment-link"_s),
            Row { "POST", u"/projects/:project/send-payment-link"_s, need("payments.create"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The row just above looks for card data on the same path. It has to stand
                    // first, so that a request carrying such data is refused before a payment link
                    // is made.
                    return reply(call.respond,
                        _invoices.paymentLink(
                            call.session, path.parameter(u"project"_s), call.request));
                } }
                .takes(paymentLinkBody()),
            checks(u"/projects/:id/estimates"_s,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Runs before the rows for reading, creating and refusing, whatever the
                    // method. An unknown project is thus reported as such even when the method
                    // would also be wrong.
                    const std::int64_t company = requireCompany(call.session);
                    requireRecord(_records, scopeOf(company, "projects"), requireId(path));
                    return false;
                }),
            answer("GET", u"/projects/:id/estimates"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Company and id were already tried by the check row, so these calls serve to
                    // fetch the values and are not expected to refuse.
                    return _projectEstimates.listOfProject(
                        requireCompany(call.session), requireId(path));
                }),
            // An estimate prices the job as a quote does, and takes the quotes' rights.
            answer("POST", u"/projects/:id/estimates"_s, need("crm.create_quotes"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Creating an estimate is bound to the quotes' right, while the list above
                    // needs no more than the right to view projects. The changed resource is named
                    // because the path speaks of projects and not of estimates.
                    return _projectEstimates.create(
                        requireCompany(call.session), requireId(path), call.request);
                })
                .takes(estimateBody())
                .changing({ "project-estimates" }),
            refuseOtherMethods(u"/projects/:id/estimates"_s),
            // An estimate is made on its project, which numbers and prices it.
            storedRecords(_resources, "GET", u"/project-estimates"_s, need("projects.view")),
            refuseOtherMethods(u"/project-estimates"_s),
            checks(u"/project-estimates/:id"_s, checkEstimatePath),
            answer("GET", u"/project-estimates/:id"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _projectEstimates.show(requireCompany(call.session), requireId(path));
                }),
            answer("PUT", u"/project-estimates/:id"_s, need("crm.edit_quotes"), changeEstimate)
                .takes(estimateBody()),
            answer("PATCH", u"/project-estimates/:id"_s, need("crm.edit_quotes"), changeEstimate)
                .takes(estimateBody()),
            answer("DELETE", u"/project-estimates/:id"_s, need("crm.delete_quotes"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Takes the session where the neighbouring calls take the company's id, so the
                    // removal also knows which user asked for it.
                    return _projectEstimates.remove(call.session, requireId(path));
                })
                .takes(BodyShape::none()),
            refuseOtherMethods(u"/project-estimates/:id"_s),
            checks(u"/project-estimates/:id/:action"_s,
                [checkEstimatePath](const SignedInCall &call, const PathMatch &path) {
                    // The path is judged before the method: "/project-estimates/abc/accept" is
                    // refused for its id even with GET, while "/project-estimates/12/accept" with
                    // GET is refused for its method. The returned false is dropped, as a refusal
                    // is thrown.
                    checkEstimatePath(call, path);
                    if (call.request.method != "POST")
                        refuseMethod();
                    return false;
                }),
            refuseCardDataOn(u"/project-estimates/:id/payments"_s),
            answer("POST", u"/project-estimates/:id/payments"_s, need("payments.create"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // A payment needs the payments' right and not the one for editing quotes. The
                    // row above has looked for card data first, as it does for the payment link.
                    return _projectEstimates.recordPayment(
                        requireCompany(call.session), requireId(path), call.request);
                })
                .takes(estimatePaymentBody())
                .changing({ "project-estimates" }),
            answer("POST", u"/project-estimates/:id/accept"_s, need("crm.edit_quotes"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _projectEstimates.accept(requireCompany(call.session), requireId(path));
                })
                .takes(BodyShape::none()),
            answer("POST", u"/project-estimates/:id/send"_s, need("crm.send_quotes"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Sending also writes to the mail log, so the row names the mail logs as
                    // changed beside the estimates. The other actions on an estimate do not.
                    return _projectEstimates.send(requireCompany(call.session), requireId(path));
                })
                .takes(BodyShape::none())
                .changing({ "project-estimates", "email-logs" }),
            Row { "POST", u"/project-estimates/:id/:action"_s, need("crm.edit_quotes"),
                [this](const SignedInCall &call, const PathMatch &path) -> bool {
                    // Reached by a POST whose action is none of the three above, which is why it
                    // must stay below them. The estimate has to exist first, so an unknown
                    // estimate is reported before an unknown action.
                    requireRecord(_records,
                        scopeOf(requireCompany(call.session), "project-estimates"),
                        requireId(path));
                    // Does not come back, which is why the lambda ends without returning a value.
                    refuseUnknownAction(call.request);
                } }
                .refusing(),
            answer("GET", u"/projects/pending-warnings"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // A fixed path that must stay above the row for "/projects/:id" in the last
                    // table, where "pending-warnings" would be taken for an id.
                    return _stageRequirements.pendingWarnings(
                        requireCompany(call.session), call.request);
                }),
            answer("PUT", u"/projects/:id/stage-requirements/skip"_s, need("projects.edit"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Read ahead of the call so that a bad id is refused before a missing company;
                    // the arguments of one call have no set order.
                    const std::int64_t project = requireId(path);
                    return _stageRequirements.skip(
                        requireCompany(call.session), project, call.request);
                })
                .takes(requirementSkipBody()),
            refuseOtherMethods(u"/projects/:id/stage-requirements/skip"_s),
            needCompany(u"/visualizer/photo-sessions"_s),
            answer("GET", u"/visualizer/photo-sessions"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The needCompany row above has already turned away a session without a
                    // company, for refused methods too. The call here fetches the id.
                    return _visualizerSessions.list(requireCompany(call.session), call.request);
                }),
            answer("POST", u"/visualizer/photo-sessions"_s, need("projects.edit"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _visualizerSessions.create(requireCompany(call.session), call.request);
                })
                .takes(visualizerSessionBody()),
            refuseOtherMethods(u"/visualizer/photo-sessions"_s),
            needCompany(u"/visualizer/photo-sessions/:id"_s),
            answer("GET", u"/visualizer/photo-sessions/:id"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _visualizerSessions.show(requireCompany(call.session), requireId(path));
                }),
            answer("DELETE", u"/visualizer/photo-sessions/:id"_s, need("projects.edit"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The removal gets the session, as for estimates, while reading and creating a
                    // photo session need the company alone.
                    return _visualizerSessions.remove(call.session, requireId(path));
                })
                .takes(BodyShape::none()),
            Row { {}, u"/visualizer/photo-sessions/:id"_s, anyMember(),
                [](const SignedInCall &, const PathMatch &path) -> bool {
                    // The id is judged before the method: with a method that is not served,
                    // "/visualizer/photo-sessions/abc" is refused for its id. One of the two calls
                    // always throws, so no value is returned.
                    requireId(path);
                    refuseMethod();
                } }
                .refusing(),
            answer("GET", u"/projects/:id/contracts"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // A separate statement again, so the id is judged before the company.
                    const std::int64_t project = requireId(path);
                    return _contracts.ofProject(requireCompany(call.session), project);
                }),
            Row { {}, u"/contracts/*"_s, anyMember(),
                [](const SignedInCall &call, const PathMatch &path) {
                    // Demands a company on the shorter contract paths, before their rights and
                    // handlers are looked at. Longer paths go by without this test. The handler
                    // never answers: it throws or passes the request on.
                    if (path.rest.size() <= 2)
                        requireCompany(call.session);
                    return false;
                } }
                .passing(),
            storedRecords(_resources, "GET", u"/contracts"_s, need("projects.view")),
            answer("POST", u"/contracts"_s, need("projects.edit"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _contracts.create(requireCompany(call.session), call.request);
                })
                .takes(contractBody()),
            answerById("GET", u"/contracts/:id"_s, need("projects.view"),
                [this](const SignedInCall &call, std::int64_t contract) {
                    return _contracts.show(requireCompany(call.session), contract);
                }),
            answerById("POST", u"/contracts/:id/send"_s, need("projects.edit"),
                [this](const SignedInCall &call, std::int64_t contract) {
                    // Sending and sending again are one method; the last argument is false for a
                    // first sending and true for a repeat. Both rows take the same optional
                    // address and template.
                    return _contracts.send(call.session, contract, call.request, false);
                })
                .takes(BodyShape { optional("email", FieldShape::text(255).orNull()),
                    optional("template_slug", FieldShape::text(64).orNull()) })
                .changing(movingTheStage({ "contracts", "email-logs" })),
            answerById("POST", u"/contracts/:id/resend"_s, need("projects.edit"),
                [this](const SignedInCall &call, std::int64_t contract) {
                    // The changed resources pass through movingTheStage, as on the rows that move
                    // a project, since sending a contract can bring its project to another stage.
                    return _contracts.send(call.session, contract, call.request, true);
                })
                .takes(BodyShape { optional("email", FieldShape::text(255).orNull()),
                    optional("template_slug", FieldShape::text(64).orNull()) })
                .changing(movingTheStage({ "contracts", "email-logs" })),
            answerById("GET", u"/contracts/:id/signed-pdf"_s, need("projects.view"),
                [this](const SignedInCall &call, std::int64_t contract) {
                    // Answers with a PDF instead of JSON, and the row has to declare that type.
                    return _contracts.signedPdf(requireCompany(call.session), contract);
                })
                .answeringAs({ "application/pdf" }),
            answer("POST", u"/projects/:id/layout/share/send"_s, need("drawings.edit"),
                shareLayout(
                    [this](const SignedInCall &call, std::int64_t company, const Json &project) {
                        // Company and project come from shareLayout, already checked, so the
                        // session is not asked again. Sending changes the mail log but not the
                        // layout.
                        return _layoutShares.send(company, project, call.request);
                    }))
                .takes(layoutShareSendBody())
                .changing({ "email-logs" }),
            answer({}, u"/projects/:id/layout/share/send"_s,
                need("projects.view").toWrite("drawings.edit"),
                shareLayout([](const SignedInCall &, std::int64_t, const Json &) -> Response {
                    // Gets the methods other than POST. Reading ones need the right to view
                    // projects and writing ones the right to edit drawings, and the project is
                    // looked up before the method is refused.
                    refuseMethod();
                }))
                .refusing(),
            answer("GET", u"/projects/:id/layout/share"_s, need("drawings.view"),
                shareLayout(
                    [this](const SignedInCall &, std::int64_t company, const Json &project) {
                        return _layoutShares.state(company, project);
                    })),
            answer("POST", u"/projects/:id/layout/share"_s, need("drawings.edit"),
                shareLayout(
                    [this](const SignedInCall &call, std::int64_t company, const Json &project) {
                        // Publishing and revoking a share name the layouts as changed, because the
                        // state of the share is read along with them; asking for that state
                        // changes nothing.
                        return _layoutShares.publish(company, project, call.request);
                    }))
                .takes(layoutShareBody())
                .changing({ "layouts" }),
            answer("DELETE", u"/projects/:id/layout/share"_s, need("drawings.edit"),
                shareLayout(
                    [this](const SignedInCall &, std::int64_t company, const Json &project) {
                        return _layoutShares.revoke(company, project);
                    }))
                .takes(BodyShape::none())
                .changing({ "layouts" }),
            answer({}, u"/projects/:id/layout/share"_s,
                need("drawings.view").toWrite("drawings.edit"),
                shareLayout([](const SignedInCall &, std::int64_t, const Json &) -> Response {
                    // The closing row for this path: GET, POST and DELETE are answered above, so
                    // other methods end here, after the project has been found.
                    refuseMethod();
                }))
                .refusing(),
            answer("PATCH", u"/projects/:id/stage"_s, need("projects.edit"), moveStage(false))
                .takes(stageMoveBody())
                .changing(movingTheStage({})),
            answer("PUT", u"/projects/:id/stage"_s, need("projects.edit"), moveStage(false))
                .takes(stageMoveBody())
                .changing(movingTheStage({})),
            refuseOtherMethods(u"/projects/:id/stage"_s),
            answer("PATCH", u"/projects/:id/reorder"_s, need("projects.edit"), moveStage(true))
                .takes(reorderBody())
                .changing(movingTheStage({})),
            answer("PUT", u"/projects/:id/reorder"_s, need("projects.edit"), moveStage(true))
                .takes(reorderBody())
                .changing(movingTheStage({})),
            refuseOtherMethods(u"/projects/:id/reorder"_s),
            answer("POST", u"/projects/:id/stage-preview"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // A POST that only looks ahead: it asks for the right to view, not to edit,
                    // and its row names no changed resource. The body carries the target stage,
                    // which is why it is not a GET.
                    const std::int64_t project = requireId(path);
                    return _stagePreview.preview(
                        call.session, project, parseObjectBody(call.request.body));
                })
                .takes(BodyShape { required("target_stage",
                    FieldShape::text(64).naming("a stage of the company, by its slug")) })
                .changing({}),
            answer("GET", u"/projects/:id/travel-info"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    const std::int64_t project = requireId(path);
                    return _stagePreview.travelInfo(requireCompany(call.session), project);
                }),
            answer("POST", u"/kanban-stages/:id/notification-preview"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The id in this path is a stage's, not a project's. Like the stage preview,
                    // it is a POST for the sake of its body and changes nothing.
                    const std::int64_t stage = requireId(path);
                    return _stagePreview.notification(
                        call.session, stage, parseObjectBody(call.request.body));
                })
                .takes(notificationPreviewBody())
                .changing({}),
        },
        ownedFileRows(owned,
            { u"/projects/:id"_s, u"files"_s, u"folders"_s, "projects.view", "projects.edit" }),
        std::vector<Row> {
            // The activity's folder in its project's tree, and the root of its own files, made
            // the first time the activity's page asks; the activity must be one the member sees.
            // It is part of reading the files, so it changes nothing a reader would read again
            // for: the reading would ask for it once more.
            Row { "POST", u"/projects/:id/activity-folder"_s, need("projects.view"),
                [this, owned](const SignedInCall &call, const PathMatch &path) {
                    const Json body = parseObjectBody(call.request.body);
                    // value returns a copy, and binding it to this constant reference keeps it
                    // alive to the end of the handler. A missing key gives null, which the next
                    // step turns into no activity.
                    const Json &given = body.value("activity_id", Json());
                    // The id may come as a whole number or as text: 12 and "12" both give 12.
                    // Other kinds of value, and text that is no id, give nothing.
                    const std::optional<std::int64_t> activity = given.is_number_integer()
                        ? std::optional(given.get<std::int64_t>())
                        : (given.is_string()
                                ? parseId(QString::fromStdString(given.get<std::string>()))
                                : std::nullopt);
                    // Has to come before the folder is made, so that asking for an activity the
                    // member may not see leaves no folder behind. Without a readable id this test
                    // is skipped and the request goes on to the folder action as it came.
                    if (activity)
                        _calendar.requireVisible(call.session, *activity);
                    // ownedFiles turns the action into a row handler, which is called at once with
                    // the same request and path. The test above is thus put in front of the shared
                    // action without changing it.
                    return ownedFiles(owned.activityFolder)(call, path);
                } }
                .takes(BodyShape { required("activity_id", FieldShape::reference()) })
                .changing({}),
            { "GET", u"/projects/:id/checklist"_s, need("projects.view"),
                onChecklist(
                    [this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                        // The company's id can be read without a test because onChecklist passes
                        // on a session that has none before it calls the action.
                        return _projectChecklists.show(*call.session.companyId, project);
                    }) },
            Row { "PUT", u"/projects/:id/checklist"_s, need("projects.edit"),
                onChecklist(
                    [this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                        // Reading and replacing the whole checklist are answered above the row
                        // that demands an existing one, so neither goes through that test.
                        return _projectChecklists.replace(
                            *call.session.companyId, project, call.request);
                    }) }
                .takes(checklistBody()),
            checks(u"/projects/:id/checklist/*"_s,
                onChecklist(
                    [this](const SignedInCall &call, std::int64_t project, const PathMatch &) {
                        // Guards the longer checklist paths below: a project that has no checklist
                        // yet is refused here, whatever the action on it would be.
                        _projectChecklists.requireExisting(call.session, project);
                        // The empty result lets the request go on to the row for its action. A
                        // response here would end it.
                        return std::optional<Response>();
                    })),
            Row { "POST", u"/projects/:id/checklist/toggle/:item"_s, need("projects.edit"),
                onChecklist(
                    [this](const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                        // The item's id stays text, as the path gives it, and is looked up by the
                        // checklist. The same goes for the items ignored, removed and changed
                        // below.
                        return _projectChecklists.toggle(
                            call.session, project, path.parameter(u"item"_s));
                    }) }
                .takes(BodyShape::none()),
            Row { "POST", u"/projects/:id/checklist/items/:item/ignore"_s, need("projects.edit"),
                onChecklist(
                    [this](const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                        return _projectChecklists.ignore(
                            call.session, project, path.parameter(u"item"_s));
                    }) }
                .takes(BodyShape::none()),
            Row { "POST", u"/projects/:id/checklist/apply-template"_s, need("projects.edit"),
                onChecklist([this](
                                const SignedInCall &call, std::int64_t project, const PathMatch &) {
                    // This action gets the session and the whole request, where reading and
                    // replacing get the company's id.
                    return _projectChecklists.applyTemplate(call.session, project, call.request);
                }) }
                .takes(checklistTemplateBody()),
            Row { "POST", u"/projects/:id/checklist/custom-items"_s, need("projects.edit"),
                onChecklist([this](
                                const SignedInCall &call, std::int64_t project, const PathMatch &) {
                    return _projectChecklists.addCustomItem(call.session, project, call.request);
                }) }
                .takes(customChecklistItemBody()),
            Row { "DELETE", u"/projects/:id/checklist/custom-items/:item"_s, need("projects.edit"),
                onChecklist(
                    [this](const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                        return _projectChecklists.removeCustomItem(
                            call.session, project, path.parameter(u"item"_s));
                    }) }
                .takes(BodyShape::none()),
            Row { "POST", u"/projects/:id/checklist/custom-items/:item/:action"_s,
                need("projects.edit"),
                onChecklist(
                    [this](const SignedInCall &call, std::int64_t project, const PathMatch &path) {
                        // The action is a free part of the path, so this row catches any word
                        // after a custom item's id and leaves it to the called method to know it.
                        // The body's option may be missing or null.
                        return _projectChecklists.changeCustomItem(call.session, project,
                            path.parameter(u"item"_s), path.parameter(u"action"_s), call.request);
                    }) }
                .takes(BodyShape { optional("option", FieldShape::text(255).orNull()) }),
            Row { {}, u"/projects/:id/checklist/*"_s, anyMember(),
                onChecklist([](const SignedInCall &, std::int64_t, const PathMatch &) -> Response {
                    // Ends what no checklist row above has taken. The lambda declares a Response,
                    // though it always throws, because onChecklist builds its optional result from
                    // what the action returns.
                    throw ApiError::notFound();
                }) }
                .refusing(),
            Row { "POST", u"/projects/:id/files"_s, need("projects.edit"),
                withCompany([this](const SignedInCall &call, std::int64_t company,
                                const PathMatch &path) -> std::optional<Response> {
                    // Only a form carries files. Another body gives no response, so the request
                    // passes on to whatever serves this path without an upload.
                    if (!call.request.form)
                        return std::nullopt;
                    // Takes the id as text and turns it into a project of this company, so a bad
                    // id and an unknown project are both settled before a file is stored.
                    return _projectUploads.uploadFiles(company,
                        _projectUploads.requireProject(company, path.parameter(u"id"_s)),
                        call.request);
                }) }
                .takes(BodyShape::form()),
            Row { "POST", u"/projects/:id/folders"_s, need("projects.edit"),
                withCompany([this](const SignedInCall &call, std::int64_t company,
                                const PathMatch &path) -> std::optional<Response> {
                    return _projectUploads.createFolder(company,
                        _projectUploads.requireProject(company, path.parameter(u"id"_s)),
                        call.request);
                }) }
                .takes(ownedFolderBody()),
            { "GET", u"/projects/:id/drawings"_s, need("drawings.view"),
                withCompany([this](const SignedInCall &, std::int64_t company,
                                const PathMatch &path) -> std::optional<Response> {
                    // Needs the right to view drawings, although the path lies under the project's
                    // files and folders, which go by the projects' rights.
                    return _projectUploads.drawings(
                        company, _projectUploads.requireProject(company, path.parameter(u"id"_s)));
                }) },
            needCompany(u"/projects/*"_s),
            { "POST", u"/projects"_s, need("projects.create"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Checks the code and then passes the request on; the collection stores the
                    // new project. There is no project yet whose own code should be left out of
                    // the comparison, hence the empty id.
                    _projectRecords.checkCode(
                        requireCompany(call.session), call.request, std::nullopt);
                    return false;
                } },
            Row { "PUT", u"/projects/:id"_s, need("projects.edit"), writeProject }
                .takes(projectBody().orForm())
                .changing(movingTheStage({})),
            Row { "PATCH", u"/projects/:id"_s, need("projects.edit"), writeProject }
                .takes(projectBody().orForm())
                .changing(movingTheStage({})),
            answerById("GET", u"/projects/:id/summary"_s, need("projects.view"),
                ofProject([this](std::int64_t company, std::int64_t project) {
                    // ofProject has found the project by now. The summary needs that, since most
                    // of its figures come from records that merely name the project's id.
                    return _projectRecords.summary(company, project);
                })),
            answerById("GET", u"/projects/:id/details-bundle"_s, need("projects.view"),
                ofProject([this](std::int64_t company, std::int64_t project) {
                    return _projectRecords.detailsBundle(company, project);
                })),
            answerById("GET", u"/projects/:id/job-header-pdf"_s, need("projects.view"),
                ofProject([this](std::int64_t company, std::int64_t project) {
                    // The result is raw PDF bytes, so this row declares its type as the signed
                    // contract's does.
                    return _projectRecords.jobHeader(company, project);
                }))
                .answeringAs({ "application/pdf" }),
            answerById("POST", u"/projects/:id/generate-code"_s, need("projects.edit"),
                ofProject([this](std::int64_t company, std::int64_t project) {
                    // Takes no body: the code comes from the company's settings and the codes
                    // already given. A caller who wants a code of their own sets it by an ordinary
                    // change.
                    return _projectRecords.generateCode(company, project);
                }))
                .takes(BodyShape::none()),
            answerById("POST", u"/projects/:id/notes"_s, need("projects.edit"),
                [this](const SignedInCall &call, std::int64_t project) {
                    // Needed for two reasons: addNote reads the session's company without testing
                    // it, and it stores the note under the given project id without looking the
                    // project up.
                    requireRecord(
                        _records, scopeOf(requireCompany(call.session), "projects"), project);
                    return _projectRecords.addNote(
                        call.session, project, parseObjectBody(call.request.body));
                })
                .takes(BodyShape { required("note", FieldShape::text(10000)) }),
            storedRecords(_resources, "GET", u"/projects/:id/notes"_s, need("projects.view")),
            storedRecords(_resources, "GET", u"/projects/:id/phases"_s, need("projects.view")),
            answerById("POST", u"/projects/:id/phases"_s, need("projects.edit"),
                [this](const SignedInCall &call, std::int64_t project) {
                    const std::int64_t company = requireCompany(call.session);
                    // The project is looked up ahead of the split because split itself reads it
                    // only after it has taken moved areas away from existing phases. An unknown
                    // project should stop the request before that.
                    requireRecord(_records, scopeOf(company, "projects"), project);
                    return _projectRecords.split(
                        company, project, parseObjectBody(call.request.body));
                })
                .takes(phaseSplitBody()),
            needCompany(u"/phases/*"_s),
            Row { {}, u"/phases/:id"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // An id that is no number makes this row pass, because the && below then gives
                    // false without calling phase.
                    const std::optional<std::int64_t> phase = parseId(path.parameter(u"id"_s));
                    return phase
                        && replyOrPass(call.respond,
                            _projectRecords.phase(
                                requireCompany(call.session), *phase, call.request));
                } }
                .takes(phaseBody())
                .serving({ "GET", "PUT", "PATCH", "DELETE" }),
            Row { {}, u"/kanban-stages/*"_s, anyMember(),
                [](const SignedInCall &call, const PathMatch &path) {
                    // The same early test as for contracts: the shorter stage paths need a company
                    // before their own rows are reached. changeStage and the creation below hand
                    // the session on without asking for the company, so they lean on this row.
                    if (path.rest.size() <= 2)
                        requireCompany(call.session);
                    return false;
                } }
                .passing(),
            answer("GET", u"/kanban-stages"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The flag chooses between the stages in use and the trashed ones; the row for
                    // the trashed list below calls the same method with true.
                    return _kanbanStages.list(requireCompany(call.session), false);
                }),
            answer("POST", u"/kanban-stages"_s, need("projects.manage_stages"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The body's shape is shared with the change rows, where no field is demanded.
                    // A new stage adds the demand for a name.
                    return _kanbanStages.create(call.session, parseObjectBody(call.request.body));
                })
                .takes(kanbanStageBody().requiring({ "name" })),
            answer("GET", u"/kanban-stages/trashed"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _kanbanStages.list(requireCompany(call.session), true);
                }),
            answer("GET", u"/kanban-stages/auto-action-types"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _kanbanStages.actionTypes(requireCompany(call.session));
                }),
            answer("GET", u"/kanban-stages/workflow-email-templates"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The second argument names the stored collection to list, so the mail
                    // templates here and the contract templates in the next row share one method.
                    return _kanbanStages.templateList(
                        requireCompany(call.session), "workflow-email-templates");
                }),
            answer("GET", u"/kanban-stages/contract-templates"_s, need("projects.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _kanbanStages.templateList(
                        requireCompany(call.session), "contract-templates");
                }),
            answer("POST", u"/kanban-stages/reorder"_s, need("projects.manage_stages"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The new order is given as the full list of stage ids in the body, and the
                    // right to manage stages is needed, as for creating or removing one.
                    return _kanbanStages.reorder(
                        requireCompany(call.session), parseObjectBody(call.request.body));
                })
                .takes(BodyShape {
                    required("stage_ids", FieldShape::arrayOf(FieldShape::reference())) }),
            answer("POST", u"/kanban-stages/reset-defaults"_s, need("projects.manage_stages"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Kept in a variable because it is used twice: for the reset itself and to
                    // find the language for the default stages, which depends on the company and
                    // the user who asks.
                    const std::int64_t company = requireCompany(call.session);
                    return _kanbanStages.reset(
                        company, seedingLanguage(_db, company, call.session.userId));
                })
                .takes(BodyShape::none()),
            answerById("GET", u"/kanban-stages/:id"_s, need("projects.view"),
                [this](const SignedInCall &call, std::int64_t stage) {
                    return _kanbanStages.show(requireCompany(call.session), stage);
                }),
            answerById(
                "PATCH", u"/kanban-stages/:id"_s, need("projects.manage_stages"), changeStage)
                .takes(kanbanStageBody()),
            answerById("PUT", u"/kanban-stages/:id"_s, need("projects.manage_stages"), changeStage)
                .takes(kanbanStageBody()),
            answerById("DELETE", u"/kanban-stages/:id"_s, need("projects.manage_stages"),
                [this](const SignedInCall &call, std::int64_t stage) {
                    // A removed stage can come back through the restore row below. The removal
                    // takes the session, while the restore needs the company alone.
                    return _kanbanStages.remove(call.session, stage);
                })
                .takes(BodyShape::none()),
            answerById("POST", u"/kanban-stages/:id/restore"_s, need("projects.manage_stages"),
                [this](const SignedInCall &call, std::int64_t stage) {
                    return _kanbanStages.restore(requireCompany(call.session), stage);
                })
                .takes(BodyShape::none()),
            // The families of the permission map that the stored collections serve.
            storedRecords(_resources, "GET", u"/projects"_s, need("projects.view")),
            storedRecords(_resources, "GET", u"/projects/:id"_s, need("projects.view")),
            storedRecords(_resources, "DELETE", u"/projects/:id"_s, need("projects.delete"))
                .takes(BodyShape::none()),
            storedRecords(_resources, "GET", u"/projects/:id/layout/countertop-sheet"_s,
                need("projects.view")),
            storedRecords(_resources, "GET", u"/projects/:id/layout/material-prices"_s,
                need("projects.view")),
            storedRecords(_resources, "PUT", u"/projects/:id/layout/countertop-sheet"_s,
                need("projects.edit"))
                .takes(countertopSheetBody())
                .changing({ "layouts" }),
            storedRecords(
                _resources, "PUT", u"/projects/:id/layout/material-prices"_s, need("projects.edit"))
                .takes(materialPricesBody())
                .changing({ "layouts" }),
            // What hangs on a job is named by its rows above; the files its pieces keep are read.
            storedRecords(
                _resources, "GET", u"/projects/:id/inventory-files"_s, need("projects.view")),
            answerById("PUT", u"/contracts/:id"_s, need("projects.edit"),
                [this](const SignedInCall &call, std::int64_t contract) {
                    // Stands among the rows that the stored collections serve, but a contract's
                    // change has its own method and does not go straight to the collection as its
                    // removal does.
                    return _contracts.update(call.session, contract, call.request);
                })
                .takes(contractChangesBody()),
            storedRecords(_resources, "DELETE", u"/contracts/:id"_s, need("projects.edit"))
                .takes(BodyShape::none()),
            storedRecords(_resources, "GET", u"/project-types"_s, anyMember()),
            storedRecords(_resources, "GET", u"/project-types/:id"_s, anyMember()),
            storedRecords(_resources, "POST", u"/project-types"_s, anyMember())
                .takes(projectTypeBody()),
            storedRecords(_resources, "PUT", u"/project-types/:id"_s, anyMember())
                .takes(projectTypeBody()),
            storedRecords(_resources, "PATCH", u"/project-types/:id"_s, anyMember())
                .takes(projectTypeBody()),
            storedRecords(_resources, "DELETE", u"/project-types/:id"_s, anyMember())
                .takes(BodyShape::none()),
        });
}

} // namespace backend
