/*
 * Builds the table of HTTP routes for activities, crew visits, photos, calendar import, tasks,
 * daily routes, reminders, schedule templates and activity types. A row ties a method and path to
 * a right, a body shape and a handler over the Api's services. Rows are tried from the top, and a
 * handler that returns false hands the request to the rows below, so the order of rows is part of
 * the behaviour. Checks and preparations stand ahead of the rows that rely on them, and fixed
 * words ahead of the paths that would read them as an id. Catch-alls follow the rows they close
 * off.
 */
#include "backend/server/api.h"

#include "backend/calendar/calendar_bodies.h"
#include "backend/catalog/catalog_bodies.h"
#include "backend/files/files_bodies.h"
#include "backend/files/owned_file_rows.h"
#include "backend/projects/projects_bodies.h"
#include "backend/server/records.h"
#include "backend/server/route_rows.h"
#include "backend/team/activity_rights.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

// The handlers run after this function has returned, so the row makers below capture the wrapped
// action or word by value; a reference to one of these locals would dangle. The Api itself is held
// through this and must outlive the table.
std::vector<Route<SignedInCall>> Api::calendarRoutes()
{
    using Row = Route<SignedInCall>;
    // One set of file actions serves two places further down: the rows for an activity's files and
    // folders, and the row that makes its root folder.
    const OwnedFileActions owned(_ownerFiles);
    // A row of one reminder's paths; the summary's are not one's and go to the rows below.
    const auto reminder = [](auto action) {
        // With "summary" in the id's place the action does not run at all, so no id is asked of
        // that word and the closing refusal for a reminder's paths does not catch it either. For
        // other words the action's own result decides, and its false still passes the request on.
        return [action](const SignedInCall &call, const PathMatch &path) -> bool {
            return path.parameter(u"id"_s) != u"summary" && action(call, path);
        };
    };
    // Shared by the PUT and PATCH rows, so the two methods behave alike for a reminder.
    const auto changeReminder = [this](const SignedInCall &call, const PathMatch &path) {
        return reply(call.respond,
            _reminders.update(requireCompany(call.session), requireId(path), call.request));
    };
    // A row of one route of the company's.
    const auto onRoute = [this](auto action) {
        // The steps have a fixed order: the session's company, the route looked up within that
        // company, then the member's access to that route. The access check reads the loaded
        // record, so it cannot come first. The record is then moved into the action together with
        // the company id, so the action needs no lookup of its own.
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t company = requireCompany(call.session);
            Json route = _dailyRoutes.requireRoute(company, path.parameter(u"id"_s));
            requireRouteAccess(call.session, route);
            return action(call, company, std::move(route), path);
        };
    };
    // Serves PUT and PATCH of a route alike. The record is passed on by move, as the wrapper above
    // has no more use for it.
    const auto changeRoute
        = [this](const SignedInCall &call, std::int64_t company, Json route, const PathMatch &) {
              return _dailyRoutes.update(company, std::move(route), call.request);
          };
    // Makes the handler for a stop action whose word is fixed by the row: navigate, start and skip
    // use it. The stop is left as the path's text and not parsed here. Completing a stop has a
    // handler of its own, as it must finish the job too.
    const auto stopAction = [this](const QString &action) {
        return [this, action](const SignedInCall &call, std::int64_t company, Json route,
                   const PathMatch &path) {
            return _dailyRoutes.stopAction(
                company, std::move(route), path.parameter(u"stop"_s), action, call.request);
        };
    };
    const auto changeTask = [this](const SignedInCall &call, std::int64_t task) {
        return _tasks.update(call.session, task, call.request);
    };
    // The path of these rows names no activity, so the id goes in as std::nullopt; the rows with
    // an id call the same book with one. POST, PUT and PATCH of /activities share this handler and
    // differ in the right they need: calendar.create for the first, calendar.edit for the others.
    const auto bookActivity = [this](const SignedInCall &call, const PathMatch &) {
        return _fieldWork.book(call.session, std::nullopt, call.request);
    };
    // The same call as for a new booking, with the path's id filled in.
    const auto changeActivity = [this](const SignedInCall &call, std::int64_t activity) {
        return _fieldWork.book(call.session, activity, call.request);
    };
    // A step of the crew's visit or a change of the job (POST /activities/{id}/{word}).
    // A job completed completes its stop on the day's routes.
    const auto activityStep = [this](const QString &word, const BodyShape &body) {
        // The word is both the last part of the path and the action handed to the field work:
        // "check-in" makes /activities/:id/check-in. The right asked is only calendar.view, so a
        // member without calendar.edit gets as far as the action, and a rule about who may take a
        // step has to be applied there. A new step needs a row in the table below and an action of
        // the same word.
        return answerById("POST", u"/activities/:id/"_s + word, need("calendar.view"),
            [this, word](const SignedInCall &call, std::int64_t activity) {
                return _fieldWork.action(call.session, activity, word, call.request);
            })
            .takes(body)
            .changing(word == u"complete" ? movingTheStage({ "activities", "daily-routes" })
                                          : movingTheStage({ "activities" }));
    };
    // The tables are joined in this order: the feed's rows, activities and tasks, the activity's
    // file rows, then daily routes, reminders and the remaining records. Moving a row from one
    // list to another can change which handler gets a request, since a general path such as
    // /activities/:id also fits a fixed word.
    return joinedTables(calendarFeedRoutes(),
        std::vector<Row> {
            storedRecords(_resources, "GET", u"/install-sign-offs"_s, need("calendar.view")),
            answer("POST", u"/install-sign-offs"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Handlers given to answer return a Response and leave the sending to it,
                    // while those in a plain Row call reply themselves and return a bool. The
                    // activity is named in the body, by scheduled_activity_id, as this path
                    // carries no id.
                    return _fieldWork.createSignOff(call.session, call.request);
                })
                .takes(BodyShape { required("scheduled_activity_id", FieldShape::reference()) }),
            answer("POST", u"/install-sign-offs/:id/sign"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _fieldWork.sign(call.session, requireId(path), call.request);
                })
                .takes(signOffSignatureBody()),
            answer("POST", u"/checklist-items/:id/toggle"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _fieldWork.toggleItem(call.session, requireId(path), call.request);
                })
                .takes(checklistTickBody()),
            answer("GET", u"/scheduled_activities/:id/audit-logs"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _fieldWork.auditTrail(call.session, requireId(path));
                }),
            // A member who sees only their own activities finds no other one, on any path.
            checks(u"/activities/:id/*"_s,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The word in the id's place may be no id at all: in
                    // /activities/batch/reschedule it is "batch". parseId then gives no value, the
                    // check is skipped and the request goes on to its own row. With a real id,
                    // only an exception from requireVisible can stop the request, as the handler
                    // returns false either way. The rows for one activity rely on this row
                    // standing above them.
                    if (const std::optional<std::int64_t> id = parseId(path.parameter(u"id"_s)))
                        _calendar.requireVisible(call.session, *id);
                    return false;
                }),
            answer("POST", u"/activities/bulk-delete"_s, need("calendar.delete"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _fieldWork.bulkDelete(call.session, call.request);
                })
                .takes(BodyShape { required("ids", FieldShape::arrayOf(FieldShape::reference())) }),
            answer("PATCH", u"/activities/batch/reschedule"_s, need("calendar.edit"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _fieldWork.batchReschedule(call.session, call.request);
                })
                .takes(batchRescheduleBody()),
            answer("POST", u"/activities"_s, need("calendar.create"), bookActivity)
                .takes(activityBody())
                .changing(movingTheStage({ "activities" })),
            answer("PUT", u"/activities"_s, need("calendar.edit"), bookActivity)
                .takes(activityBody())
                .changing(movingTheStage({ "activities" })),
            answer("PATCH", u"/activities"_s, need("calendar.edit"), bookActivity)
                .takes(activityBody())
                .changing(movingTheStage({ "activities" })),
            answerById("PUT", u"/activities/:id"_s, need("calendar.edit"), changeActivity)
                .takes(activityBody())
                .changing(movingTheStage({ "activities" })),
            answerById("PATCH", u"/activities/:id"_s, need("calendar.edit"), changeActivity)
                .takes(activityBody())
                .changing(movingTheStage({ "activities" })),
            answerById({}, u"/activities/:id/internal-notes"_s, need("calendar.view"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    // One row takes both methods, as {} names none: the request goes in whole, and
                    // its method tells reading the notes from adding one. std::nullopt says that
                    // the path names no single note.
                    return _fieldWork.internalNotes(
                        call.session, activity, call.request, std::nullopt);
                })
                .takes(internalNoteBody())
                .serving({ "GET", "POST" }),
            Row { {}, u"/activities/:id/internal-notes/:note"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // An activity part that is no id gives false instead of an error, and the rows
                    // below get the request. The note's part is handed on as text, so whether it
                    // names a note is settled in internalNotes.
                    const std::optional<std::int64_t> activity = parseId(path.parameter(u"id"_s));
                    return activity
                        && reply(call.respond,
                            _fieldWork.internalNotes(
                                call.session, *activity, call.request, path.parameter(u"note"_s)));
                } }
                .takes(internalNoteBody())
                .serving({ "GET", "PUT", "PATCH", "DELETE" }),
            // Deeper paths name no note: the activity is checked, then the note is absent.
            answerById({}, u"/activities/:id/internal-notes/*"_s, need("calendar.view"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    // A note is passed here, though an empty one, so the call is not taken for the
                    // std::nullopt that stands for a path without a note. The row must stay below
                    // the two before it, or a path with a single note would end here.
                    return _fieldWork.internalNotes(
                        call.session, activity, call.request, QString());
                })
                .refusing(),
            answerById("GET", u"/activities/:id/checklist"_s, need("calendar.view"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    // The last argument tells the two checklist calls apart: false reads the list,
                    // and true, in the row below, adds an item to it.
                    return _fieldWork.checklist(call.session, activity, call.request, false);
                }),
            answerById("POST", u"/activities/:id/checklist/items"_s, need("calendar.view"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    return _fieldWork.checklist(call.session, activity, call.request, true);
                })
                .takes(checklistItemBody()),
            answerById("GET", u"/activities/:id/install-sign-off"_s, need("calendar.view"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    return _fieldWork.signOffOf(call.session, activity);
                }),
            answerById("GET", u"/projects/:id/install-sign-offs"_s, need("calendar.view"),
                [this](const SignedInCall &call, std::int64_t project) {
                    return _fieldWork.projectSignOffs(call.session, project);
                }),
            answerById("PATCH", u"/activities/:id/notes"_s, need("calendar.edit"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    return _fieldWork.notes(call.session, activity, call.request);
                })
                .takes(activityNotesBody()),
            answerById("POST", u"/activities/:id/reschedule"_s, need("calendar.edit"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    return _fieldWork.reschedule(call.session, activity, call.request);
                })
                .takes(rescheduleBody()),
            answerById("POST", u"/activities/:id/reschedule-cascade"_s, need("calendar.edit"),
                [this](const SignedInCall &call, std::int64_t activity) {
                    return _fieldWork.cascade(call.session, activity, call.request);
                })
                .takes(cascadeBody()),
            activityStep(u"start"_s, crewStepBody()),
            activityStep(u"undo-start"_s, BodyShape::none()),
            activityStep(u"travel"_s, crewStepBody()),
            activityStep(u"check-in"_s, checkInBody()),
            activityStep(u"pause"_s, crewStepBody()),
            activityStep(u"resume"_s, crewStepBody()),
            activityStep(u"check-out"_s, checkOutBody()),
            activityStep(u"complete"_s, completionBody()),
            activityStep(u"reopen"_s, BodyShape::none()),
            activityStep(
                u"cancel"_s, BodyShape { optional("reason", FieldShape::text(2000).orNull()) }),
            activityStep(u"confirm"_s, BodyShape::none()),
            activityStep(u"unconfirm"_s, BodyShape::none()),
            activityStep(u"signature"_s, signatureBody()),
            storedRecords(_resources, "GET", u"/activity-photos/:id"_s, need("calendar.view")),
            answer("DELETE", u"/activity-photos/:id"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _calendar.deletePhoto(call.session, requireId(path));
                })
                .takes(BodyShape::none()),
            Row { "GET", u"/activities/*"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Overdue activities are rolled before the reads below fetch them, so lists,
                    // day views and details show the result. The reply is left to those rows:
                    // false passes the request on. A new read that has to show rolled activities
                    // belongs below this row; the checklist and sign-off reads stand above it and
                    // are answered without the roll.
                    _calendar.rollOverdue(call.session);
                    return false;
                } }
                .passing(),
            { "GET", u"/activities"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The first case that fits wins. A q in the query goes to the search, whoever
                    // asks. Without it, a member who is not limited to their own activities is
                    // passed on to the stored-record row for /activities near the end of the
                    // table. What remains is a member who is limited to them, whose list is built
                    // here.
                    if (call.request.query.hasQueryItem(u"q"_s))
                        return reply(call.respond, _calendar.search(call.session, call.request));
                    if (!seesOnlyAssignedActivities(call.session))
                        return false;
                    // The list of a member who sees only their own activities is paged after the
                    // others are left out.
                    Request whole = call.request;
                    // The paging is taken off a copy of the request and all=true is put on, so
                    // that the collection comes back whole. Were it paged first, a page of 20 with
                    // 3 of the member's own in it would come out as 3 entries, with the rest of
                    // theirs scattered over later pages.
                    whole.query.removeAllQueryItems(u"page"_s);
                    whole.query.removeAllQueryItems(u"per_page"_s);
                    whole.query.addQueryItem(u"all"_s, u"true"_s);
                    const RecordScope activities { *call.session.companyId, "activities",
                        std::nullopt };
                    // Two requests are at work here: the altered copy fetches the records, while
                    // ownPage gets the original, whose page and per_page still say what the client
                    // asked for. Passing the copy to both would lose the paging.
                    return reply(call.respond,
                        _calendar.ownPage(
                            call.session, _resources.collection(activities, whole), call.request));
                } },
            answer("GET", u"/activities/calendar"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The fixed words calendar and schedule stand above /activities/:id, whose
                    // path fits them too.
                    return _calendar.days(call.session, call.request);
                }),
            answer("GET", u"/activities/schedule"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _calendar.schedule(call.session, call.request);
                }),
            { "GET", u"/activities/:id"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Two cases lead on to the rows below: a part that is no id, and a detail that
                    // gives replyOrPass nothing to reply with. The stored-record row for
                    // /activities/:id near the end can then take the request.
                    const std::optional<std::int64_t> activity = parseId(path.parameter(u"id"_s));
                    return activity
                        && replyOrPass(call.respond, _calendar.detail(call.session, *activity));
                } },
            answer({}, u"/activities/:id/photos"_s, need("calendar.view"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // One handler lists and uploads, told apart by the request's method; the form
                    // shape is there for the upload.
                    return _calendar.photos(call.session, requireId(path), call.request);
                })
                .takes(BodyShape::form())
                .serving({ "GET", "POST" }),
            Row { "POST", u"/imports/calendar/parse"_s, need("calendar.manage"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // First half of the import: the upload is only read, and its events go back in
                    // the reply. Activities are created by commit, below, from the events in its
                    // own body.
                    return reply(call.respond, _calendarImport.parse(call.session, call.request));
                } }
                .takes(BodyShape::form()),
            Row { "POST", u"/imports/calendar/commit"_s, need("calendar.manage"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return reply(call.respond, _calendarImport.commit(call.session, call.request));
                } }
                .takes(calendarImportBody()),
            answer("POST", u"/tasks/:id/photos"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) {
                    const std::int64_t task = requireId(path);
                    return _taskPhotos.add(requireCompany(call.session), task, call.request);
                })
                .takes(BodyShape::form()),
            refuseOtherMethods(u"/tasks/:id/photos"_s),
            needCompany(u"/tasks/*"_s),
            answer("POST", u"/tasks"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The needCompany row above has already dealt with sessions without a company,
                    // so the task handlers take the session as it is. The title is demanded on
                    // creation only: PATCH and PUT use taskBody without that demand, so a change
                    // can send just the fields it touches.
                    return _tasks.create(call.session, call.request);
                })
                .takes(taskBody().requiring({ "title" })),
            answer("GET", u"/tasks"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // With POST and GET of /tasks both placed, the refusal that follows ends the
                    // other methods. A further method for this path has to be added before it.
                    return _tasks.list(call.session, call.request);
                }),
            refuseOtherMethods(u"/tasks"_s),
            answer("GET", u"/tasks/stats"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The words stats, today and requested must come before /tasks/:id, since the
                    // stored-record row there would take the word for a task's id.
                    return _tasks.stats(call.session);
                }),
            answer("GET", u"/tasks/today"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _tasks.dueToday(call.session);
                }),
            answer("GET", u"/tasks/requested"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    return _tasks.requestedOfOthers(call.session);
                }),
            storedRecords(_resources, "GET", u"/tasks/:id"_s, anyMember()),
            answerById("PATCH", u"/tasks/:id"_s, anyMember(), changeTask).takes(taskBody()),
            answerById("PUT", u"/tasks/:id"_s, anyMember(), changeTask).takes(taskBody()),
            storedRecords(_resources, "DELETE", u"/tasks/:id"_s, anyMember())
                .takes(BodyShape::none()),
            answerById("POST", u"/tasks/:id/comments"_s, anyMember(),
                [this](const SignedInCall &call, std::int64_t task) {
                    // This POST row has to stand above the row for the same path that names no
                    // method, which would otherwise take the request and call comments instead of
                    // addComment.
                    return _tasks.addComment(call.session, task, call.request);
                })
                .takes(taskCommentBody()),
            answerById({}, u"/tasks/:id/comments"_s, anyMember(),
                [this](const SignedInCall &call, std::int64_t task) {
                    return _tasks.comments(call.session, task, call.request);
                })
                .serving({ "GET" }),
            Row { {}, u"/tasks/:id/comments/:comment"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Works as the row for one internal note does: a task part that is no id
                    // passes the request on, the comment's part is handed over as text, and the
                    // request's method tells reading, changing and deleting apart. The body field
                    // is optional in the shape because GET and DELETE share the row and have no
                    // text to send.
                    const std::optional<std::int64_t> task = parseId(path.parameter(u"id"_s));
                    return task
                        && reply(call.respond,
                            _tasks.comment(
                                call.session, *task, path.parameter(u"comment"_s), call.request));
                } }
                .takes(BodyShape { optional("body", FieldShape::text(10000)) })
                .serving({ "GET", "PUT", "PATCH", "DELETE" }),
            answerById({}, u"/tasks/:id/comments/*"_s, anyMember(),
                [this](const SignedInCall &call, std::int64_t task) -> Response {
                    // The comments are looked up only for the check on the task, and the result is
                    // dropped: a task that cannot be used fails here, before the path itself is
                    // refused. The return type must be written out, since a lambda that only
                    // throws would be deduced as returning void.
                    _tasks.commentsOf(call.session, task);
                    throw ApiError::notFound();
                })
                .refusing(),
        },
        ownedFileRows(owned,
            { u"/activities/:id"_s, u"files"_s, u"folders"_s, "calendar.view", "calendar.view" }),
        std::
            vector<Row> {
                // Made as the activity's files are first read: a part of the reading, which
                // would ask for it again were it announced.
                Row { "POST", u"/activities/:id/root-folder"_s, need("calendar.view"),
                    ownedFiles(owned.activityFolder) }
                    .takes(BodyShape::none())
                    .changing({}),
                answer("GET", u"/reminders/summary"_s, anyMember(),
                    [this](const SignedInCall &call, const PathMatch &) {
                        // The answer comes from the daily summary and not from the reminders; the
                        // reminder wrapper keeps the rows for a single reminder off this word.
                        return _dailySummary.summary(call.session);
                    }),
                needCompany(u"/daily-routes/*"_s),
                answer("GET", u"/daily-routes"_s, need("calendar.view"),
                    [this](const SignedInCall &call, const PathMatch &) {
                        // The list is fetched for the whole company and then thinned for a member
                        // limited to assigned activities. A single route is guarded elsewhere, by
                        // requireRouteAccess in onRoute, so a change to what such a member may see
                        // has to be made in both places.
                        Response listed
                            = _dailyRoutes.list(requireCompany(call.session), call.request);
                        if (seesOnlyAssignedActivities(call.session)) {
                            Json &routes = listed.body["data"];
                            // routes refers into the reply's body, so erasing from it changes what
                            // is sent. remove_if only moves the kept routes to the front and
                            // returns their new end; without the erase the old tail would stay. Of
                            // three routes with the second the member's own, it returns the place
                            // after the first element, and the erase drops the other two.
                            routes.erase(std::remove_if(routes.begin(), routes.end(),
                                             [&](const Json &route) {
                                                 return !isOwnRoute(call.session, route);
                                             }),
                                routes.end());
                        }
                        return listed;
                    }),
                answer("POST", u"/daily-routes"_s, need("calendar.create"),
                    [this](const SignedInCall &call, const PathMatch &) {
                        // The needCompany row above guards the path, but requireCompany is still
                        // needed: it turns the session's company into the plain id that the daily
                        // routes work with.
                        return _dailyRoutes.create(requireCompany(call.session), call.request);
                    })
                    .takes(newRouteBody()),
                refuseOtherMethods(u"/daily-routes"_s),
                answer("GET", u"/daily-routes/available-activities"_s, need("calendar.view"),
                    [this](const SignedInCall &call, const PathMatch &) {
                        return _dailyRoutes.available(requireCompany(call.session), call.request);
                    }),
                answer("GET", u"/daily-routes/summary"_s, need("calendar.view"),
                    [this](const SignedInCall &call, const PathMatch &) {
                        return _dailyRoutes.summary(requireCompany(call.session), call.request);
                    }),
                answer("POST", u"/daily-routes/auto-plan"_s, need("calendar.create"),
                    [this](const SignedInCall &call, const PathMatch &) {
                        return _dailyRoutes.autoPlan(requireCompany(call.session), call.request);
                    })
                    .takes(BodyShape { required("date", FieldShape::day()) }),
                checks(u"/daily-routes/:id/*"_s,
                    [this](const SignedInCall &call, const PathMatch &path) {
                        // Runs for a route's paths whatever the method, ahead of the rows below
                        // and the rights they ask for, so a missing route is reported even when
                        // the action is unknown too. The loaded record is not used, hence the cast
                        // to void; onRoute loads it again for the handlers that need it.
                        static_cast<void>(_dailyRoutes.requireRoute(
                            requireCompany(call.session), path.parameter(u"id"_s)));
                        return false;
                    }),
                answer("GET", u"/daily-routes/:id"_s, need("calendar.view"),
                    onRoute([this](const SignedInCall &, std::int64_t company, Json route,
                                const PathMatch &) { return _dailyRoutes.show(company, route); })),
                answer("PUT", u"/daily-routes/:id"_s, need("calendar.edit"), onRoute(changeRoute))
                    .takes(routeChangesBody()),
                answer("PATCH", u"/daily-routes/:id"_s, need("calendar.edit"), onRoute(changeRoute))
                    .takes(routeChangesBody()),
                answer("DELETE", u"/daily-routes/:id"_s, need("calendar.delete"),
                    onRoute([this](const SignedInCall &call, std::int64_t, Json route,
                                const PathMatch &) {
                        return _dailyRoutes.remove(call.session, route);
                    }))
                    .takes(BodyShape::none()),
                answer("POST", u"/daily-routes/:id/start"_s, need("calendar.view"),
                    onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                                const PathMatch &) {
                        // Starting and completing a route need calendar.view alone, while
                        // changing, reordering or optimizing it needs calendar.edit. What holds a
                        // member to the routes open to them is requireRouteAccess in onRoute, so
                        // these rows must not lose that wrapper.
                        return _dailyRoutes.changeStatus(
                            company, std::move(route), u"start"_s, call.request);
                    }))
                    .takes(stopStepBody()),
                answer("POST", u"/daily-routes/:id/complete"_s, need("calendar.view"),
                    onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                                const PathMatch &) {
                        // The same call as for the start, with another word. No callback for the
                        // jobs is passed here, as completeStop gets one below.
                        return _dailyRoutes.changeStatus(
                            company, std::move(route), u"complete"_s, call.request);
                    }))
                    .takes(stopStepBody()),
                answer("POST", u"/daily-routes/:id/optimize"_s, need("calendar.edit"),
                    onRoute([this](const SignedInCall &, std::int64_t company, Json route,
                                const PathMatch &) {
                        // Takes no body: the order of the stops is worked out by optimize, where
                        // reorder, in the next row, is given it by the client.
                        return _dailyRoutes.optimize(company, std::move(route));
                    }))
                    .takes(BodyShape::none()),
                answer("POST", u"/daily-routes/:id/reorder"_s, need("calendar.edit"),
                    onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                                const PathMatch &) {
                        // stop_ids gives the stops in the order wanted. The shape only asks for an
                        // array of references; it knows nothing of the route, so it cannot tell
                        // whether the ids belong to it.
                        return _dailyRoutes.reorder(company, std::move(route), call.request);
                    }))
                    .takes(BodyShape {
                        required("stop_ids", FieldShape::arrayOf(FieldShape::reference())) }),
                answer("POST", u"/daily-routes/:id/stops"_s, need("calendar.edit"),
                    onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                                const PathMatch &) {
                        // An activity's id goes in here, in the body, while the rows that act on a
                        // stop afterwards take the stop from the path.
                        return _dailyRoutes.addStop(company, std::move(route), call.request);
                    }))
                    .takes(BodyShape { required("activity_id", FieldShape::reference()) }),
                answer("DELETE", u"/daily-routes/:id/stops/:stop"_s, need("calendar.edit"),
                    onRoute([this](const SignedInCall &, std::int64_t company, Json route,
                                const PathMatch &path) {
                        return _dailyRoutes.removeStop(
                            company, std::move(route), path.parameter(u"stop"_s));
                    }))
                    .takes(BodyShape::none()),
                answer("POST", u"/daily-routes/:id/stops/:stop/navigate"_s, need("calendar.view"),
                    onRoute(stopAction(u"navigate"_s)))
                    .takes(stopStepBody()),
                answer("POST", u"/daily-routes/:id/stops/:stop/start"_s, need("calendar.view"),
                    onRoute(stopAction(u"start"_s)))
                    .takes(stopStepBody()),
                // A stop completed completes its job as the job's own completion does, in the
                // same write: under its rules (who may change the job, the install's sign-off,
                // which the body may leave for later) and at the same moment.
                answer("POST", u"/daily-routes/:id/stops/:stop/complete"_s, need("calendar.view"),
                    onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                                const PathMatch &path) {
                        // completeStop gets a callback and runs it with the id of the activity to
                        // finish. An exception thrown by the callback comes up inside
                        // completeStop, so a job that may not be completed can keep its stop from
                        // being completed as well.
                        return _dailyRoutes.completeStop(company, std::move(route),
                            path.parameter(u"stop"_s), call.request,
                            [this, &call](std::int64_t activity) {
                                // The same action as POST /activities/:id/complete, with this
                                // request's body. Its reply is dropped, and the client gets the
                                // one completeStop returns. The call is held by reference, which
                                // is valid only while this request is being answered, so the
                                // callback must not be kept for later.
                                _fieldWork.action(
                                    call.session, activity, u"complete"_s, call.request);
                            });
                    }))
                    .takes(stopCompletionBody())
                    .changing(movingTheStage({ "daily-routes", "activities" })),
                answer("POST", u"/daily-routes/:id/stops/:stop/skip"_s, need("calendar.view"),
                    onRoute(stopAction(u"skip"_s)))
                    .takes(stopSkipBody()),
                answer("POST", u"/daily-routes/:id/stops/:stop/:action"_s, need("calendar.view"),
                    onRoute([this](const SignedInCall &call, std::int64_t company, Json route,
                                const PathMatch &path) {
                        // Takes the action from the path for words that have no row of their own.
                        // It has to stay below navigate, start, complete and skip: above them it
                        // would take "complete" without finishing the job, and would hold those
                        // steps to an empty body. The unknownAction row after it picks up a
                        // route's paths that no row fits.
                        return _dailyRoutes.stopAction(company, std::move(route),
                            path.parameter(u"stop"_s), path.parameter(u"action"_s), call.request);
                    }))
                    .takes(BodyShape::none()),
                unknownAction(u"/daily-routes/:id/*"_s),
                Row { {}, u"/reminders"_s, anyMember(),
                    [this](const SignedInCall &call, const PathMatch &) -> bool {
                        // The row names no method, so it sees them all and sorts them itself. POST
                        // goes on to the stored-record row for /reminders near the end, without
                        // the sync below.
                        if (call.request.method == "POST")
                            return false;
                        // The sync comes before the list is read, so the reply includes what it
                        // changed, and it also hands back the company id that the list needs. It
                        // runs for the other methods too, which are then refused as not found.
                        const std::int64_t company = _reminders.synced(call.session);
                        if (call.request.method != "GET")
                            throw ApiError::notFound();
                        return reply(call.respond, _reminders.list(company, call.request));
                    } }
                    .takes(reminderRecordBody())
                    .serving({ "GET" }),
                Row { {}, u"/reminders/:id/*"_s, anyMember(),
                    reminder([this](const SignedInCall &call, const PathMatch &path) {
                        // Syncs the reminders before one of them is read or changed, and turns
                        // away a part that is no id, so it must stand above the rows for a single
                        // reminder. It sends no reply: false passes the request on to the row that
                        // answers.
                        _reminders.synced(call.session);
                        requireId(path);
                        return false;
                    }) }
                    .passing(),
                { "GET", u"/reminders/:id"_s, anyMember(),
                    reminder([this](const SignedInCall &call, const PathMatch &path) {
                        return reply(call.respond,
                            _reminders.show(requireCompany(call.session), requireId(path)));
                    }) },
                Row { "PUT", u"/reminders/:id"_s, anyMember(), reminder(changeReminder) }.takes(
                    reminderChangesBody()),
                Row { "PATCH", u"/reminders/:id"_s, anyMember(), reminder(changeReminder) }.takes(
                    reminderChangesBody()),
                Row { "DELETE", u"/reminders/:id"_s, anyMember(),
                    reminder([this](const SignedInCall &call, const PathMatch &path) {
                        return reply(
                            call.respond, _reminders.remove(call.session, requireId(path)));
                    }) }
                    .takes(BodyShape::none()),
                Row { "POST", u"/reminders/:id/reschedule"_s, anyMember(),
                    reminder([this](const SignedInCall &call, const PathMatch &path) {
                        return reply(call.respond,
                            _reminders.reschedule(
                                requireCompany(call.session), requireId(path), call.request));
                    }) }
                    .takes(BodyShape { required("remind_date", FieldShape::text(10)) }),
                Row { "POST", u"/reminders/:id/cancel"_s, anyMember(),
                    reminder([this](const SignedInCall &call, const PathMatch &path) {
                        return reply(call.respond,
                            _reminders.cancel(requireCompany(call.session), requireId(path)));
                    }) }
                    .takes(BodyShape::none()),
                Row { {}, u"/reminders/:id/*"_s, anyMember(),
                    reminder([](const SignedInCall &, const PathMatch &) -> bool {
                        // Catches what is left of a reminder's paths, whatever the method, so it
                        // must stay the last of them: a row for a single reminder placed below it
                        // would not be reached. The written bool is needed too, since the wrapper
                        // joins the result with &&, which a void result does not allow.
                        throw ApiError::notFound();
                    }) }
                    .refusing(),
                storedRecords(_resources, "GET", u"/activities"_s, need("calendar.view")),
                storedRecords(_resources, "GET", u"/activities/:id"_s, need("calendar.view")),
                storedRecords(_resources, "DELETE", u"/activities/:id"_s, need("calendar.delete"))
                    .takes(BodyShape::none()),
                storedRecords(_resources, "POST", u"/reminders"_s, anyMember())
                    .takes(reminderRecordBody()),
                // The company's templates and kinds of activity: every member reads them, and
                // changing them is changing the company.
                checks(u"/schedule-templates/*"_s,
                    [this](const SignedInCall &call, const PathMatch &) {
                        // The steps are checked before the stored-record rows below write the
                        // template. Only POST and PATCH bring a body with steps, so reading and
                        // deleting go by unchecked. The body is parsed here just for this check,
                        // and a failed check ends the request by an exception, before anything is
                        // stored.
                        if (call.request.method == "POST" || call.request.method == "PATCH")
                            _activityTypes.checkTemplateSteps(
                                requireCompany(call.session), parseObjectBody(call.request.body));
                    }),
                storedRecords(_resources, "GET", u"/schedule-templates"_s, anyMember()),
                storedRecords(_resources, "GET", u"/schedule-templates/:id"_s, anyMember()),
                storedRecords(_resources, "POST", u"/schedule-templates"_s, need("company.edit"))
                    .takes(scheduleTemplateBody()),
                storedRecords(
                    _resources, "PATCH", u"/schedule-templates/:id"_s, need("company.edit"))
                    .takes(scheduleTemplateBody()),
                storedRecords(
                    _resources, "DELETE", u"/schedule-templates/:id"_s, need("company.edit"))
                    .takes(BodyShape::none()),
                Row { "GET", u"/company-activity-types"_s, anyMember(),
                    [this](const SignedInCall &call, const PathMatch &) {
                        return reply(call.respond, _activityTypes.list(call.session));
                    } },
                Row { "POST", u"/company-activity-types"_s, need("company.edit"),
                    [this](const SignedInCall &call, const PathMatch &) {
                        return reply(
                            call.respond, _activityTypes.create(call.session, call.request));
                    } }
                    .takes(newCompanyActivityTypeBody()),
                answerById("PATCH", u"/company-activity-types/:id"_s, need("company.edit"),
                    [this](const SignedInCall &call, std::int64_t type) {
                        // answerById has already read the id from the path and sends the returned
                        // Response itself; the list and create rows above are plain rows, which
                        // call reply on their own.
                        return _activityTypes.change(call.session, type, call.request);
                    })
                    .takes(companyActivityTypeChangesBody()),
                answerById("DELETE", u"/company-activity-types/:id"_s, need("company.edit"),
                    [this](const SignedInCall &call, std::int64_t type) {
                        return _activityTypes.remove(call.session, type);
                    })
                    .takes(BodyShape::none()),
                storedRecords(_resources, "PUT", u"/install-sign-offs/:id"_s, anyMember())
                    .takes(signOffStateBody()),
            });
}

} // namespace backend
