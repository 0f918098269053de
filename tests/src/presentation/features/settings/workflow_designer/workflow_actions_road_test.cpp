/*
 * Designs stage actions and transition rules, sets them off on the backend and reads the outcome
 * back. designStage saves actions on a stage and designRules saves the rules; a test then moves
 * the project, or causes an event such as a sent contract, and checks activities, tasks, mails,
 * notifications or the project's stage through the data sources. SetUp signs in, sets the clock
 * and makes the client and project that the tests work on. Actions and rules must be saved before
 * the move or event that is meant to set them off.
 */
#include "designer_screen_fixture.h"

#include "core/errors/app_exception.h"
#include "data/datasources/administration/email_log_datasource_provider.h"
#include "data/datasources/billing/billing_datasource_provider.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/datasources/calendar/task_datasource_provider.h"
#include "data/datasources/messaging/notification_datasource_provider.h"
#include "data/datasources/projects/contracts_datasource_provider.h"
#include "data/datasources/projects/projects_datasource_provider.h"
#include "data/datasources/quotes/quotes_datasource_provider.h"
#include "data/models/administration/email_log.h"
#include "data/models/billing/invoice.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/task.h"
#include "data/models/messaging/notification.h"
#include "data/models/projects/contract.h"
#include "data/models/quotes/quote.h"
#include "http/failure.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/kanban_stages_notifier.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/projects_notifier.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/features/settings/workflow_designer/actions/activity_titles.h"
#include "presentation/features/settings/workflow_designer/actions/auto_action_list.h"
#include "presentation/features/settings/workflow_designer/transitions/transition_rules_draft.h"

#include <QTimeZone>

