/*
 * Checks the CRM repository in two ways against a recording set of data sources. The bulk is a
 * table of cases, each making one repository call and stating the one data source operation and
 * arguments that must result; the same table is run again with a scripted failure. The other part
 * follows the project discount, which is worked out from up to three reads, and checks its value,
 * the order of the reads and where it stops. Answers, failures and stored records are put into the
 * recorder before the call, and its list of calls is read afterwards.
 */
#include "data/repositories/projects/crm_repository.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"

#include "../recording_crm.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace crmrepositorytest {

// Waits for a task of any result type and wraps the result in std::any, so cases with different
// results share one call signature. Waiting happens inside the case's lambda, so a failure is
// thrown from there.
template <typename T> std::any run(QCoro::Task<T> task)
{
    // A void result has no value to wrap, so the branch is chosen at compile time and an empty
    // std::any is returned for it.
    if constexpr (std::is_void_v<T>) {
        awaitTask(std::move(task));
        return {};
    } else {
        return awaitTask(std::move(task));
    }
}

// Builds a record that differs from a default-built one by its id alone, which is enough for an
// answer to be told from an empty value. The type needs a default constructor and an id that takes
// a QString.
template <typename Record> Record withId(const QString &id)
{
    Record record;
    record.id = id;
    return record;
}

// One row of the forwarding table, used by both forwarding tests. A row without an answer is
// checked for its call alone, and its result is ignored.
struct ForwardCase {
    const char *name;
    testsupport::CaseCall<std::any(CrmRepository &)> call;
    // Operation and arguments as the data source sees them, in its order, which can differ from
    // the repository's. The operation name is also the key under which the answer or failure is
    // scripted, so it has to match the recorder's name exactly.
    Received expected;
    // What the data source answers, when the test can tell it from an empty value.
    std::optional<Arg> answer;
};

// GoogleTest picks this up when it prints a parameter, so a failing case shows its name rather
// than raw bytes.
void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

class CrmRepositoryTest : public testing::Test {
protected:
    // Has to stay above the repository: members are built in declaration order, and the
    // repository's initialiser calls dataSources() on it.
    std::shared_ptr<RecordingCrm> crm = std::make_shared<RecordingCrm>();
    CrmRepository repository { crm->dataSources() };
};

// Adds the parameter to the plain fixture, which stays free of one so that TEST_F and the discount
// fixtures can use it too.
class CrmForwarding : public CrmRepositoryTest, public testing::WithParamInterface<ForwardCase> { };

TEST_P(CrmForwarding, HandsTheInputsToOneDataSourceOperationAndItsAnswerBack)
{
    const ForwardCase &c = GetParam();
    // Scripted under the expected operation's name before the call, as the recorder needs it while
    // answering.
    if (c.answer)
        crm->answers[c.expected.operation] = c.answer->value;

    const std::any result = c.call(repository);

    // Stops the test if there was no call, since front() on an empty vector is undefined. A second
    // call fails it too, so a repository method that read something extra would show.
    ASSERT_EQ(crm->calls.size(), 1u);
    const Received &received = crm->calls.front();
    EXPECT_EQ(received.operation, c.expected.operation);
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(received.args.size(), c.expected.args.size());
    for (std::size_t i = 0; i < received.args.size(); ++i) {
        // The index in the message tells which argument was wrong, which matters for operations
        // whose arguments share a type.
        EXPECT_TRUE(c.expected.args[i].equals(received.args[i].value)) << "argument " << i;
    }
    if (c.answer) {
        EXPECT_TRUE(c.answer->equals(result));
    }
}

// Runs each row again with its operation failing. The exception carries a client id besides its
// message, so a repository that caught it and threw a fresh one without the id would fail the
// check.
TEST_P(CrmForwarding, PassesTheDataSourceFailureOnAsItCame)
{
    const ForwardCase &c = GetParam();
    crm->failures[c.expected.operation]
        = std::make_exception_ptr(ClientEmailExistsException(u"Taken"_s, u"c42"_s));
    // EXPECT_THROW would check the type alone; catching here also lets the id be read. ADD_FAILURE
    // is reached when the call returns normally, and an exception of another type leaves the test
    // body and fails it.
    try {
        c.call(repository);
        ADD_FAILURE() << "no failure";
    } catch (const ClientEmailExistsException &failure) {
        EXPECT_EQ(failure.existingClientId(), u"c42"_s);
    }
    // The failing call itself is recorded, so one entry means that it was neither repeated nor
    // followed by another operation.
    EXPECT_EQ(crm->calls.size(), 1u);
}

// A small JSON object for operations that take or answer free-form fields, such as patchProject,
// updateOrder and getQuoteRawLineItems.
const Json kFields { { "priority", "high" } };

// Called once for the input and once for the expected argument, so the two are separate but equal
// objects. Nested fields, a list and a number are filled to cover more than flat text.
NewProject newProject()
{
    NewProject project;
    project.fields.title = u"Kitchen"_s;
    project.fields.projectTypeIds = { u"t1"_s, u"t2"_s };
    project.clientId = u"c1"_s;
    project.lengthCm = 320;
    return project;
}

// Mixes a deadline of std::nullopt and an empty client id with a clearing flag. These are values a
// forwarding step could drop as unset, so the case expects them to arrive as given.
ProjectUpdate projectUpdate()
{
    ProjectUpdate update;
    update.id = u"p1"_s;
    update.fields.deadline = std::nullopt;
    update.clientId = QString();
    update.clearAddressGeo = true;
    return update;
}

// One option is false and the other true, so swapping the two or replacing both with one value
// changes the result.
StageChange stageChange()
{
    StageChange change { .projectId = u"p1"_s, .stage = { u"7"_s, u"installation"_s } };
    change.options.skipNotifyTeam = false;
    change.options.skipCreateTask = true;
    return change;
}

ClientUpdate clientUpdate()
{
    ClientUpdate update;
    update.id = u"c1"_s;
    update.fields.name = u"Ann"_s;
    update.clearAccount = true;
    update.sendLocale = true;
    return update;
}

// Sets nothing but the name. The case that uses it expects the flags to arrive as false, so that
// expectation is written out in full instead of calling this function again.
NewAccount newAccount()
{
    NewAccount account;
    account.fields.name = u"Oak Builders"_s;
    return account;
}

// The parse result is dereferenced at once while the file's constants are set up, so the text has
// to be one that parses. The estimate payment, manual deposit and reminder cases share it.
const DateTime kMay = *DateTime::parse(u"2025-05-02T09:00:00"_s);

