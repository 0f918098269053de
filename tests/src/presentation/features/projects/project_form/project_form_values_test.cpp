/*
 * Checks the rules behind the project form directly on its state, with no backend and no form
 * screen. Most tests build a state with projectFormStateOf(), pass it through the functions that
 * the form's inputs stand for, and compare fields; the body tests go one step further and turn the
 * state into a request and its form fields. Two tables cover request bodies and the order of save
 * obstacles, and the account facts are compared as finished texts. The last test paints chips and
 * counts pixels, and it puts the application-wide theme back when it is done.
 */
#include "presentation/features/projects/project_form/account_source_facts.h"
#include "presentation/features/projects/project_form/project_form_values.h"
#include "presentation/features/projects/project_form/project_type_chip.h"

#include "data/datasources/projects/project_bodies.h"
#include "data/labels/project_labels.h"
#include "data/models/geocoding/address_details.h"
#include "l10n/app_localizations.h"
#include "presentation/common/payments/display_currency.h"

#include "support/case_call.h"
#include "support/colour_pixels.h"
#include "support/render_folder.h"

#include "../../../../core/theme/app_theme_for_tests.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QImage>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace projectformvaluestest {

/// The form's fields as "key=value" lines, in the order they are sent.
QStringList formLines(const http::FormData &form)
{
    // Repeated keys stay separate lines, so an array such as project_type_ids[] shows one line per
    // entry and its order can be checked.
    QStringList lines;
    for (const auto &[key, value] : form.fields)
        lines.append(key + u'=' + value);
    return lines;
}

ProjectType typeOf(const char *id, const char *name)
{
    return { .id = QString::fromLatin1(id), .name = QString::fromLatin1(name) };
}

Client clientNamed(const char *id, const char *name)
{
    Client client;
    client.id = QString::fromLatin1(id);
    client.name = QString::fromLatin1(name);
    return client;
}

Account accountNamed(const char *id, const char *name)
{
    Account account;
    account.id = QString::fromLatin1(id);
    account.name = QString::fromLatin1(name);
    return account;
}

/// A new project for client c1 of type Kitchen, nothing else typed.
ProjectFormState kitchenForClient()
{
    // The state knows the client by id alone; no client record is loaded into it. Rules that read
    // the record, such as the one for purchase orders, find none here.
    ProjectFormState state = projectFormStateOf({ .clientId = u"c1"_s });
    state.projectTypes = { typeOf("t1", "Kitchen") };
    return state;
}

// The starting point of the update cases. Its fields are filled on purpose of comparison: when a
// key is absent from an update, that is because the value did not change, not because there was
// nothing to send. It has a one-time type name and no project types.
Project storedProject()
{
    Project project;
    project.id = u"p9"_s;
    project.clientId = u"c1"_s;
    project.customTitle = u"Old title"_s;
    project.description = u"Old description"_s;
    project.customTypeName = u"Pantry"_s;
    project.address = u"1 Main St"_s;
    project.latitude = 40.5;
    project.longitude = -74.25;
    project.formattedAddress = u"1 Main St, Springfield"_s;
    project.deadline = DateTime::parse(u"2026-03-04T10:00:00");
    project.pricingTierId = u"tier1"_s;
    return project;
}

// One row of the table: a starting state, one change to it, and what the request must and must not
// contain.
struct BodyCase {
    // Also becomes part of the test's name, so it has to be unique and may hold just letters,
    // digits and underscores.
    const char *name;
    // Chooses both the starting state and the kind of request: the stored project with an update,
    // or the new kitchen project with a creation.
    bool update;
    testsupport::CaseCall<void(ProjectFormState &)> change;
    // Lines that must be there, in this order among themselves.
    QStringList present;
    // Keys that must be absent.
    QStringList absent;
};

class ProjectFormBodies : public testing::TestWithParam<BodyCase> { };

TEST_P(ProjectFormBodies, SendWhatTheFormHolds)
{
    const BodyCase &c = GetParam();
    const Project project = storedProject();
    // An update is built from the project and the state together, since it carries the differences
    // between them. The project therefore stays unchanged while the case alters the state.
    ProjectFormState state
        = c.update ? projectFormStateOf({ .project = project }) : kitchenForClient();
    c.change(state);
    const QStringList lines
        = formLines(c.update ? crmbody::projectUpdate(projectUpdateRequest(project, state))
                             : crmbody::newProject(newProjectRequest(state)));
    // Each search starts behind the previous match, which enforces the order. For lines a, b, c
    // and the expected a, c: a is found at 0, the search goes on from 1, and c is found at 2.
    // Expecting c, a would fail at a. After a miss the start stays where it was, so the remaining
    // lines are still checked.
    qsizetype from = 0;
    for (const QString &line : c.present) {
        const qsizetype at = lines.indexOf(line, from);
        EXPECT_GE(at, 0) << c.name << ": " << line.toStdString() << " in "
                         << lines.join(u" | "_s).toStdString();
        from = at < 0 ? from : at + 1;
    }
    for (const QString &key : c.absent) {
        // The "=" belongs to the comparison: without it the absent key "address" would also match
        // a line for "address_line_2".
        for (const QString &line : lines)
            EXPECT_FALSE(line.startsWith(key + u'=')) << c.name << ": " << line.toStdString();
    }
}