namespace workflowactionsroadtest {

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

// Ana's shop with Tom Hill's kitchen in Lead: what a stage or a rule is designed to do, through
// the designer's own working copies and holders, happens when the project moves on the
// stand-in, and reads back through the program's records. The stand-in's clock stands at the
// 10th of March 2026, 14:30 UTC.
class WorkflowActionsRoad : public workflowdesignertest::WorkflowDesignerTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper only leaves that helper. This wrapper makes SetUp stop
        // as well, so the signed-in user is not read after a failed sign-in.
        ASSERT_NO_FATAL_FAILURE(signInToBackend(true));
        // The clock is set before the records are made and before any action runs, because the
        // expected days are counted from it.
        ASSERT_TRUE(backend->setClock(kNow));
        ana = container.read(authProvider).user->id;
        client = idText(api("POST", u"/clients"_s,
            Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }));
        // The project refers to the client, so the client has to exist first. No stage is given
        // here, and the tests count on the project starting in Lead.
        project = idText(api("POST", u"/projects"_s,
            Json { { "title", "Hill kitchen" }, { "client_id", client.toStdString() } }));
    }

    // Sends a request through the program's own API client and waits for the reply. A method other
    // than GET, PUT or PATCH goes out as POST, and the body is ignored for GET.
    Json api(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        const auto apiClient = container.read(apiClientProvider);
        const Json reply = method == "GET" ? awaitTask(apiClient->get(path)).data
            : method == "PUT"              ? awaitTask(apiClient->put(path, body)).data
            : method == "PATCH"            ? awaitTask(apiClient->patch(path, body)).data
                                           : awaitTask(apiClient->post(path, body)).data;
        // Some replies wrap the record in "data" and others are the record itself; callers get the
        // record either way. The test for the key is needed because reading a missing key of a
        // const JSON object is undefined.
        return reply.contains("data") ? reply["data"] : reply;
    }

    static QString idText(const Json &record)
    {
        // An id may arrive as a number or as a string. dump() writes 7 as 7 but "a1" with its
        // quotes, and removing the quotes leaves the bare id in both cases.
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    /// The holder's value as it loads afresh.
    template <typename P> auto loaded(const P &provider)
    {
        // Drops the value held so far, so that a change made on the backend since the last read is
        // seen.
        container.invalidate(provider);
        // Held until the function returns, so the provider has a listener for as long as it is
        // loading.
        const state::Subscription kept
            = container.listen(provider, [](const auto &, const auto &) {});
        EXPECT_TRUE(testsupport::waitUntil([&] {
            const auto value = container.read(provider);
            // A holder may still show its earlier value while it reloads, so having a value is not
            // enough; loading must have ended too.
            return value.hasValue() && !value.isLoading();
        }));
        return container.read(provider).value();
    }

    KanbanStage stage(const QString &slug)
    {
        for (const KanbanStage &candidate : loaded(kanbanStagesListProvider)) {
            if (candidate.slug == slug)
                return candidate;
        }
        // The fatal macros return without a value and cannot be used in a function that returns a
        // stage. The failure is recorded and the test goes on with an empty stage.
        ADD_FAILURE() << "no stage " << slug.toStdString();
        return {};
    }

    /// Edits the stage's actions as its section does, then saves them with the stages' holder.
    void designStage(const QString &slug, const std::function<void(AutoActionList &)> &edit)
    {
        const KanbanStage target = stage(slug);
        QList<Json> stored;
        // A stage may have no action list at all, which is read here as an empty one.
        for (const OpaqueJson &action : target.autoActions.value_or(QList<OpaqueJson>()))
            stored.append(action.json());
        // The working list starts from what the stage already stores. The whole list is saved
        // below, so actions the edit does not touch are sent back with the changed ones.
        AutoActionList list(stored);
        edit(list);
        const AppLocalizations l10n(u"en"_s);
        const ActivityTitles titles(l10n, {});
        // This has to come before the copy into the saved list, or an activity the test left
        // without a title would be sent without one.
        list.fillBlankActivityTitles(
            [&titles](const QString &type) { return titles.automaticTitle(type); });
        QList<OpaqueJson> saved;
        for (const Json &action : list.actions())
            saved.append(OpaqueJson(action));
        awaitTask(
            container.notifier(kanbanStagesProvider)->updateStageAutoActions(target.id, saved));
    }

    // Static, so that it can be handed as a plain function to toggle and addActivity, also from
    // lambdas that capture nothing.
    static QString automaticTitle(const QString &type)
    {
        const AppLocalizations l10n(u"en"_s);
        return ActivityTitles(l10n, {}).automaticTitle(type);
    }

    /// Edits the rules as the automatic transitions section does, then saves them with their
    /// holder.
    void designRules(const std::function<void(TransitionRulesDraft &)> &edit)
    {
        // The same loaded settings feed the draft and toSettings, so whatever the draft does not
        // cover is saved back as it was.
        const CrmWorkflowSettings settings = loaded(crmWorkflowSettingsProvider);
        TransitionRulesDraft draft = TransitionRulesDraft::fromSettings(settings);
        edit(draft);
        awaitTask(
            container.notifier(crmWorkflowSettingsProvider)->save(draft.toSettings(settings)));
    }

    /// Moves the project as the board persists a confirmed move.
    StageUpdateResult move(const QString &slug)
    {
        // The stage is looked up by its slug at the moment of the move, after designStage has
        // saved it. The result carries one entry for each action that ran, and a refused move
        // comes out as an AppException.
        const KanbanStage target = stage(slug);
        return awaitTask(container.notifier(projectsProvider)
                             ->updateProjectStage(StageChange {
                                 .projectId = project, .stage = KanbanStageRef::of(target) }));
    }

    Project projectRecord()
    {
        // Read through the data source and not from the projects' holder, so the checks see what
        // the backend stored.
        return awaitTask(container.read(projectsDataSourceProvider)->getProject(project));
    }
    QString standing()
    {
        // The slug of the board stage, or an empty string when the project has none. This is
        // separate from the project's stage field, which holds its status.
        return projectRecord().kanbanStage ? projectRecord().kanbanStage->slug : QString();
    }
    QList<ScheduledActivity> activities()
    {
        return awaitTask(container.read(calendarDatasourceProvider)
                             ->getActivities(ActivityListFilter { .projectId = project }));
    }
    QList<Task> tasks()
    {
        return awaitTask(
            container.read(taskDatasourceProvider)
                ->getTasks(QString(), TaskListFilter { .projectId = project, .all = true }));
    }
    QList<EmailLog> mails()
    {
        return awaitTask(container.read(emailLogDataSourceProvider)
                             ->getEmailLogs(EmailLogFilter { .projectId = project }));
    }
    // Counts from the date that kNow also holds, so the two have to be changed together. day(4) is
    // the 14th of March 2026.
    static QDate day(int fromToday) { return QDate(2026, 3, 10).addDays(fromToday); }
    static QDate dayOf(const std::optional<DateTime> &at)
    {
        // Taken in UTC like the clock, since the local zone of the machine could shift the date by
        // one. A missing time gives a null date, which equals no expected day.
        return at ? at->toQDateTime().toUTC().date() : QDate();
    }

    const QDateTime kNow { QDate(2026, 3, 10), QTime(14, 30), QTimeZone::utc() };
    QString ana, client, project;
};