// Two rows cover defaults: getPendingWarnings(10) must arrive as 10 and 0, and getProjects() as a
// default-built query. patchProject and patchProjectCode keep the repository's argument order,
// with the project id last, while other operations here put it first, so the order cannot be
// carried over from one row to the next.
INSTANTIATE_TEST_SUITE_P(Projects, CrmForwarding,
    testing::Values(
        ForwardCase { "getProjects",
            [](CrmRepository &r) {
                return run(r.getProjects({ .accountId = u"a1"_s, .perPage = 25 }));
            },
            { "getProjects", { arg(ProjectListQuery { .accountId = u"a1"_s, .perPage = 25 }) } },
            arg(QList<Project> { withId<Project>(u"p9"_s) }) },
        ForwardCase { "getProjectsWithoutInputs",
            [](CrmRepository &r) { return run(r.getProjects()); },
            { "getProjects", { arg(ProjectListQuery {}) } } },
        ForwardCase { "getProjectsPaginated",
            [](CrmRepository &r) {
                // Page 3 is asked for and the scripted answer says page 3 of 4 with 70 in total,
                // so the paging numbers are checked on the way back as well.
                return run(r.getProjectsPaginated({ .page = 3, .status = u"open"_s }));
            },
            { "getProjectsPaginated",
                { arg(ProjectPageQuery { .page = 3, .status = u"open"_s }) } },
            arg(PaginatedProjects { .currentPage = 3, .lastPage = 4, .total = 70 }) },
        ForwardCase { "getProject", [](CrmRepository &r) { return run(r.getProject(u"p1"_s)); },
            { "getProject", { arg(u"p1"_s) } }, arg(withId<Project>(u"p1"_s)) },
        ForwardCase { "getProjectSummary",
            [](CrmRepository &r) { return run(r.getProjectSummary(u"p1"_s)); },
            { "getProjectSummary", { arg(u"p1"_s) } } },
        ForwardCase { "getProjectDetailsBundle",
            [](CrmRepository &r) { return run(r.getProjectDetailsBundle(u"p1"_s)); },
            { "getProjectDetailsBundle", { arg(u"p1"_s) } } },
        ForwardCase { "getPendingWarningsFromTheStart",
            [](CrmRepository &r) { return run(r.getPendingWarnings(10)); },
            { "getPendingWarnings", { arg(10), arg(0) } } },
        ForwardCase { "getPendingWarningsFurtherOn",
            [](CrmRepository &r) { return run(r.getPendingWarnings(10, 30)); },
            { "getPendingWarnings", { arg(10), arg(30) } } },
        ForwardCase { "createProject",
            [](CrmRepository &r) { return run(r.createProject(newProject())); },
            { "createProject", { arg(newProject()) } }, arg(withId<Project>(u"p2"_s)) },
        ForwardCase { "updateProject",
            [](CrmRepository &r) { return run(r.updateProject(projectUpdate())); },
            { "updateProject", { arg(projectUpdate()) } }, arg(withId<Project>(u"p1"_s)) },
        ForwardCase { "updateProjectStage",
            [](CrmRepository &r) { return run(r.updateProjectStage(stageChange())); },
            { "updateProjectStage", { arg(stageChange()) } } },
        ForwardCase { "reorderProject",
            [](CrmRepository &r) {
                return run(r.reorderProject({ .projectId = u"p1"_s, .newOrder = 3 }));
            },
            { "reorderProject", { arg(ProjectReorder { .projectId = u"p1"_s, .newOrder = 3 }) } } },
        ForwardCase { "patchProject",
            [](CrmRepository &r) { return run(r.patchProject(kFields, u"p1"_s)); },
            { "patchProject", { arg(kFields), arg(u"p1"_s) } }, arg(withId<Project>(u"p1"_s)) },
        ForwardCase { "patchProjectDescription",
            [](CrmRepository &r) {
                // The text comes first here and second in the data source: (Two walls, p1) must
                // arrive as (p1, Two walls). Both are strings, so leaving out the swap would still
                // compile.
                return run(r.patchProjectDescription(u"Two walls"_s, u"p1"_s));
            },
            { "patchProjectDescription", { arg(u"p1"_s), arg(u"Two walls"_s) } } },
        ForwardCase { "generateProjectCode",
            [](CrmRepository &r) { return run(r.generateProjectCode(u"p1"_s)); },
            { "generateProjectCode", { arg(u"p1"_s) } } },
        ForwardCase { "patchProjectCode",
            [](CrmRepository &r) { return run(r.patchProjectCode(u"K-7"_s, u"p1"_s)); },
            { "patchProjectCode", { arg(u"K-7"_s), arg(u"p1"_s) } } },
        ForwardCase { "deleteProject",
            [](CrmRepository &r) { return run(r.deleteProject(u"p1"_s)); },
            { "deleteProject", { arg(u"p1"_s) } } },
        ForwardCase { "exportJobHeaderPdf",
            [](CrmRepository &r) { return run(r.exportJobHeaderPdf(u"p1"_s)); },
            { "exportJobHeaderPdf", { arg(u"p1"_s) } }, arg(QByteArray("%PDF-1.7")) },
        ForwardCase { "skipStageRequirement",
            [](CrmRepository &r) {
                // The repository takes completed first, the data source takes it last: (completed,
                // p1, measure) becomes (p1, measure, completed). It is expected as an optional,
                // the two others as plain strings.
                return run(r.skipStageRequirement(u"completed"_s, u"p1"_s, u"measure"_s));
            },
            { "skipStageRequirement",
                { arg(u"p1"_s), arg(u"measure"_s), arg(std::optional(u"completed"_s)) } } },
        ForwardCase { "skipStageRequirementUndone",
            [](CrmRepository &r) {
                // Without a value the third argument must still be there as an empty optional, so
                // the count stays at three and nothing is put in its place.
                return run(r.skipStageRequirement(std::nullopt, u"p1"_s, u"measure"_s));
            },
            { "skipStageRequirement",
                { arg(u"p1"_s), arg(u"measure"_s), arg(std::optional<QString>()) } } }),
    [](const auto &info) { return std::string(info.param.name); });

// patchProjectEstimate takes the fields first but the data source takes the id first, so (kFields,
// e1) arrives as (e1, kFields); the other rows pass one argument through.
INSTANTIATE_TEST_SUITE_P(Estimates, CrmForwarding,
    testing::Values(ForwardCase { "getProjectEstimates",
                        [](CrmRepository &r) { return run(r.getProjectEstimates(u"p1"_s)); },
                        { "getProjectEstimates", { arg(u"p1"_s) } } },
        ForwardCase { "getProjectEstimate",
            [](CrmRepository &r) { return run(r.getProjectEstimate(u"e1"_s)); },
            { "getProjectEstimate", { arg(u"e1"_s) } } },
        ForwardCase { "patchProjectEstimate",
            [](CrmRepository &r) { return run(r.patchProjectEstimate(kFields, u"e1"_s)); },
            { "patchProjectEstimate", { arg(u"e1"_s), arg(kFields) } } },
        ForwardCase { "deleteProjectEstimate",
            [](CrmRepository &r) { return run(r.deleteProjectEstimate(u"e1"_s)); },
            { "deleteProjectEstimate", { arg(u"e1"_s) } } },
        ForwardCase { "recordProjectEstimatePayment",
            [](CrmRepository &r) {
                return run(r.recordProjectEstimatePayment({ .estimateId = u"e1"_s,
                    .amount = 150.5,
                    .paymentMethod = u"check"_s,
                    .paymentDate = kMay }));
            },
            { "recordProjectEstimatePayment",
                { arg(EstimatePayment { .estimateId = u"e1"_s,
                    .amount = 150.5,
                    .paymentMethod = u"check"_s,
                    .paymentDate = kMay }) } } },
        ForwardCase { "exportProjectEstimateToQuickBooks",
            [](CrmRepository &r) { return run(r.exportProjectEstimateToQuickBooks(u"e1"_s)); },
            { "exportProjectEstimateToQuickBooks", { arg(u"e1"_s) } } },
        ForwardCase { "acceptProjectEstimate",
            [](CrmRepository &r) { return run(r.acceptProjectEstimate(u"e1"_s)); },
            { "acceptProjectEstimate", { arg(u"e1"_s) } } },
        ForwardCase { "sendProjectEstimate",
            [](CrmRepository &r) { return run(r.sendProjectEstimate(u"e1"_s)); },
            { "sendProjectEstimate", { arg(u"e1"_s) } } }),
    [](const auto &info) { return std::string(info.param.name); });

