/*
 * Tests CompanyRepository over a data source that needs no server: it writes each call down as
 * text and mostly returns that same text inside the result. One table shows that an operation
 * reaches the source once, with its arguments unchanged, and that the source's result comes back.
 * The other tests concern the permission catalogue, which the repository remembers: when it is
 * fetched, which changes make it fetch again, and that a reset of the user state drops it. They
 * look at the recorded calls, where a read answered from the cache leaves no trace.
 */
#include "data/repositories/company/company_repository.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_qstring.h"
#include "core/utils/provider_cache.h"
#include "data/datasources/company/company_datasource.h"
#include "data/repositories/company/company_repository_provider.h"

#include "support/case_call.h"
#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace companyrepositorytest {

// Records each call with its arguments and answers a value that names the call. The catalogue
// it serves belongs to the company asked for, or without one to the backend's current company.
class RecordingCompanies : public CompanyDataSource {
public:
    // The overrides below answer by themselves and do not call into the base, so a null pointer is
    // enough for it.
    RecordingCompanies()
        : CompanyDataSource(nullptr)
    { }

    QCoro::Task<Company> getCompany(QString companyId) override
    {
        // Records first and then returns a company whose name is the call, here getCompany(c1) for
        // the id c1. nameOf below reads it back.
        co_return company(u"getCompany("_s + companyId + u')');
    }
    QCoro::Task<CompanyFilesResponse> getFiles(QString companyId) override
    {
        // Has to come before calls.last() is read: it appends the entry that is then returned, and
        // on a refusal it throws before that point.
        record(u"getFiles("_s + companyId + u')');
        co_return CompanyFilesResponse { .humanSize = calls.last() };
    }
    QCoro::Task<Json> fetchPermissionCatalog(std::optional<QString> companyId) override
    {
        // The call is recorded as asked, the catalogue as the backend would resolve it. Without an
        // id and with currentCompany B the record says fetchPermissionCatalog(none) and
        // locked_permissions is ["B"], so a test can tell from the content whose catalogue it got.
        record(u"fetchPermissionCatalog("_s + companyId.value_or(u"none"_s) + u')');
        co_return Json { { "locked_permissions", { companyId.value_or(currentCompany) } } };
    }
    QCoro::Task<SubdomainCheckResult> checkSubdomain(
        std::optional<QString> companyName, std::optional<QString> subdomain) override
    {
        // An absent argument is written as none, which keeps it apart from an empty one. The whole
        // text is returned in subdomain, the field the forwarding row reads.
        record(u"checkSubdomain("_s + companyName.value_or(u"none"_s) + u','
            + subdomain.value_or(u"none"_s) + u')');
        co_return SubdomainCheckResult { .subdomain = calls.last() };
    }
    QCoro::Task<Company> createCompany(Json data, std::optional<CompanyUploadFile> logo) override
    {
        // A logo adds two parts, bytes and file name, and a missing one adds the single word none:
        // createCompany({"name":"Oak"},png,l.png) against createCompany({},none).
        co_return company(u"createCompany("_s + text(data) + u','
            + (logo ? QString::fromLatin1(logo->bytes) + u',' + logo->fileName.value_or(u"none"_s)
                    : u"none"_s)
            + u')');
    }
    QCoro::Task<Company> updateCompany(
        QString companyId, Json data, CompanyLogoChanges logos) override
    {
        // The logo shows by its bytes, the dashboard logo by its file name, and the removal flag
        // as remove or keep. The row updateCompanyWithLogos gives
        // updateCompany(c1,{},png,d.jpg,remove); with the two logos exchanged it would read
        // jpg,l.png instead.
        co_return company(u"updateCompany("_s + companyId + u',' + text(data) + u','
            + (logos.logo ? QString::fromLatin1(logos.logo->bytes) : u"none"_s) + u','
            + (logos.dashboardLogo ? logos.dashboardLogo->fileName.value_or(u"none"_s) : u"none"_s)
            + u',' + (logos.removeDashboardLogo ? u"remove"_s : u"keep"_s) + u')');
    }
    QCoro::Task<Json> requestCompanyDeletion(QString companyId) override
    {
        co_return object(u"requestCompanyDeletion("_s + companyId + u')');
    }
    QCoro::Task<> cancelCompanyDeletion(QString companyId) override
    {
        record(u"cancelCompanyDeletion("_s + companyId + u')');
        co_return;
    }
    QCoro::Task<Json> uploadMedia(
        QString companyId, QString collection, QByteArray bytes, QString fileName) override
    {
        co_return object(u"uploadMedia("_s + companyId + u',' + collection + u','
            + QString::fromLatin1(bytes) + u',' + fileName + u')');
    }
    QCoro::Task<> deleteMedia(QString companyId, int mediaId) override
    {
        record(u"deleteMedia("_s + companyId + u',' + QString::number(mediaId) + u')');
        co_return;
    }
    QCoro::Task<Json> createCustomRole(QString companyId, CustomRoleInput role) override
    {
        co_return object(u"createCustomRole("_s + companyId + u',' + role.name + u')');
    }
    QCoro::Task<Json> updateCustomRole(
        QString companyId, QString roleId, CustomRoleInput role) override
    {
        co_return object(
            u"updateCustomRole("_s + companyId + u',' + roleId + u',' + role.name + u')');
    }
    QCoro::Task<> deleteCustomRole(QString companyId, QString roleId) override
    {
        record(u"deleteCustomRole("_s + companyId + u',' + roleId + u')');
        co_return;
    }
    QCoro::Task<Json> duplicateRole(QString companyId, QString name, QString roleId) override
    {
        co_return object(u"duplicateRole("_s + companyId + u',' + name + u',' + roleId + u')');
    }
    QCoro::Task<Json> getPortalPreviewToken(QString companyId) override
    {
        co_return object(u"getPortalPreviewToken("_s + companyId + u')');
    }
    QCoro::Task<Json> getNextDocumentNumbers(QString companyId) override
    {
        co_return object(u"getNextDocumentNumbers("_s + companyId + u')');
    }
    QCoro::Task<Company> resubmitForApproval(QString companyId) override
    {
        co_return company(u"resubmitForApproval("_s + companyId + u')');
    }

