/*
 * Drives a running backend over its HTTP interface to check how a project moves between kanban
 * stages when business events happen to it. The base fixture registers a shop, a client and a
 * project, and its helpers send writes as the owner, store transition rules and read the resulting
 * stage back. A test stores its rules first, then causes the event, then compares the stage with
 * what it expects. Two parameterized suites reuse that fixture, one for writes made straight to
 * the stage and one for a table of events. Time comes from a clock file that the tests rewrite.
 */
#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace stageautomationtest {

// The id must be a JSON string: get throws on a number. stageId handles numeric ids itself for
// that reason.
QString textId(const Json &record)
{
    return QString::fromStdString(record["id"].get<std::string>());
}

// A shop with a client and a project in the Lead stage; the project's stage follows its quote.
// The stand-in's time is the test's.
class StageAutomation : public testing::Test {
protected:
    // The order matters: the clock is set before the first request, send needs owner, storeRules
    // needs company, and the project is created with the client's id.
    StageAutomation()
    {
        setDay(1);
        owner = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        company = QString::fromStdString(
            backend.get(u"/auth/user"_s, owner).data()["user"]["company"]["id"]);
        client = textId(send(
            "POST", u"/clients"_s, Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } })
                            .data());
        // No stage is given here, so the project starts in "lead", which the first test asserts
        // before it does anything else.
        project = textId(send("POST", u"/projects"_s,
            Json { { "title", "Hill kitchen" }, { "client_id", client.toStdString() } })
                             .data());
    }

    // Reads owner at the time of the call, so it works only once the constructor has filled it.
    // The default body is an empty object, which the GET calls made through here pass along too.
    Reply send(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        return backend.json(method, path, body, owner);
    }

    // Asks the backend again on each call, so a test can call it after each write and see that
    // write's effect. The JSON value converts implicitly to a string.
    std::string stage() { return backend.get(u"/projects/"_s + project, owner).data()["stage"]; }

    /// The slug of the kanban stage the project stands in on the board.
    std::string boardStage()
    {
        // A project without a kanban stage yields "none", so a comparison fails with a readable
        // value and not with an exception from indexing null.
        const Json read = backend.get(u"/projects/"_s + project, owner).data();
        return read["kanban_stage"].is_object() ? read["kanban_stage"]["slug"] : Json("none");
    }

    // Looks a stage up by slug because ids belong to the running backend. A string or a numeric id
    // is accepted, and both come back as text ready for a path or a body.
    std::string stageId(const std::string &slug)
    {
        for (const Json &stage : send("GET", u"/kanban-stages"_s).data()) {
            if (stage["slug"] == slug)
                return stage["id"].is_string() ? stage["id"].get<std::string>()
                                               : std::to_string(stage["id"].get<std::int64_t>());
        }
        // ASSERT macros need a function that returns void, so the failure is recorded here and an
        // empty id goes back to the caller, which carries on with it.
        ADD_FAILURE() << "no stage " << slug;
        return {};
    }

    // Creates a draft quote on the current value of project, so a test that reassigns project gets
    // its next quote there. The amounts agree with each other: 2 at 250 make 500, with no tax.
    // Creating it is itself the event quote_created.
    QString newQuote(const Json &more = Json::object())
    {
        Json fields { { "project_id", project.toStdString() },
            { "client_id", client.toStdString() }, { "status", "draft" },
            { "line_items",
                Json::array({ Json { { "name", "Base B24" }, { "qty", 2 }, { "unit_price", 250 },
                    { "total", 500 } } }) },
            { "subtotal", 500 }, { "tax", 0 }, { "total", 500 } };
        // Fields in more replace those of the same name whole and add the rest. Passing
        // deposit_required and deposit_amount, for example, keeps the total of 500; passing
        // line_items would drop the line above.
        fields.update(more);
        const Reply made = send("POST", u"/quotes"_s, fields);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return textId(made.data());
    }

    /// A draft contract of the test's project, from a template of the shop's.
    QString newContract()
    {
        // Each call stores a template of its own, since the contract needs a template's id and the
        // fixture keeps none.
        const Reply templ = send("POST", u"/contract-templates"_s,
            Json { { "name", "Cabinet installation" },
                { "body_html", "<p>{{client_name}} agrees to {{project_title}}.</p>" } });
        EXPECT_LT(templ.status, 300) << templ.bytes.toStdString();
        const Reply made = send("POST", u"/contracts"_s,
            Json { { "contract_template_id", textId(templ.data()).toStdString() },
                { "project_id", project.toStdString() } });
        EXPECT_LT(made.status, 300) << made.bytes.toStdString();
        return textId(made.data());
    }

    // Returns the reply unchecked, so the caller wraps it in expectDone. The signing date is fixed
    // at 8 March 2027 and does not follow setDay.
    Reply sign(const QString &contract)
    {
        return send("PUT", u"/contracts/"_s + contract,
            Json { { "status", "signed" }, { "signed_at", "2027-03-08T14:05:00Z" },
                { "signed_by_name", "Tom Hill" } });
    }

    // Takes any status below 300, as the writes need not share one success code. A failure does
    // not stop the test, so the checks after it still run and report.
    void expectDone(const Reply &reply)
    {
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
    }

    // Takes an object keyed by event name. Each rule says whether it is enabled, which stage it
    // starts from and which it leads to; a null from_slug lets it start from any stage.
    void storeRules(const Json &transitions)
    {
        expectDone(send("PUT", u"/companies/"_s + company + u"/settings/crm-workflow"_s,
            Json { { "automatic_transitions", transitions } }));
    }

    /// Sets the stand-in's time to 9 in the morning UTC of `day` March 2027; the shop starts on
    /// the 1st.
    void setDay(int day)
    {
        // Rewrites the whole file, so a test can move time forward while the backend runs.
        // setDay(9) gives 09:00 UTC on 9 March 2027.
        clockFolder.write(u"now"_s,
            QDateTime(QDate(2027, 3, day), QTime(9, 0), QTimeZone::utc())
                    .toString(Qt::ISODate)
                    .toUtf8()
                + '\n');
    }

    // Must stay declared before backend: members are built in this order, and backend's
    // initializer asks this folder for the clock file's path. Destruction runs in reverse, so the
    // folder also outlives the process object.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString owner, company, client, project;
};