// Schedule activity: an all-day appointment for the project's owner, and an installation at a
// time, confirmed, named with the variables the designer offers.
TEST_F(WorkflowActionsRoad, ScheduledActivitiesAreReadableAndKeepTheirDayTimeAndPeople)
{
    designStage(u"design"_s, [](AutoActionList &list) {
        // Switching the action on brings a first activity at index 0, which keeps its defaults.
        // The one added next has index 1, and the fields below are set on that one.
        list.toggle(u"create_activity"_s, true, automaticTitle);
        list.addActivity(u"create_activity"_s, automaticTitle);
        list.setActivityField(u"create_activity"_s, 1, "activity_type", "install");
        // The variables are filled in when the project arrives, and :client ends at the
        // apostrophe, so the possessive stays in the title. The stage is the one being entered,
        // Design.
        list.setActivityField(u"create_activity"_s, 1, "title", "Fit :client's :project (:stage)");
        list.setActivityField(u"create_activity"_s, 1, "days_from_now", 4);
        list.setActivityField(u"create_activity"_s, 1, "time", "14:30");
        list.setActivityField(u"create_activity"_s, 1, "initial_status", "confirmed");
    });
    const StageUpdateResult result = move(u"design"_s);
    // Both activities belong to one create_activity action, so there is one result for two
    // bookings.
    ASSERT_EQ(result.actionResults.size(), 1);
    EXPECT_EQ(result.actionResults[0].status, u"success"_s);

    const QList<ScheduledActivity> booked = activities();
    ASSERT_EQ(booked.size(), 2);
    // The two are told apart by type, as the order in which the list comes back is not part of
    // what is tested.
    const ScheduledActivity &appointment
        = booked[0].type == ScheduledActivityType::Appointment ? booked[0] : booked[1];
    const ScheduledActivity &install
        = booked[0].type == ScheduledActivityType::Install ? booked[0] : booked[1];
    // The records show an activity by its kind and project; its title is the stand-in's.
    const auto titleOf = [this](const ScheduledActivity &activity) {
        return api("GET", u"/activities/"_s + activity.id)["title"].get<std::string>();
    };
    // Nothing was set on the first activity, so these checks show the defaults: the day after the
    // move, no time, status scheduled, assigned to the signed-in user.
    EXPECT_EQ(titleOf(appointment), "Appointment - Hill kitchen");
    EXPECT_EQ(appointment.status, ScheduledActivityStatus::Scheduled);
    EXPECT_EQ(dayOf(appointment.scheduledDate), day(1));
    EXPECT_FALSE(appointment.scheduledTime.has_value()) << "an activity of no time is all day";
    // The id was kept as text at sign-in and an activity holds it as a number, so it is converted
    // here. Tasks hold it as text and need no conversion.
    EXPECT_EQ(appointment.assignedTo, ana.toLongLong());
    EXPECT_EQ(titleOf(install), "Fit Tom Hill's Hill kitchen (Design)");
    EXPECT_EQ(install.status, ScheduledActivityStatus::Confirmed);
    EXPECT_EQ(dayOf(install.scheduledDate), day(4));
    EXPECT_EQ(install.scheduledTime, u"14:30"_s);
}

