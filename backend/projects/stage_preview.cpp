/*
 * Describes what a move to a stage would do before anyone makes it. `preview` gathers the project,
 * its client, its latest quote and the stage's enabled actions, and turns them into one JSON block
 * for each kind of action; `notification` renders the texts of a single message. Both find their
 * templates through `templateOf`, and `notification` and `mailOf` fill them through `filledMail`.
 * Whether the viewer may see clients' contact details decides which addresses, and how much of the
 * client, go into a reply.
 */
#include "backend/projects/stage_preview.h"

#include "backend/projects/stage_plans.h"
#include "backend/projects/stage_recipients.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/client_contacts.h"

#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kWorkflowTemplates = "workflow-email-templates";

// Gives null when no action has the type, which callers test with `is_object`. A stage with two
// actions of one type shows only the first in the blocks built from this; activities, tasks and
// field updates are gathered from all the actions instead.
Json firstActionOfType(const std::vector<Json> &actions, const char *type)
{
    for (const Json &action : actions) {
        if (textOf(action, "type") == type)
            return action;
    }
    return nullptr;
}

} // namespace

Response StagePreview::preview(const Session &viewer, std::int64_t projectId, const Json &body)
{
    const std::int64_t companyId = requireCompany(viewer);
    const Json project = requireRecord(_records, scopeOf(companyId, "projects"), projectId);
    FieldReader reader(body);
    const auto slug = reader.requiredText("target_stage", 64);
    reader.throwIfFailed();
    const Json stage = _rules.stageBySlug(companyId, *slug, "target_stage");
    const std::vector<Json> actions = enabledActions(stage);
    const Json client = clientOf(_records, companyId, project);
    const Json quote = latestQuote(_records, companyId, projectId);
    // Read once, so that all the dates in one reply count from the same day.
    const QDate today = companyToday(_db, companyId);
    const bool seesClients = seesClientContacts(viewer);
    // Null stands both for a viewer who may not see client contacts and for a client without an
    // address.
    const Json clientEmail = seesClients && client.is_object() && !textOf(client, "email").empty()
        ? Json(textOf(client, "email"))
        : Json();
    // Who a mail of the client reaches as the move will send it.
    const auto clientRecipients = [&](const Json &action) {
        return recipientsOf(
            companyId, client, clientMailAddresses(action, Json(), client), seesClients);
    };
    // How many of the addresses a mail of the client goes to the viewer may not see.
    const auto hiddenOf = [&](const Json &action, const Json &recipients) {
        // `recipients` must be what `clientRecipients` gave for the same action. If a mail goes to
        // three addresses and two are the client's, a viewer who may not see them is shown one and
        // told that two are hidden. Entries that are off are not counted, since the mail does not
        // go to them.
        std::size_t shown = 0;
        for (const Json &recipient : recipients)
            shown += recipient.value("on", false) == true ? 1 : 0;
        return clientMailAddresses(action, Json(), client).size() - shown;
    };
    const auto firstOf = [](const Json &recipients) {
        for (const Json &recipient : recipients) {
            // Entries that are off are only offered to the viewer, so the first that is on stands
            // for the mail's address; null when there is none.
            if (recipient.value("on", false) == true)
                return recipient.value("email", Json());
        }
        return Json();
    };

    Json data = Json::object();
    // A block is present only when the stage has an enabled action of its type, so a missing key
    // means that the move does nothing of that kind.
    if (const Json notify = firstActionOfType(actions, "notify_client"); notify.is_object()) {
        const Json recipients = clientRecipients(notify);
        data["email_notification"] = Json { { "enabled", true },
            { "client_email", firstOf(recipients) }, { "client_name", clientNameOf(client) },
            { "channels", notify.value("channels", Json::array({ "email" })) },
            { "recipients", recipients }, { "hidden_recipients", hiddenOf(notify, recipients) } };
    }
    if (const Json send = firstActionOfType(actions, "send_email"); send.is_object()) {
        // The template may not be found. Its id, name and subject are then null, while the slug is
        // still shown as the action gives it.
        const Json stored = templateOf(companyId, send);
        Json recipients = Json::array();
        std::size_t hidden = 0;
        // A mail to members takes its addresses from the team and not from the client, so the
        // limit on client contacts does not apply and `hidden` stays 0.
        if (mailsMembers(send)) {
            for (const std::string &address :
                memberMailAddresses(_db, companyId, project, send, viewer.userId))
                recipients.push_back(
                    Json { { "email", address }, { "label", address }, { "on", true } });
        } else {
            recipients = clientRecipients(send);
            hidden = hiddenOf(send, recipients);
        }
        data["send_email"] = Json { { "enabled", true },
            { "template_id", stored.is_object() ? stored.value("id", Json()) : Json() },
            { "template_name", stored.is_object() ? stored.value("name", Json()) : Json() },
            { "template_slug", send.value("template_slug", Json()) },
            { "subject", stored.is_object() ? stored.value("subject", Json()) : Json() },
            { "recipient", mailsMembers(send) ? textOf(send, "recipient") : "client" },
            { "recipient_email", firstOf(recipients) }, { "recipients", recipients },
            { "hidden_recipients", hidden } };
    }
    if (const Json team = firstActionOfType(actions, "notify_team"); team.is_object()) {
        // An action that names no channels is shown as an in-app notice, where the client's notice
        // above defaults to email.
        data["notify_team"] = Json { { "enabled", true },
            { "channels", team.value("channels", Json::array({ "in_app" })) },
            { "message", team.value("message", Json()) },
            { "recipients", teamRecipients(companyId, team) } };
    }
    Json activities = Json::array();
    Json fields = Json::array();
    Json tasks = Json::array();
    // These three kinds may occur several times in a stage, and each action may plan several
    // entries, so they are gathered in the stage's order.
    for (const Json &action : actions) {
        const std::string type = textOf(action, "type");
        if (type == "create_activity") {
            // The activities are the planned ones, dates included; `source` marks them as coming
            // from the stage.
            for (Json activity : plannedActivities(action, today)) {
                activity["source"] = "stage";
                activities.push_back(std::move(activity));
            }
        } else if (type == "create_task") {
            for (Json &task : plannedTasks(action, today))
                tasks.push_back(std::move(task));
        } else if (type == "update_field") {
            // The field and value are shown as the stage stores them, so a deadline of "+3" stays
            // "+3" and is not turned into a day. The label falls back to the field's name.
            fields.push_back(Json { { "field", action.value("field", Json()) },
                { "value", action.value("value", Json()) },
                { "label", action.value("label", action.value("field", Json())) } });
        }
    }
    // Unlike the blocks, these three lists are in every reply, empty when there is nothing to
    // list.
    data["scheduled_activities"] = activities;
    data["update_fields"] = fields;
    data["tasks"] = tasks;
    if (const Json review = firstActionOfType(actions, "request_review"); review.is_object()) {
        // A review action that sets no delay is shown with 24 hours.
        data["review_request"]
            = Json { { "enabled", true }, { "delay_hours", review.value("delay_hours", Json(24)) },
                  { "email_template_slug", review.value("email_template_slug", Json()) },
                  { "recipients", clientRecipients(review) } };
    }
    if (const Json contract = firstActionOfType(actions, "send_contract"); contract.is_object()) {
        const auto templateId = idOf(contract, "contract_template_id");
        // The template's name is null when the action names no template or the record is not
        // found; the id is still reported as the action holds it.
        const auto stored = templateId
            ? _records.find(scopeOf(companyId, "contract-templates"), *templateId)
            : std::nullopt;
        data["send_contract"] = Json { { "enabled", true },
            { "contract_template_id", contract.value("contract_template_id", Json()) },
            { "contract_template_name", stored ? stored->value("name", Json()) : Json() },
            { "email_template_slug", contract.value("email_template_slug", Json()) },
            { "recipients", clientRecipients(contract) } };
    }
    if (const Json deposit = firstActionOfType(actions, "request_deposit"); deposit.is_object()) {
        // Without a quote the amount is 0 and the quote number is null, yet the block is still
        // there because the action is switched on.
        data["deposit_request"] = Json { { "amount", depositOf(deposit, quote) },
            { "quote_number", quote.is_object() ? quote.value("number", Json()) : Json() },
            { "notify_client", deposit.value("notify_client", Json(true)) },
            { "client_email", clientEmail } };
    }
    data["quote_info"] = quote.is_object()
        ? Json { { "has_quote", true }, { "quote_number", quote.value("number", Json()) },
              { "quote_total", amountOf(quote, "total") },
              { "quote_status", quote.value("status", Json()) } }
        : Json { { "has_quote", false } };
    return Response::ok(data);
}