// Stores no rules, so what moves the project here is the backend's defaults. The stage is read
// after each write to tie each move to one event.
TEST_F(StageAutomation, TheDefaultRulesCarryTheProjectAlongItsQuote)
{
    ASSERT_EQ(stage(), "lead");
    const QString quote = newQuote();
    EXPECT_EQ(stage(), "design");
    expectDone(send("POST", u"/quotes/"_s + quote + u"/send"_s,
        Json { { "send_pdf", false }, { "send_link", true } }));
    EXPECT_EQ(stage(), "quoted");
    expectDone(send("POST", u"/quotes/"_s + quote + u"/mark-accepted"_s));
    EXPECT_EQ(stage(), "approved");
    // The accepted quote is the job's value, which the board adds up.
    EXPECT_EQ(backend.get(u"/projects/"_s + project, owner).data()["total_value"], 500.0);
    // The default rule of a new order is off: the project stays where the acceptance put it.
    expectDone(send("POST", u"/orders/from-quote/"_s + quote, Json { { "skip_contract", true } }));
    EXPECT_EQ(stage(), "approved");
}

TEST_F(StageAutomation, TheCompanysOwnRulesHoldWhereItHasThem)
{
    // With quote_created off, the project is still in "lead" when the quote is accepted. Reaching
    // "approved" from there shows that the null from_slug skips the stages between.
    storeRules(Json { { "quote_created", Json { { "enabled", false } } },
        { "quote_accepted_internally",
            Json { { "enabled", true }, { "from_slug", nullptr }, { "to_slug", "approved" } } },
        { "order_created",
            Json { { "enabled", true }, { "from_slug", "approved" },
                { "to_slug", "production" } } } });
    const QString quote = newQuote();
    EXPECT_EQ(stage(), "lead") << "a rule turned off moves nothing";
    expectDone(send("POST", u"/quotes/"_s + quote + u"/mark-accepted"_s));
    EXPECT_EQ(stage(), "approved") << "a rule without a stage to start from moves from any";
    expectDone(send("POST", u"/orders/from-quote/"_s + quote, Json { { "skip_contract", true } }));
    EXPECT_EQ(stage(), "production");
}

