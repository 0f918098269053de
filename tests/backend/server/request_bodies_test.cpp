#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace requestbodiestest {

class Bodies : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        backend = new BackendProcess();
        ann = new QString(backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s));
        client = new QString(QString::fromStdString(
            backend->json("POST", u"/clients"_s, Json { { "name", "Tom" } }, *ann)
                .data()["id"]
                .get<std::string>()));
    }
    static void TearDownTestSuite()
    {
        delete client;
        delete ann;
        delete backend;
    }
    static inline BackendProcess *backend = nullptr;
    static inline QString *ann = nullptr;
    static inline QString *client = nullptr;
};

struct EmptyBody {
    const char *name;
    const char *method;
    const char *path; // "{client}" is the client
    const char *collection; // what must stay as it was
    // The member the refusal names: the body itself, or the first a write requires.
    const char *refused = "body";
};

class EmptyBodies : public Bodies, public testing::WithParamInterface<EmptyBody> { };

// A create or an update needs a body: an empty one is refused, never read as {} (which made
// empty clients).
TEST_P(EmptyBodies, AreRefusedWhereAWriteNeedsABody)
{
    const EmptyBody &c = GetParam();
    const auto before = backend->get(QString::fromUtf8(c.collection), *ann).bytes;
    const Reply reply = backend->send(
        c.method, QString::fromUtf8(c.path).replace(u"{client}"_s, *client), {}, *ann);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json["errors"].contains(c.refused)) << reply.bytes.toStdString();
    EXPECT_EQ(backend->get(QString::fromUtf8(c.collection), *ann).bytes, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyBodies,
    testing::Values(EmptyBody { "CreateClient", "POST", "/clients", "/clients" },
        EmptyBody { "ChangeClient", "PUT", "/clients/{client}", "/clients" },
        EmptyBody { "CreateQuote", "POST", "/quotes", "/quotes" },
        EmptyBody { "CreateInvoice", "POST", "/invoices", "/invoices" },
        EmptyBody { "CreatePayment", "POST", "/payments", "/payments", "amount" },
        EmptyBody { "BookActivity", "POST", "/activities", "/activities" },
        EmptyBody { "CreateStoredRecord", "POST", "/projects", "/projects" }),
    [](const auto &info) { return std::string(info.param.name); });

struct DateCase {
    const char *name;
    Json date;
    int status;
};

class ActivityDates : public Bodies, public testing::WithParamInterface<DateCase> { };

TEST_P(ActivityDates, MustBeDates)
{
    const Reply reply = backend->json("POST", u"/activities"_s,
        Json { { "type", "installation" }, { "scheduled_date", GetParam().date },
            { "force_schedule", true } },
        *ann);
    EXPECT_EQ(reply.status, GetParam().status) << reply.bytes.toStdString();
    if (GetParam().status == 422)
        EXPECT_TRUE(reply.json["errors"].contains("scheduled_date"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivityDates,
    testing::Values(DateCase { "Word", "abc", 422 }, DateCase { "NoSuchDay", "2027-02-30", 422 },
        DateCase { "Number", 20270201, 422 }, DateCase { "Day", "2027-02-28", 201 },
        DateCase { "DayAndTime", "2027-02-28T09:00:00", 201 },
        DateCase { "Unscheduled", nullptr, 201 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace requestbodiestest
