#include "live_client.h"
#include "support_stand_in.h"

#include <QDir>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace supportticketstest {

// Takes the backend and the signed-in owner from LiveClientTest, as this test needs neither a held
// clock nor an operator.
class SupportTicketsLive : public backendtest::LiveClientTest { };

TEST_F(SupportTicketsLive, ATicketKeepsTheModuleAndTheContextItWasSentWith)
{
    const Json created
        = backend
              .form(u"/support/tickets"_s,
                  { { u"subject"_s, u"Catalog problem: Shaker · B24"_s },
                      { u"description"_s, u"Wrong price."_s }, { u"category"_s, u"bug_report"_s },
                      { u"priority"_s, u"medium"_s }, { u"system_module"_s, u"catalog"_s },
                      { u"app_context"_s, uR"({"line_id":"7","sku":"B24","reason":"price"})"_s } },
                  {}, ownerToken)
              .data();
    const Json stored = backend
                            .get(u"/support/tickets/"_s
                                    + QString::fromStdString(created["id"].get<std::string>()),
                                ownerToken)
                            .data();
    EXPECT_EQ(stored["system_module"], "catalog");
    // Compared as text, not as parsed JSON: the context must come back character for character,
    // with its key order and spacing unchanged.
    EXPECT_EQ(stored["app_context"], R"({"line_id":"7","sku":"B24","reason":"price"})");
}

using supporttest::Reply;
using supporttest::SupportStandIn;
using supporttest::textId;

class SupportTickets : public testing::Test {
protected:
    SupportStandIn stand;

    // Opens a ticket as the holder of `token` and returns its id. It checks with EXPECT because
    // the ASSERT macros work only in functions that return void.
    QString ticket(const QString &token, const std::string &subject = "Door hinge list")
    {
        const Reply made = stand.send("POST", u"/support/tickets"_s,
            Json { { "subject", subject }, { "description", "Hinges priced at 3.75 each." },
                { "category", "billing" } },
            token);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return textId(made.data());
    }
    // `step` is joined directly to the id, so it must bring its own slash: id 7 with "/resolve"
    // posts to /support/tickets/7/resolve.
    Reply act(const QString &id, const QString &step, const Json &body, const QString &token)
    {
        return stand.send("POST", u"/support/tickets/"_s + id + step, body, token);
    }
    // Reads as the owner whoever acted last, so it suits only tickets the owner opened; for
    // another user's ticket the request would answer 404.
    std::string statusOf(const QString &id)
    {
        return stand.get(u"/support/tickets/"_s + id, stand.owner)
            .data()["status"]
            .get<std::string>();
    }
    // A raw form of one text field and files whose names stand in the parts as `names` give
    // them (quoted or not), so that any name a sender may write arrives as written.
    Reply postFiles(const QString &path, const std::string &message,
        const std::vector<std::pair<QByteArray, QByteArray>> &files, const QString &token)
    {
        // The header announces the boundary as it stands here, while each delimiter line in the
        // body puts two more dashes before it. The text must not occur within a message or a file,
        // or the part would end early.
        const QByteArray boundary = "----support-test-boundary";
        QByteArray body = "--" + boundary
            + "\r\nContent-Disposition: form-data; name=\"message\"\r\n\r\n"
            + QByteArray::fromStdString(message) + "\r\n";
        for (const auto &[name, bytes] : files) {
            // All files go under the one field name "attachments[]" and with the same neutral
            // content type, so a file's kind can be told only from its name or its bytes.
            body += "--" + boundary
                + "\r\nContent-Disposition: form-data; name=\"attachments[]\"; filename=" + name
                + "\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n";
        }
        // The two dashes after the boundary mark the end of the form; without them the body would
        // be incomplete.
        body += "--" + boundary + "--\r\n";
        return stand.backend.send(
            "POST", path, body, token, "multipart/form-data; boundary=" + boundary);
    }
};

// One row of the table: a ticket in status `from` is sent `step`, must answer with HTTP `status`,
// and must then be in ticket status `after`. In the refused rows `after` equals `from`. GoogleTest
// uses `name` in the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct StatusCase {
    const char *name;
    const char *from;
    const char *step; // "/resolve", "/reopen" or "/rate"
    int status;
    const char *after;
};