TEST_F(StageAutomation, ARuleThatCannotMoveLeavesTheProjectAndTheWriteStands)
{
    // Two reasons for not moving are covered: the first rule will lose its target stage, and the
    // second asks for a confirmation that nobody gives.
    storeRules(
        Json { { "quote_created",
                   Json { { "enabled", true }, { "from_slug", "lead" }, { "to_slug", "layout" } } },
            { "quote_accepted_internally",
                Json { { "enabled", true }, { "from_slug", nullptr }, { "to_slug", "approved" },
                    { "require_confirmation", true } } } });
    // The rule's target stage is deleted after the rule was stored.
    expectDone(send("DELETE", u"/kanban-stages/"_s + QString::fromStdString(stageId("layout"))));
    const QString quote = newQuote();
    EXPECT_EQ(stage(), "lead");
    expectDone(send("POST", u"/quotes/"_s + quote + u"/mark-accepted"_s));
    EXPECT_EQ(stage(), "lead") << "a move that waits for a user's word is not made";
    // The quote's own status shows that the acceptance was stored although its rule moved nothing.
    EXPECT_EQ(backend.get(u"/quotes/"_s + quote, owner).data()["status"], "accepted");
}

// A move the rule could not make is said with the answer to the write that made the event, and
// kept in the project's history with why.
TEST_F(StageAutomation, ARefusedRuleMoveIsToldWithTheWriteAndKeptInTheProjectsHistory)
{
    storeRules(Json { { "quote_created",
        Json { { "enabled", true }, { "from_slug", "lead" }, { "to_slug", "layout" } } } });
    // Its target stage takes one card, and holds one already.
    expectDone(send("PATCH", u"/kanban-stages/"_s + QString::fromStdString(stageId("layout")),
        Json { { "wip_limit", 1 } }));
    // This second project fills "layout" up to its limit of 1, so the rule's move of the test's
    // project would be the second card.
    const Reply other = send("POST", u"/projects"_s, Json { { "title", "Elm bath" } });
    expectDone(send("PATCH", u"/projects/"_s + textId(other.data()) + u"/stage"_s,
        Json { { "stage", "layout" } }));

    // Posted directly and not through newQuote, because the refusal is read from the whole reply
    // and newQuote hands back only the id.
    const Reply made = send("POST", u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
            { "total", 500 } });
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    EXPECT_EQ(stage(), "lead");
    // Read from the reply's full JSON, not from data(), which holds the quote. The assertion ends
    // the test here if the key is absent, as the lines below index into it.
    ASSERT_TRUE(made.json.contains("stage_moves_refused")) << made.bytes.toStdString();
    const Json told = made.json["stage_moves_refused"];
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["project_id"], project.toStdString());
    EXPECT_EQ(told[0]["event"], "quote_created");
    EXPECT_EQ(told[0]["stage"], "layout");
    EXPECT_EQ(told[0]["stage_name"], "Layout");

    const Json history = backend.get(u"/projects/"_s + project + u"/audit-logs"_s, owner).data();
    // Searches by event and not by position, since the project's history may hold other entries.
    // The history is kept in a named constant so that both iterators and the end check refer to
    // the same object.
    const auto kept = std::find_if(history.begin(), history.end(),
        [](const Json &entry) { return entry["event"] == "stage_move_refused"; });
    ASSERT_NE(kept, history.end()) << history.dump();
    // The refused move is put down to the user whose write caused the event.
    EXPECT_EQ((*kept)["causer_id"], backend.userId(owner).toStdString());
    // Looks for the message anywhere in the entry's dumped text, whichever field holds it. This
    // works while the message has no character that JSON escapes, such as a double quote.
    EXPECT_NE((*kept).dump().find(told[0]["message"].get<std::string>()), std::string::npos)
        << kept->dump();
    // A later write with no refused move says nothing of one.
    const Reply again = send("PATCH", u"/projects/"_s + project, Json { { "priority", "high" } });
    EXPECT_FALSE(again.json.contains("stage_moves_refused")) << again.bytes.toStdString();
}