// The creation cases list what is sent, trimmed and in order; the update cases mainly show what is
// left out. An empty value after "=" clears something stored, while an absent key leaves it alone,
// so the two must not be confused when a case is added.
INSTANTIATE_TEST_SUITE_P(Bodies, ProjectFormBodies,
    testing::Values(BodyCase { "createTrimsAndLeavesOutEmptiedTexts", false,
                        [](ProjectFormState &s) {
                            // Blanks around a text are cut off, and the description, being nothing
                            // but blanks, is left out altogether. The medium priority, the empty
                            // contact list and the empty surcharge override are sent without
                            // having been touched.
                            s.title = u"  Smith kitchen  "_s;
                            s.description = u"   "_s;
                            s.purchaseOrder = u" PO-1 "_s;
                        },
                        { u"client_id=c1"_s, u"title=Smith kitchen"_s, u"priority=medium"_s,
                            u"site_contacts=[]"_s, u"purchase_order=PO-1"_s,
                            u"surcharge_override="_s, u"project_type_ids[]=t1"_s },
                        { u"description"_s, u"status"_s, u"code"_s, u"deadline"_s,
                            u"bill_to_type"_s, u"account_id"_s, u"address_line_2"_s } },
        BodyCase { "siteContactsCarryTheFlagOnlyWhenOff", false,
            [](ProjectFormState &s) {
                // Three rows go in and two come out: the nameless one without details is dropped.
                // Ann has the flag at its default, so it isn't written, while Bo's false is. Phone
                // and e-mail are written even when empty.
                s.siteContacts = { { .name = u" Ann "_s, .phone = u"+15551234"_s },
                    { .name = u"Bo"_s, .email = u"bo@x.io"_s, .showOnActivity = false },
                    { .name = u"  "_s } };
            },
            { uR"(site_contacts=[{"name":"Ann","phone":"+15551234","email":""},)"
              uR"({"name":"Bo","phone":"","email":"bo@x.io","show_on_activity":false}])"_s },
            {} },
        BodyCase { "oneTimeNameWithoutTypes", false,
            [](ProjectFormState &s) {
                // With no types picked, the one-time name is sent in their place and no type id
                // line appears.
                s.projectTypes.clear();
                s.customTypeName = u"Wine cellar"_s;
            },
            { u"custom_type_name=Wine cellar"_s }, { u"project_type_ids[]"_s } },
        BodyCase { "typesInTheOrderPicked", false,
            [](ProjectFormState &s) {
                // Bath comes first because it was picked first; the ids are not sorted.
                s.projectTypes = { typeOf("t3", "Bath"), typeOf("t1", "Kitchen") };
            },
            { u"project_type_ids[]=t3"_s, u"project_type_ids[]=t1"_s }, {} },
        BodyCase { "clientOfAnAccountBilledToTheAccount", false,
            [](ProjectFormState &s) {
                // For a project with a client the account appears just as the party billed. There
                // is no account_id line, in contrast to the next case.
                s.account = accountNamed("a1", "Acme");
                s.billToType = u"account"_s;
            },
            { u"client_id=c1"_s, u"bill_to_type=account"_s, u"bill_to_account_id=a1"_s },
            { u"account_id"_s } },
        BodyCase { "accountWithoutClient", false,
            [](ProjectFormState &s) {
                // With no client the account itself has to be linked, so account_id is sent in
                // addition to the billing lines.
                s.clientId.reset();
                s.account = accountNamed("a1", "Acme");
                s.billToType = u"account"_s;
            },
            { u"bill_to_type=account"_s, u"bill_to_account_id=a1"_s, u"account_id=a1"_s },
            { u"client_id"_s } },
        BodyCase { "updateSendsAnEmptiedTitleButKeepsTheDescription", true,
            [](ProjectFormState &s) {
                // Title and description are treated differently. The blank title replaces the
                // stored one and goes out as an empty value, while the emptied description is not
                // sent, so the request doesn't clear it.
                s.title = u"  "_s;
                s.description = QString();
            },
            { u"title="_s, u"_method=PUT"_s },
            { u"description"_s, u"client_id"_s, u"status"_s, u"deadline"_s } },
        BodyCase { "updateClearsTheDeadlineAndTheOneTimeName", true,
            [](ProjectFormState &s) {
                // A value that was stored and is now unset must be sent as empty, or the backend
                // would have no sign of the removal. The title wasn't touched and stays out.
                s.deadline.reset();
                s.customTypeName.reset();
            },
            { u"custom_type_name="_s, u"deadline="_s }, { u"title"_s } },
        BodyCase { "untouchedUpdateSendsNothingStored", true, [](ProjectFormState &) {},
            { u"_method=PUT"_s },
            { u"client_id"_s, u"title"_s, u"status"_s, u"deadline"_s, u"address"_s,
                u"address_line_2"_s, u"latitude"_s, u"longitude"_s, u"formatted_address"_s,
                u"pricing_tier_id"_s, u"custom_type_name"_s, u"surcharge_override"_s } },
        BodyCase { "updateOfOneValueSendsOnlyIt", true,
            [](ProjectFormState &s) {
                // The stored project has neither a city nor a party to bill, so these count as
                // changes. The address and its position are set in the project but equal in the
                // state, hence no lines for them.
                s.city = u"Porto"_s;
                s.account = accountNamed("a1", "Acme");
                s.billToType = u"account"_s;
            },
            { u"city=Porto"_s, u"bill_to_type=account"_s, u"bill_to_account_id=a1"_s },
            { u"title"_s, u"deadline"_s, u"address"_s, u"latitude"_s, u"description"_s } },
        BodyCase { "updateOfATypedAddressRemovesTheStoredPosition", true,
            [](ProjectFormState &s) { addressTextChanged(s, u"2 Elm Rd"_s); },
            { u"address=2 Elm Rd"_s, u"latitude="_s, u"longitude="_s, u"place_id="_s,
                u"formatted_address="_s },
            { u"deadline"_s } },
        BodyCase { "updateOfAProjectWithoutClientSendsNoClient", true,
            [](ProjectFormState &s) { s.clientId = QString(); }, { u"_method=PUT"_s },
            { u"client_id"_s, u"account_id"_s, u"bill_to_type"_s } }),
    [](const testing::TestParamInfo<BodyCase> &info) { return std::string(info.param.name); });