// getClients() without inputs must arrive with all set to true and includeInactive to false.
// setCreditLimit swaps its last two arguments, so (c1, net 30, 2500) arrives as (c1, 2500.0, net
// 30), with the amount expected as a double and the text as an optional. patchClient puts the id
// ahead of the fields. deactivateClient with no reason must pass an empty optional on.
INSTANTIATE_TEST_SUITE_P(Clients, CrmForwarding,
    testing::Values(
        ForwardCase { "getClientsWithoutInputsAsksForEveryActiveClient",
            [](CrmRepository &r) { return run(r.getClients()); },
            { "getClients", { arg(ClientListQuery { .all = true, .includeInactive = false }) } },
            arg(QList<Client> { withId<Client>(u"c1"_s) }) },
        ForwardCase { "getClientsSearched",
            [](CrmRepository &r) {
                // A query that is given goes through as it is: the expected one does not set all,
                // so the default used by the call without inputs must not be mixed into it.
                return run(r.getClients({ .includeInactive = true, .search = u"oak"_s }));
            },
            { "getClients",
                { arg(ClientListQuery { .includeInactive = true, .search = u"oak"_s }) } } },
        ForwardCase { "getClientsPaginated",
            [](CrmRepository &r) {
                return run(r.getClientsPaginated({ .page = 2, .tags = { u"vip"_s } }));
            },
            { "getClientsPaginated", { arg(ClientPageQuery { .page = 2, .tags = { u"vip"_s } }) } },
            arg(PaginatedClients { .page = 2, .lastPage = 5, .total = 90 }) },
        ForwardCase { "getClient", [](CrmRepository &r) { return run(r.getClient(u"c1"_s)); },
            { "getClient", { arg(u"c1"_s) } }, arg(withId<Client>(u"c1"_s)) },
        ForwardCase { "createClient",
            [](CrmRepository &r) {
                return run(
                    r.createClient({ .fields = { .name = u"Ann"_s }, .createAccount = true }));
            },
            { "createClient",
                { arg(NewClient { .fields = { .name = u"Ann"_s }, .createAccount = true }) } },
            arg(withId<Client>(u"c3"_s)) },
        ForwardCase { "updateClient",
            [](CrmRepository &r) { return run(r.updateClient(clientUpdate())); },
            { "updateClient", { arg(clientUpdate()) } } },
        ForwardCase { "patchClient",
            [](CrmRepository &r) { return run(r.patchClient(kFields, u"c1"_s)); },
            { "patchClient", { arg(u"c1"_s), arg(kFields) } } },
        ForwardCase { "deleteClientKeepingItsProjects",
            [](CrmRepository &r) { return run(r.deleteClient(u"c1"_s, true)); },
            { "deleteClient", { arg(u"c1"_s), arg(true) } } },
        ForwardCase { "getClientFilterOptions",
            [](CrmRepository &r) { return run(r.getClientFilterOptions()); },
            { "getClientFilterOptions", {} },
            arg(ClientFilterOptions { .sources = { u"web"_s }, .tags = { u"vip"_s } }) },
        ForwardCase { "togglePoRequired",
            [](CrmRepository &r) { return run(r.togglePoRequired(u"c1"_s, false)); },
            { "togglePoRequired", { arg(u"c1"_s), arg(false) } } },
        ForwardCase { "setCreditLimit",
            [](CrmRepository &r) { return run(r.setCreditLimit(u"c1"_s, u"net 30"_s, 2500)); },
            { "setCreditLimit", { arg(u"c1"_s), arg(2500.0), arg(std::optional(u"net 30"_s)) } } },
        ForwardCase { "removeCreditLimit",
            [](CrmRepository &r) { return run(r.removeCreditLimit(u"c1"_s)); },
            { "removeCreditLimit", { arg(u"c1"_s) } } },
        ForwardCase { "setPortalAccess",
            [](CrmRepository &r) { return run(r.setPortalAccess(u"c1"_s, true)); },
            { "setPortalAccess", { arg(u"c1"_s), arg(true) } } },
        ForwardCase { "sendMagicLinkEmail",
            [](CrmRepository &r) { return run(r.sendMagicLinkEmail(u"c1"_s)); },
            { "sendMagicLinkEmail", { arg(u"c1"_s) } }, arg(Json { { "success", true } }) },
        ForwardCase { "generateMagicLink",
            [](CrmRepository &r) { return run(r.generateMagicLink(u"c1"_s)); },
            { "generateMagicLink", { arg(u"c1"_s) } },
            arg(Json { { "url", "https://portal.example/m/x" }, { "expires_at", "soon" } }) },
        ForwardCase { "lockClient",
            [](CrmRepository &r) { return run(r.lockClient(u"c1"_s, u"unpaid"_s)); },
            { "lockClient", { arg(u"c1"_s), arg(std::optional(u"unpaid"_s)) } } },
        ForwardCase { "unlockClient", [](CrmRepository &r) { return run(r.unlockClient(u"c1"_s)); },
            { "unlockClient", { arg(u"c1"_s) } } },
        ForwardCase { "deactivateClientWithoutReason",
            [](CrmRepository &r) { return run(r.deactivateClient(u"c1"_s, std::nullopt)); },
            { "deactivateClient", { arg(u"c1"_s), arg(std::optional<QString>()) } } },
        ForwardCase { "reactivateClient",
            [](CrmRepository &r) { return run(r.reactivateClient(u"c1"_s)); },
            { "reactivateClient", { arg(u"c1"_s) } } }),
    [](const auto &info) { return std::string(info.param.name); });

