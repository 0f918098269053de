/*
 * Checks DocumentTemplateDataSource against a scripted server: the requests it sends, how it reads
 * lists and single templates, and which exceptions its failures become. One stored record serves
 * both as the server's reply and, through readTemplate, as the template handed to create and
 * update, so its id and name reappear in the expected paths and bodies. Replies have to be
 * scripted before the call that reads them. The last table places awkward values in the company
 * and template positions of the path and passes them to a shared probe.
 */
#include "data/datasources/quotes/document_template_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// The id t1 and the name Clean are repeated in the expected paths and in the body check below, so
// change them together.
const Json kStored
    = Json::parse(R"({"id":"t1","doc_type":"quote","name":"Clean","is_default":true})");

// Goes through fromJson so that the template carries an id, as one read from the server does. A
// new value is built on each call, so a test may alter its copy freely.
DocumentTemplate readTemplate()
{
    return DocumentTemplate::fromJson(kStored);
}

class DocumentTemplateTest : public nettest::SharedClientTest {
protected:
    DocumentTemplateDataSource source { std::make_shared<ApiClient>(client, context) };
};

// The query is written in decoded form. The body is only a flag, because the test checks the id
// and the name instead of the whole text.
struct TemplateShape {
    const char *name;
    testsupport::CaseCall<void(DocumentTemplateDataSource &)> call;
    QByteArray method;
    QString path;
    const char *query;
    bool body;
};

class DocumentTemplateRequest : public DocumentTemplateTest,
                                public testing::WithParamInterface<TemplateShape> { };

TEST_P(DocumentTemplateRequest, HasItsMethodPathQueryAndBody)
{
    const TemplateShape &c = GetParam();
    server.script(
        c.method, u"/api/v1"_s + c.path, ScriptedReply::json(200, Json { { "data", kStored } }));
    // Only a read failure is tolerated, since it arises after the request has gone out. An
    // exception of an unrelated type still fails the test.
    try {
        c.call(source);
    } catch (const JsonReadError &) {
        // The list reads another reply; only the request matters here.
    }
    // Stops the test before first() would be called on an empty list.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.query));
    if (!c.body) {
        EXPECT_TRUE(request.body.isEmpty());
        return;
    }
    const Json body = request.json();
    EXPECT_FALSE(body.contains("id")) << "the id travels in the path only";
    // The fallback value turns a missing name into a failed comparison instead of an exception.
    EXPECT_EQ(body.value("name", ""), "Clean");
}

// Create and update receive the same template with id t1, but differ in where the id goes: create
// drops it and posts to the collection, while update puts it at the end of the path. Neither may
// repeat it in the body.
INSTANTIATE_TEST_SUITE_P(Operations, DocumentTemplateRequest,
    testing::Values(TemplateShape { "listOfInvoices",
                        [](auto &s) { awaitTask(s.list(u"c1"_s, DocumentTemplateType::Invoice)); },
                        "GET", u"/companies/c1/document-templates"_s, "doc_type=invoice", false },
        TemplateShape { "createWithoutId",
            [](auto &s) { awaitTask(s.create(u"c1"_s, readTemplate())); }, "POST",
            u"/companies/c1/document-templates"_s, "", true },
        TemplateShape { "updateWithTheIdInThePath",
            [](auto &s) { awaitTask(s.update(u"c1"_s, readTemplate())); }, "PUT",
            u"/companies/c1/document-templates/t1"_s, "", true },
        TemplateShape { "delete", [](auto &s) { awaitTask(s.deleteTemplate(u"c1"_s, u"t1"_s)); },
            "DELETE", u"/companies/c1/document-templates/t1"_s, "", false },
        TemplateShape { "setDefaultWithoutBody",
            [](auto &s) { awaitTask(s.setDefault(u"c1"_s, u"t1"_s)); }, "POST",
            u"/companies/c1/document-templates/t1/default"_s, "", false }),
    [](const auto &info) { return std::string(info.param.name); });

struct TemplateListCase {
    const char *name;
    QByteArray body;
    std::optional<qsizetype> count; // none: a read failure
};

class DocumentTemplateListReply : public DocumentTemplateTest,
                                  public testing::WithParamInterface<TemplateListCase> { };