// One situation at the moment of saving and the first thing that must stop it.
struct ObstacleCase {
    const char *name;
    // Used twice: to build the state and again in the check itself, which has to know whether an
    // account id or an existing project was handed in.
    ProjectFormArgs args;
    testsupport::CaseCall<void(ProjectFormState &)> change;
    // Stands for a form that already holds the project it created.
    bool holdsCreated;
    // The outcome of checking the input fields, passed in as a plain value so that no widgets are
    // needed.
    bool fieldsValid;
    SaveObstacle expected;
};

class ProjectFormSaveOrder : public testing::TestWithParam<ObstacleCase> { };

TEST_P(ProjectFormSaveOrder, StopsAtTheFirstObstacle)
{
    const ObstacleCase &c = GetParam();
    ProjectFormState state = projectFormStateOf(c.args);
    c.change(state);
    EXPECT_EQ(saveObstacle(c.args, state, c.holdsCreated, c.fieldsValid), c.expected);
}

// Meets the rule about types, so that the cases using it depend on the client rule alone.
const auto withKitchen = [](ProjectFormState &s) { s.projectTypes = { typeOf("t1", "Kitchen") }; };

// The rows follow the order of precedence: already created, no client, invalid field, no type. The
// first rows have several obstacles at once and must report the earliest. The last row holds a
// project as well, yet expects no obstacle, because an edited project may be saved again.
INSTANTIATE_TEST_SUITE_P(Order, ProjectFormSaveOrder,
    testing::Values(ObstacleCase { "aHeldProjectOnlyReopensTheSheet", {}, [](ProjectFormState &) {},
                        true, false, SaveObstacle::createdAlready },
        ObstacleCase { "noClientBeforeInvalidFields", {}, [](ProjectFormState &) {}, false, false,
            SaveObstacle::noClient },
        ObstacleCase { "invalidFieldsBeforeTypes", { .clientId = u"c1"_s },
            [](ProjectFormState &) {}, false, false, SaveObstacle::invalidField },
        ObstacleCase { "noTypeAndNoOneTimeName", { .clientId = u"c1"_s },
            [](ProjectFormState &s) { s.customTypeName = QString(); }, false, true,
            SaveObstacle::noProjectType },
        ObstacleCase { "anAccountIdArgumentMakesTheClientOptional", { .accountId = u"a1"_s },
            withKitchen, false, true, SaveObstacle::none },
        ObstacleCase { "aChosenAccountStandsForTheClient", {},
            [](ProjectFormState &s) {
                // The account takes the place of the client and the one-time name the place of a
                // project type, so nothing is left to stop the save.
                s.account = accountNamed("a1", "Acme");
                s.customTypeName = u"Bar"_s;
            },
            false, true, SaveObstacle::none },
        ObstacleCase { "anEditedProjectWithoutClientNeedsNone", { .project = Project {} },
            withKitchen, true, true, SaveObstacle::none }),
    [](const testing::TestParamInfo<ObstacleCase> &info) { return std::string(info.param.name); });

TEST(ProjectFormFields, CodeAndPurchaseOrderRules)
{
    // The limit is 20 characters: exactly 20 is accepted and 21 is too long.
    EXPECT_FALSE(projectCodeTooLong(QString(20, u'A')));
    EXPECT_TRUE(projectCodeTooLong(QString(21, u'A')));
    EXPECT_FALSE(projectCodeTooLong(u"  P-1  "_s));
    ProjectFormState state = kitchenForClient();
    // No client record is loaded yet, so nothing demands a purchase order.
    EXPECT_FALSE(purchaseOrderMissing(state));
    state.client = clientNamed("c1", "Ann");
    state.client->poRequired = true;
    // Blanks don't count as an order number. Once the client requires one, this input is as good
    // as empty.
    state.purchaseOrder = u"   "_s;
    EXPECT_TRUE(purchaseOrderMissing(state));
    state.purchaseOrder = u"PO-7"_s;
    EXPECT_FALSE(purchaseOrderMissing(state));
}

