/*
 * Runs the company and department data sources against a scripted server and checks both
 * directions: the request that goes out and what is made of the reply. Most tests are driven by
 * tables whose cases hold a call taking both data sources, so one table and one test body serve
 * the two classes. Where the server is involved, the order is fixed: script a reply, await the
 * call, then look at the recorded requests, the result or the exception. Failures come in two
 * kinds that are kept apart throughout: an AppException with a text for the user, and a
 * JsonReadError for a value of the wrong type.
 */
#include "data/datasources/company/company_datasource.h"
#include "data/datasources/company/department_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <QWidget>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Enough of a company for calls that parse their reply; the request tests look only at what was
// sent, so the values don't matter there.
const std::string kCompanyReply = R"({"success":true,"data":{"id":"c1","name":"Shop"}})";
// Carries no "success" key, and the department calls accept it that way.
const std::string kDepartmentReply = R"({"data":{"id":"d1","name":"Install"}})";

// Both data sources share one ApiClient, which wraps the client of the base fixture, so their
// requests reach the same server and the same recorder. The members depend on their order: api has
// to be initialized before the two data sources that are built from it.
class CompanyDataSourceTest : public nettest::SharedClientTest {
protected:
    // The constructor body runs after the default member initializers, so recorder already points
    // to an object when it is handed to the client.
    CompanyDataSourceTest() { client->addInterceptor(recorder); }

    // Takes the path as the cases write it, without the API prefix: "/companies/c1" is scripted as
    // "/api/v1/companies/c1". The body goes out byte for byte under a JSON content type, which
    // lets a test send an empty reply, a bare text or a list.
    void reply(const char *method, const QString &path, int status, const std::string &body)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::bytes(status, QByteArray::fromStdString(body), "application/json"));
    }

    // Names of the form parts in the order they were sent, duplicates included, so comparing the
    // list checks order and completeness at once. Reads the last recorded request, so a call must
    // have been awaited first; last() on an empty list is not allowed.
    QStringList fieldNames() const
    {
        QStringList names;
        for (const auto &part : server.requests().last().parts)
            names.append(part.name);
        return names;
    }

    std::shared_ptr<dstest::SentUriRecorder> recorder = std::make_shared<dstest::SentUriRecorder>();
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    CompanyDataSource company { api };
    DepartmentDatasource departments { api };
};

// --- Requests -------------------------------------------------------------------------------

struct CompanyRequestCase {
    // Becomes the suffix of the test name, so it must be unique within the table and made of
    // letters, digits or underscores.
    const char *name;
    // Receives both data sources and uses the one it needs. The calls yield different result
    // types; dstest::discard brings them all to Task<>, which is what lets them share this
    // signature.
    testsupport::CaseCall<QCoro::Task<>(CompanyDataSource &, DepartmentDatasource &)> call;
    const char *method;
    // Relative to the API prefix, which the test adds when scripting and again when comparing.
    QString path;
    // Written in decoded form, such as company_id=c1; empty when no query may be sent.
    QString query;
    std::string body; // empty: no body at all
    // Must be a reply the call accepts, since an exception out of the await would end the test
    // before the request is checked.
    std::string reply;
};

// Adds the parameter through WithParamInterface because the fixture already brings its own test
// base class; TestWithParam would bring in a second one.
class CompanyRequest : public CompanyDataSourceTest,
                       public testing::WithParamInterface<CompanyRequestCase> { };

// One body for the whole table. The reply is scripted before the call runs, and the request is
// judged only after the call has finished.
TEST_P(CompanyRequest, SendsItsMethodPathQueryAndBody)
{
    const CompanyRequestCase &c = GetParam();
    reply(c.method, c.path, 200, c.reply);
    awaitTask(c.call(company, departments));
    // An assertion rather than an expectation, because first() below needs an element. It also
    // rules out a second request hidden behind the first.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray(c.method));
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), c.query);
    // An empty expectation means that not a single byte is sent, so "{}" would fail too. Otherwise
    // both sides are compared as dumped text: spacing is levelled out by parsing, but key order
    // counts, because ordered_json keeps the order of insertion.
    if (c.body.empty())
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
    else
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
}

// A role with nothing but an id is enough for the create, update and duplicate calls to succeed.
const std::string kCompanyRoleReply = R"({"data":{"id":"r2"}})";

// Sets a value for each key that the create and update cases expect in the body, so those two can
// share the same expected JSON. The metadata is wrapped as opaque JSON and has to arrive unchanged
// as {"color":"red"}.
CustomRoleInput sampleRole()
{
    return { .name = u"Installer"_s,
        .description = u"Fits cabinets"_s,
        .permissionsMap = { { u"jobs.view"_s, true } },
        .metadata = OpaqueJson(Json { { "color", "red" } }) };
}