// The acceptance's move to Approved runs the stage's actions as the user chose them in the
// accept dialog: a task it was told to skip is not made.
TEST_F(StageAutomation, TheAcceptancesMoveKeepsTheUsersChoiceOfTheStagesActions)
{
    // Set once before the loop, so both passes meet the same enabled action and differ only in the
    // user's choice.
    expectDone(send("PATCH", u"/kanban-stages/"_s + QString::fromStdString(stageId("approved")),
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_task" }, { "enabled", true },
                { "title", "Order the cabinets" }, { "due_days", 3 } } }) } }));
    for (const bool skip : { true, false }) {
        // Reassigns the fixture's project, so newQuote, stage and the task query below all follow
        // the new one. Tasks are filtered by project, so the second pass does not count anything
        // from the first.
        project = textId(send("POST", u"/projects"_s,
            Json { { "title", skip ? "Hill pantry" : "Hill bath" },
                { "client_id", client.toStdString() } })
                             .data());
        const QString quote = newQuote();
        expectDone(send("POST", u"/quotes/"_s + quote + u"/send"_s,
            Json { { "send_pdf", false }, { "send_link", true } }));
        expectDone(send("POST", u"/quotes/"_s + quote + u"/mark-accepted"_s,
            Json { { "skip_create_task", skip } }));
        EXPECT_EQ(stage(), "approved");
        const Json tasks = send("GET", u"/tasks?all=true&project_id="_s + project).data();
        // The stage is "approved" in both passes; only the task count differs, 0 when skipped and
        // 1 when not.
        EXPECT_EQ(tasks.size(), skip ? 0u : 1u) << "skipped: " << skip << " " << tasks.dump();
    }
}

// One write of the project: a move on the board, or a change of its kanban stage or its stage.
struct StageWrite {
    // Move goes to the project's stage endpoint, while the other two are ordinary updates of the
    // project, by the column's id or by the stage's slug.
    enum Kind { Move, KanbanStage, Stage } kind;
    const char *slug;
};