// The calls run in sequence on one state, and the later expectations build on the earlier ones, so
// their order matters.
TEST(ProjectFormDefaults, NewProjectsTakeTheDefaultsInTheirOrderAndEditsNone)
{
    const DateTime opened = *DateTime::parse(u"2026-05-01T15:30:00");
    ProjectFormState created = projectFormStateOf({});
    // The days are added to the moment the form was opened and keep its time of day: 1 May 15:30
    // plus 30 days is 31 May 15:30. The last argument tells whether a default may replace one
    // applied before.
    applyDefaultDeadline(created, 30, opened, false);
    EXPECT_EQ(created.deadline->toIso8601(), DateTime::parse(u"2026-05-31T15:30:00")->toIso8601());
    // Without force this changes nothing; 7 days would have given 8 May.
    applyDefaultDeadline(created, 7, opened, false);
    EXPECT_EQ(created.deadline->toIso8601(), DateTime::parse(u"2026-05-31T15:30:00")->toIso8601())
        << "applied once unless forced";
    applyDefaultDeadline(created, std::nullopt, opened, true);
    EXPECT_FALSE(created.deadline) << "a forced default without days clears a picked deadline";

    // The current user fills both roles, which gives the account's manager something to replace
    // below.
    applyDefaultPeople(created, u"u1"_s);
    EXPECT_EQ(created.assignedTo, u"u1"_s);
    EXPECT_EQ(created.salespersonId, u"u1"_s);
    Account account = accountNamed("a1", "Acme");
    account.defaultProjectManagerId = u"u7"_s;
    // Choosing an account changes the project manager and the party billed, but leaves the
    // salesperson alone.
    chooseAccount(created, account, false);
    EXPECT_EQ(created.assignedTo, u"u7"_s) << "the account's manager replaces the user";
    EXPECT_EQ(created.salespersonId, u"u1"_s);
    EXPECT_EQ(created.billToType, u"account"_s);

    Project project;
    project.assignedTo = u"u2"_s;
    project.billToType = u"client"_s;
    ProjectFormState edited = projectFormStateOf({ .project = project });
    // The same account, loaded into an edited project with the last argument set to true, must not
    // override what was stored: the manager stays u2 and the client is still billed.
    accountLoaded(edited, account, true);
    EXPECT_EQ(edited.assignedTo, u"u2"_s);
    EXPECT_EQ(edited.billToType, u"client"_s);
}

TEST(ProjectFormDefaults, MembersAreNarrowedByRoleWhenTheCompanyAsks)
{
    // Without a user the member still has a user id but no user record behind it, which is the
    // difference that "ghost" below relies on.
    const auto member = [](const char *id, TeamRole role, bool active, bool user) {
        TeamMember m;
        m.userId = QString::fromLatin1(id);
        m.role = role;
        m.isActive = active;
        if (user)
            m.user = TeamMemberUser { .id = m.userId, .name = m.userId };
        return m;
    };
    // Each member but the owner falls short in one way: fab by its role, sales by being inactive,
    // ghost by having no user record. The lists below thus show which condition each function
    // applies.
    const QList<TeamMember> team { member("owner", TeamRole::Owner, true, true),
        member("fab", TeamRole::Fabricator, true, true),
        member("sales", TeamRole::Sales, false, true),
        member("ghost", TeamRole::Admin, true, false) };
    // Joined into one text so that a comparison covers the members and their order together.
    const auto ids = [](const QList<TeamMember> &members) {
        QStringList list;
        for (const TeamMember &m : members)
            list.append(m.userId);
        return list.join(u',');
    };
    CrmWorkflowSettings restricted;
    restricted.restrictSalespersonPmRoles = true;
    // The list of assignable members looks at the role alone, and at that just when the company
    // restricts it. Inactive members and those without a user record stay in.
    EXPECT_EQ(ids(assignableMembers(team, std::nullopt)), u"owner,fab,sales,ghost"_s);
    EXPECT_EQ(ids(assignableMembers(team, restricted)), u"owner,sales,ghost"_s);
    // Salespersons must be active and have a user record in any case, which removes sales and
    // ghost. The restriction then removes fab as well and leaves the owner.
    EXPECT_EQ(ids(salespersonMembers(team, std::nullopt)), u"owner,fab"_s);
    EXPECT_EQ(ids(salespersonMembers(team, restricted)), u"owner"_s);
}