// Create task: titled and described with the variables, for the chosen members, due the day
// the project arrives when no day is given.
TEST_F(WorkflowActionsRoad, ATaskIsForItsAssigneesAndDueTheDayTheProjectArrives)
{
    designStage(u"design"_s, [this](AutoActionList &list) {
        list.toggle(u"create_task"_s, true, automaticTitle);
        list.setField(u"create_task"_s, "title", "Call :client about :project");
        list.setField(u"create_task"_s, "description", "It reached :stage.");
        list.setField(u"create_task"_s, "priority", "high");
        list.setField(u"create_task"_s, "assign_to", "specific_members");
        list.setField(u"create_task"_s, "member_ids", Json::array({ ana.toStdString() }));
        // The day count is removed from a copy of the action, and the list is built anew around
        // that copy. With the key gone, the due day falls back to the day of the move, the 10th.
        Json action = list.actionOf(u"create_task"_s);
        action.erase("days_from_now");
        list = AutoActionList({ action });
    });
    move(u"design"_s);
    const QList<Task> made = tasks();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0].title, u"Call Tom Hill about Hill kitchen"_s);
    EXPECT_EQ(made[0].description, u"It reached Design."_s);
    EXPECT_EQ(made[0].priority, TaskPriority::High);
    EXPECT_EQ(made[0].assignedTo, ana);
    EXPECT_EQ(dayOf(made[0].dueDate), day(0));
}

// Create task for a department: the department's members take it.
TEST_F(WorkflowActionsRoad, ATaskForADepartmentGoesToItsMembers)
{
    // The department is made first because its id goes into the action. It has one member, so one
    // task is expected, assigned to that member.
    const QString fitters = idText(api("POST", u"/departments"_s,
        Json { { "name", "Fitters" }, { "color", "#00897B" },
            { "member_ids", Json::array({ ana.toStdString() }) } }));
    designStage(u"design"_s, [fitters](AutoActionList &list) {
        list.toggle(u"create_task"_s, true, automaticTitle);
        list.setField(u"create_task"_s, "title", "Measure the walls");
        list.setField(u"create_task"_s, "assign_to", "department");
        list.setField(u"create_task"_s, "assign_to_department_id", fitters.toStdString());
        // Two days after the move on the 10th, so the task is due on the 12th.
        list.setField(u"create_task"_s, "days_from_now", 2);
    });
    move(u"design"_s);
    const QList<Task> made = tasks();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0].assignedTo, ana);
    EXPECT_EQ(dayOf(made[0].dueDate), day(2));
}

// Update field: the deadline three days on, and the project's status as the card chose it.
TEST_F(WorkflowActionsRoad, UpdateFieldSetsADeadlineByDaysAndTheStatus)
{
    designStage(u"design"_s, [](AutoActionList &list) {
        list.toggle(u"update_field"_s, true, automaticTitle);
        list.setField(u"update_field"_s, "field", "deadline");
        // A value with a plus sign counts days from the move: +3 on the 10th of March gives the
        // 13th.
        list.setField(u"update_field"_s, "value", "+3");
    });
    move(u"design"_s);
    EXPECT_EQ(dayOf(projectRecord().deadline), day(3));

    designStage(u"quoted"_s, [](AutoActionList &list) {
        list.toggle(u"update_field"_s, true, automaticTitle);
        // The field named stage is the project's status, not its place on the board. The project
        // is moved to Quoted and its status still becomes Approved.
        list.setField(u"update_field"_s, "field", "stage");
        list.setField(u"update_field"_s, "value", "approved");
    });
    const StageUpdateResult result = move(u"quoted"_s);
    ASSERT_EQ(result.actionResults.size(), 1);
    EXPECT_EQ(result.actionResults[0].status, u"success"_s);
    EXPECT_EQ(projectRecord().stage, ProjectStage::Approved);
}

// Notify client and send e-mail: the client's mail and a member's mail wait in the outbox.
TEST_F(WorkflowActionsRoad, TheClientAndTheChosenMembersAreMailed)
{
    designStage(u"design"_s, [this](AutoActionList &list) {
        // This action goes to the client and needs no recipient. The send_email action below names
        // its own, so the two together give two mails.
        list.toggle(u"notify_client"_s, true, automaticTitle);
        list.toggle(u"send_email"_s, true, automaticTitle);
        list.setField(u"send_email"_s, "recipient", "specific_members");
        list.setField(u"send_email"_s, "member_ids", Json::array({ ana.toStdString() }));
    });
    move(u"design"_s);
    QStringList recipients;
    for (const EmailLog &mail : mails()) {
        recipients.append(mail.recipientEmail);
        EXPECT_EQ(mail.status, u"queued"_s);
        // No subject was set for either action, so both mails carry the same default one, with the
        // project's title and the new stage.
        EXPECT_EQ(mail.subject, u"Your project Hill kitchen is now in Design"_s);
    }
    // Sorted so that the check does not depend on the order in which the mails were logged.
    recipients.sort();
    EXPECT_EQ(recipients, (QStringList { u"ana@shop.com"_s, u"tom@example.com"_s }));
}