// The two expectations differ where a column has no fixed stage of the same name: a project on
// "template" is recorded as "approved", and one on "invoice" as "installation".
struct StageFollowsCase {
    const char *name;
    std::vector<StageWrite> writes;
    const char *board; // where the board shows the project
    const char *stage; // the fixed stage the record holds
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Failures then show the case's name and not its raw bytes.
void PrintTo(const StageFollowsCase &c, std::ostream *out)
{
    *out << c.name;
}

class StageFollowsBoard : public StageAutomation,
                          public testing::WithParamInterface<StageFollowsCase> { };

// Applies the writes in order and checks only the final state. Each case gets a new fixture, so it
// starts from "lead".
TEST_P(StageFollowsBoard, TheRecordsStageIsTheOneItsColumnStandsFor)
{
    for (const StageWrite &write : GetParam().writes) {
        const QString path = u"/projects/"_s + project;
        if (write.kind == StageWrite::Move)
            expectDone(send("PATCH", path + u"/stage"_s, Json { { "stage", write.slug } }));
        else if (write.kind == StageWrite::KanbanStage)
            expectDone(send("PUT", path, Json { { "kanban_stage_id", stageId(write.slug) } }));
        else
            expectDone(send("PUT", path, Json { { "stage", write.slug } }));
    }
    EXPECT_EQ(boardStage(), GetParam().board);
    EXPECT_EQ(stage(), GetParam().stage);
}

// The first two cases arrive at "template" from "approved" and from "production" and expect the
// same record, so the result depends on the column and not on where the project came from.
INSTANTIATE_TEST_SUITE_P(StandIn, StageFollowsBoard,
    testing::Values(StageFollowsCase { "MovedToFieldMeasure",
                        { { StageWrite::Move, "approved" }, { StageWrite::Move, "template" } },
                        "template", "approved" },
        StageFollowsCase { "MovedBackFromOrderedToFieldMeasure",
            { { StageWrite::Move, "production" }, { StageWrite::Move, "template" } }, "template",
            "approved" },
        StageFollowsCase { "MovedFromApprovedToInvoice",
            { { StageWrite::Move, "approved" }, { StageWrite::Move, "invoice" } }, "invoice",
            "installation" },
        StageFollowsCase { "KanbanStageSetToInvoice", { { StageWrite::KanbanStage, "invoice" } },
            "invoice", "installation" },
        StageFollowsCase { "KanbanStageSetToApproved", { { StageWrite::KanbanStage, "approved" } },
            "approved", "approved" },
        StageFollowsCase {
            "StageSetToQuoted", { { StageWrite::Stage, "quoted" } }, "quoted", "quoted" }),
    [](const testing::TestParamInfo<StageFollowsCase> &info) {
        // The name becomes part of the test's name, so it must be unique in the suite and made of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

} // namespace stageautomationtest

namespace stageautomationtest {

// One business event and the rule for it: the project moves from any stage to Ordered, whose
// task is made on the way in.
class StageAutomationEvents;

// The cases are built before any fixture exists, so happen receives the running fixture as an
// argument and cannot capture one. The fixture class is declared ahead of this struct for that
// signature.
struct EventCase {
    const char *name;
    const char *event;
    bool requireConfirmation;
    // Makes the event happen to the test's project.
    std::function<void(StageAutomationEvents &)> happen;
    // Whether the project is in Ordered after it.
    bool moved = true;
    // The tasks Ordered made; one exactly when it moved, unless given.
    std::optional<std::size_t> tasks = std::nullopt;
};

void PrintTo(const EventCase &c, std::ostream *out)
{
    *out << c.name;
}

// The using declarations make protected members of the base public, because the lambdas in the
// case table are not members and could not call them otherwise.
class StageAutomationEvents : public StageAutomation,
                              public testing::WithParamInterface<EventCase> {
public:
    using StageAutomation::expectDone;
    using StageAutomation::newContract;
    using StageAutomation::newQuote;
    using StageAutomation::project;
    using StageAutomation::send;
    using StageAutomation::sign;

    // Creates the activity already scheduled, which is the event for the scheduling rules. The
    // type picks the rule: "layout" goes with layout_scheduled and "install" with
    // installation_scheduled.
    QString newActivity(const char *type)
    {
        const Reply made = send("POST", u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", type },
                { "status", "scheduled" }, { "scheduled_date", "2027-03-08" },
                { "scheduled_time", "09:00" } });
        EXPECT_LT(made.status, 300) << made.bytes.toStdString();
        return textId(made.data());
    }

    // The invoice starts as sent with nothing paid, so the payment a case posts decides whether it
    // is settled.
    QString newInvoice(double total)
    {
        const Reply made = send("POST", u"/invoices"_s,
            Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
                { "status", "sent" }, { "subtotal", total }, { "total", total } });
        EXPECT_LT(made.status, 300) << made.bytes.toStdString();
        return textId(made.data());
    }

    // Builds the body only and sends nothing. The caller adds invoice_id or quote_id to say what
    // is being paid.
    Json payment(double amount)
    {
        return Json { { "amount", amount }, { "payment_method", "check" },
            { "payment_date", "2027-03-08" } };
    }
};

TEST_P(StageAutomationEvents, MoveTheProjectAndRunTheTargetsActions)
{
    const EventCase &c = GetParam();
    // The action is stored before the event, so a move made by the rule finds it on entry. The
    // task count then shows whether the stage was really entered.
    expectDone(send("PATCH", u"/kanban-stages/"_s + QString::fromStdString(stageId("production")),
        Json { { "auto_actions",
            Json::array({ Json { { "type", "create_task" }, { "enabled", true },
                { "title", "Book the delivery truck" }, { "due_days", 2 } } }) } }));
    // Only the rule for the case's own event is sent. With a null from_slug the project's starting
    // stage cannot be what holds a move back.
    storeRules(Json { { c.event,
        Json { { "enabled", true }, { "from_slug", nullptr }, { "to_slug", "production" },
            { "require_confirmation", c.requireConfirmation } } } });
    c.happen(*this);
    // A case that expects no move must leave the project in "lead", either untouched or put back
    // there by hand.
    EXPECT_EQ(boardStage(), c.moved ? "production" : "lead");
    const Json tasks = send("GET", u"/tasks?all=true&project_id="_s + project).data();
    // Without a count of its own a case expects 1 task if it moved and 0 if not. The cases that
    // move the project back give 1 with moved false: the task from the first entry stays, and a
    // second entry would make it 2.
    EXPECT_EQ(tasks.size(), c.tasks.value_or(c.moved ? 1u : 0u)) << tasks.dump();
}

INSTANTIATE_TEST_SUITE_P(Events, StageAutomationEvents,
    testing::Values(EventCase { "invoicePaidInFull", "invoice_paid", false,
                        [](StageAutomationEvents &self) {
                            const QString invoice = self.newInvoice(1842.37);
                            Json paid = self.payment(1842.37);
                            paid["invoice_id"] = invoice.toStdString();
                            self.expectDone(self.send("POST", u"/payments"_s, paid));
                        } },
        EventCase { "invoicePaidInPart", "invoice_paid", false,
            [](StageAutomationEvents &self) {
                const QString invoice = self.newInvoice(1842.37);
                // Paying 500.25 of 1842.37 leaves 1342.12 open, so the invoice is not paid and the
                // rule must not run.
                Json part = self.payment(500.25);
                part["invoice_id"] = invoice.toStdString();
                self.expectDone(self.send("POST", u"/payments"_s, part));
            },
            false },
        EventCase { "depositPaidAsAPayment", "deposit_paid", false,
            [](StageAutomationEvents &self) {
                Json deposit = self.payment(412.5);
                deposit["quote_id"] = self.newQuote().toStdString();
                deposit["is_deposit"] = true;
                self.expectDone(self.send("POST", u"/payments"_s, deposit));
            } },
        // The deposit asked, paid by a payment of the quote that names no deposit: it is paid all
        // the same.
        EventCase { "depositCoveredByAPaymentOfTheQuote", "deposit_paid", false,
            [](StageAutomationEvents &self) {
                Json payment = self.payment(150);
                // The extra fields ask for a deposit of 150 on a quote of 500. The payment matches
                // the deposit and not the total, and it carries no is_deposit flag.
                payment["quote_id"] = self.newQuote(Json { { "deposit_required", true },
                                                        { "deposit_amount", 150 } })
                                          .toStdString();
                self.expectDone(self.send("POST", u"/payments"_s, payment));
            } },
        EventCase { "depositRecordedOnTheQuote", "deposit_paid", false,
            [](StageAutomationEvents &self) {
                const QString quote = self.newQuote();
                self.expectDone(self.send("POST", u"/quotes/"_s + quote + u"/record-deposit"_s,
                    Json { { "amount", 500 }, { "payment_method", "check" },
                        { "payment_date", "2027-03-08" } }));
            } },
        EventCase { "activityScheduled", "layout_scheduled", false,
            [](StageAutomationEvents &self) { self.newActivity("layout"); } },
        EventCase { "activityScheduledAwaitingConfirmation", "layout_scheduled", true,
            [](StageAutomationEvents &self) { self.newActivity("layout"); }, false },
        EventCase { "activityConfirmed", "layout_scheduled", true,
            [](StageAutomationEvents &self) {
                // The rule requires confirmation here, so scheduling alone leaves the project in
                // "lead", as the case before this one shows. The confirm request is what lets the
                // move through.
                const QString activity = self.newActivity("layout");
                self.expectDone(self.send("POST", u"/activities/"_s + activity + u"/confirm"_s));
            } },
        // Moved when scheduled, the confirmation does not move it again.
        EventCase { "activityConfirmedAfterItsMove", "installation_scheduled", false,
            [](StageAutomationEvents &self) {
                const QString activity = self.newActivity("install");
                // Putting the project back in "lead" makes a second move visible: if the
                // confirmation moved it again, the board would show "production".
                self.expectDone(self.send("PATCH", u"/projects/"_s + self.project + u"/stage"_s,
                    Json { { "stage", "lead" } }));
                self.expectDone(self.send("POST", u"/activities/"_s + activity + u"/confirm"_s));
            },
            false, 1 },
        EventCase { "contractSigned", "contract_signed", false,
            [](StageAutomationEvents &self) { self.expectDone(self.sign(self.newContract())); } },
        EventCase { "contractViewed", "contract_signed", false,
            [](StageAutomationEvents &self) {
                self.expectDone(self.send(
                    "PUT", u"/contracts/"_s + self.newContract(), Json { { "status", "viewed" } }));
            },
            false },
        EventCase { "contractSignatureRefused", "contract_signed", false,
            [](StageAutomationEvents &self) {
                // The flag is text where a boolean is expected, so the whole write is refused with
                // 422. The status sent beside it must then not count as a signature.
                const Reply refused = self.send("PUT", u"/contracts/"_s + self.newContract(),
                    Json { { "status", "signed" }, { "has_signed_pdf", "yes" } });
                EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
            },
            false },
        // Its signed PDF stored later is a change of a signed contract, not a second signature.
        EventCase { "contractChangedOnceSigned", "contract_signed", false,
            [](StageAutomationEvents &self) {
                const QString contract = self.newContract();
                self.expectDone(self.sign(contract));
                // The signature has already moved the project, so it is set back by hand. The next
                // write repeats the status "signed", and the project must still stay in "lead".
                self.expectDone(self.send("PATCH", u"/projects/"_s + self.project + u"/stage"_s,
                    Json { { "stage", "lead" } }));
                self.expectDone(self.send("PUT", u"/contracts/"_s + contract,
                    Json { { "status", "signed" }, { "has_signed_pdf", true } }));
            },
            false, 1 },
        EventCase { "activityCompleted", "template_completed", false,
            [](StageAutomationEvents &self) {
                // Creating the activity raises no event that this case has a rule for; completing
                // it does.
                const QString activity = self.newActivity("template");
                self.expectDone(self.send("POST", u"/activities/"_s + activity + u"/complete"_s));
            } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace stageautomationtest

namespace stageautomationtest {

// A move made by a rule enters the stage as a move by hand does: the project is stamped with
// the time it entered, from which its days in the stage count.
TEST_F(StageAutomation, AMoveByARuleIsStampedAsAMoveByHand)
{
    storeRules(Json { { "contract_signed",
        Json { { "enabled", true }, { "from_slug", nullptr }, { "to_slug", "production" } } } });
    // Takes the stamp and the day count from one read, so the pair belongs to one state. A stamp
    // that cannot be parsed becomes an invalid date and fails the comparison.
    const auto entered = [this] {
        const Json read = backend.get(u"/projects/"_s + project, owner).data();
        return std::pair(QDateTime::fromString(
                             QString::fromStdString(read["stage_changed_at"]), Qt::ISODateWithMs),
            read["days_in_stage"].get<int>());
    };
    const QDateTime ninth(QDate(2027, 3, 9), QTime(9, 0), QTimeZone::utc());
    const QDateTime twelfth(QDate(2027, 3, 12), QTime(9, 0), QTimeZone::utc());
    setDay(9);
    expectDone(
        send("PATCH", u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "quoted" } }));
    EXPECT_EQ(entered(), std::pair(ninth, 0));
    setDay(12);
    // Only the clock has moved: the stamp stays on the 9th, and 12 less 9 gives 3 days.
    EXPECT_EQ(entered(), std::pair(ninth, 3));
    // The contract says it was signed on 8 March, but the stamp expected below is the 12th: entry
    // is timed by the backend's clock and not by the date in the event. The day count starts again
    // at 0.
    expectDone(sign(newContract()));
    EXPECT_EQ(boardStage(), "production");
    EXPECT_EQ(entered(), std::pair(twelfth, 0));
}

} // namespace stageautomationtest