// createAccount is the row where the expected side says more than the input: the five flags in the
// fields and createClient are left unset by newAccount() and have to reach the data source as
// false. getAccounts, getAccountTypes and getAccountGroupingSuggestions expect an empty argument
// list, so a call recorded with any argument fails the size check.
INSTANTIATE_TEST_SUITE_P(Accounts, CrmForwarding,
    testing::Values(
        ForwardCase { "getAccounts", [](CrmRepository &r) { return run(r.getAccounts()); },
            { "getAccounts", {} } },
        ForwardCase { "getAccount", [](CrmRepository &r) { return run(r.getAccount(u"a1"_s)); },
            { "getAccount", { arg(u"a1"_s) } } },
        ForwardCase { "createAccountWithoutFlagsSendsThemFalse",
            [](CrmRepository &r) { return run(r.createAccount(newAccount())); },
            { "createAccount",
                { arg(NewAccount { .fields = { .name = u"Oak Builders"_s,
                                       .poRequired = false,
                                       .taxExempt = false,
                                       .lockPriceList = false,
                                       .creditLimitEnabled = false,
                                       .defaultCommissionEnabled = false },
                    .createClient = false }) } } },
        ForwardCase { "updateAccount",
            [](CrmRepository &r) {
                // The id and the clearing flag are all that is set, an update that carries no new
                // value and so depends on the flag getting through.
                return run(r.updateAccount({ .id = u"a1"_s, .clearPriceList = true }));
            },
            { "updateAccount", { arg(AccountUpdate { .id = u"a1"_s, .clearPriceList = true }) } } },
        ForwardCase { "deleteAccount",
            [](CrmRepository &r) { return run(r.deleteAccount(u"a1"_s)); },
            { "deleteAccount", { arg(u"a1"_s) } } },
        ForwardCase { "getAccountGroupingSuggestions",
            [](CrmRepository &r) { return run(r.getAccountGroupingSuggestions()); },
            { "getAccountGroupingSuggestions", {} } },
        ForwardCase { "groupClientsIntoANewAccount",
            [](CrmRepository &r) {
                return run(r.groupClientsIntoAccount({ .clientIds = { u"c1"_s, u"c2"_s },
                    .name = u"Oak"_s,
                    .type = u"builder"_s }));
            },
            { "groupClientsIntoAccount",
                { arg(ClientGrouping { .clientIds = { u"c1"_s, u"c2"_s },
                    .name = u"Oak"_s,
                    .type = u"builder"_s }) } },
            arg(2) },
        ForwardCase { "getAccountTypes", [](CrmRepository &r) { return run(r.getAccountTypes()); },
            { "getAccountTypes", {} } },
        ForwardCase { "createAccountType",
            [](CrmRepository &r) { return run(r.createAccountType(u"Builder"_s)); },
            { "createAccountType", { arg(u"Builder"_s) } } },
        ForwardCase { "updateAccountTypeActiveOnly",
            [](CrmRepository &r) {
                // false is a value and std::nullopt is none: the name must arrive as an empty
                // optional and the flag as an optional that holds false. Testing the flag's value
                // instead of its presence would lose it.
                return run(r.updateAccountType(u"t1"_s, std::nullopt, false));
            },
            { "updateAccountType",
                { arg(u"t1"_s), arg(std::optional<QString>()), arg(std::optional(false)) } } },
        ForwardCase { "deleteAccountType",
            [](CrmRepository &r) { return run(r.deleteAccountType(u"t1"_s)); },
            { "deleteAccountType", { arg(u"t1"_s) } } },
        ForwardCase { "getAccountContacts",
            [](CrmRepository &r) { return run(r.getAccountContacts(u"a1"_s)); },
            { "getAccountContacts", { arg(u"a1"_s) } },
            arg(QList<Contact> { withId<Contact>(u"k1"_s) }) },
        ForwardCase { "createAccountContact",
            [](CrmRepository &r) {
                // receiveQuotes is set to false explicitly, which must not be treated like a flag
                // that was never set.
                return run(r.createAccountContact(
                    u"a1"_s, { .firstName = u"Bo"_s, .receiveQuotes = false }));
            },
            { "createAccountContact",
                { arg(u"a1"_s),
                    arg(AccountContactFields { .firstName = u"Bo"_s, .receiveQuotes = false }) } },
            arg(withId<Contact>(u"k1"_s)) },
        ForwardCase { "updateAccountContact",
            [](CrmRepository &r) {
                return run(r.updateAccountContact(u"a1"_s, u"k1"_s, { .firstName = u"Bo"_s }));
            },
            { "updateAccountContact",
                { arg(u"a1"_s), arg(u"k1"_s), arg(AccountContactFields { .firstName = u"Bo"_s }) } } },
        ForwardCase { "deleteAccountContact",
            [](CrmRepository &r) { return run(r.deleteAccountContact(u"a1"_s, u"k1"_s)); },
            { "deleteAccountContact", { arg(u"a1"_s), arg(u"k1"_s) } } }),
    [](const auto &info) { return std::string(info.param.name); });

// addProjectNote keeps the text ahead of the project id, unlike patchProjectDescription, which
// swaps them. getReminders has two optional inputs, and giving just the second shows that quote
// stays in second place with an empty optional before it.
INSTANTIATE_TEST_SUITE_P(NotesRemindersTypesAndSummary, CrmForwarding,
    testing::Values(ForwardCase { "getClientStorage",
                        [](CrmRepository &r) { return run(r.getClientStorage(u"c1"_s)); },
                        { "getClientStorage", { arg(u"c1"_s) } } },
        ForwardCase { "getClientFiles",
            [](CrmRepository &r) { return run(r.getClientFiles(u"c1"_s)); },
            { "getClientFiles", { arg(u"c1"_s) } } },
        ForwardCase { "addProjectNote",
            [](CrmRepository &r) { return run(r.addProjectNote(u"Called"_s, u"p1"_s)); },
            { "addProjectNote", { arg(u"Called"_s), arg(u"p1"_s) } } },
        ForwardCase { "updateProjectNotes",
            [](CrmRepository &r) {
                return run(r.updateProjectNotes({ .id = u"p1"_s, .internalNotes = u"gate"_s }));
            },
            { "updateProjectNotes",
                { arg(ProjectNotesUpdate { .id = u"p1"_s, .internalNotes = u"gate"_s }) } } },
        ForwardCase { "getReminders",
            [](CrmRepository &r) { return run(r.getReminders(std::nullopt, u"quote"_s)); },
            { "getReminders", { arg(std::optional<QString>()), arg(std::optional(u"quote"_s)) } } },
        ForwardCase { "updateReminder",
            [](CrmRepository &r) {
                return run(
                    r.updateReminder({ .id = u"r1"_s, .title = u"Call"_s, .remindDate = kMay }));
            },
            { "updateReminder",
                { arg(ReminderUpdate { .id = u"r1"_s, .title = u"Call"_s, .remindDate = kMay }) } },
            arg(withId<DeadlineReminder>(u"r1"_s)) },
        ForwardCase { "rescheduleReminder",
            [](CrmRepository &r) { return run(r.rescheduleReminder(u"r1"_s, kMay)); },
            { "rescheduleReminder", { arg(u"r1"_s), arg(kMay) } } },
        ForwardCase { "cancelReminder",
            [](CrmRepository &r) { return run(r.cancelReminder(u"r1"_s)); },
            { "cancelReminder", { arg(u"r1"_s) } } },
        ForwardCase { "deleteReminder",
            [](CrmRepository &r) { return run(r.deleteReminder(u"r1"_s)); },
            { "deleteReminder", { arg(u"r1"_s) } } },
        ForwardCase { "getProjectTypes", [](CrmRepository &r) { return run(r.getProjectTypes()); },
            { "getProjectTypes", {} }, arg(QList<ProjectType> { withId<ProjectType>(u"t1"_s) }) },
        ForwardCase { "createProjectType",
            [](CrmRepository &r) {
                // Colour but no icon here, icon but no colour in the update row, so the two rows
                // together cover both fields.
                return run(r.createProjectType({ .name = u"Bath"_s, .color = u"#fff"_s }));
            },
            { "createProjectType",
                { arg(ProjectTypeFields { .name = u"Bath"_s, .color = u"#fff"_s }) } } },
        ForwardCase { "updateProjectType",
            [](CrmRepository &r) {
                return run(r.updateProjectType(u"t1"_s, { .name = u"Bath"_s, .icon = u"tub"_s }));
            },
            { "updateProjectType",
                { arg(u"t1"_s), arg(ProjectTypeFields { .name = u"Bath"_s, .icon = u"tub"_s }) } },
            arg(withId<ProjectType>(u"t1"_s)) },
        ForwardCase { "deleteProjectType",
            [](CrmRepository &r) { return run(r.deleteProjectType(u"t1"_s)); },
            { "deleteProjectType", { arg(u"t1"_s) } } },
        ForwardCase { "reorderProjectTypes",
            [](CrmRepository &r) {
                // The ids are given out of alphabetical order, because the order is the message: a
                // list that was sorted on the way would not match.
                return run(r.reorderProjectTypes({ u"t2"_s, u"t1"_s }));
            },
            { "reorderProjectTypes", { arg(QStringList { u"t2"_s, u"t1"_s }) } } },
        ForwardCase { "createVisualizerPhotoLink",
            [](CrmRepository &r) {
                return run(
                    r.createVisualizerPhotoLink({ .projectId = u"p1"_s, .quoteId = u"q1"_s }));
            },
            { "createVisualizerPhotoLink",
                { arg(VisualizerPhotoLinkRequest { .projectId = u"p1"_s, .quoteId = u"q1"_s }) } },
            arg(u"https://v.example/s/1"_s) },
        ForwardCase { "getVisualizerPhotoSessions",
            [](CrmRepository &r) { return run(r.getVisualizerPhotoSessions(u"p1"_s)); },
            { "getVisualizerPhotoSessions", { arg(u"p1"_s) } } },
        ForwardCase { "deleteVisualizerPhotoSession",
            [](CrmRepository &r) { return run(r.deleteVisualizerPhotoSession(u"s1"_s)); },
            { "deleteVisualizerPhotoSession", { arg(u"s1"_s) } } },
        ForwardCase { "getDailySummary", [](CrmRepository &r) { return run(r.getDailySummary()); },
            { "getDailySummary", {} } }),
    [](const auto &info) { return std::string(info.param.name); });