// Gives the chosen addresses first, each on, then the client's other known addresses, each off,
// for the viewer to add. Say the mail goes to A and X, and the client's known addresses are A and
// B: a viewer who sees clients gets A on, X on and B off, and one who does not gets X alone.
Json StagePreview::recipientsOf(std::int64_t companyId, const Json &client,
    const std::vector<std::string> &chosen, bool seesClients)
{
    // The client's addresses and its contacts', each with the name it belongs to.
    std::vector<std::pair<std::string, std::string>> known;
    if (client.is_object()) {
        if (const std::string email = textOf(client, "email"); !email.empty())
            known.emplace_back(email, clientNameOf(client));
        ListQuery query;
        // At most 100 contacts are read, so an address beyond them counts as unknown and is
        // labelled with itself.
        query.limit = 100;
        const RecordScope contacts { companyId, "clients/contacts", recordId(client) };
        for (const Json &contact : _records.list(contacts, query).items) {
            if (const std::string email = textOf(contact, "email"); !email.empty())
                known.emplace_back(email, clientNameOf(contact));
        }
    }
    const auto knownName = [&known](const std::string &email) -> std::optional<std::string> {
        for (const auto &[address, name] : known) {
            if (address == email)
                return name;
        }
        return std::nullopt;
    };
    Json recipients = Json::array();
    for (const std::string &email : chosen) {
        const std::optional<std::string> name = knownName(email);
        // A known address belongs to the client or a contact and is left out for a viewer who may
        // not see them. One that matches neither is kept, with the address as its label.
        if (name && !seesClients)
            continue;
        recipients.push_back(
            Json { { "email", email }, { "label", name.value_or(email) }, { "on", true } });
    }
    // The known addresses that were not chosen are contact details as well, so this viewer's list
    // ends before they are added.
    if (!seesClients)
        return recipients;
    for (const auto &[email, name] : known) {
        if (std::find(chosen.begin(), chosen.end(), email) == chosen.end())
            recipients.push_back(Json { { "email", email }, { "label", name }, { "on", false } });
    }
    return recipients;
}