// Notify team: the owners and admins hear of the move in their notifications, by whom it came.
TEST_F(WorkflowActionsRoad, TheTeamIsToldInItsNotifications)
{
    designStage(u"design"_s, [](AutoActionList &list) {
        list.toggle(u"notify_team"_s, true, automaticTitle);
        // The variable in the message is replaced by the client's name, and the notification puts
        // the name of the person who made the move in front.
        list.setField(u"notify_team"_s, "message", "Book the survey for :client.");
    });
    move(u"design"_s);
    const QList<AppNotification> notices
        = awaitTask(container.read(notificationDataSourceProvider)
                        ->getNotifications(DateTime::fromQDateTime(kNow)));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].type, NotificationType::ProjectStageChanged);
    EXPECT_EQ(notices[0].title, u"Hill kitchen moved to Design"_s);
    EXPECT_EQ(notices[0].message, u"Ana Souza: Book the survey for Tom Hill."_s);
    EXPECT_EQ(notices[0].projectId, project);
}

// Send contract: the contract of the chosen template is made and sent to the client.
TEST_F(WorkflowActionsRoad, TheContractIsMadeFromItsTemplateAndSent)
{
    // A contract template marks its placeholders with double braces, unlike the colon variables
    // used in the stage actions. Its id goes into the action, so the template is made before the
    // stage is designed.
    const QString terms = idText(api("POST", u"/contract-templates"_s,
        Json { { "name", "Cabinet installation" },
            { "body_html", "<p>{{client_name}} agrees to {{project_title}}.</p>" } }));
    designStage(u"design"_s, [terms](AutoActionList &list) {
        list.toggle(u"send_contract"_s, true, automaticTitle);
        list.setField(u"send_contract"_s, "contract_template_id", terms.toStdString());
    });
    move(u"design"_s);
    const QList<Contract> contracts
        = awaitTask(container.read(contractsDataSourceProvider)->getProjectContracts(project));
    ASSERT_EQ(contracts.size(), 1);
    EXPECT_EQ(contracts[0].status, u"sent"_s);
    // The stored body has both placeholders already replaced, so the contract holds finished text
    // and not the template's.
    EXPECT_EQ(contracts[0].bodyHtml, u"<p>Tom Hill agrees to Hill kitchen.</p>"_s);
    const QList<EmailLog> sent = mails();
    // The only mail is the contract's own; moving the project sends the client nothing else unless
    // the stage is designed to.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, u"contract"_s);
    EXPECT_EQ(sent[0].recipientEmail, u"tom@example.com"_s);
}

// Request review: the client is asked once the company's delay has passed.
TEST_F(WorkflowActionsRoad, TheReviewRequestIsMailedAfterTheDelay)
{
    designStage(u"design"_s,
        [](AutoActionList &list) { list.toggle(u"request_review"_s, true, automaticTitle); });
    const StageUpdateResult result = move(u"design"_s);
    ASSERT_EQ(result.actionResults.size(), 1);
    // Success here means that the request was accepted for later. The mail list is still empty
    // right after the move.
    EXPECT_EQ(result.actionResults[0].status, u"success"_s);
    EXPECT_TRUE(mails().isEmpty());
    // Moving the clock two days on takes it past the delay, so the waiting request is sent without
    // the test having to wait.
    ASSERT_TRUE(backend->setClock(kNow.addDays(2)));
    // The program's reads of one list within half a second are one: the mail shows on a later.
    QList<EmailLog> asked;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        asked = mails();
        return !asked.isEmpty();
    }));
    // One mail and no more, so repeated reads and the jump of the clock have not sent the request
    // twice.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].recipientEmail, u"tom@example.com"_s);
}