// Besides methods and paths, the cases pin down how absent values travel: some keys are left out,
// others are sent as null. Changing one into the other changes the body text and fails the case.
INSTANTIATE_TEST_SUITE_P(Operations, CompanyRequest,
    testing::Values(CompanyRequestCase { "getCompany",
                        [](CompanyDataSource &s, DepartmentDatasource &) {
                            return dstest::discard(s.getCompany(u"c1"_s));
                        },
                        "GET", u"/companies/c1"_s, {}, "", kCompanyReply },
        CompanyRequestCase { "catalogWithoutCompanySendsNoQuery",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // Without a company the whole query is missing; an empty company_id parameter
                // would not match.
                return dstest::discard(s.fetchPermissionCatalog(std::nullopt));
            },
            "GET", u"/permissions/catalog"_s, {}, "", "{}" },
        CompanyRequestCase { "catalogOfACompany",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // The company goes into the query, not into the path, which stays the same as in
                // the case before.
                return dstest::discard(s.fetchPermissionCatalog(u"c1"_s));
            },
            "GET", u"/permissions/catalog"_s, u"company_id=c1"_s, "", "{}" },
        CompanyRequestCase { "subdomainOnly",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // A missing name drops the company_name key instead of sending it as null.
                return dstest::discard(s.checkSubdomain(std::nullopt, u"shop"_s));
            },
            "POST", u"/companies/check-subdomain"_s, {}, R"({"subdomain":"shop"})", "{}" },
        CompanyRequestCase { "subdomainThenName",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // The name is the first argument but the second key in the body, and since the
                // comparison is by text, that order is part of the expectation.
                return dstest::discard(s.checkSubdomain(u"Shop Inc"_s, u"shop"_s));
            },
            "POST", u"/companies/check-subdomain"_s, {},
            R"({"subdomain":"shop","company_name":"Shop Inc"})", "{}" },
        CompanyRequestCase { "createWithoutLogoIsJson",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // With no logo argument the data goes out as a JSON body; the form variant has its
                // own test further down.
                return dstest::discard(s.createCompany(Json { { "name", "Shop" } }));
            },
            "POST", u"/companies"_s, {}, R"({"name":"Shop"})", kCompanyReply },
        CompanyRequestCase { "updateWithoutFilesIsAJsonPutWithRealBooleans",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // Here true must stay a JSON boolean. The same field turns into the text "1" once
                // a file option forces the form encoding.
                return dstest::discard(
                    s.updateCompany(u"c1"_s, Json { { "name", "Shop" }, { "active", true } }));
            },
            "PUT", u"/companies/c1"_s, {}, R"({"name":"Shop","active":true})", kCompanyReply },
        CompanyRequestCase { "requestDeletionHasNoBody",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                return dstest::discard(s.requestCompanyDeletion(u"c1"_s));
            },
            "POST", u"/companies/c1/request-deletion"_s, {}, "", "{}" },
        CompanyRequestCase { "cancelDeletion",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // The reply is an empty body, which this call must take as success without trying
                // to parse it.
                return dstest::discard(s.cancelCompanyDeletion(u"c1"_s));
            },
            "POST", u"/companies/c1/cancel-deletion"_s, {}, "", "" },
        CompanyRequestCase { "deleteMedia",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // The media id is a number and is written as the last path segment, so 5 gives
                // /media/5.
                return dstest::discard(s.deleteMedia(u"c1"_s, 5));
            },
            "DELETE", u"/companies/c1/media/5"_s, {}, "", "" },
        CompanyRequestCase { "createRole",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                return dstest::discard(s.createCustomRole(u"c1"_s, sampleRole()));
            },
            "POST", u"/companies/c1/roles"_s, {},
            R"({"name":"Installer","description":"Fits cabinets","permissions_map":{"jobs.view":true},"metadata":{"color":"red"}})",
            kCompanyRoleReply },
        CompanyRequestCase { "updateRole",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                return dstest::discard(s.updateCustomRole(u"c1"_s, u"r1"_s, sampleRole()));
            },
            "PUT", u"/companies/c1/roles/r1"_s, {},
            R"({"name":"Installer","description":"Fits cabinets","permissions_map":{"jobs.view":true},"metadata":{"color":"red"}})",
            kCompanyRoleReply },
        CompanyRequestCase { "deleteRole",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                return dstest::discard(s.deleteCustomRole(u"c1"_s, u"r1"_s));
            },
            "DELETE", u"/companies/c1/roles/r1"_s, {}, "", "" },
        CompanyRequestCase { "duplicateRole",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // Takes the company, the new name and the source role, in that order. The source
                // role r1 ends up in the path and the name "Copy" in the body, so swapping the two
                // strings would show in both checks.
                return dstest::discard(s.duplicateRole(u"c1"_s, u"Copy"_s, u"r1"_s));
            },
            "POST", u"/companies/c1/roles/r1/duplicate"_s, {}, R"({"name":"Copy"})",
            kCompanyRoleReply },
        CompanyRequestCase { "portalPreviewHasNoBody",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                // This reply has its url at the top level, with no data envelope around it.
                return dstest::discard(s.getPortalPreviewToken(u"c1"_s));
            },
            "POST", u"/companies/c1/portal-preview-token"_s, {}, "", R"({"url":"u"})" },
        CompanyRequestCase { "nextDocumentNumbers",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                return dstest::discard(s.getNextDocumentNumbers(u"c1"_s));
            },
            "GET", u"/companies/c1/next-document-numbers"_s, {}, "", R"({"data":{"quote":7}})" },
        CompanyRequestCase { "resubmitHasNoBody",
            [](CompanyDataSource &s, DepartmentDatasource &) {
                return dstest::discard(s.resubmitForApproval(u"c1"_s));
            },
            "POST", u"/companies/c1/resubmit"_s, {}, "", kCompanyReply },
        CompanyRequestCase { "departments",
            [](CompanyDataSource &, DepartmentDatasource &d) {
                // An empty list is a valid answer and must not be treated as a missing one.
                return dstest::discard(d.getDepartments());
            },
            "GET", u"/departments"_s, {}, "", R"({"data":[]})" },
        CompanyRequestCase { "companyRoles",
            [](CompanyDataSource &, DepartmentDatasource &d) {
                return dstest::discard(d.getCompanyRoles(u"c1"_s));
            },
            "GET", u"/companies/c1/roles"_s, {}, "", R"({"data":[{"id":"r1"}]})" },
        CompanyRequestCase { "createDepartmentLeavesOutWhatIsNotGiven",
            [](CompanyDataSource &, DepartmentDatasource &d) {
                // Only the name is given. Color and the two clock settings are still sent as null,
                // while description, activity types, members, roles and the filter flag are left
                // out altogether.
                return dstest::discard(d.createDepartment({ .name = u"Install"_s }));
            },
            "POST", u"/departments"_s, {},
            R"({"name":"Install","color":null,"require_clock_photo":null,"require_clock_justification":null})",
            kDepartmentReply },
        CompanyRequestCase { "updateDepartmentClearsWhatIsNotGiven",
            [](CompanyDataSource &, DepartmentDatasource &d) {
                // Unlike on creation, member_ids, role_ids and show_in_filters are sent as null
                // when not given. The description is the exception: it is left out here as well.
                return dstest::discard(d.updateDepartment(u"d1"_s,
                    { .name = u"Install"_s,
                        .color = u"#ff0000"_s,
                        .activityTypes = QStringList { u"install"_s } }));
            },
            "PUT", u"/departments/d1"_s, {},
            R"({"name":"Install","color":"#ff0000","activity_types":["install"],"member_ids":null,"role_ids":null,"require_clock_photo":null,"require_clock_justification":null,"show_in_filters":null})",
            kDepartmentReply },
        CompanyRequestCase { "createDepartmentWithEverything",
            [](CompanyDataSource &, DepartmentDatasource &d) {
                // Shows that "given but empty" differs from "not given": the empty activity list
                // is sent as [] and the false flags as false, not dropped and not turned into
                // null.
                return dstest::discard(d.createDepartment({ .name = u"Install"_s,
                    .description = u"Field crew"_s,
                    .color = u"#00ff00"_s,
                    .activityTypes = QStringList {},
                    .memberIds = QStringList { u"u1"_s },
                    .roleIds = QStringList { u"r1"_s },
                    .requireClockPhoto = true,
                    .requireClockJustification = false,
                    .showInFilters = false }));
            },
            "POST", u"/departments"_s, {},
            R"({"name":"Install","description":"Field crew","color":"#00ff00","activity_types":[],"member_ids":["u1"],"role_ids":["r1"],"require_clock_photo":true,"require_clock_justification":false,"show_in_filters":false})",
            kDepartmentReply },
        CompanyRequestCase { "deleteDepartment",
            [](CompanyDataSource &, DepartmentDatasource &d) {
                return dstest::discard(d.deleteDepartment(u"d1"_s));
            },
            "DELETE", u"/departments/d1"_s, {}, "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Multipart forms -------------------------------------------------------------------------

TEST_F(CompanyDataSourceTest, RemovingTheDashboardLogoAloneStandsInForAPut)
{
    // The update is scripted under POST although it is logically a PUT; the form names the real
    // method in its _method part.
    reply("POST", u"/companies/c1"_s, 200, kCompanyReply);
    // No file is passed here. The removal flag alone is enough to switch from a JSON PUT to a
    // form.
    awaitTask(company.updateCompany(u"c1"_s,
        Json { { "name", "Shop" }, { "active", true }, { "public", false } },
        { .removeDashboardLogo = true }));
    const auto &request = server.requests().last();
    EXPECT_EQ(request.method, "POST");
    // The data fields come first in their own order, then _method, then the part that belongs to
    // the logo options.
    EXPECT_EQ(fieldNames(),
        (QStringList {
            u"name"_s, u"active"_s, u"public"_s, u"_method"_s, u"remove_dashboard_logo"_s }));
    // Form parts hold only text, so true is written as "1" and false as "0" rather than as the
    // words.
    EXPECT_EQ(request.part(u"active"_s)->data, "1");
    EXPECT_EQ(request.part(u"public"_s)->data, "0");
    EXPECT_EQ(request.part(u"_method"_s)->data, "PUT");
    EXPECT_EQ(request.part(u"remove_dashboard_logo"_s)->data, "1");
}

TEST_F(CompanyDataSourceTest, LogosTravelAsFilePartsAfterTheFields)
{
    reply("POST", u"/companies/c1"_s, 200, kCompanyReply);
    // The braces decide the JSON type: { { "city", "Porto" } } is a list of key and value pairs
    // and becomes an object, while { "a", "b" } holds no pairs and becomes an array.
    awaitTask(company.updateCompany(u"c1"_s,
        Json { { "address", { { "city", "Porto" } } }, { "tags", { "a", "b" } } },
        { .logo = CompanyUploadFile { "png-bytes", std::nullopt },
            .dashboardLogo = CompanyUploadFile { "pdf-bytes", u"BRAND.PDF"_s } }));
    const auto &request = server.requests().last();
    // The exact list also proves that remove_dashboard_logo is not sent when its flag is left
    // unset.
    EXPECT_EQ(fieldNames(),
        (QStringList { u"address"_s, u"tags"_s, u"_method"_s, u"logo"_s, u"dashboard_logo"_s }));
    // Nested values are not split into several parts; each is written as JSON text into one part
    // under its own key.
    EXPECT_EQ(request.part(u"address"_s)->data, R"({"city":"Porto"})");
    EXPECT_EQ(request.part(u"tags"_s)->data, R"(["a","b"])");
    // No file name was given for this logo, so the name falls back to logo.jpg and the content
    // type to image/jpeg, whatever the bytes are.
    EXPECT_EQ(request.part(u"logo"_s)->fileName, u"logo.jpg"_s);
    EXPECT_EQ(request.part(u"logo"_s)->contentType, "image/jpeg");
    EXPECT_EQ(request.part(u"logo"_s)->data, "png-bytes");
    // The given name is kept as it is, capitals included, while the lookup of the content type
    // ignores case: .PDF still gives application/pdf.
    EXPECT_EQ(request.part(u"dashboard_logo"_s)->fileName, u"BRAND.PDF"_s);
    EXPECT_EQ(request.part(u"dashboard_logo"_s)->contentType, "application/pdf");
}

// Creating is a POST in its own right, so no _method part may appear; with one, the exact list of
// names below would no longer match.
TEST_F(CompanyDataSourceTest, ANewCompanyWithALogoIsAFormWithoutMethodOverride)
{
    reply("POST", u"/companies"_s, 200, kCompanyReply);
    awaitTask(company.createCompany(
        Json { { "name", "Shop" } }, CompanyUploadFile { "bytes", u"logo.webp"_s }));
    EXPECT_EQ(fieldNames(), (QStringList { u"name"_s, u"logo"_s }));
    EXPECT_EQ(server.requests().last().part(u"logo"_s)->contentType, "image/webp");
}

TEST_F(CompanyDataSourceTest, MediaGoesWithItsCollectionAndContentType)
{
    reply("POST", u"/companies/c1/media"_s, 200,
        R"({"success":true,"data":{"media":{"id":4,"url":"u"}}})");
    // The result is the inner media object, already taken out of data.media, which is why the id
    // can be read directly from it.
    const Json media
        = awaitTask(company.uploadMedia(u"c1"_s, u"gallery"_s, "xls-bytes", u"sheet.xlsx"_s));
    EXPECT_EQ(media["id"], 4);
    // The collection has to come before the file, since the names are compared in sending order.
    EXPECT_EQ(fieldNames(), (QStringList { u"collection"_s, u"file"_s }));
    EXPECT_EQ(server.requests().last().part(u"collection"_s)->data, "gallery");
    EXPECT_EQ(server.requests().last().part(u"file"_s)->contentType,
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
}

struct CompanyContentTypeCase {
    QString fileName;
    QByteArray type;
};

// A plain parameterized test without the server fixture, since the function under test is free and
// needs nothing but a file name.
class CompanyFileContentType : public testing::TestWithParam<CompanyContentTypeCase> { };

TEST_P(CompanyFileContentType, FollowsTheExtensionInAnyCase)
{
    EXPECT_EQ(companyFileContentType(GetParam().fileName), GetParam().type);
}

// The last dot counts, so notes.v2.txt is a text file. A name without a dot is looked up as a
// whole: "doc" gives the Word type, while "README" matches no known extension and gets the general
// binary type, as zip does.
INSTANTIATE_TEST_SUITE_P(Names, CompanyFileContentType,
    testing::Values(CompanyContentTypeCase { u"a.JPEG"_s, "image/jpeg" },
        CompanyContentTypeCase { u"notes.v2.txt"_s, "text/plain" },
        CompanyContentTypeCase { u"doc"_s, "application/msword" },
        CompanyContentTypeCase { u"README"_s, "application/octet-stream" },
        CompanyContentTypeCase { u"archive.zip"_s, "application/octet-stream" }));

// --- Replies ---------------------------------------------------------------------------------

struct CompanyReplyCase {
    const char *name;
    const char *body;
    std::optional<QString> companyName; // none: "Invalid company response format"
    // Compared as an optional, so a case without a logo also fails if an empty string is read
    // instead of nothing.
    std::optional<QString> logo;
};

// Needs no server, because parseCompanyResponse is static and is handed the parsed JSON directly.
class CompanyReply : public testing::TestWithParam<CompanyReplyCase> { };

TEST_P(CompanyReply, FindsTheCompanyOrSaysTheFormatIsWrong)
{
    const CompanyReplyCase &c = GetParam();
    if (!c.companyName) {
        try {
            // The return value is of no interest; reaching the next line at all is the failure.
            // Only AppException is caught, so a type failure escapes and fails the test as well.
            CompanyDataSource::parseCompanyResponse(Json::parse(c.body));
            ADD_FAILURE() << "a company was read";
        } catch (const AppException &failure) {
            EXPECT_EQ(failure.message(), u"Invalid company response format"_s);
        }
        // Ends the refusal branch here, because the code below dereferences companyName, which is
        // empty in these cases.
        return;
    }
    const Company read = CompanyDataSource::parseCompanyResponse(Json::parse(c.body));
    EXPECT_EQ(read.name, *c.companyName);
    EXPECT_EQ(read.logo, c.logo);
}

// An object under data or company is preferred to the reply itself, and unwrapping stops after one
// level: "Data" is read, not the "Deeper" company inside it. A bare object counts as the company.
// A non-empty logo_url replaces the logo, while an empty one leaves it alone. Lists, and a company
// key holding text, are refused instead of being read some other way.
INSTANTIATE_TEST_SUITE_P(Shapes, CompanyReply,
    testing::Values(
        CompanyReplyCase { "envelope", R"({"success":true,"data":{"id":"1","name":"Inner"}})",
            u"Inner"_s, std::nullopt },
        CompanyReplyCase { "companyKey", R"({"company":{"id":"1","name":"Named"},"name":"Outer"})",
            u"Named"_s, std::nullopt },
        CompanyReplyCase { "dataHoldingACompanyIsReadOnce",
            R"({"data":{"id":"1","name":"Data","company":{"id":"2","name":"Deeper"}}})", u"Data"_s,
            std::nullopt },
        CompanyReplyCase { "itself", R"({"id":"1","name":"Itself"})", u"Itself"_s, std::nullopt },
        CompanyReplyCase { "logoUrlFillsTheLogo",
            R"({"id":"1","name":"L","logo":null,"logo_url":"https://x/l.png"})", u"L"_s,
            u"https://x/l.png"_s },
        CompanyReplyCase { "emptyLogoUrlLeavesTheLogo",
            R"({"id":"1","name":"L","logo":"old.png","logo_url":""})", u"L"_s, u"old.png"_s },
        CompanyReplyCase { "array", R"([{"id":"1","name":"A"}])", std::nullopt, std::nullopt },
        CompanyReplyCase { "companyIsText", R"({"company":"Shop"})", std::nullopt, std::nullopt },
        CompanyReplyCase {
            "envelopeWithList", R"({"success":true,"data":[]})", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The reply has the right shape here, but one field has the wrong type. That must surface as a
// JsonReadError, not as the message about a wrong format, and the number must not be skipped in
// silence.
TEST(CompanyReplyRecord, ALogoUrlThatIsNoTextIsATypeFailure)
{
    try {
        CompanyDataSource::parseCompanyResponse(
            Json::parse(R"({"id":"1","name":"L","logo_url":5})"));
        ADD_FAILURE() << "a company was read";
    } catch (const JsonReadError &failure) {
        EXPECT_EQ(failure.kind(), JsonFailureKind::Type);
    }
}

struct CompanyFailureCase {
    const char *name;
    // Same signature as in the request table, so functions and lambdas both fit.
    testsupport::CaseCall<QCoro::Task<>(CompanyDataSource &, DepartmentDatasource &)> call;
    const char *method;
    QString path;
    // Mostly 200: a reply can carry a success status and still have to end in a failure because of
    // its content.
    int status;
    std::string reply;
    std::optional<QString> message; // none: a type failure of the reply
};

class CompanyFailure : public CompanyDataSourceTest,
                       public testing::WithParamInterface<CompanyFailureCase> { };

// Each case allows exactly one of the two exception types. The case's message decides which, and
// the handler for the other type reports the mismatch.
TEST_P(CompanyFailure, EndsInTheRightFailure)
{
    const CompanyFailureCase &c = GetParam();
    reply(c.method, c.path, c.status, c.reply);
    try {
        awaitTask(c.call(company, departments));
        // Records the failure without throwing, so neither handler below picks it up.
        ADD_FAILURE() << "no failure";
    } catch (const AppException &failure) {
        // Stops here when a type failure was expected, because dereferencing the empty optional on
        // the next line would be undefined behavior. The text that did arrive is printed to help.
        ASSERT_TRUE(c.message) << failure.message().toStdString();
        EXPECT_EQ(failure.message(), *c.message);
    } catch (const JsonReadError &failure) {
        EXPECT_FALSE(c.message) << failure.what();
        EXPECT_EQ(failure.kind(), JsonFailureKind::Type);
    }
}

// These calls are named functions rather than lambdas because several cases in the table below
// repeat the same call with different replies.
QCoro::Task<> companyFilesCall(CompanyDataSource &s, DepartmentDatasource &)
{
    return dstest::discard(s.getFiles(u"c1"_s));
}
QCoro::Task<> companyUploadCall(CompanyDataSource &s, DepartmentDatasource &)
{
    return dstest::discard(s.uploadMedia(u"c1"_s, u"logos"_s, "b", u"a.png"_s));
}
// The media id 3 must match the path that the delete cases script; otherwise the request finds no
// reply of theirs.
QCoro::Task<> companyDeleteMediaCall(CompanyDataSource &s, DepartmentDatasource &)
{
    return dstest::discard(s.deleteMedia(u"c1"_s, 3));
}
QCoro::Task<> companyCatalogCall(CompanyDataSource &s, DepartmentDatasource &)
{
    return dstest::discard(s.fetchPermissionCatalog(std::nullopt));
}
QCoro::Task<> companyCreateRoleCall(CompanyDataSource &s, DepartmentDatasource &)
{
    return dstest::discard(s.createCustomRole(u"c1"_s, sampleRole()));
}
QCoro::Task<> departmentListCall(CompanyDataSource &, DepartmentDatasource &d)
{
    return dstest::discard(d.getDepartments());
}

// Used by the failure table and by the language tests after it, so both script the same paths.
const QString kCompanyFilesPath = u"/companies/c1/files"_s;
const QString kCompanyMediaPath = u"/companies/c1/media"_s;

// For files, success must be present and true. Uploads and deletes prefer the message of the
// backend and fall back to their own text: "Too big" is passed on, a missing message gives "Upload
// failed". A message that is no text, such as 5, is a type failure and doesn't fall back. Data of
// the wrong kind, or a role reply with no data at all, is a type failure too.
INSTANTIATE_TEST_SUITE_P(Replies, CompanyFailure,
    testing::Values(
        CompanyFailureCase { "filesWithoutSuccess", companyFilesCall, "GET", kCompanyFilesPath, 200,
            R"({"data":{"total_files":3}})", u"Invalid files response format"_s },
        CompanyFailureCase { "filesWithSuccessFalse", companyFilesCall, "GET", kCompanyFilesPath,
            200, R"({"success":false,"data":{}})", u"Invalid files response format"_s },
        CompanyFailureCase { "filesForbidden", companyFilesCall, "GET", kCompanyFilesPath, 403,
            R"({"message":"Not allowed"})", u"Not allowed"_s },
        CompanyFailureCase { "uploadRefusedWithoutMessage", companyUploadCall, "POST",
            kCompanyMediaPath, 200, R"({"success":false})", u"Upload failed"_s },
        CompanyFailureCase { "uploadRefusedWithMessage", companyUploadCall, "POST",
            kCompanyMediaPath, 200, R"({"success":false,"message":"Too big"})", u"Too big"_s },
        CompanyFailureCase { "uploadTextReply", companyUploadCall, "POST", kCompanyMediaPath, 200,
            R"("ok")", u"Upload failed"_s },
        CompanyFailureCase { "uploadMessageNotText", companyUploadCall, "POST", kCompanyMediaPath,
            200, R"({"success":false,"message":5})", std::nullopt },
        CompanyFailureCase { "deleteWithoutSuccess", companyDeleteMediaCall, "DELETE",
            u"/companies/c1/media/3"_s, 200, R"({"data":null})", u"Delete failed"_s },
        CompanyFailureCase { "deleteRefusedWithMessage", companyDeleteMediaCall, "DELETE",
            u"/companies/c1/media/3"_s, 200, R"({"success":false,"message":"In use"})",
            u"In use"_s },
        CompanyFailureCase { "catalogDataNotAnObject", companyCatalogCall, "GET",
            u"/permissions/catalog"_s, 200, R"({"data":[1]})", std::nullopt },
        CompanyFailureCase { "roleWithoutData", companyCreateRoleCall, "POST",
            u"/companies/c1/roles"_s, 200, R"({"success":true})", std::nullopt },
        CompanyFailureCase { "departmentsDataNotAList", departmentListCall, "GET",
            u"/departments"_s, 200, R"({"data":{"id":"d1"}})", std::nullopt },
        CompanyFailureCase { "departmentElementNotAnObject", departmentListCall, "GET",
            u"/departments"_s, 200, R"({"data":["d1"]})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The failures this data source words itself, when the backend gives no text, in the user's
// language.
struct CompanyFailureTextsCase {
    const char *name;
    QLocale locale;
    // The order is fixed by the calls in the test; a text in the wrong position fails just like a
    // wrong translation.
    QStringList texts; // company, files, subdomain, upload, delete
};

class CompanyFailureTexts : public CompanyDataSourceTest,
                            public testing::WithParamInterface<CompanyFailureTextsCase> { };

TEST_P(CompanyFailureTexts, FollowTheUsersLanguage)
{
    // Declared before the scope that takes its address, so the scope is destroyed first and never
    // outlives its widget. Being a QWidget, it needs a running QApplication.
    QWidget root;
    // Has to stay alive until the last call has failed, since the texts are chosen while the calls
    // run.
    const LocalizationScope language(&root, GetParam().locale);
    // The five replies are broken in ways that carry no message, so each call has to supply its
    // own words: a list, a missing success, a bare text and two plain refusals.
    reply("GET", u"/companies/c1"_s, 200, "[1]");
    reply("GET", kCompanyFilesPath, 200, R"({"data":{}})");
    reply("POST", u"/companies/check-subdomain"_s, 200, R"("free")");
    reply("POST", kCompanyMediaPath, 200, R"({"success":false})");
    reply("DELETE", u"/companies/c1/media/3"_s, 200, R"({"success":false})");
    // Elements of a braced list are evaluated from left to right, so the calls run one after
    // another in the order the expected texts are listed.
    const QStringList texts {
        dstest::refusalOf(company.getCompany(u"c1"_s)),
        dstest::refusalOf(company.getFiles(u"c1"_s)),
        dstest::refusalOf(company.checkSubdomain(std::nullopt, u"oak"_s)),
        dstest::refusalOf(company.uploadMedia(u"c1"_s, u"logos"_s, "b", u"a.png"_s)),
        dstest::refusalOf(company.deleteMedia(u"c1"_s, 3)),
    };
    EXPECT_EQ(texts, GetParam().texts);
}

// The wording for the company, the files and the subdomain check differs in each language, so a
// mix-up between these three would show. The English row repeats texts that the tests above expect
// without a scope.
INSTANTIATE_TEST_SUITE_P(Languages, CompanyFailureTexts,
    testing::Values(
        CompanyFailureTextsCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
            { u"Invalid company response format"_s, u"Invalid files response format"_s,
                u"Invalid response format"_s, u"Upload failed"_s, u"Delete failed"_s } },
        CompanyFailureTextsCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            { u"Formato de resposta da empresa inválido"_s,
                u"Formato de resposta de arquivos inválido"_s, u"Formato de resposta inválido"_s,
                u"Falha no envio"_s, u"Falha ao excluir"_s } },
        CompanyFailureTextsCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain),
            { u"Formato de respuesta de la empresa no válido"_s,
                u"Formato de respuesta de archivos no válido"_s,
                u"Formato de respuesta no válido"_s, u"Error al subir"_s,
                u"Error al eliminar"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanyDataSourceTest, RepliesThatSucceedWithLittleInThem)
{
    // An empty body counts as a successful delete, whereas a body that is present but lacks
    // success is refused, as the failure table shows.
    reply("DELETE", u"/companies/c1/media/3"_s, 200, "");
    // A missing data key here and a null one in the next reply both yield an empty object, so
    // callers get an object either way.
    reply("GET", u"/permissions/catalog"_s, 200, R"({"success":true})");
    reply("POST", u"/companies/c1/request-deletion"_s, 200, R"({"data":null})");
    // With data null there is no media object to unwrap, so the reply itself is returned and the
    // id 9 is found at its top level.
    reply("POST", kCompanyMediaPath, 200, R"({"success":true,"data":null,"id":9})");
    EXPECT_NO_THROW(awaitTask(company.deleteMedia(u"c1"_s, 3)));
    EXPECT_EQ(awaitTask(company.fetchPermissionCatalog(std::nullopt)), Json::object());
    EXPECT_EQ(awaitTask(company.requestCompanyDeletion(u"c1"_s)), Json::object());
    EXPECT_EQ(awaitTask(company.uploadMedia(u"c1"_s, u"c"_s, "b", u"a.png"_s))["id"], 9);
}

// The url is read from the top level, so the reply has to be an object. A list is refused with the
// general format message rather than with a type failure.
TEST_F(CompanyDataSourceTest, APortalPreviewReplyThatIsNoObjectIsAnInvalidFormat)
{
    reply("POST", u"/companies/c1/portal-preview-token"_s, 200, "[]");
    try {
        awaitTask(company.getPortalPreviewToken(u"c1"_s));
        ADD_FAILURE() << "a token was read";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.message(), u"Invalid response format"_s);
    }
}

// --- Hostile path values ---------------------------------------------------------------------

TEST_F(CompanyDataSourceTest, HostilePathValuesStayInTheirSegment)
{
    // The wildcard answers whatever path a probe value produces, under each method the probes use.
    // An empty object is not a valid reply for every call: getFiles refuses it for lack of
    // success. What matters here is the request, which has gone out by then.
    for (const char *method : { "GET", "POST", "PUT", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    using Probe = dstest::PathProbe<CompanyDataSource>;
    // Each probe puts the value into one path segment and keeps the other arguments fixed, so a
    // value that breaks out can be traced to a single call and argument.
    const std::vector<Probe> probes {
        { "getCompany",
            [](CompanyDataSource &s, QString v) { return dstest::discard(s.getCompany(v)); } },
        { "getFiles",
            [](CompanyDataSource &s, QString v) { return dstest::discard(s.getFiles(v)); } },
        { "updateCompany",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.updateCompany(v, Json::object()));
            } },
        { "updateCompanyForm",
            [](CompanyDataSource &s, QString v) {
                // The same path is probed a second time because the removal flag sends the update
                // as a form by POST instead of as a JSON PUT.
                return dstest::discard(
                    s.updateCompany(v, Json::object(), { .removeDashboardLogo = true }));
            } },
        { "requestDeletion",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.requestCompanyDeletion(v));
            } },
        { "cancelDeletion",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.cancelCompanyDeletion(v));
            } },
        { "uploadMedia",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.uploadMedia(v, u"c"_s, "b", u"f.png"_s));
            } },
        { "deleteMedia",
            [](CompanyDataSource &s, QString v) { return dstest::discard(s.deleteMedia(v, 1)); } },
        { "createRoleCompany",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.createCustomRole(v, {}));
            } },
        { "updateRoleRole",
            [](CompanyDataSource &s, QString v) {
                // Here the company stays c1 and the role is the probed segment; the company
                // segment of the role paths is covered by the create call.
                return dstest::discard(s.updateCustomRole(u"c1"_s, v, {}));
            } },
        { "deleteRoleRole",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.deleteCustomRole(u"c1"_s, v));
            } },
        { "duplicateRoleRole",
            [](CompanyDataSource &s, QString v) {
                // Only the source role is probed, since the new name travels in the body and never
                // reaches the path.
                return dstest::discard(s.duplicateRole(u"c1"_s, u"n"_s, v));
            } },
        { "portalPreview",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.getPortalPreviewToken(v));
            } },
        { "nextNumbers",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.getNextDocumentNumbers(v));
            } },
        { "resubmit",
            [](CompanyDataSource &s, QString v) {
                return dstest::discard(s.resubmitForApproval(v));
            } },
    };
    // The recorder goes along because it sits in the client as an interceptor and keeps the URIs
    // of the requests these calls make.
    dstest::expectHostileValuesStayInTheirSegment(company, *recorder, probes);

    using DepartmentProbe = dstest::PathProbe<DepartmentDatasource>;
    // A list of its own, because a probe is typed by the data source that its call takes.
    const std::vector<DepartmentProbe> departmentProbes {
        { "companyRoles",
            [](DepartmentDatasource &d, QString v) {
                return dstest::discard(d.getCompanyRoles(v));
            } },
        { "updateDepartment",
            [](DepartmentDatasource &d, QString v) {
                return dstest::discard(d.updateDepartment(v, {}));
            } },
        { "deleteDepartment",
            [](DepartmentDatasource &d, QString v) {
                return dstest::discard(d.deleteDepartment(v));
            } },
    };
    // The same recorder serves here as well, since both data sources send through the one client
    // it was added to.
    dstest::expectHostileValuesStayInTheirSegment(departments, *recorder, departmentProbes);
}

} // namespace