// Names the project, piece and client together, so a file operation that forwarded just part of
// the owner would not match.
const FileOwner kPiece { .projectId = u"p1"_s, .pieceId = u"pc1"_s, .clientId = u"c1"_s };
// The piece and client stay at their defaults, which the folder rows use to check an owner that is
// a project and nothing more.
const FileOwner kProjectOnly { .projectId = u"p1"_s };

// Returns one object for the whole run. The updateDrawing row compares addresses, so the input and
// the expected argument must refer to the same instance; a static local gives that and is created
// on the first call.
CrashReporting &drawingReporting()
{
    static CrashReporting reporting;
    return reporting;
}

// Pairs clearing flags with values: a discount type beside clearDiscount and a project id beside
// clearProject. The expected argument holds both, so the repository has to pass the combination on
// and not settle which one wins.
QuoteChanges discountCleared()
{
    QuoteChanges changes;
    changes.clearDiscount = true;
    changes.discountType = u"percentage"_s;
    changes.projectId = u"p2"_s;
    changes.clearProject = true;
    return changes;
}

// getQuotes() without inputs must arrive as a default-built filter, and its scripted answer has
// truncated set, so the flag has to survive along with the list. approveQuote and
// cancelQuoteAcceptance expect their text as an optional, whereas rejectQuote expects a plain
// string.
INSTANTIATE_TEST_SUITE_P(Quotes, CrmForwarding,
    testing::Values(
        ForwardCase { "getQuotesOfTheWholeCompany",
            [](CrmRepository &r) { return run(r.getQuotes()); },
            { "getQuotes", { arg(QuoteFilters {}) } },
            arg(QuoteList { .quotes = { withId<Quote>(u"q1"_s) }, .truncated = true }) },
        ForwardCase { "getQuotesOfAClient",
            [](CrmRepository &r) { return run(r.getQuotes({ .clientId = u"c1"_s })); },
            { "getQuotes", { arg(QuoteFilters { .clientId = u"c1"_s }) } } },
        ForwardCase { "getQuote", [](CrmRepository &r) { return run(r.getQuote(u"q1"_s)); },
            { "getQuote", { arg(u"q1"_s) } }, arg(withId<Quote>(u"q1"_s)) },
        ForwardCase { "getQuoteApprovalHistory",
            [](CrmRepository &r) { return run(r.getQuoteApprovalHistory(u"q1"_s)); },
            { "getQuoteApprovalHistory", { arg(u"q1"_s) } } },
        ForwardCase { "getQuoteRawLineItems",
            [](CrmRepository &r) { return run(r.getQuoteRawLineItems(u"q1"_s)); },
            { "getQuoteRawLineItems", { arg(u"q1"_s) } }, arg(QList<Json> { kFields }) },
        ForwardCase { "createQuote",
            [](CrmRepository &r) {
                return run(r.createQuote({ .projectId = u"p1"_s, .name = u"Option A"_s }));
            },
            { "createQuote",
                { arg(QuoteDraft { .projectId = u"p1"_s, .name = u"Option A"_s }) } } },
        ForwardCase { "updateQuoteWithItsClearingFlags",
            [](CrmRepository &r) { return run(r.updateQuote(u"q1"_s, discountCleared())); },
            { "updateQuote", { arg(u"q1"_s), arg(discountCleared()) } } },
        ForwardCase { "deleteQuote", [](CrmRepository &r) { return run(r.deleteQuote(u"q1"_s)); },
            { "deleteQuote", { arg(u"q1"_s) } } },
        ForwardCase { "sendQuote",
            [](CrmRepository &r) {
                return run(
                    r.sendQuote(u"q1"_s, { .email = u"ann@example.com"_s, .sendPdf = true }));
            },
            { "sendQuote",
                { arg(u"q1"_s),
                    arg(QuoteSending { .email = u"ann@example.com"_s, .sendPdf = true }) } } },
        ForwardCase { "shareQuotePdf",
            [](CrmRepository &r) {
                return run(r.shareQuotePdf(
                    u"q1"_s, { .fileName = u"q.pdf"_s, .pdf = "%PDF", .pricingMode = u"total"_s }));
            },
            { "shareQuotePdf",
                { arg(u"q1"_s),
                    arg(QuotePdfShare {
                        .fileName = u"q.pdf"_s, .pdf = "%PDF", .pricingMode = u"total"_s }) } },
            arg(u"https://share.example/q1"_s) },
        ForwardCase { "getQuoteAcceptLink",
            [](CrmRepository &r) { return run(r.getQuoteAcceptLink(u"q1"_s)); },
            { "getQuoteAcceptLink", { arg(u"q1"_s) } } },
        ForwardCase { "setQuoteFollowUpsStopped",
            [](CrmRepository &r) { return run(r.setQuoteFollowUpsStopped(u"q1"_s, true)); },
            { "setQuoteFollowUpsStopped", { arg(u"q1"_s), arg(true) } } },
        ForwardCase { "submitQuoteForApproval",
            [](CrmRepository &r) {
                // The second argument is given and the third is not, so a present and an empty
                // optional of the same type sit side by side; swapping them would be caught.
                return run(r.submitQuoteForApproval(u"q1"_s, u"u7"_s, std::nullopt));
            },
            { "submitQuoteForApproval",
                { arg(u"q1"_s), arg(std::optional(u"u7"_s)), arg(std::optional<QString>()) } } },
        ForwardCase { "approveQuote",
            [](CrmRepository &r) { return run(r.approveQuote(u"q1"_s, u"ok"_s)); },
            { "approveQuote", { arg(u"q1"_s), arg(std::optional(u"ok"_s)) } } },
        ForwardCase { "rejectQuote",
            [](CrmRepository &r) { return run(r.rejectQuote(u"q1"_s, u"too high"_s)); },
            { "rejectQuote", { arg(u"q1"_s), arg(u"too high"_s) } } },
        ForwardCase { "markQuoteAsAccepted",
            [](CrmRepository &r) {
                return run(r.markQuoteAsAccepted(
                    u"q1"_s, { .skipNotifyTeam = true, .confirmSupersede = true }));
            },
            { "markQuoteAsAccepted",
                { arg(u"q1"_s),
                    arg(QuoteAcceptance { .skipNotifyTeam = true, .confirmSupersede = true }) } } },
        ForwardCase { "cancelQuoteAcceptance",
            [](CrmRepository &r) { return run(r.cancelQuoteAcceptance(u"q1"_s, u"typo"_s)); },
            { "cancelQuoteAcceptance", { arg(u"q1"_s), arg(std::optional(u"typo"_s)) } } }),
    [](const auto &info) { return std::string(info.param.name); });