TEST(ProjectFormAddress, APositionBelongsToTheTextItWasFoundFor)
{
    ProjectFormState state = projectFormStateOf({});
    // Typed before the suggestion is applied. The suggestion has no postal code, so this one must
    // survive.
    state.zipCode = u"07001"_s;
    AddressDetails picked;
    picked.street = u"5 Oak Ave"_s;
    picked.city = u"Newark"_s;
    picked.latitude = 40.7;
    picked.longitude = -74.2;
    picked.formattedAddress = u"5 Oak Ave, Newark"_s;
    applyAddressSuggestion(state, picked);
    // Passing the very text that the suggestion filled in is not an edit, so the position found
    // for it has to stay.
    addressTextChanged(state, state.address);
    EXPECT_EQ(state.latitude, 40.7);
    EXPECT_EQ(state.zipCode, u"07001"_s) << "a suggestion without a postal code keeps the input";
    addressTextChanged(state, u"  5 Oak Ave "_s);
    EXPECT_EQ(state.latitude, 40.7) << "blanks around the text keep the position";
    // The text now describes another place, so the position and the formatted address are dropped
    // together; keeping either would tie the new text to the old spot.
    addressTextChanged(state, u"5 Oak Ave 2"_s);
    EXPECT_FALSE(state.latitude);
    EXPECT_FALSE(state.formattedAddress);
    // The position was cleared, not set aside. A new suggestion is needed to get one again.
    addressTextChanged(state, u"5 Oak Ave"_s);
    EXPECT_FALSE(state.latitude) << "typing the old text back brings nothing back";
}

TEST(ProjectFormAddress, TheClientsAddressIsOfferedAndTakenOver)
{
    Client client = clientNamed("c1", "Ann");
    client.address = u"9 Pine St"_s;
    client.addressLine2 = u"Suite 4"_s;
    client.city = u"Dover"_s;
    client.latitude = 39.1;
    client.longitude = -75.5;

    ProjectFormState state = projectFormStateOf({});
    // The returned account id is not used here because this client has no account.
    chooseClient(state, client, {});
    EXPECT_TRUE(state.useClientAddress) << "an empty address input takes the client's";
    // The unit is copied into the state, where it can be edited, while street, city and position
    // are read from the client through jobSiteAddressOf().
    EXPECT_EQ(state.addressLine2, u"Suite 4"_s);
    const JobSiteAddress site = jobSiteAddressOf(state);
    EXPECT_EQ(site.address, u"9 Pine St"_s);
    EXPECT_EQ(site.city, u"Dover"_s);
    EXPECT_EQ(site.latitude, 39.1);

    ProjectFormState typed = projectFormStateOf({});
    typed.address = u"1 Elm"_s;
    typed.city = u"Camden"_s;
    chooseClient(typed, client, {});
    EXPECT_FALSE(typed.useClientAddress) << "a typed address is left as it is";
    // Taking the client's address over by hand empties the typed street and city, so that two
    // addresses can't be held at once, and puts the client's unit in.
    setUseClientAddress(typed, true);
    EXPECT_EQ(typed.address, QString());
    EXPECT_EQ(typed.city, QString());
    EXPECT_EQ(typed.addressLine2, u"Suite 4"_s);
    typed.addressLine2 = u"Back door"_s;
    // The unit goes even though it was changed to "Back door" in the meantime.
    setUseClientAddress(typed, false);
    EXPECT_EQ(typed.addressLine2, QString()) << "switching off empties only the unit";

    client.accountId = u"a1"_s;
    EXPECT_EQ(chooseClient(typed, client, {}), u"a1"_s) << "a client's account is loaded next";
    // The street is empty by now, yet choosing the same client a second time does not switch its
    // address back on. The user's decision to switch it off stands.
    EXPECT_FALSE(typed.useClientAddress);
}

TEST(ProjectFormClient, TheSameClientKeepsTheBillToTypeAnotherResetsIt)
{
    // The client is known by id before its record is there. The first chooseClient() below brings
    // the record for the same id, which must not count as a change of client.
    ProjectFormState state = projectFormStateOf({ .clientId = u"c1"_s });
    state.billToType = u"account"_s;
    state.useClientContact = true;
    chooseClient(state, clientNamed("c1", "Ann"), {});
    EXPECT_EQ(state.billToType, u"account"_s);
    EXPECT_TRUE(state.useClientContact);
    // Another id is a real change: settings made for Ann, the party billed and the use of her
    // contact, no longer apply and return to their defaults.
    chooseClient(state, clientNamed("c2", "Bob"), {});
    EXPECT_EQ(state.billToType, u"client"_s);
    EXPECT_FALSE(state.useClientContact);
    // With no client chosen, the account id given to the form is the one to load next.
    EXPECT_EQ(chooseClient(state, std::nullopt, { .accountId = u"a5"_s }), u"a5"_s);
}

TEST(ProjectFormContacts, RowsOpenFromTheProjectAndCollectBack)
{
    // A project without contacts still opens one row to type into, and an untouched row must not
    // come back as a contact when the rows are collected.
    Project project;
    EXPECT_EQ(initialSiteContacts(project).size(), 1) << "one empty row";
    EXPECT_TRUE(collectSiteContacts(initialSiteContacts(project)).isEmpty());
    // A phone kept directly on the project, outside the contact list, opens as a row without a
    // name.
    project.contactPhone = u"+1555"_s;
    const QList<SiteContactRow> older = initialSiteContacts(project);
    ASSERT_EQ(older.size(), 1);
    EXPECT_EQ(older[0].name, QString());
    EXPECT_EQ(older[0].phone, u"+1555"_s);
    // The single phone from above is still set. The result has one row, and its phone is empty, so
    // a contact list takes precedence and the two are not mixed.
    project.siteContacts = { OpaqueJson(
        Json::parse(R"({"name":"Cy","phone":"","email":"","show_on_activity":false})")) };
    const QList<SiteContactRow> stored = initialSiteContacts(project);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_FALSE(stored[0].showOnActivity);
    // Opening and collecting has to give back the same text, including the key order and the flag
    // that is off. Otherwise an untouched contact would look changed.
    EXPECT_EQ(collectSiteContacts(stored)[0].json().dump(),
        R"({"name":"Cy","phone":"","email":"","show_on_activity":false})");
    EXPECT_EQ(collectSiteContacts({ { .email = u"x@y.z"_s } }).size(), 1)
        << "a row with only an e-mail survives";
}