class TicketStatusRules : public SupportTickets, public testing::WithParamInterface<StatusCase> {
protected:
    // Brings a new ticket to `status` the way its people do.
    QString ticketIn(const std::string &status)
    {
        // A new ticket is already open, so "open" needs no branch below.
        const QString id = ticket(stand.owner);
        // Only an operator may post a staff reply, and that reply by itself leaves the ticket
        // waiting for the customer.
        if (status == "waiting_customer") {
            EXPECT_EQ(act(id, u"/staff-reply"_s, Json { { "message", "Which line is it?" } },
                          stand.operatorToken)
                          .status,
                201);
        } else if (status == "waiting_internal") {
            // Here the owner's own message asks for the new status in its body.
            EXPECT_EQ(act(id, u"/messages"_s,
                          Json { { "message", "Shaker line" }, { "status", "waiting_internal" } },
                          stand.owner)
                          .status,
                201);
        } else if (status == "resolved") {
            EXPECT_EQ(act(id, u"/resolve"_s, Json::object(), stand.owner).status, 200);
        }
        // Catches a setup that went wrong before the step under test runs. A status without a
        // branch would fail here as well: "closed" would leave the ticket open.
        EXPECT_EQ(statusOf(id), status);
        return id;
    }
};

TEST_P(TicketStatusRules, AllowEachStepOnlyFromItsStatus)
{
    const StatusCase &c = GetParam();
    const QString id = ticketIn(c.from);
    const QString step = QString::fromLatin1(c.step);
    // The rating is a valid one, so a 422 for "/rate" can come only from the ticket's status. The
    // other steps take an empty object.
    const Json body = step == u"/rate" ? Json { { "rating", 4 }, { "comment", "Rápido, obrigado" } }
                                       : Json::object();
    const Reply reply = act(id, step, body, stand.owner);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    // Checked after refusals too: a step answered with 422 must leave the status as it was.
    EXPECT_EQ(statusOf(id), c.after);
}