// Two of these operations reorder, sendPaymentLink and recordPayment: sendPaymentLink(Balance, p1,
// 120.25) arrives as (120.25, Balance, p1). getOrdersStats is scripted with an empty JSON object,
// which differs from a default-built value, as that is null, so the row can tell a returned answer
// from none.
INSTANTIATE_TEST_SUITE_P(DepositsAndOrders, CrmForwarding,
    testing::Values(
        ForwardCase { "recordManualQuoteDeposit",
            [](CrmRepository &r) {
                return run(r.recordManualQuoteDeposit(
                    u"q1"_s, { .amount = 500, .paymentMethod = u"cash"_s, .paymentDate = kMay }));
            },
            { "recordManualQuoteDeposit",
                { arg(u"q1"_s),
                    arg(ManualDeposit {
                        .amount = 500, .paymentMethod = u"cash"_s, .paymentDate = kMay }) } } },
        ForwardCase { "sendDepositRequest",
            [](CrmRepository &r) {
                return run(
                    r.sendDepositRequest(u"q1"_s, { u"cc@example.com"_s }, u"a@example.com"_s));
            },
            { "sendDepositRequest",
                { arg(u"q1"_s), arg(QStringList { u"cc@example.com"_s }),
                    arg(u"a@example.com"_s) } },
            arg(Json { { "sent", true } }) },
        ForwardCase { "quoteEmailPreview",
            [](CrmRepository &r) {
                return run(
                    r.quoteEmailPreview(u"q1"_s, { .type = u"approval"_s, .sendPdf = true }));
            },
            { "quoteEmailPreview",
                { arg(u"q1"_s),
                    arg(QuoteEmailPreviewRequest { .type = u"approval"_s, .sendPdf = true }) } } },
        ForwardCase { "depositRequestPreview",
            [](CrmRepository &r) { return run(r.depositRequestPreview(u"q1"_s)); },
            { "depositRequestPreview", { arg(u"q1"_s) } } },
        ForwardCase { "sendPaymentLink",
            [](CrmRepository &r) { return run(r.sendPaymentLink(u"Balance"_s, u"p1"_s, 120.25)); },
            { "sendPaymentLink",
                { arg(120.25), arg(std::optional(u"Balance"_s)), arg(u"p1"_s) } } },
        ForwardCase { "createOrderFromQuote",
            [](CrmRepository &r) {
                return run(r.createOrderFromQuote(
                    u"q1"_s, { .paymentTerms = u"net30"_s, .poNumber = u"PO-9"_s }));
            },
            { "createOrderFromQuote",
                { arg(u"q1"_s),
                    arg(OrderFromQuote { .paymentTerms = u"net30"_s, .poNumber = u"PO-9"_s }) } },
            arg(withId<Order>(u"o1"_s)) },
        ForwardCase { "getOrders",
            [](CrmRepository &r) { return run(r.getOrders({ .paymentStatus = u"unpaid"_s })); },
            { "getOrders", { arg(OrderFilters { .paymentStatus = u"unpaid"_s }) } } },
        ForwardCase { "getOrder", [](CrmRepository &r) { return run(r.getOrder(u"o1"_s)); },
            { "getOrder", { arg(u"o1"_s) } } },
        ForwardCase { "getOrdersStats", [](CrmRepository &r) { return run(r.getOrdersStats()); },
            { "getOrdersStats", {} }, arg(Json::object()) },
        ForwardCase { "updateOrder",
            [](CrmRepository &r) { return run(r.updateOrder(u"o1"_s, kFields)); },
            { "updateOrder", { arg(u"o1"_s), arg(kFields) } } },
        ForwardCase { "cancelOrder", [](CrmRepository &r) { return run(r.cancelOrder(u"o1"_s)); },
            { "cancelOrder", { arg(u"o1"_s) } } },
        ForwardCase { "deleteOrder", [](CrmRepository &r) { return run(r.deleteOrder(u"o1"_s)); },
            { "deleteOrder", { arg(u"o1"_s) } } },
        ForwardCase { "recordPayment",
            [](CrmRepository &r) {
                // The amount moves from last to first: (check, o1, #1042, 75.5) must arrive as
                // (75.5, check, o1, #1042). The last one is expected as an optional. The three
                // texts are all strings, so their distinct values are what expose a mix-up.
                return run(r.recordPayment(u"check"_s, u"o1"_s, u"#1042"_s, 75.5));
            },
            { "recordPayment",
                { arg(75.5), arg(u"check"_s), arg(u"o1"_s), arg(std::optional(u"#1042"_s)) } } },
        ForwardCase { "exportToQuickBooks",
            [](CrmRepository &r) { return run(r.exportToQuickBooks(u"o1"_s)); },
            { "exportToQuickBooks", { arg(u"o1"_s) } } },
        ForwardCase { "retryQuickBooksExport",
            [](CrmRepository &r) { return run(r.retryQuickBooksExport(u"o1"_s)); },
            { "retryQuickBooksExport", { arg(u"o1"_s) } } },
        ForwardCase { "disableQuickBooksExport",
            [](CrmRepository &r) { return run(r.disableQuickBooksExport(u"o1"_s)); },
            { "disableQuickBooksExport", { arg(u"o1"_s) } } }),
    [](const auto &info) { return std::string(info.param.name); });