TEST(ProjectFormContacts, TheClientsContactIsAddedOnceAndTakenAway)
{
    ProjectFormState state = projectFormStateOf({});
    Client client = clientNamed("c1", "Ann Lee");
    client.cell = u"+1999"_s;
    state.client = client;
    // One row is taken and one holds just blanks. The blank one is reused, so the list stays at
    // two rows instead of growing to three.
    state.siteContacts = { { .name = u"Bo"_s }, { .name = u"  "_s } };
    setUseClientContact(state, true);
    EXPECT_EQ(state.siteContacts[1].name, u"Ann Lee"_s) << "the first blank row takes it";
    EXPECT_EQ(state.siteContacts[1].phone, u"+1999"_s) << "the cell stands in for the phone";
    // The name is compared without regard to case and outer blanks. A strict comparison would add
    // Ann a second time here, and would fail to find her row when the contact is switched off
    // below.
    state.siteContacts[1].name = u" ann lee "_s;
    setUseClientContact(state, true);
    EXPECT_EQ(state.siteContacts.size(), 2) << "a row naming the client in other letters counts";
    setUseClientContact(state, false);
    ASSERT_EQ(state.siteContacts.size(), 1);
    EXPECT_EQ(state.siteContacts[0].name, u"Bo"_s);

    // Fills the list to its limit, and the loop then gives each row a name of its own, P0, P1 and
    // so on. No row is blank, so there is none to reuse.
    state.siteContacts = QList<SiteContactRow>(kMaxSiteContacts, { .name = u"X"_s });
    for (int index = 0; index < kMaxSiteContacts; ++index)
        state.siteContacts[index].name = u"P"_s + QString::number(index);
    // At the limit neither the client's contact nor a new empty row is added, and no existing row
    // is pushed out.
    setUseClientContact(state, true);
    EXPECT_EQ(state.siteContacts.size(), kMaxSiteContacts);
    addSiteContact(state);
    EXPECT_EQ(state.siteContacts.size(), kMaxSiteContacts);
}

TEST(ProjectFormContacts, PickedAccountContactsFillUpToFive)
{
    // The last name and the full name may be null and are then left unset, which lets the cases
    // below choose the source of the row's name.
    const auto contact = [](const char *first, const char *last, const char *full) {
        Contact c;
        c.id = QString::fromLatin1(first);
        c.firstName = QString::fromLatin1(first);
        if (last)
            c.lastName = QString::fromLatin1(last);
        if (full)
            c.fullName = QString::fromLatin1(full);
        return c;
    };
    ProjectFormState state = projectFormStateOf({});
    // A lone row with nothing but an e-mail counts as a placeholder and is replaced by the first
    // pick instead of being kept above it.
    state.siteContacts = { { .email = u"only@mail.io"_s } };
    addPickedContacts(state, { contact("Ann", "Lee", nullptr) });
    ASSERT_EQ(state.siteContacts.size(), 1) << "the placeholder row gives way";
    EXPECT_EQ(state.siteContacts[0].name, u"Ann Lee"_s);

    state.siteContacts = { { .name = u"A"_s }, { .name = u"B"_s }, { .name = u"Ann lee"_s } };
    // Ann Lee is skipped because a row already names her in other letters. Cy uses the trimmed
    // full name, and Di the first name alone. That makes 3 + 2 = 5 rows, so Ed no longer fits.
    addPickedContacts(state,
        { contact("Ann", "Lee", nullptr), contact("Cy", nullptr, " Cy Z "),
            contact("Di", nullptr, nullptr), contact("Ed", nullptr, nullptr) });
    QStringList names;
    for (const SiteContactRow &row : state.siteContacts)
        names.append(row.name);
    EXPECT_EQ(names.join(u','), u"A,B,Ann lee,Cy Z,Di"_s);
}

TEST(ProjectFormAccountFacts, PercentagesAsTheCardWritesThem)
{
    // Whole numbers are written without decimals, others with two. 7.125 is exact in binary and
    // lies halfway, so it shows that halves round up to 7.13; rounding to the even digit would
    // give 7.12.
    const std::pair<double, const char *> discounts[]
        = { { 12.5, "12.50" }, { 10, "10" }, { 7.125, "7.13" }, { 0.5, "0.50" } };
    for (const auto &[value, text] : discounts)
        EXPECT_EQ(discountPercentText(value), QString::fromLatin1(text)) << value;
    EXPECT_EQ(oneDecimalText(7), u"7.0"_s);
    // Another exact half: 12.25 becomes 12.3 and not 12.2.
    EXPECT_EQ(oneDecimalText(12.25), u"12.3"_s);
}