    // The backend refuses every call from now on, as it would a user without the right.
    bool refuse = false;
    // The company that answers a catalogue request made without an id. Changing it stands for a
    // switch of company on the backend.
    QString currentCompany = u"A"_s;
    QStringList calls;

private:
    void record(const QString &call)
    {
        // Refusing comes before appending, so a refused call is not counted. The exception is
        // raised inside the overriding coroutine and reaches the test when the task is awaited.
        if (refuse)
            throw ForbiddenException(u"No"_s);
        calls.append(call);
    }
    Company company(const QString &call)
    {
        record(call);
        Company result;
        result.name = call;
        return result;
    }
    Json object(const QString &call)
    {
        record(call);
        return Json { { "call", call } };
    }
    // dump() without an indent gives compact text, and ordered_json keeps the keys as inserted, so
    // the expected strings can be written out exactly.
    static QString text(const Json &json) { return QString::fromStdString(json.dump()); }
};

struct ForwardCase {
    const char *name;
    // What the result says of the call that produced it; empty for an operation without one.
    testsupport::CaseCall<QCoro::Task<QString>(CompanyRepository &)> call;
    QString expectedCall;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ForwardCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

// Takes the task by value, so this coroutine's frame owns it until the result is there; a
// reference to the caller's temporary could dangle.
QCoro::Task<QString> nameOf(QCoro::Task<Company> task)
{
    const Company company = co_await task;
    co_return company.name;
}

QCoro::Task<QString> callOf(QCoro::Task<Json> task)
{
    const Json reply = co_await task;
    // at() throws when the key is missing, so a reply that was not passed on intact fails the
    // test.
    co_return reply.at("call").get<QString>();
}

// For operations without a result: the empty text makes the test leave out the comparison of
// results.
QCoro::Task<QString> nothing(QCoro::Task<> task)
{
    co_await task;
    co_return QString();
}

class CompanyForwarding : public testing::TestWithParam<ForwardCase> {
protected:
    // Must be declared before repository, whose initializer reads it. The test keeps its own
    // pointer to look at calls afterwards.
    std::shared_ptr<RecordingCompanies> source = std::make_shared<RecordingCompanies>();
    CompanyRepository repository { source };
};

TEST_P(CompanyForwarding, CallsItsDataSourceWithTheSameArgumentsAndResult)
{
    const QString result = awaitTask(GetParam().call(repository));
    // Compares the whole list, so an extra or repeated call fails as much as a wrong one.
    EXPECT_EQ(source->calls, QStringList { GetParam().expectedCall });
    if (!result.isEmpty()) {
        EXPECT_EQ(result, GetParam().expectedCall);
    }
}

const CustomRoleInput kRole { .name = u"Installer"_s };

// Expected texts must match the format in RecordingCompanies character for character. The row name
// becomes part of the test name, so it has to be unique within the table and made of letters,
// digits and underscores. Reading the permission catalogue has no row, since a cached read does
// not reach the source.
INSTANTIATE_TEST_SUITE_P(Operations, CompanyForwarding,
    testing::Values(
        ForwardCase { "getCompany", [](auto &r) { return nameOf(r.getCompany(u"c1"_s)); },
            u"getCompany(c1)"_s },
        ForwardCase { "getFiles",
            [](auto &r) -> QCoro::Task<QString> {
                // co_await makes the lambda itself a coroutine, whose return type cannot be
                // deduced, hence the explicit one. It captures nothing, and r refers to the
                // fixture's repository, which outlives the task.
                const CompanyFilesResponse files = co_await r.getFiles(u"c1"_s);
                co_return files.humanSize;
            },
            u"getFiles(c1)"_s },
        ForwardCase { "updateCompanyFieldsOnly",
            [](auto &r) {
                // Leaving the logo changes out reaches the source as no logos and no removal:
                // none,none,keep.
                return nameOf(r.updateCompany(u"c1"_s, Json { { "name", "Oak" } }));
            },
            u"updateCompany(c1,{\"name\":\"Oak\"},none,none,keep)"_s },
        ForwardCase { "updateCompanyWithLogos",
            [](auto &r) {
                return nameOf(r.updateCompany(u"c1"_s, Json::object(),
                    { .logo = CompanyUploadFile { "png", u"l.png"_s },
                        .dashboardLogo = CompanyUploadFile { "jpg", u"d.jpg"_s },
                        .removeDashboardLogo = true }));
            },
            u"updateCompany(c1,{},png,d.jpg,remove)"_s },
        ForwardCase { "createCompanyWithLogo",
            [](auto &r) {
                return nameOf(r.createCompany(
                    Json { { "name", "Oak" } }, CompanyUploadFile { "png", u"l.png"_s }));
            },
            u"createCompany({\"name\":\"Oak\"},png,l.png)"_s },
        ForwardCase { "createCompanyWithoutLogo",
            [](auto &r) { return nameOf(r.createCompany(Json::object())); },
            u"createCompany({},none)"_s },
        ForwardCase { "requestDeletion",
            [](auto &r) { return callOf(r.requestCompanyDeletion(u"c1"_s)); },
            u"requestCompanyDeletion(c1)"_s },
        ForwardCase { "cancelDeletion",
            [](auto &r) { return nothing(r.cancelCompanyDeletion(u"c1"_s)); },
            u"cancelCompanyDeletion(c1)"_s },
        ForwardCase { "uploadMedia",
            [](auto &r) {
                return callOf(r.uploadMedia(u"c1"_s, u"gallery"_s, "bytes", u"a.png"_s));
            },
            u"uploadMedia(c1,gallery,bytes,a.png)"_s },
        ForwardCase { "deleteMedia", [](auto &r) { return nothing(r.deleteMedia(u"c1"_s, 42)); },
            u"deleteMedia(c1,42)"_s },
        ForwardCase { "checkSubdomain",
            [](auto &r) -> QCoro::Task<QString> {
                // The name keeps its space and capitals, and the missing subdomain arrives as
                // missing: none is derived from the name on the way.
                const SubdomainCheckResult result
                    = co_await r.checkSubdomain(u"Oak Shop"_s, std::nullopt);
                co_return result.subdomain.value_or(QString());
            },
            u"checkSubdomain(Oak Shop,none)"_s },
        ForwardCase { "createRole",
            [](auto &r) { return callOf(r.createCustomRole(u"c1"_s, kRole)); },
            u"createCustomRole(c1,Installer)"_s },
        ForwardCase { "updateRole",
            [](auto &r) { return callOf(r.updateCustomRole(u"c1"_s, u"r1"_s, kRole)); },
            u"updateCustomRole(c1,r1,Installer)"_s },
        ForwardCase { "deleteRole",
            [](auto &r) { return nothing(r.deleteCustomRole(u"c1"_s, u"r1"_s)); },
            u"deleteCustomRole(c1,r1)"_s },
        ForwardCase { "duplicateRole",
            [](auto &r) { return callOf(r.duplicateRole(u"c1"_s, u"Copy"_s, u"r1"_s)); },
            u"duplicateRole(c1,Copy,r1)"_s },
        ForwardCase { "portalPreview",
            [](auto &r) { return callOf(r.getPortalPreviewToken(u"c1"_s)); },
            u"getPortalPreviewToken(c1)"_s },
        ForwardCase { "nextNumbers",
            [](auto &r) { return callOf(r.getNextDocumentNumbers(u"c1"_s)); },
            u"getNextDocumentNumbers(c1)"_s },
        ForwardCase { "resubmit", [](auto &r) { return nameOf(r.resubmitForApproval(u"c1"_s)); },
            u"resubmitForApproval(c1)"_s }),
    [](const auto &info) { return std::string(info.param.name); });

class PermissionCatalogCache : public testing::Test {
protected:
    // Shows whichever catalogue the cache or the source supplied. Its single entry is the
    // company's id, since the recording source puts it there.
    QStringList catalogueOf(std::optional<QString> companyId = std::nullopt)
    {
        return awaitTask(repository.getPermissionCatalog(companyId)).lockedPermissions;
    }