// Uploading an empty list must still lead to one data source call; the repository may not cut it
// short. globalSearch swaps its arguments, so (8, oak) arrives as (oak, 8).
INSTANTIATE_TEST_SUITE_P(FilesFoldersDrawingsAndSearch, CrmForwarding,
    testing::Values(ForwardCase { "getProjectFilesOfAPiece",
                        [](CrmRepository &r) { return run(r.getProjectFiles(kPiece)); },
                        { "getProjectFiles", { arg(kPiece) } } },
        ForwardCase { "uploadNoFilesIntoAFolder",
            [](CrmRepository &r) { return run(r.uploadProjectFiles({}, kProjectOnly, u"f1"_s)); },
            { "uploadProjectFiles",
                { arg(QList<FileToUpload> {}), arg(kProjectOnly), arg(std::optional(u"f1"_s)) } } },
        ForwardCase { "uploadProjectFiles",
            [](CrmRepository &r) {
                // The piece owner and an empty folder, against the project owner and folder f1 in
                // the row above, show that neither is filled in from the other.
                return run(r.uploadProjectFiles(
                    { { .bytes = "jpg", .name = u"a.jpg"_s } }, kPiece, std::nullopt));
            },
            { "uploadProjectFiles",
                { arg(QList<FileToUpload> { { .bytes = "jpg", .name = u"a.jpg"_s } }), arg(kPiece),
                    arg(std::optional<QString>()) } } },
        ForwardCase { "updateProjectFileToTheTopLevel",
            [](CrmRepository &r) {
                // setFolderId is true while no folder id is given, which is how a move to the top
                // level is told apart from an update that leaves the folder alone. Dropping the
                // flag would turn the one into the other.
                return run(
                    r.updateProjectFile(kProjectOnly, { .fileId = u"fi1"_s, .setFolderId = true }));
            },
            { "updateProjectFile",
                { arg(kProjectOnly),
                    arg(ProjectFileUpdate { .fileId = u"fi1"_s, .setFolderId = true }) } } },
        ForwardCase { "deleteProjectFile",
            [](CrmRepository &r) { return run(r.deleteProjectFile(kPiece, u"fi1"_s)); },
            { "deleteProjectFile", { arg(kPiece), arg(u"fi1"_s) } } },
        ForwardCase { "createProjectFolder",
            [](CrmRepository &r) {
                return run(r.createProjectFolder(kProjectOnly, u"Photos"_s, u"f0"_s));
            },
            { "createProjectFolder",
                { arg(kProjectOnly), arg(u"Photos"_s), arg(std::optional(u"f0"_s)) } } },
        ForwardCase { "updateProjectFolderToTheTopLevel",
            [](CrmRepository &r) {
                return run(r.updateProjectFolder(
                    kProjectOnly, { .folderId = u"f1"_s, .setParentId = true }));
            },
            { "updateProjectFolder",
                { arg(kProjectOnly),
                    arg(ProjectFolderUpdate { .folderId = u"f1"_s, .setParentId = true }) } } },
        ForwardCase { "updateProjectFolderLeftWhereItIs",
            [](CrmRepository &r) {
                // A rename without setParentId: the flag must arrive as unset as it was given, or
                // the folder would be moved as well.
                return run(r.updateProjectFolder(
                    kProjectOnly, { .folderId = u"f1"_s, .name = u"Site"_s }));
            },
            { "updateProjectFolder",
                { arg(kProjectOnly),
                    arg(ProjectFolderUpdate { .folderId = u"f1"_s, .name = u"Site"_s }) } } },
        ForwardCase { "deleteProjectFolder",
            [](CrmRepository &r) { return run(r.deleteProjectFolder(kProjectOnly, u"f1"_s)); },
            { "deleteProjectFolder", { arg(kProjectOnly), arg(u"f1"_s) } } },
        ForwardCase { "getOrCreateActivityFolder",
            [](CrmRepository &r) {
                return run(r.getOrCreateActivityFolder(u"act1"_s, std::nullopt));
            },
            { "getOrCreateActivityFolder", { arg(u"act1"_s), arg(std::optional<QString>()) } } },
        ForwardCase { "getProjectInventoryFiles",
            [](CrmRepository &r) { return run(r.getProjectInventoryFiles(u"p1"_s)); },
            { "getProjectInventoryFiles", { arg(u"p1"_s) } },
            arg(QList<InventoryGroup> {
                { .filesCount = 3, .id = u"pc1"_s, .title = u"Island"_s } }) },
        ForwardCase { "getProjectDrawings",
            [](CrmRepository &r) { return run(r.getProjectDrawings(u"p1"_s)); },
            { "getProjectDrawings", { arg(u"p1"_s) } }, arg(QList<Json> { kFields }) },
        ForwardCase { "updateDrawing",
            [](CrmRepository &r) {
                // Passes the reporting object by reference, and the expected third argument is its
                // address, so a copy made on the way would fail.
                return run(r.updateDrawing(u"d1"_s, kFields, drawingReporting()));
            },
            { "updateDrawing", { arg(u"d1"_s), arg(kFields), arg(&drawingReporting()) } },
            arg(Json { { "id", "d1" } }) },
        ForwardCase { "globalSearch",
            [](CrmRepository &r) { return run(r.globalSearch(8, u"oak"_s)); },
            { "globalSearch", { arg(u"oak"_s), arg(8) } } }),
    [](const auto &info) { return std::string(info.param.name); });

// Builds the project with the fixed id p1 that the discount tests ask for. The account id may be
// std::nullopt or an empty string, because the discount cases treat them as separate inputs with
// the same outcome.
Project project(const QString &clientId, std::optional<QString> accountId)
{
    Project project = withId<Project>(u"p1"_s);
    project.clientId = clientId;
    project.accountId = std::move(accountId);
    return project;
}

// Has the fixed id c1, which matches the client id used by the projects that have a client. A
// discount can be absent, zero or negative, and the cases expect these three to count alike.
Client client(std::optional<double> discount, std::optional<QString> accountId)
{
    Client client = withId<Client>(u"c1"_s);
    client.discountPercentage = discount;
    client.accountId = std::move(accountId);
    return client;
}

// Takes the id as a parameter, unlike the two builders above, since several accounts exist side by
// side in one test.
Account account(const QString &id, std::optional<double> discount)
{
    Account account = withId<Account>(id);
    account.discountPercentage = discount;
    return account;
}

struct DiscountCase {
    const char *name;
    Project project;
    // Empty when the project has no client; nothing is then stored under c1, and the expected
    // reads contain no getClient.
    std::optional<Client> client;
    // An empty optional means that no default discount applies; it is never written as 0.
    std::optional<double> expected;
    // The reads in order, as operation and id.
    std::vector<std::pair<std::string, QString>> reads;
};

void PrintTo(const DiscountCase &value, std::ostream *out)
{
    *out << value.name;
}