// Each case pairs an account with the lists the card has read so far and compares the finished
// lines, wording and order included.
TEST(ProjectFormAccountFacts, WhatTheAccountCardShows)
{
    const AppLocalizations l10n(u"en"_s);
    const DisplayCurrency dollars;
    TaxRate rate;
    rate.id = u"t7"_s;
    rate.name = u"State"_s;
    rate.taxPercentage = 7;
    TeamMember manager;
    manager.userId = u"u9"_s;
    // The user record is optional, so it has to be created before its name can be set.
    manager.user = TeamMemberUser();
    manager.user->name = u"Pat"_s;

    // Has just an id and a name. The full and the exempt account start as copies of it, so each
    // differs from it by the fields set here alone.
    Account plain = accountNamed("a1", "Acme");
    Account full = plain;
    full.defaultTaxRateId = u"t7"_s;
    full.discountPercentage = 12.5;
    full.paymentTerms = u"Net 30"_s;
    full.defaultProjectManagerId = u"u9"_s;
    full.phone = u"555"_s;
    full.email = u"a@acme.test"_s;
    Account exempt = plain;
    exempt.taxExempt = true;

    struct Case {
        const char *name;
        Account account;
        // What the card can look names up in: the tax rates, the team, and whether amounts may be
        // shown. A list that is not there yet is an empty optional, which differs from a list
        // without entries.
        AccountFactSources sources;
        QStringList pricing;
        QStringList contacts;
    };
    // Without the lists, the tax rate and the manager appear by their ids, t7 and u9, so the lines
    // keep their places while names load. Hidden money masks the discount but not the payment
    // terms. An unset discount has no line, while unset payment terms are written as not set.
    const Case cases[] = {
        { "nothing set", plain, {},
            { u"Default Tax Rate: Automatic (account state)"_s, u"Payment Terms: Not set"_s }, {} },
        { "every fact, names read", full, { { { rate } }, { { manager } }, true },
            { u"Default Tax Rate: State (7.0%)"_s, u"Default discount (%): 12.50%"_s,
                u"Payment Terms: Net 30"_s, u"Responsible/Project Manager: Pat"_s },
            { u"555"_s, u"a@acme.test"_s } },
        { "names still loading, money hidden", full, { std::nullopt, std::nullopt, false },
            { u"Default Tax Rate: t7"_s, u"Default discount (%): ***"_s, u"Payment Terms: Net 30"_s,
                u"Responsible/Project Manager: u9"_s },
            { u"555"_s, u"a@acme.test"_s } },
        { "tax exempt", exempt, {},
            { u"Default Tax Rate: Tax Exempt"_s, u"Payment Terms: Not set"_s }, {} },
    };
    for (const Case &c : cases) {
        // No client is passed, so the dealer chip and the commission, which come from the client,
        // must both be absent.
        const AccountInfoFacts facts
            = accountInfoFacts(std::nullopt, c.account, c.sources, dollars, l10n);
        QStringList pricing;
        for (const AccountFactLine &line : facts.pricing)
            pricing.append(line.text);
        QStringList contacts;
        for (const AccountFactLine &line : facts.contacts)
            contacts.append(line.text);
        EXPECT_EQ(facts.accountName, u"Acme"_s) << c.name;
        EXPECT_EQ(pricing, c.pricing) << c.name;
        EXPECT_EQ(contacts, c.contacts) << c.name;
        EXPECT_FALSE(facts.dealerChip) << c.name;
        EXPECT_FALSE(facts.commission) << c.name;
    }
}

TEST(ProjectFormAccountFacts, TradeClientOfAnAccount)
{
    const AppLocalizations l10n(u"en"_s);
    Client client = clientNamed("c1", "Ann");
    // The account is known through the client alone: its record is not passed below. The name on
    // the card therefore has to come from the client, and the pricing lines stay empty.
    client.accountId = u"a1"_s;
    client.accountName = u"Acme"_s;
    client.type = ClientType::Dealer;
    client.commissionEnabled = true;
    client.commissionType = CommissionType::Inclusive;
    client.commissionPercentage = 7.5;
    client.commissionNotes = u"Paid quarterly"_s;

    AccountInfoFacts facts = accountInfoFacts(client, std::nullopt, {}, DisplayCurrency(), l10n);
    EXPECT_EQ(facts.accountName, u"Acme"_s);
    EXPECT_EQ(facts.dealerChip, u"Dealer"_s);
    ASSERT_TRUE(facts.commission);
    EXPECT_EQ(
        facts.commission->chips, (QStringList { u"Commission Type: Inclusive"_s, u"7.5%"_s }));
    EXPECT_EQ(facts.commission->notes, u"Paid quarterly"_s);
    // The same summary shows in the client's own commission card.
    EXPECT_EQ(clientCommissionFacts(client, true, DisplayCurrency(), l10n), facts.commission);
    EXPECT_TRUE(facts.pricing.isEmpty());

    // A specific dealer type takes the place of the general word on the chip.
    client.dealerType = DealerType::Designer;
    EXPECT_EQ(accountInfoFacts(client, std::nullopt, {}, DisplayCurrency(), l10n).dealerChip,
        u"Designer"_s);
    // The client is still a dealer with a commission, but without an account the account card
    // shows neither.
    client.accountId.reset();
    facts = accountInfoFacts(client, std::nullopt, {}, DisplayCurrency(), l10n);
    EXPECT_FALSE(facts.dealerChip);
    EXPECT_FALSE(facts.commission);
    // The switch decides, not the values: type, percentage and notes are still set, yet there is
    // no commission to show.
    client.commissionEnabled = false;
    EXPECT_FALSE(clientCommissionFacts(client, true, DisplayCurrency(), l10n));
}