TEST_P(DocumentTemplateListReply, DefaultsToNone)
{
    server.script("GET", u"/api/v1/companies/c1/document-templates"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    // Deferred in a lambda so that a throw happens inside EXPECT_THROW; either branch calls it
    // once.
    const auto list = [&] { return awaitTask(source.list(u"c1"_s, DocumentTemplateType::Quote)); };
    if (!GetParam().count) {
        EXPECT_THROW(list(), JsonReadError);
        return;
    }
    EXPECT_EQ(list().size(), *GetParam().count);
}

// An empty reply, a null data and a missing data all count as no templates, but a list outside
// data is a failure. The entries in "two" have no id and still read, whereas one entry without a
// name fails the whole list.
INSTANTIATE_TEST_SUITE_P(Shapes, DocumentTemplateListReply,
    testing::Values(TemplateListCase { "emptyReply", "", 0 },
        TemplateListCase { "nullData", R"({"data":null})", 0 },
        TemplateListCase { "successOnly", R"({"success":true})", 0 },
        TemplateListCase { "two",
            R"({"data":[{"doc_type":"quote","name":"A"},{"doc_type":"quote","name":"B"}]})", 2 },
        TemplateListCase { "bareList", R"([{"doc_type":"quote","name":"A"}])", std::nullopt },
        TemplateListCase {
            "templateWithoutName", R"({"data":[{"doc_type":"quote"}]})", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The status alone does not decide success: a 200 with success true but no data still becomes
// NotFoundException, because there is no template to return. A 422 becomes ValidationException.
TEST_F(DocumentTemplateTest, AStoredTemplateNeedsTheDataObject)
{
    server.script("POST", u"/api/v1/companies/c1/document-templates/t1/default"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", kStored } }));
    EXPECT_TRUE(awaitTask(source.setDefault(u"c1"_s, u"t1"_s)).isDefault);
    server.script("POST", u"/api/v1/companies/c1/document-templates/t1/default"_s,
        ScriptedReply::json(200, Json { { "success", true } }));
    EXPECT_THROW(awaitTask(source.setDefault(u"c1"_s, u"t1"_s)), NotFoundException);
    server.script("POST", u"/api/v1/companies/c1/document-templates"_s,
        ScriptedReply::json(422, Json { { "message", "Name taken" } }));
    EXPECT_THROW(awaitTask(source.create(u"c1"_s, readTemplate())), ValidationException);
}

TEST_F(DocumentTemplateTest, ATemplateNeverStoredCannotBeUpdated)
{
    // A good reply is scripted on purpose. If the update did go out, it would be answered and
    // recorded, and both checks below would notice it.
    server.script("PUT", u"/api/v1/*"_s, ScriptedReply::json(200, Json { { "data", kStored } }));
    EXPECT_THROW(awaitTask(source.update(u"c1"_s, DocumentTemplate {})), AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

// The {} in the pattern marks the segment under test, and call receives the value that goes there.
struct TemplatePath {
    const char *name;
    QString pattern;
    testsupport::CaseCall<void(DocumentTemplateDataSource &, const QString &)> call;
};

class DocumentTemplateHostilePath
    : public DocumentTemplateTest,
      public testing::WithParamInterface<std::tuple<TemplatePath, QString>> { };

TEST_P(DocumentTemplateHostilePath, IsOneSegmentOrRefused)
{
    // Named, not bound: clang before 16 cannot capture a structured binding.
    const auto &target = std::get<0>(GetParam());
    const QString &value = std::get<1>(GetParam());
    // The reply needs the data record, because setDefault throws NotFoundException without it even
    // when its request was right.
    for (const QByteArray method : { "GET", "POST", "PUT", "DELETE" })
        server.script(
            method, u"/api/v1/*"_s, ScriptedReply::json(200, Json { { "data", kStored } }));
    dstest::expectOneSegmentOrRefused(
        server, target.pattern, value, [&](const QString &v) { target.call(source, v); });
}

INSTANTIATE_TEST_SUITE_P(Builders, DocumentTemplateHostilePath,
    testing::Combine(
        testing::Values(TemplatePath { "companyOfList", u"/companies/{}/document-templates"_s,
                            [](auto &s, const QString &v) {
                                awaitTask(s.list(v, DocumentTemplateType::Quote));
                            } },
            TemplatePath { "companyOfCreate", u"/companies/{}/document-templates"_s,
                [](auto &s, const QString &v) { awaitTask(s.create(v, readTemplate())); } },
            TemplatePath { "templateOfUpdate", u"/companies/c1/document-templates/{}"_s,
                [](auto &s, const QString &v) {
                    // Update takes the template id from the template itself and not as an
                    // argument, so the tested value has to be written into a copy.
                    DocumentTemplate changed = readTemplate();
                    changed.id = v;
                    awaitTask(s.update(u"c1"_s, changed));
                } },
            TemplatePath { "templateOfDelete", u"/companies/c1/document-templates/{}"_s,
                [](auto &s, const QString &v) { awaitTask(s.deleteTemplate(u"c1"_s, v)); } },
            TemplatePath { "templateOfDefault", u"/companies/c1/document-templates/{}/default"_s,
                [](auto &s, const QString &v) { awaitTask(s.setDefault(u"c1"_s, v)); } }),
        testing::ValuesIn(dstest::hostilePathValues())),
    [](const auto &info) {
        // The name repeats for each tested value, so the index keeps the test names unique.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

} // namespace