class ProjectDiscount : public CrmRepositoryTest, public testing::WithParamInterface<DiscountCase> {
protected:
    void SetUp() override
    {
        crm->projects.insert(u"p1"_s, GetParam().project);
        if (GetParam().client)
            crm->clients.insert(u"c1"_s, *GetParam().client);
        // The accounts are the same in each case, and the usable discounts differ: 12.5 for the
        // client's account and 10 for the project's, so the result shows where it came from. The
        // other three hold 0, -4 and no value, which are all expected to count as no discount.
        crm->accounts.insert(u"a-client"_s, account(u"a-client"_s, 12.5));
        crm->accounts.insert(u"a-project"_s, account(u"a-project"_s, 10));
        crm->accounts.insert(u"a-zero"_s, account(u"a-zero"_s, 0));
        crm->accounts.insert(u"a-negative"_s, account(u"a-negative"_s, -4));
        crm->accounts.insert(u"a-none"_s, account(u"a-none"_s, std::nullopt));
    }
};

// Walks the lookup in its order: the client's own discount, the client's account, then the
// project's account. Both the value and the list of reads are compared, because a correct value
// could also be reached with needless reads.
TEST_P(ProjectDiscount, ComesFromTheClientThenItsAccountThenTheProjectsAccount)
{
    // Two optionals are compared, so an expected value of none matches none and not a discount of
    // 0.
    EXPECT_EQ(awaitTask(repository.defaultDiscountForProject(u"p1"_s)), GetParam().expected);

    std::vector<std::pair<std::string, QString>> reads;
    // The first argument of each read is its id. at() and any_cast throw if it is absent or not a
    // QString, so a read of another shape fails the test.
    for (const Received &received : crm->calls)
        reads.emplace_back(received.operation, std::any_cast<QString>(received.args.at(0).value));
    EXPECT_EQ(reads, GetParam().reads);
}

// A discount counts when it is above zero. The first row has 5 on the client, so 5 is returned
// after two reads. In the second the client has 0, so a-client is read and gives 12.5, and the
// project's own account with 10 is not read. If the client has no account id, or an empty one,
// a-project is read and gives 10. With neither client nor account the lookup ends after the
// project read, and an empty account id on the project is handled the same way.
INSTANTIATE_TEST_SUITE_P(Sources, ProjectDiscount,
    testing::Values(DiscountCase { "clientDiscountWinsWithoutReadingAnAccount",
                        project(u"c1"_s, u"a-project"_s), client(5, u"a-client"_s), 5,
                        { { "getProject", u"p1"_s }, { "getClient", u"c1"_s } } },
        DiscountCase { "clientAccountWinsOverTheProjectAccount", project(u"c1"_s, u"a-project"_s),
            client(0, u"a-client"_s), 12.5,
            { { "getProject", u"p1"_s }, { "getClient", u"c1"_s },
                { "getAccount", u"a-client"_s } } },
        DiscountCase { "negativeClientDiscountCountsAsNone", project(u"c1"_s, std::nullopt),
            client(-3, u"a-client"_s), 12.5,
            { { "getProject", u"p1"_s }, { "getClient", u"c1"_s },
                { "getAccount", u"a-client"_s } } },
        DiscountCase { "clientWithoutAccountFallsBackToTheProjectAccount",
            project(u"c1"_s, u"a-project"_s), client(std::nullopt, std::nullopt), 10,
            { { "getProject", u"p1"_s }, { "getClient", u"c1"_s },
                { "getAccount", u"a-project"_s } } },
        DiscountCase { "clientWithAnEmptyAccountIdFallsBackToTheProjectAccount",
            project(u"c1"_s, u"a-project"_s), client(0, QString()), 10,
            { { "getProject", u"p1"_s }, { "getClient", u"c1"_s },
                { "getAccount", u"a-project"_s } } },
        DiscountCase { "projectWithoutClientUsesItsAccount", project(QString(), u"a-project"_s),
            std::nullopt, 10, { { "getProject", u"p1"_s }, { "getAccount", u"a-project"_s } } },
        DiscountCase { "projectWithoutClientOrAccountHasNoneAfterOneRead",
            project(QString(), std::nullopt), std::nullopt, std::nullopt,
            { { "getProject", u"p1"_s } } },
        DiscountCase { "projectWithAnEmptyAccountIdHasNone", project(QString(), QString()),
            std::nullopt, std::nullopt, { { "getProject", u"p1"_s } } },
        DiscountCase { "accountDiscountOfZeroIsNone", project(QString(), u"a-zero"_s), std::nullopt,
            std::nullopt, { { "getProject", u"p1"_s }, { "getAccount", u"a-zero"_s } } },
        DiscountCase { "negativeAccountDiscountIsNone", project(u"c1"_s, std::nullopt),
            client(0, u"a-negative"_s), std::nullopt,
            { { "getProject", u"p1"_s }, { "getClient", u"c1"_s },
                { "getAccount", u"a-negative"_s } } },
        DiscountCase { "accountWithoutDiscountIsNone", project(QString(), u"a-none"_s),
            std::nullopt, std::nullopt,
            { { "getProject", u"p1"_s }, { "getAccount", u"a-none"_s } } }),
    [](const auto &info) { return std::string(info.param.name); });

// A read that is made to fail, and how many reads have been made by then, with the failing one
// included.
struct DiscountFailure {
    const char *name;
    std::string failingRead;
    std::size_t reads;
};

void PrintTo(const DiscountFailure &value, std::ostream *out)
{
    *out << value.name;
}

class ProjectDiscountFailure : public CrmRepositoryTest,
                               public testing::WithParamInterface<DiscountFailure> { };

TEST_P(ProjectDiscountFailure, EndsWithTheFailedReadsFailureAndReadsNoFurther)
{
    // Together these make the lookup go as far as the third read: the client's discount is 0, so
    // its account is needed. The account a-client is not stored, since the row that reaches it
    // scripts that read to fail.
    crm->projects.insert(u"p1"_s, project(u"c1"_s, u"a-project"_s));
    crm->clients.insert(u"c1"_s, client(0, u"a-client"_s));
    crm->failures[GetParam().failingRead] = std::make_exception_ptr(NotFoundException());

    EXPECT_THROW(awaitTask(repository.defaultDiscountForProject(u"p1"_s)), NotFoundException);
    // A failing getClient gives 2, so falling back to the project's account after it would make 3
    // and fail.
    EXPECT_EQ(crm->calls.size(), GetParam().reads);
}

// The counts follow the order of the lookup: project first, client second, account third.
INSTANTIATE_TEST_SUITE_P(Reads, ProjectDiscountFailure,
    testing::Values(DiscountFailure { "project", "getProject", 1 },
        DiscountFailure { "client", "getClient", 2 },
        DiscountFailure { "account", "getAccount", 3 }),
    [](const auto &info) { return std::string(info.param.name); });

// A JsonTypeError must reach the caller as that type, since the lookup would otherwise hide a
// malformed reply behind an ordinary result such as no discount.
TEST_F(CrmRepositoryTest, AReplyOfTheWrongShapeFailsAsTheDataSourcesTypeFailure)
{
    crm->failures["getProject"] = std::make_exception_ptr(JsonTypeError("data is not an object"));
    EXPECT_THROW(awaitTask(repository.defaultDiscountForProject(u"p1"_s)), JsonTypeError);
}

} // namespace crmrepositorytest