// Request deposit: the receivable on the quote, the collection task and the client's link.
TEST_F(WorkflowActionsRoad, TheDepositIsRecordedOnTheQuoteCollectedAndAskedFor)
{
    // The quote must exist before the move, since the deposit is recorded on it. The line is 4 x
    // 312.5 = 1250, and 40 percent of that is 500, the amount that appears in the task's title.
    const QString quote = idText(api("POST", u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
            { "line_items",
                Json::array({ Json { { "name", "Base B24" }, { "qty", 4 }, { "unit_price", 312.5 },
                    { "total", 1250 } } }) },
            { "subtotal", 1250 }, { "tax", 0 }, { "total", 1250 }, { "deposit_percentage", 40 } }));
    // The new quote took the project on to Design, by the shop's default rule.
    ASSERT_EQ(standing(), u"design"_s);
    designStage(u"quoted"_s,
        [](AutoActionList &list) { list.toggle(u"request_deposit"_s, true, automaticTitle); });
    const StageUpdateResult result = move(u"quoted"_s);
    ASSERT_EQ(result.actionResults.size(), 1);
    EXPECT_EQ(result.actionResults[0].status, u"success"_s)
        << result.actionResults[0].message.toStdString();

    const Quote asked = awaitTask(container.read(quotesDataSourceProvider)->getQuote(quote));
    // Required but not yet paid: the action asks for the deposit and does not settle it.
    EXPECT_TRUE(asked.depositRequired);
    EXPECT_FALSE(asked.depositPaid);
    const QList<Task> collect = tasks();
    ASSERT_EQ(collect.size(), 1);
    EXPECT_EQ(collect[0].title, u"Collect the deposit of 500.00 USD for Hill kitchen"_s);
    const QList<EmailLog> sent = mails();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].type, u"deposit_request"_s);
    EXPECT_EQ(sent[0].recipientEmail, u"tom@example.com"_s);
}

// Contracts: a contract sent takes the project where the rule says.
TEST_F(WorkflowActionsRoad, AContractSentMovesTheProject)
{
    designRules([](TransitionRulesDraft &draft) {
        // This rule is not among those on by default, so the test switches it on and chooses its
        // target. The source is left alone, and the rule still applies to a project in Lead.
        draft.enabled.insert(u"contract_sent"_s, true);
        draft.to.insert(u"contract_sent"_s, u"template"_s);
    });
    const QString terms = idText(api("POST", u"/contract-templates"_s,
        Json { { "name", "Terms" }, { "body_html", "<p>Terms</p>" } }));
    const auto contracts = container.read(contractsDataSourceProvider);
    const Contract made = awaitTask(contracts->createContract(terms, project));
    // Making the contract does not move the project. Only the sending below sets off the rule.
    EXPECT_EQ(standing(), u"lead"_s);
    awaitTask(contracts->sendContract(made.id, u"send"_s, u"tom@example.com"_s));
    EXPECT_EQ(standing(), u"template"_s);
}

// Payments and orders: a new invoice takes the project to invoicing.
TEST_F(WorkflowActionsRoad, ANewInvoiceMovesTheProject)
{
    designRules([](TransitionRulesDraft &draft) {
        draft.enabled.insert(u"invoice_created"_s, true);
        // An empty source means any stage, so the rule applies to the project in Lead. No target
        // is chosen, which leaves the built-in one, the invoice stage.
        draft.from.insert(u"invoice_created"_s, QString());
    });
    // The amounts agree with each other: 2 x 412.35 = 824.7, with no tax given.
    awaitTask(container.read(billingDatasourceProvider)
                  ->createInvoice(Json { { "project_id", project.toStdString() },
                      { "client_id", client.toStdString() },
                      { "line_items",
                          Json::array({ Json { { "description", "Cabinets" }, { "quantity", 2 },
                              { "unit_price", 412.35 }, { "total", 824.7 } } }) },
                      { "subtotal", 824.7 }, { "total", 824.7 } }));
    EXPECT_EQ(standing(), u"invoice"_s);
}