TEST(ProjectFormAreas, OnlyRenamedAreasWithAnIdAreSent)
{
    Project project;
    // Three areas, the last of them without an id. It can be shown and renamed in the form, but
    // there is nothing to address it by in a request.
    project.latestCountertopDrawing = DrawingSummary::fromJson(Json::parse(
        R"({"id":"d2","areas":[{"id":"a1","name":"Island","total_area_sqft":4},)"
        R"({"id":"a2","name":"Wall","total_area_sqft":3},{"name":"Bar","total_area_sqft":2}]})"));
    ProjectFormState state = projectFormStateOf({ .project = project });
    // The names follow the order of the areas in the drawing, and a change is matched to its area
    // by that index, so the list must keep its length and order.
    ASSERT_EQ(state.areaNames, (QStringList { u"Island"_s, u"Wall"_s, u"Bar"_s }));
    EXPECT_TRUE(areaNameChanges(state).empty());
    // Two names change. Wall goes out trimmed under its id a2, while Bar, now Counter, is left out
    // because it has no id. Island is unchanged and not sent.
    state.areaNames = { u"Island"_s, u" Back wall "_s, u"Counter"_s };
    EXPECT_EQ(areaNameChanges(state).dump(), R"([{"id":"a2","name":"Back wall"}])");
    // Emptying a name is a change like others and is sent as an empty text.
    state.areaNames[0] = QString();
    EXPECT_EQ(areaNameChanges(state)[0].dump(), R"({"id":"a1","name":""})");
    EXPECT_EQ(latestDrawingId(project), u"d2"_s);
}

// A picked type is filled with its own colour: the one it names, else its kind's.
TEST(ProjectTypeChips, APickedTypeIsFilledWithItsColour)
{
    struct Case {
        const char *json;
        QRgb colour;
    };
    const AppLocalizations l10n(u"en"_s);
    // Runs in both themes, because the fill is expected to be the same colour in each.
    for (const bool dark : { false, true }) {
        testsupport::applyAppTheme(dark);
        QWidget row;
        auto *chips = new QHBoxLayout(&row);
        // The first type names a known colour exactly and gets it. The second writes it with a
        // capital letter, which is not recognised, so the colour of its kind is used instead.
        for (const Case &c :
            { Case {
                  R"({"id":"t1","name":"island","is_system":true,"color":"green"})", 0xFF22C55E },
                Case { R"({"id":"t2","name":"Bar cabinet","color":"Green"})", 0xFF9333EA } }) {
            const ProjectType type = ProjectType::fromJson(Json::parse(c.json));
            // Builds a fresh chip for each state and pictures it at once, so the chip has to look
            // finished as soon as its position is set. The row owns the chips.
            const auto chipOf = [&](bool picked) {
                auto *chip
                    = new ProjectTypeChip({ .label = getLocalizedName(type, l10n),
                                              .icon = type.resolvedIcon().name,
                                              .color = QColor::fromRgba(type.resolvedColor()),
                                              .own = !type.isSystem },
                        {}, &row);
                chip->setPosition(picked ? std::optional(1) : std::nullopt, false);
                // The row is never shown and its layout has not run yet, so the chip is given its
                // size by hand before it is grabbed.
                chip->resize(chip->sizeHint());
                chips->addWidget(chip);
                return chip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            };
            const QImage picked = chipOf(true);
            const QImage left = chipOf(false);
            // Shares of the area are compared instead of exact counts, which leaves room for the
            // label, the icon and smoothed edges. For a chip of 120 by 36, or 4320 pixels, more
            // than 1440 must have the colour.
            EXPECT_GT(
                testsupport::pixelsOfColour(picked, c.colour), picked.width() * picked.height() / 3)
                << c.json;
            // An unpicked chip may still use the colour in small parts, but on less than a tenth
            // of its area, or 432 of those 4320 pixels.
            EXPECT_LT(
                testsupport::pixelsOfColour(left, c.colour), left.width() * left.height() / 10)
                << c.json;
        }
        row.adjustSize();
        row.grab().save(testsupport::renderFolder() + u"/project-type-chips-"_s
            + (dark ? u"dark"_s : u"light"_s) + u".png"_s);
    }
    // The theme applies to the whole process, and the loop ends with the dark one, so later tests
    // would otherwise start in it.
    ui::applyTheme(ui::Theme::light());
}

} // namespace projectformvaluestest