// Resolving works from open and from both waiting statuses, but not twice. Reopening and rating
// work only from resolved, and rating leaves the ticket resolved. The lambda turns a row's name
// into the end of the test's name, such as "ResolveOpen".
INSTANTIATE_TEST_SUITE_P(Cases, TicketStatusRules,
    testing::Values(StatusCase { "ResolveOpen", "open", "/resolve", 200, "resolved" },
        StatusCase { "ResolveWaitingCustomer", "waiting_customer", "/resolve", 200, "resolved" },
        StatusCase { "ResolveWaitingInternal", "waiting_internal", "/resolve", 200, "resolved" },
        StatusCase { "ResolveResolved", "resolved", "/resolve", 422, "resolved" },
        StatusCase { "ReopenResolved", "resolved", "/reopen", 200, "open" },
        StatusCase { "ReopenOpen", "open", "/reopen", 422, "open" },
        StatusCase {
            "ReopenWaitingCustomer", "waiting_customer", "/reopen", 422, "waiting_customer" },
        StatusCase { "RateResolved", "resolved", "/rate", 200, "resolved" },
        StatusCase { "RateOpen", "open", "/rate", 422, "open" },
        StatusCase { "RateWaitingInternal", "waiting_internal", "/rate", 422, "waiting_internal" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupportTickets, ARatingIsGivenOnceFromOneToFive)
{
    const QString id = ticket(stand.owner);
    // An open ticket refuses every rating, so it is resolved first; the refusals below then
    // concern the rating itself.
    ASSERT_EQ(act(id, u"/resolve"_s, Json::object(), stand.owner).status, 200);
    // 0 and 6 lie just outside the range, "five" is not a number, and 4.5 is in range but not
    // whole.
    for (const Json &rating : { Json(0), Json(6), Json("five"), Json(4.5) }) {
        EXPECT_EQ(act(id, u"/rate"_s, Json { { "rating", rating } }, stand.owner).status, 422)
            << rating.dump();
    }
    // The four refused attempts did not use up the single rating. The next one is in range too,
    // yet is refused because a rating exists, and the stored value stays 5.
    ASSERT_EQ(act(id, u"/rate"_s, Json { { "rating", 5 } }, stand.owner).status, 200);
    EXPECT_EQ(act(id, u"/rate"_s, Json { { "rating", 1 } }, stand.owner).status, 422);
    const Json stored = stand.get(u"/support/tickets/"_s + id, stand.owner).data();
    EXPECT_EQ(stored["satisfaction_rating"], 5);
}

// The user's reply may resolve the ticket or hand it back to the staff; nothing else.
TEST_F(SupportTickets, AReplySetsOnlyTheStatusesAUserMayGive)
{
    const QString id = ticket(stand.owner);
    EXPECT_EQ(
        act(id, u"/messages"_s, Json { { "message", "Done" }, { "status", "closed" } }, stand.owner)
            .status,
        422);
    // A message of nothing but spaces counts as empty and is refused.
    EXPECT_EQ(act(id, u"/messages"_s, Json { { "message", " " } }, stand.owner).status, 422);
    ASSERT_EQ(act(id, u"/messages"_s,
                  Json { { "message", "Fixed, thanks" }, { "status", "resolved" } }, stand.owner)
                  .status,
        201);
    EXPECT_EQ(statusOf(id), "resolved");
}

// More tickets than one page: the pages, the totals and the counts of the user's own alone.
TEST_F(SupportTickets, AreListedByPageWithTheUsersOwnCounts)
{
    // ids[0] holds "Pedido nº 1", so an index is one less than the number in the subject.
    std::vector<QString> ids;
    for (int i = 1; i <= 17; ++i)
        ids.push_back(ticket(stand.owner, "Pedido nº " + std::to_string(i)));
    const QString colleague = stand.backend.memberOf(stand.owner, u"bia@oak.test"_s, u"admin"_s);
    ticket(colleague, "Not the owner's");
    // Resolves numbers 1 and 6, which leaves the owner 17 - 2 = 15 open tickets, exactly one full
    // page.
    for (const QString &id : { ids[0], ids[5] })
        ASSERT_EQ(act(id, u"/resolve"_s, Json::object(), stand.owner).status, 200);

    const Json first = stand.get(u"/support/tickets?page=1"_s, stand.owner).data();
    EXPECT_EQ(first["data"].size(), 15u);
    // Nothing moves the clock in this test, so the tickets are all made at the same held time;
    // newest first cannot rest on the creation time alone.
    EXPECT_EQ(first["data"][0]["subject"], "Pedido nº 17") << "newest first";
    // Without a status filter the resolved tickets are left out of the list and its total, and
    // appear only in the closed count.
    EXPECT_EQ(first["pagination"]["total"], 15);
    EXPECT_EQ(first["pagination"]["total_pages"], 1);
    EXPECT_EQ(first["counts"]["open"], 15);
    EXPECT_EQ(first["counts"]["closed"], 2);

    // Resolving number 2 leaves 14, and two new tickets make 16, one more than a page holds. The
    // oldest still open is number 3, so it stands alone on page 2.
    ASSERT_EQ(act(ids[1], u"/resolve"_s, Json::object(), stand.owner).status, 200);
    ticket(stand.owner, "Pedido nº 18");
    ticket(stand.owner, "Pedido nº 19");
    const Json second = stand.get(u"/support/tickets?page=2"_s, stand.owner).data();
    EXPECT_EQ(second["pagination"]["total"], 16);
    EXPECT_EQ(second["pagination"]["total_pages"], 2);
    ASSERT_EQ(second["data"].size(), 1u);
    EXPECT_EQ(second["data"][0]["subject"], "Pedido nº 3");

    // The filter brings back the resolved tickets 1, 2 and 6.
    const Json finished = stand.get(u"/support/tickets?status=resolved"_s, stand.owner).data();
    EXPECT_EQ(finished["data"].size(), 3u);
    EXPECT_EQ(finished["counts"]["closed"], 3);
    // An unknown status or a page below 1 is refused rather than answered with an empty list.
    EXPECT_EQ(stand.get(u"/support/tickets?status=lost"_s, stand.owner).status, 422);
    EXPECT_EQ(stand.get(u"/support/tickets?page=0"_s, stand.owner).status, 422);
    // The colleague's single ticket is counted for the colleague and was in none of the owner's
    // totals above.
    EXPECT_EQ(stand.get(u"/support/tickets"_s, colleague).data()["counts"]["open"], 1);
}

// Another user's ticket, of the same company or another, is not found on any path; the staff's
// path is the operators'.
TEST_F(SupportTickets, OnlyTheUsersOwnTicketIsFound)
{
    const QString id = ticket(stand.owner);
    const Reply posted = postFiles(u"/support/tickets/"_s + id + u"/messages"_s, "Photo",
        { { "\"hinge.jpg\"", "\xff\xd8\xff" } }, stand.owner);
    ASSERT_EQ(posted.status, 201) << posted.bytes.toStdString();
    const QString message = textId(posted.data());
    const Json thread = stand.get(u"/support/tickets/"_s + id, stand.owner).data();
    const QString file = textId(thread["messages"][0]["attachments"][0]);
    // The part was sent as application/octet-stream, so the declared type cannot be what marks the
    // file as an image.
    EXPECT_TRUE(thread["messages"][0]["attachments"][0]["is_image"].get<bool>());

    // The colleague is an admin of the same company, which still gives no access to the owner's
    // ticket.
    const QString colleague = stand.backend.memberOf(stand.owner, u"bia@oak.test"_s, u"admin"_s);
    const QString stranger = stand.backend.ownerWithCompany(u"lia@elm.test"_s, u"Elm Joinery"_s);
    const QString base = u"/support/tickets/"_s + id;
    // Both users get 404 rather than 403, the same answer as for a ticket that does not exist, on
    // reading, downloading, replying, changing the status, rating and deleting.
    for (const QString &other : { colleague, stranger }) {
        EXPECT_EQ(stand.get(base, other).status, 404);
        EXPECT_EQ(stand.get(base + u"/attachments/"_s + file + u"/download"_s, other).status, 404);
        EXPECT_EQ(act(id, u"/messages"_s, Json { { "message", "me too" } }, other).status, 404);
        EXPECT_EQ(act(id, u"/resolve"_s, Json::object(), other).status, 404);
        EXPECT_EQ(act(id, u"/reopen"_s, Json::object(), other).status, 404);
        EXPECT_EQ(act(id, u"/rate"_s, Json { { "rating", 1 } }, other).status, 404);
        EXPECT_EQ(
            stand.backend.send("DELETE", base + u"/messages/"_s + message, {}, other).status, 404);
        EXPECT_TRUE(stand.get(u"/support/tickets"_s, other).data()["data"].empty());
    }
    // The owner does own this ticket, so the refusal here is 403: the path is closed to anyone but
    // an operator.
    EXPECT_EQ(act(id, u"/staff-reply"_s, Json { { "message", "Hi" } }, stand.owner).status, 403);
    // Shows that none of the refused steps took effect, the strangers' "/resolve" among them.
    EXPECT_EQ(statusOf(id), "open");
}

// A post of more files than one message takes is refused whole: neither its message nor any of
// its files is kept, in the thread or in the uploads folder.
TEST_F(SupportTickets, APostOfElevenFilesLeavesNoFileBehind)
{
    const QString id = ticket(stand.owner);
    const QDir uploads(stand.backend.dataFolder() + u"/uploads"_s);
    // The listing taken before the post is what the later one is compared with, so the check does
    // not depend on the folder being empty at the start.
    const QStringList before = uploads.entryList(QDir::Files);
    std::vector<std::pair<QByteArray, QByteArray>> files;
    for (int i = 1; i <= 11; ++i)
        files.push_back({ "\"cut-list-" + QByteArray::number(i) + ".txt\"", "B24 x 2" });
    const Reply posted = postFiles(
        u"/support/tickets/"_s + id + u"/messages"_s, "Eleven lists", files, stand.owner);
    EXPECT_EQ(posted.status, 422) << posted.bytes.toStdString();
    EXPECT_EQ(uploads.entryList(QDir::Files), before);
    // The folder check covers the disk; this one covers the ticket's own record of its files.
    EXPECT_EQ(stand.get(u"/support/tickets/"_s + id, stand.owner).data()["attachments_count"], 0);
}

TEST_F(SupportTickets, OnlyTheUsersOwnMessagesAreDeleted)
{
    const QString id = ticket(stand.owner);
    const Reply mine = postFiles(u"/support/tickets/"_s + id + u"/messages"_s, "Wrong file",
        { { "\"old-quote.pdf\"", "%PDF-1.4" } }, stand.owner);
    ASSERT_EQ(mine.status, 201);
    const Reply staff = act(id, u"/staff-reply"_s,
        Json { { "message", "Please send the quote number." } }, stand.operatorToken);
    ASSERT_EQ(staff.status, 201);
    const QString base = u"/support/tickets/"_s + id + u"/messages/"_s;

    // A message that is in the user's ticket but was written by the staff answers 403, while an id
    // that matches no message answers 404.
    EXPECT_EQ(
        stand.backend.send("DELETE", base + textId(staff.data()), {}, stand.owner).status, 403);
    EXPECT_EQ(stand.backend.send("DELETE", base + u"999999"_s, {}, stand.owner).status, 404);
    ASSERT_EQ(
        stand.backend.send("DELETE", base + textId(mine.data()), {}, stand.owner).status, 200);
    const Json thread = stand.get(u"/support/tickets/"_s + id, stand.owner).data();
    ASSERT_EQ(thread["messages"].size(), 1u);
    EXPECT_TRUE(thread["messages"][0]["user"]["is_admin"].get<bool>());
    EXPECT_EQ(thread["attachments_count"], 0) << "the message's file went with it";
    // This status came from the staff reply; deleting the user's own message does not change it.
    EXPECT_EQ(thread["status"], "waiting_customer");
}

// Three forms of one file name: as sent, as the ticket's JSON must show it, and as the download's
// header must offer it. `written` carries its own quotes where the case wants them; the "Quote"
// row leaves them off, so that its inner quote arrives bare.
struct NameCase {
    const char *name;
    QByteArray written; // as the form's part gives it
    std::string stored;
    QByteArray offered; // the Content-Disposition the download answers
};

class HostileNames : public SupportTickets, public testing::WithParamInterface<NameCase> { };

// Whatever a file was called, its name is kept as text; the download offers it in a form that
// no header or disk can take for anything else, and the file stays in the uploads folder.
TEST_P(HostileNames, AreKeptAsTextAndOfferedSafely)
{
    const NameCase &c = GetParam();
    const QString id = ticket(stand.owner);
    // The × signs take more than one byte in UTF-8, so the comparison below also shows that the
    // content is returned byte for byte.
    const QByteArray bytes = "Cabinet list: B24 × 2, W3030 × 3";
    const Reply posted = postFiles(u"/support/tickets/"_s + id + u"/messages"_s, "See file",
        { { c.written, bytes } }, stand.owner);
    ASSERT_EQ(posted.status, 201) << posted.bytes.toStdString();
    const Json attachment = stand.get(u"/support/tickets/"_s + id, stand.owner)
                                .data()["messages"][0]["attachments"][0];
    EXPECT_EQ(attachment["filename"], c.stored);

    const Reply download = stand.get(
        u"/support/tickets/"_s + id + u"/attachments/"_s + textId(attachment) + u"/download"_s,
        stand.owner);
    ASSERT_EQ(download.status, 200);
    EXPECT_EQ(download.bytes, bytes);
    // The whole header is compared, so a change in its order, spacing or quoting fails the test as
    // well.
    EXPECT_EQ(download.disposition, c.offered);

    // Stored files are named by 32 lower-case hex digits and an optional short extension. None of
    // the names in the table fits this pattern, so a file saved under its sender's name would fail
    // the loop below.
    const QRegularExpression generated(u"^[0-9a-f]{32}(\\.[a-z0-9]{1,8})?$"_s);
    const QDir uploads(stand.backend.dataFolder() + u"/uploads"_s);
    for (const QString &stored : uploads.entryList(QDir::Files))
        EXPECT_TRUE(generated.match(stored).hasMatch()) << stored.toStdString();
    // Seen from the uploads folder, "../x" is this path, so the file would turn up here if the
    // "ClimbsOut" name were followed.
    EXPECT_FALSE(QFile::exists(stand.backend.dataFolder() + u"/x"_s));
}

// In the plain filename, slash, backslash, quote, carriage return, colon and "ç" each become one
// underscore, and the leading dots of "../x" are dropped, giving "_x". The filename* form can
// carry more, as percent-encoded UTF-8: "ç" is %C3%A7, the colon %3A and the space %20, while the
// carriage return is an underscore there too. "Empty" and "Dot" leave nothing usable, so the
// header offers "download" and has no filename* at all.
INSTANTIATE_TEST_SUITE_P(Cases, HostileNames,
    testing::Values(NameCase { "ClimbsOut", "\"../x\"", "../x",
                        "attachment; filename=\"_x\"; filename*=UTF-8''_x" },
        NameCase {
            "Backslash", "\"a\\b\"", "a\\b", "attachment; filename=\"a_b\"; filename*=UTF-8''a_b" },
        NameCase { "Empty", "\"\"", "", "attachment; filename=\"download\"" },
        NameCase { "Dot", "\".\"", ".", "attachment; filename=\"download\"" },
        NameCase { "Quote", "a\"b.pdf", "a\"b.pdf",
            "attachment; filename=\"a_b.pdf\"; filename*=UTF-8''a_b.pdf" },
        NameCase { "LineBreak", "\"list\rSet-Cookie: x.txt\"", "list\rSet-Cookie: x.txt",
            "attachment; filename=\"list_Set-Cookie_ x.txt\"; "
            "filename*=UTF-8''list_Set-Cookie%3A%20x.txt" },
        NameCase { "Accents", "\"orçamento.pdf\"", "orçamento.pdf",
            "attachment; filename=\"or_amento.pdf\"; filename*=UTF-8''or%C3%A7amento.pdf" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace supportticketstest
