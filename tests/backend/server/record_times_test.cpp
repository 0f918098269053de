#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace recordtimestest {

// Far from any year the tests run in, so that a time taken from the real clock shows.
constexpr char kNow[] = "2001-03-04T12:00:00.089Z";

// The stand-in's day at kNow, the machine's local one: the test runs in the stand-in's zone.
std::string today()
{
    // The date can differ from the one written in kNow: in a zone thirteen hours ahead of UTC,
    // noon on 4 March is already 2001-03-05.
    return QDateTime::fromString(QString::fromLatin1(kNow), Qt::ISODateWithMs)
        .toLocalTime()
        .date()
        .toString(Qt::ISODate)
        .toStdString();
}

// A value that is not a string makes get throw, so a failed creation ends the test here and not at
// a later request with an empty id.
QString idOf(const Reply &reply)
{
    return QString::fromStdString(reply.data()["id"].get<std::string>());
}

// A stand-in whose now is the clock file's, with an owner of a company.
struct ClockedShop {
    ClockedShop()
    {
        // The clock is set before the owner is made, because the cases for the user and the
        // company expect kNow in their created_at.
        setNow(kNow);
        token = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    }

    void setNow(const QByteArray &time) const { clockFolder.write(u"now"_s, time + '\n'); }

    Reply post(const QString &path, const Json &body)
    {
        return backend.json("POST", path, body, token);
    }

    // Declared before the backend, whose initializer takes a path from it; members are built in
    // this order and destroyed in reverse, so the folder outlives the process.
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(), { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    QString token;
};

// The maker is a plain function pointer, so its lambdas can capture nothing and reach the backend
// only through the shop they are given.
struct TimeCase {
    const char *name;
    // Makes what the case looks at and gives the JSON that holds its time.
    Json (*make)(ClockedShop &shop);
    const char *pointer;
    std::string expected;
};

// GoogleTest prints a parameter through this function, so a failure shows the case's name instead
// of the struct's bytes.
void PrintTo(const TimeCase &c, std::ostream *out)
{
    *out << c.name;
}

class RecordTimes : public testing::TestWithParam<TimeCase> {
protected:
    // A new shop for every case: counters such as the invoice number start afresh, whatever other
    // cases made.
    ClockedShop shop;
};

TEST_P(RecordTimes, FollowTheStandInsClockInTheirStoredForm)
{
    const TimeCase &c = GetParam();
    const Json holder = c.make(shop);
    const Json::json_pointer pointer(c.pointer);
    // Looked up first, so that a missing time fails with the whole answer printed instead of an
    // exception from the pointer lookup.
    ASSERT_TRUE(holder.contains(pointer)) << holder.dump();
    EXPECT_EQ(holder[pointer], c.expected);
}

INSTANTIATE_TEST_SUITE_P(Backend, RecordTimes,
    testing::Values(TimeCase { "aRecordMade",
                        [](ClockedShop &shop) {
                            return shop.post(u"/clients"_s, { { "name", "A" } }).data();
                        },
                        "/created_at", kNow },
        TimeCase { "theUser",
            [](ClockedShop &shop) { return shop.backend.get(u"/auth/user"_s, shop.token).data(); },
            "/user/created_at", kNow },
        TimeCase { "theCompany",
            [](ClockedShop &shop) {
                return shop.backend
                    .get(u"/companies/"_s + shop.backend.companyId(shop.token), shop.token)
                    .data();
            },
            "/created_at", kNow },
        TimeCase { "anInvoicesIssueDate",
            [](ClockedShop &shop) { return shop.post(u"/invoices"_s, Json::object()).data(); },
            "/issue_date", today() },
        // Numbers count within the year of the records' own stamps.
        TimeCase { "theSecondInvoicesNumber",
            [](ClockedShop &shop) {
                // This invoice takes number 0001 and its answer is dropped; the next one is
                // expected as 0002, with the clock's year 2001 in between.
                shop.post(u"/invoices"_s, Json::object());
                return shop.post(u"/invoices"_s, Json::object()).data();
            },
            "/invoice_number", "INV-2001-0002" },
        TimeCase { "aSentQuotesNextFollowUp",
            [](ClockedShop &shop) {
                // The company follows a quote up three days after it was sent.
                shop.backend.json("PUT",
                    u"/companies/"_s + shop.backend.companyId(shop.token)
                        + u"/settings/notifications"_s,
                    Json { { "client_quote_follow_ups",
                        { { "enabled", true }, { "days", Json::array({ 3, 7 }) } } } },
                    shop.token);
                // The first follow-up day is 3, so 4 March gives 7 March at the same hour. This
                // time is expected in whole seconds with a numeric offset, unlike the stamps,
                // which keep .089 and end in Z.
                const QString quote = idOf(shop.post(u"/quotes"_s, { { "title", "Q" } }));
                return shop.post(u"/quotes/"_s + quote + u"/send"_s, { { "email", "a@b.com" } })
                    .data();
            },
            "/follow_up_settings/next_at", "2001-03-07T12:00:00+00:00" },
        TimeCase { "aDeletionInTheTrashOfTheDay",
            [](ClockedShop &shop) {
                const QString client = idOf(shop.post(u"/clients"_s, { { "name", "A" } }));
                shop.backend.send("DELETE", u"/clients/"_s + client, {}, shop.token);
                // The period is today by the clock file, so a deletion stamped with the real time
                // would not belong to it. The list sits under a data key of its own, hence /data/0
                // in the pointer.
                return shop.backend.get(u"/trash/clients?period=today"_s, shop.token).data();
            },
            "/data/0/deleted_at", kNow },
        TimeCase { "aCompanysDeletionRequest",
            [](ClockedShop &shop) {
                const QString company = shop.backend.companyId(shop.token);
                return shop
                    .post(u"/companies/"_s + company + u"/request-deletion"_s, Json::object())
                    .data();
            },
            "/deletion_requested_at", kNow },
        TimeCase { "anAccountsDeletionRequest",
            [](ClockedShop &shop) {
                // The request's own answer is not looked at; the stamp is read back from the user.
                shop.post(u"/auth/request-deletion"_s, Json::object());
                return shop.backend.get(u"/auth/user"_s, shop.token).data();
            },
            "/user/deletion_requested_at", kNow }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordChanges, AreStampedOnTheStandInsClockAndKeepWhenTheyWereMade)
{
    ClockedShop shop;
    const QString client = idOf(shop.post(u"/clients"_s, { { "name", "A" } }));
    // Written without milliseconds, but expected back as 08:30:00.000Z: the stored form has three
    // decimals even when they are zero.
    shop.setNow("2001-03-05T08:30:00Z");
    const Json changed
        = shop.backend.json("PUT", u"/clients/"_s + client, { { "name", "B" } }, shop.token).data();
    EXPECT_EQ(changed["created_at"], kNow);
    EXPECT_EQ(changed["updated_at"], "2001-03-05T08:30:00.000Z");
}

} // namespace recordtimestest