Json StagePreview::teamRecipients(std::int64_t companyId, const Json &action)
{
    Json recipients = Json::array();
    // An action without `roles` reaches owners and admins; members it names are added to those.
    for (const std::int64_t member :
        teamMembersOf(_db, companyId, action.value("roles", Json::array({ "owner", "admin" })),
            action.value("member_ids", Json()))) {
        const auto membership = membershipOf(_db, member, companyId);
        recipients.push_back(
            Json { { "member_id", std::to_string(member) }, { "name", userName(_db, member) },
                { "role", membership ? membership->first.toStdString() : std::string() },
                { "on", true } });
    }
    return recipients;
}

Json StagePreview::templateOf(std::int64_t companyId, const Json &body)
{
    const RecordScope scope = scopeOf(companyId, kWorkflowTemplates);
    // The id goes before the slug. An id whose record is not found does not end the search: the
    // slug is tried next, and the first template that has it is taken.
    if (const auto id = idOf(body, "template_id")) {
        if (auto stored = _records.find(scope, *id))
            return *stored;
    }
    if (const std::string slug = textOf(body, "template_slug"); !slug.empty()) {
        const auto found = recordsWhere(_records, scope, "slug", slug);
        if (!found.empty())
            return found.front();
    }
    return nullptr;
}

FilledTemplate StagePreview::filledMail(
    std::int64_t companyId, const Json &body, const FillSource &source)
{
    TemplateFill fill(_db, _records);
    Json stored = templateOf(companyId, body);
    // A template that is switched off is treated as if none were found. `templateOf` does not look
    // at `is_active`, so this test is what keeps its text out of the mail.
    if (stored.is_object() && stored.value("is_active", true) != true)
        stored = nullptr;
    return fill.workflowMail(
        companyId, "stage_changed", source, fill.clientReader(companyId, source), stored);
}

FilledTemplate StagePreview::mailOf(std::int64_t companyId, const Json &stage, const Json &project,
    const Json &action, bool forClientViewer)
{
    FillSource source;
    source.project = project;
    source.stage = stage;
    source.client = clientOf(_records, companyId, project);
    // The client is cut down before anything is filled, so no text of the mail can draw on more
    // than the name when the viewer may not see clients.
    if (!forClientViewer)
        source.client = clientNameOnly(source.client);
    return filledMail(companyId, action, source);
}

Response StagePreview::travelInfo(std::int64_t companyId, std::int64_t projectId)
{
    requireRecord(_records, scopeOf(companyId, "projects"), projectId);
    return Response::ok(Json { { "available", false } });
}

Response StagePreview::notification(const Session &viewer, std::int64_t stageId, const Json &body)
{
    const std::int64_t companyId = requireCompany(viewer);
    const Json stage = requireRecord(_records, scopeOf(companyId, "kanban-stages"), stageId);
    FieldReader reader(body);
    const auto type = reader.requiredText("action_type", 64);
    reader.throwIfFailed();
    const auto projectId = idOf(body, "project_id");
    // Without a project the texts are filled with sample values, and the reply says so.
    FillSource source = TemplateFill(_db, _records).sampleSource(companyId);
    // The stage is the real one with or without a project, so its values replace the sample's in
    // both cases.
    source.stage = stage;
    if (projectId) {
        // The real project and client replace the sample's, which is why the sample must be made
        // first. The client is cut down to its name by the same rule as in `mailOf`.
        source.project = requireRecord(_records, scopeOf(companyId, "projects"), *projectId);
        source.client = clientOf(_records, companyId, source.project);
        if (!seesClientContacts(viewer))
            source.client = clientNameOnly(source.client);
    }
    const Json stored = templateOf(companyId, body);
    const FilledTemplate mail = filledMail(companyId, body, source);
    const std::string &subject = mail.subject;
    const std::string &html = mail.html;
    // `sample_data` is true exactly when the body gave no project. The in-app and push previews
    // have no texts of their own: the mail's subject serves as both their title and their message.
    return Response::ok(Json { { "type", *type }, { "sample_data", !projectId.has_value() },
        { "template_id", stored.is_object() ? stored.value("id", Json()) : Json() },
        { "previews",
            Json { { "email", Json { { "subject", subject }, { "html", html } } },
                { "in_app", Json { { "title", subject }, { "message", subject } } },
                { "push", Json { { "title", subject }, { "body", subject } } } } } });
}

} // namespace backend
