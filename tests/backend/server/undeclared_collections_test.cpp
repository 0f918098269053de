#include "backend_process.h"
#include "stand_in_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;

namespace undeclaredcollectionstest {

struct WriteCase {
    const char *name;
    const char *method;
    const char *path; // `{id}` is the record an older run left in the collection
    const char *body;
};

void PrintTo(const WriteCase &c, std::ostream *out)
{
    *out << c.name;
}

// A collection no row names (one an older run or a test may have left records in): its reads
// answer as before, and a write of it answers 404 and stores nothing.
class UndeclaredCollections : public testing::TestWithParam<WriteCase> {
protected:
    static void SetUpTestSuite()
    {
        backend = new BackendProcess();
        token = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        backendtest::StandInDatabase database(backend->dataFolder());
        id = database.addRecord(
            backend->companyId(token), "notes", Json { { "title", "Ring Ana back" } });
    }
    static void TearDownTestSuite()
    {
        delete backend;
        backend = nullptr;
    }

    static inline BackendProcess *backend = nullptr;
    static inline QString token;
    static inline QString id;
};

TEST_P(UndeclaredCollections, AWriteAnswersNotFoundAndStoresNothing)
{
    const WriteCase &c = GetParam();
    const QByteArray before = backend->get(u"/notes"_s, token).bytes;
    const auto reply = backend->send(
        c.method, QString::fromUtf8(c.path).replace(u"{id}"_s, id), QByteArray(c.body), token);
    EXPECT_EQ(reply.status, 404) << reply.bytes.toStdString();
    EXPECT_EQ(backend->get(u"/notes"_s, token).bytes, before);
    EXPECT_EQ(backend->get(u"/widgets"_s, token).data(), Json::array());
}

INSTANTIATE_TEST_SUITE_P(Backend, UndeclaredCollections,
    testing::Values(WriteCase { "Create", "POST", "/notes", R"({"title":"Ring Tom"})" },
        WriteCase { "CreateInAnotherName", "POST", "/widgets", R"({"title":"Ring Tom"})" },
        // The catalog's collections are declared one by one, not the namespace.
        WriteCase { "InTheCatalog", "POST", "/catalog/widgets", R"({"title":"Ring Tom"})" },
        WriteCase { "Put", "PUT", "/notes/{id}", R"({"title":"Ring Tom"})" },
        WriteCase { "Patch", "PATCH", "/notes/{id}", R"({"title":"Ring Tom"})" },
        WriteCase { "Delete", "DELETE", "/notes/{id}", "" },
        WriteCase { "NestedUnderARecord", "POST", "/notes/{id}/comments", R"({"body":"x"})" }),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

TEST_F(UndeclaredCollections, ReadsAnswerAsBefore)
{
    const Json listed = backend->get(u"/notes"_s, token).data();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["title"], "Ring Ana back");
    EXPECT_EQ(backend->get(u"/notes/"_s + id, token).data()["title"], "Ring Ana back");
    EXPECT_EQ(backend->get(u"/notes/999999"_s, token).status, 404);
}

// A collection whose rows declare some writes keeps only those: a method no row takes stores
// nothing either, though the collection is the stand-in's own.
TEST_F(UndeclaredCollections, AMethodNoRowTakesOfADeclaredCollectionAnswersNotFound)
{
    const auto made = backend->json("POST", u"/widget-blocks"_s,
        Json { { "email", "spam@example.com" }, { "reason", "Sends junk" } }, token);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString block
        = u"/widget-blocks/"_s + QString::fromStdString(made.data().value("id", std::string()));
    for (const char *method : { "PUT", "PATCH" }) {
        const auto reply
            = backend->json(method, block, Json { { "reason", "Sends nothing" } }, token);
        EXPECT_EQ(reply.status, 404) << method << " " << reply.bytes.toStdString();
    }
    EXPECT_EQ(backend->get(block, token).data()["reason"], "Sends junk");
}

} // namespace undeclaredcollectionstest