    // filter() matches by substring, so fetches are counted whatever their id, and role changes
    // recorded in the same list are not.
    qsizetype fetches() const { return source->calls.filter(u"fetchPermissionCatalog"_s).size(); }

    std::shared_ptr<RecordingCompanies> source = std::make_shared<RecordingCompanies>();
    CompanyRepository repository { source };
};

TEST_F(PermissionCatalogCache, IsKeptPerCompanySoOneCompanyNeverGetsAnothersRoles)
{
    // Four reads make three fetches: A and B are fetched once each, the second A comes from the
    // cache, and the read without an id is fetched although it yields A as well, because it is
    // kept apart from the entry for A.
    EXPECT_EQ(catalogueOf(u"A"_s), QStringList { u"A"_s });
    EXPECT_EQ(catalogueOf(u"B"_s), QStringList { u"B"_s });
    EXPECT_EQ(catalogueOf(u"A"_s), QStringList { u"A"_s });
    EXPECT_EQ(catalogueOf(), QStringList { u"A"_s }); // the current company, asked without an id
    // The outer parentheses keep the commas in the braces from being taken as separators of macro
    // arguments.
    EXPECT_EQ(source->calls,
        (QStringList { u"fetchPermissionCatalog(A)"_s, u"fetchPermissionCatalog(B)"_s,
            u"fetchPermissionCatalog(none)"_s }));
}

TEST_F(PermissionCatalogCache, AFailedReadRemembersNothing)
{
    source->refuse = true;
    EXPECT_THROW(awaitTask(repository.getPermissionCatalog()), ForbiddenException);
    source->refuse = false;
    EXPECT_EQ(catalogueOf(), QStringList { u"A"_s });
    // The refused attempt is not in calls, so 1 is the fetch after it. Had the failure been
    // remembered, there would be none.
    EXPECT_EQ(fetches(), 1);
}

struct ChangeCase {
    const char *name;
    testsupport::CaseCall<QCoro::Task<>(CompanyRepository &)> change;
    bool refused; // the backend refuses the change
    // True when both catalogues read before the change are fetched once more.
    bool readsAgain;
};

void PrintTo(const ChangeCase &value, std::ostream *out)
{
    *out << value.name;
}

// The cache fixture derives from testing::Test and has no parameter, so WithParamInterface adds
// it.
class CatalogueAfterAChange : public PermissionCatalogCache,
                              public testing::WithParamInterface<ChangeCase> { };

TEST_P(CatalogueAfterAChange, IsReadAgainOnlyAfterASucceededRoleChange)
{
    // Fills two entries, one for A and one without an id, which costs two fetches. This has to
    // happen before refuse is set, or these reads would throw.
    catalogueOf(u"A"_s);
    catalogueOf();
    source->refuse = GetParam().refused;
    try {
        awaitTask(GetParam().change(repository));
    } catch (const ForbiddenException &) {
        // A change that throws without having been meant to be refused fails here.
        EXPECT_TRUE(GetParam().refused);
    }
    // The reads below must be answered even after a refused change, otherwise they could throw
    // instead of showing what the cache holds.
    source->refuse = false;
    catalogueOf(u"A"_s);
    catalogueOf();
    // 2 fetches from the start, plus 2 if the change emptied both entries. A role change in A has
    // to drop the entry without an id too, as that one may hold the same company's catalogue.
    EXPECT_EQ(fetches(), GetParam().readsAgain ? 4 : 2);
}

// Turns a task with a result into one without, so that all rows share the type Task<>. A refusal
// still passes through the co_await.
template <typename T> QCoro::Task<> dropped(QCoro::Task<T> task)
{
    co_await task;
}

// Each of the four role operations appears twice: accepted, it must lead to a new read; refused,
// it must leave the cache as it was. The last row shows that editing the company itself does not
// touch the cache.
INSTANTIATE_TEST_SUITE_P(Changes, CatalogueAfterAChange,
    testing::Values(
        ChangeCase { "createRole",
            [](auto &r) { return dropped(r.createCustomRole(u"A"_s, kRole)); }, false, true },
        ChangeCase { "createRoleRefused",
            [](auto &r) { return dropped(r.createCustomRole(u"A"_s, kRole)); }, true, false },
        ChangeCase { "updateRole",
            [](auto &r) { return dropped(r.updateCustomRole(u"A"_s, u"r1"_s, kRole)); }, false,
            true },
        ChangeCase { "updateRoleRefused",
            [](auto &r) { return dropped(r.updateCustomRole(u"A"_s, u"r1"_s, kRole)); }, true,
            false },
        ChangeCase { "deleteRole", [](auto &r) { return r.deleteCustomRole(u"A"_s, u"r1"_s); },
            false, true },
        ChangeCase { "deleteRoleRefused",
            [](auto &r) { return r.deleteCustomRole(u"A"_s, u"r1"_s); }, true, false },
        ChangeCase { "duplicateRole",
            [](auto &r) { return dropped(r.duplicateRole(u"A"_s, u"Copy"_s, u"r1"_s)); }, false,
            true },
        ChangeCase { "duplicateRoleRefused",
            [](auto &r) { return dropped(r.duplicateRole(u"A"_s, u"Copy"_s, u"r1"_s)); }, true,
            false },
        ChangeCase { "clearedByHand",
            [](auto &r) -> QCoro::Task<> {
                // A plain call that gives no task; the co_return makes the lambda a coroutine and
                // so supplies the Task<>.
                r.clearPermissionCatalogCache();
                co_return;
            },
            false, true },
        ChangeCase { "companyEditIsNoRoleChange",
            [](auto &r) { return dropped(r.updateCompany(u"A"_s, Json::object())); }, false,
            false }),
    [](const auto &info) { return std::string(info.param.name); });

// The user switches to company B, or someone else signs in to B: both end in the reset of the
// user-scoped state, after which the catalogue asked for without an id is B's.
TEST(PermissionCatalogAcrossSessions, IsTheNewCompanysAfterTheUserScopedReset)
{
    state::Container container;
    const auto source = std::make_shared<RecordingCompanies>();
    // Set before the first read, so the repository the container builds gets the recording source.
    container.overrideWithValue(
        companyDataSourceProvider, std::static_pointer_cast<CompanyDataSource>(source));
    // Asks the container for the repository each time and keeps none, so the read after the reset
    // uses whatever the container holds by then.
    const auto catalogue = [&container] {
        const auto repository = container.read(companyRepositoryProvider);
        return awaitTask(repository->getPermissionCatalog()).lockedPermissions;
    };
    EXPECT_EQ(catalogue(), QStringList { u"A"_s });
    EXPECT_EQ(catalogue(), QStringList { u"A"_s });

    // Not visible by itself: until the reset below, the cache would go on answering A.
    source->currentCompany = u"B"_s;
    invalidateAllUserProviders(container);

    EXPECT_EQ(catalogue(), QStringList { u"B"_s });
    // Three reads, two fetches: A once, with its second read cached, and B once.
    EXPECT_EQ(source->calls.size(), 2);
}

} // namespace companyrepositorytest