// Scheduling, with the company's own activity type: the rule that waits for the client's
// confirmation moves the project when the survey is confirmed, not when it is booked.
TEST_F(WorkflowActionsRoad, ASurveyMovesTheProjectOnceConfirmed)
{
    const auto calendar = container.read(calendarDatasourceProvider);
    // The type has to exist before an activity of it can be booked. Its name becomes the key
    // site_survey, and the rule's event is that key followed by _scheduled.
    awaitTask(calendar->createCompanyActivityType(NewCompanyActivityType {
        .name = u"Site survey"_s, .colorHex = u"#00897B"_s, .iconName = u"straighten"_s }));
    designRules([](TransitionRulesDraft &draft) {
        draft.enabled.insert(u"site_survey_scheduled"_s, true);
        draft.to.insert(u"site_survey_scheduled"_s, u"template"_s);
        draft.confirmation.insert(u"site_survey_scheduled"_s, true);
    });
    // Booked as scheduled and not as confirmed, so the rule has its event but still lacks the
    // confirmation it waits for.
    const ScheduledActivity survey = awaitTask(
        calendar->createActivity(Json { { "type", "site_survey" }, { "title", "Survey" },
            { "project_id", project.toStdString() }, { "scheduled_date", "2026-03-12" },
            { "scheduled_time", "09:00" }, { "status", "scheduled" } }));
    EXPECT_EQ(standing(), u"lead"_s);
    awaitTask(calendar->postActivityAction(survey.id, u"confirm"_s, Json::object()));
    EXPECT_EQ(standing(), u"template"_s);
}

// Completion to "Next on the schedule": the measure done, the project goes to the stage of its
// next booked activity, the installation's.
TEST_F(WorkflowActionsRoad, AMeasureDoneMovesTheProjectToItsNextActivitysStage)
{
    // The rule below has Template as its source, so the project has to stand there before the
    // measure is completed.
    move(u"template"_s);
    designRules([](TransitionRulesDraft &draft) {
        draft.enabled.insert(u"template_completed"_s, true);
        draft.from.insert(u"template_completed"_s, u"template"_s);
        // This target is not the slug of a stage. The real stage is worked out when the activity
        // is completed, from what is still booked for the project.
        draft.to.insert(u"template_completed"_s, u"next_scheduled"_s);
    });
    const auto calendar = container.read(calendarDatasourceProvider);
    const auto book = [&](const char *type, const char *date) {
        return awaitTask(calendar->createActivity(Json { { "type", type }, { "title", type },
            { "project_id", project.toStdString() }, { "scheduled_date", date },
            { "scheduled_time", "08:00" }, { "status", "scheduled" } }));
    };
    const ScheduledActivity measure = book("template", "2026-03-10");
    // Ten days after the measure and still open, so it is the next activity once the measure is
    // done. An install activity belongs to the installation stage.
    book("install", "2026-03-20");
    // Neither booking has moved the project, so the move that follows comes from the completion
    // alone.
    EXPECT_EQ(standing(), u"template"_s);
    awaitTask(calendar->postActivityAction(measure.id, u"complete"_s, Json::object()));
    EXPECT_EQ(standing(), u"installation"_s);
}

// All activities completed: while on, the project waits for its last open activity, which then
// takes it to the final stage; no drag takes it there before.
TEST_F(WorkflowActionsRoad, TheLastActivityDoneClosesTheJobAndNothingClosesItBefore)
{
    designRules([](TransitionRulesDraft &draft) {
        // Only the switch is set. The target stays the built-in one, the completed stage, as the
        // last check shows.
        draft.enabled.insert(u"all_activities_completed"_s, true);
    });
    const auto calendar = container.read(calendarDatasourceProvider);
    const ScheduledActivity delivery = awaitTask(
        calendar->createActivity(Json { { "type", "delivery" }, { "title", "Deliver the boxes" },
            { "project_id", project.toStdString() }, { "scheduled_date", "2026-03-11" },
            { "scheduled_time", "10:00" }, { "status", "scheduled" } }));
    // Stays empty if the move is let through, and an empty optional never equals 422, so the check
    // below also fails when nothing is thrown.
    std::optional<int> refused;
    try {
        move(u"completed"_s);
    } catch (const AppException &failure) {
        refused = failure.statusCode();
    }
    EXPECT_EQ(refused, 422);
    // A refused move leaves the project where it was, so the final change of stage comes from the
    // completed delivery.
    EXPECT_EQ(standing(), u"lead"_s);
    // The delivery is the project's only activity. Completing it leaves none open, which sets off
    // the rule.
    awaitTask(calendar->postActivityAction(delivery.id, u"complete"_s, Json::object()));
    EXPECT_EQ(standing(), u"completed"_s);
}

} // namespace workflowactionsroadtest
