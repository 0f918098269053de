// A completed job's client is mailed a review request after the company's delay, on the
// stand-in's clock, and rates the job once through the mailed link, without a session.

#include "backend_process.h"

#include "support/mail_file.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace reviewrequeststest {

// A fixed start in UTC makes the waiting times exact and lets results that carry the year, such as
// the ticket number, be compared literally.
const QDateTime kStart = QDateTime::fromString(u"2026-11-02T15:00:00.000Z"_s, Qt::ISODateWithMs);

class ReviewRequests : public testing::Test {
protected:
    // The fields' initialisers have run before this body, so the backend and the owner's token are
    // ready. GoogleTest's fatal assertions cannot be used in a constructor, hence the EXPECT. The
    // client is created before the project, which refers to it by id.
    ReviewRequests()
    {
        const Reply saved = backend.json("PUT", u"/client-reviews/settings"_s,
            Json { { "review_request_delay_hours", 48 },
                { "review_email_subject", "Como ficou sua cozinha?" },
                { "review_custom_message", "Foi um prazer trabalhar com você & sua família." },
                { "google_place_id", "ChIJ-oak-cabinets-austin" } },
            owner);
        EXPECT_EQ(saved.status, 200) << saved.bytes.toStdString();
        client = idOf(backend.json("POST", u"/clients"_s,
            Json { { "name", "Inês Álvares" }, { "email", "ines@cliente.test" },
                { "locale", "pt-BR" } },
            owner));
        project = idOf(backend.json("POST", u"/projects"_s,
            Json { { "title", "Cozinha planejada" }, { "client_id", client.toStdString() } },
            owner));
    }

    // Ids are strings in the replies. A reply without one makes the conversion throw, so a failed
    // creation stops the test here and not at some later request.
    static QString idOf(const Reply &reply)
    {
        return QString::fromStdString(reply.data()["id"].get<std::string>());
    }

    // Hours add up over a test, and the time is computed afresh from the start: calls with 47 and
    // then 1 write the start plus 48 hours. The file is the one the backend was given as its
    // clock. Moving the clock sends nothing by itself; a request has to follow.
    void advanceHours(int hours)
    {
        elapsedHours += hours;
        clockFolder.write(
            u"now"_s, kStart.addSecs(elapsedHours * 3600LL).toString(Qt::ISODateWithMs).toUtf8());
    }

    Reply complete()
    {
        return backend.json("PATCH", u"/projects/"_s + project + u"/stage"_s,
            Json { { "stage", "completed" } }, owner);
    }

    /// Gives the stage `slug` the automatic action that asks the client for a review.
    void askForReviewsIn(const char *slug)
    {
        // Stages are found by slug because their ids are known only to the backend. The loop
        // returns at the match, so the failure after it is reached only if no stage has the slug.
        // A fatal assertion here ends this helper, not the calling test.
        for (const Json &stage : backend.get(u"/kanban-stages"_s, owner).data()) {
            if (stage["slug"] != slug)
                continue;
            const Reply set = backend.json("PATCH",
                u"/kanban-stages/"_s + QString::fromStdString(stage["id"].get<std::string>()),
                Json { { "auto_actions",
                    Json::array({ Json { { "type", "request_review" }, { "enabled", true } } }) } },
                owner);
            ASSERT_EQ(set.status, 200) << set.bytes.toStdString();
            return;
        }
        FAIL() << "no stage " << slug;
    }

    /// The results of the stage's automatic actions.
    Json moveTo(const char *slug)
    {
        const Reply moved = backend.json(
            "PATCH", u"/projects/"_s + project + u"/stage"_s, Json { { "stage", slug } }, owner);
        EXPECT_EQ(moved.status, 200) << moved.bytes.toStdString();
        // Callers pick the first result with `at(0)`, which throws if the stage ran no action, so
        // a missing result cannot pass unnoticed.
        return moved.data()["action_results"];
    }

    // Due mails go out when a request comes in, so this call both sets them off and reads what was
    // logged. Call it after moving the clock.
    Json invitations()
    {
        return backend.get(u"/email-logs?type=review_invitation"_s, owner).data();
    }

    /// The path under /api/v1 of the last rating link the stand-in mailed (the mail holds it,
    /// the log keeps it masked), once a request came in for the mails that are due to go.
    QString mailedLinkPath()
    {
        // The reply is dropped; only the request matters, as without it the outbox might not yet
        // hold a mail that has come due.
        invitations();
        // The capture leaves out `/api/v1`, so the result can be passed on as a path like the
        // others in these tests.
        static const QRegularExpression link(u"/api/v1(/review-links/[0-9a-f]+)"_s);
        QString path;
        for (const auto &mail : testsupport::mailsTo(backend.dataFolder() + u"/outbox"_s, {})) {
            auto matches = link.globalMatch(mail.html);
            // Each match overwrites the one before, so the last link found stays. The path is
            // empty if no mail holds a link, which tests check before using it.
            while (matches.hasNext())
                path = matches.next().captured(1);
        }
        return path;
    }

    // The Accept header asks for the HTML form that a browser would show, and the empty token
    // means that no session is involved.
    Reply browse(const QString &path)
    {
        return backend.json("GET", path, Json::object(), {}, { { "Accept", "text/html" } });
    }

    /// A rating posted as the link's page posts it.
    Reply rate(const QString &path, const QByteArray &form)
    {
        return backend.send("POST", path, form, {}, "application/x-www-form-urlencoded");
    }

    // Keep this order: the clock file must be written before the backend starts with its path, and
    // the backend must run before the owner registers. Destruction goes the other way round, so
    // the backend ends before the folder with its clock is removed.
    testsupport::TemporaryDataFolder clockFolder;
    QString clockFile = clockFolder.write(u"now"_s, kStart.toString(Qt::ISODateWithMs).toUtf8());
    BackendProcess backend { QString(), QStringList { u"--clock-file"_s, clockFile } };
    QString owner = backend.ownerWithCompany(u"owner@oak.test"_s, u"Oak Cabinets"_s);
    QString client;
    QString project;
    int elapsedHours = 0;
};

// One way of bringing a project to the completed stage; each is expected to lead to the same
// single mail.
struct CompletingRoute {
    const char *name;
    QByteArray method;
    const char *path; // under /projects/{id}
    Json body;
};

class CompletingRoutes : public ReviewRequests,
                         public testing::WithParamInterface<CompletingRoute> { };

TEST_P(CompletingRoutes, MailTheClientOnceTheDelayHasPassed)
{
    const CompletingRoute &route = GetParam();
    const Reply completed = backend.json(route.method,
        u"/projects/"_s + project + QString::fromLatin1(route.path), route.body, owner);
    ASSERT_EQ(completed.status, 200) << completed.bytes.toStdString();

    // The delay is 48 hours: at hour 47 nothing may be logged, and one hour later, at exactly 48,
    // the mail is due.
    advanceHours(47);
    EXPECT_TRUE(invitations().empty());
    advanceHours(1);
    const Json mails = invitations();
    ASSERT_EQ(mails.size(), 1u) << mails.dump();
    EXPECT_EQ(mails[0]["recipient_email"], "ines@cliente.test");
    EXPECT_EQ(mails[0]["subject"], "Como ficou sua cozinha?");
    EXPECT_EQ(mails[0]["project_id"], project.toStdString());
    const std::string body = mails[0]["body_html"].get<std::string>();
    EXPECT_NE(body.find("Olá Inês Álvares"), std::string::npos) << body;
    // The company's message contains a plain `&`, which has to arrive escaped in the HTML body.
    EXPECT_NE(body.find("você &amp; sua família"), std::string::npos) << body;
    // The e-mail log keeps the link's token masked; the mail itself carries it.
    EXPECT_NE(body.find("/review-links/[token]"), std::string::npos) << body;
    EXPECT_FALSE(mailedLinkPath().isEmpty());

    // Moved out and back in, the project is not asked about again.
    backend.json("PATCH", u"/projects/"_s + project + u"/stage"_s,
        Json { { "stage", "installation" } }, owner);
    complete();
    // This reaches hour 96, a full delay after the second completion, so another request would
    // have come due by now.
    advanceHours(48);
    EXPECT_EQ(invitations().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ReviewRequests, CompletingRoutes,
    testing::Values(
        CompletingRoute { "StageMove", "PATCH", "/stage", Json { { "stage", "completed" } } },
        CompletingRoute { "ProjectEdit", "PUT", "", Json { { "stage", "completed" } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReviewRequests, AStagesOwnRequestIsQueuedOnceAndMailedAfterTheDelay)
{
    askForReviewsIn("installation");
    // The stage already reports success when the request is queued; the mail itself follows only
    // after the delay.
    const Json queued = moveTo("installation").at(0);
    EXPECT_EQ(queued["type"], "request_review");
    EXPECT_EQ(queued["status"], "success") << queued.dump();
    // Still waiting for its time, the one request stands for a second move in.
    moveTo("design");
    EXPECT_EQ(moveTo("installation").at(0)["status"], "success");
    advanceHours(47);
    EXPECT_TRUE(invitations().empty());
    // Completed meanwhile, the project is asked once, by the stage's request.
    complete();
    // Hour 48 counts from the first move into the stage. Had the completion at hour 47 replaced
    // that request with its own, nothing would be due before hour 95.
    advanceHours(1);
    ASSERT_EQ(invitations().size(), 1u);
    EXPECT_EQ(invitations()[0]["recipient_email"], "ines@cliente.test");
    EXPECT_FALSE(mailedLinkPath().isEmpty());

    // Once the mail is out, a further move in is reported as skipped, unlike the move made while
    // the request was still waiting.
    const Json again = moveTo("installation").at(0);
    EXPECT_EQ(again["status"], "skipped");
    EXPECT_NE(again["message"].get<std::string>().find("already asked"), std::string::npos);
    // At hour 96 a separate request from the completion at hour 47 would be due as well, so a
    // count of one also rules that out.
    advanceHours(48);
    EXPECT_EQ(invitations().size(), 1u);
}

// Leaving the stage before the delay is over does not withdraw the request: the project is in
// another stage when the mail goes out.
TEST_F(ReviewRequests, AStagesRequestStandsWhileTheProjectMovesOn)
{
    askForReviewsIn("installation");
    moveTo("installation");
    moveTo("design");
    advanceHours(48);
    EXPECT_EQ(invitations().size(), 1u);
}

TEST_F(ReviewRequests, NoneIsMailedWhileTheCompanyDoesNotAsk)
{
    // Switched off before the project is completed, so the completion itself must not leave an
    // invitation behind.
    backend.json(
        "PUT", u"/client-reviews/settings"_s, Json { { "review_request_enabled", false } }, owner);
    complete();
    // Far more than the 48 hours of delay. The total of 0 below shows that no invitation was even
    // recorded, not merely that none was mailed.
    advanceHours(100);
    EXPECT_TRUE(invitations().empty());
    EXPECT_EQ(
        backend.get(u"/client-reviews/statistics"_s, owner).data()["invitations"]["total"], 0);
}

TEST_F(ReviewRequests, ALowRatingWaitsForModerationWithASupportTicketAndTheLinkTakesOnlyOne)
{
    complete();
    advanceHours(48);
    const QString link = mailedLinkPath();
    ASSERT_FALSE(link.isEmpty());

    // The client's browser gets the form in the client's language.
    const Reply page = browse(link);
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html"));
    EXPECT_TRUE(page.bytes.contains("name=\"rating\" value=\"1\""));
    // The label changes between singular and plural, so both one star and two stars are checked.
    EXPECT_TRUE(page.bytes.contains(u"value=\"1\" required> 1 estrela</label>"_s.toUtf8()));
    EXPECT_TRUE(page.bytes.contains(u"value=\"2\" required> 2 estrelas</label>"_s.toUtf8()));
    EXPECT_TRUE(page.bytes.contains(
        u"Como foi sua experiência com Oak Cabinets (Cozinha planejada)"_s.toUtf8()))
        << page.bytes.toStdString();

    // In a posted form `+` stands for a space, so the comment is expected back as "Porta torta na
    // despensa".
    const Reply rated = rate(link, "rating=2&comment=Porta+torta+na+despensa");
    ASSERT_EQ(rated.status, 201) << rated.bytes.toStdString();
    EXPECT_TRUE(rated.data()["google_review_url"].is_null()); // below the minimum of 4

    const Json reviews = backend.get(u"/client-reviews?status=pending"_s, owner).data();
    ASSERT_EQ(reviews.size(), 1u) << reviews.dump();
    EXPECT_EQ(reviews[0]["rating"], 2);
    EXPECT_EQ(reviews[0]["comment"], "Porta torta na despensa");
    EXPECT_EQ(reviews[0]["client_name"], "Inês Álvares");
    EXPECT_EQ(reviews[0]["project"]["name"], "Cozinha planejada");
    EXPECT_EQ(reviews[0]["source"], "review_request");
    // A review without a ticket makes this conversion to a string throw, so the comparison with
    // the ticket list below always has a real number to look for.
    const std::string ticketNumber = reviews[0]["support_ticket"]["ticket_number"];
    EXPECT_EQ(ticketNumber, "TKT-2026-00001");
    const Json tickets = backend.get(u"/support/tickets"_s, owner).data()["data"];
    ASSERT_EQ(tickets.size(), 1u) << tickets.dump();
    EXPECT_EQ(tickets[0]["ticket_number"], ticketNumber);
    EXPECT_EQ(tickets[0]["priority"], "high");

    // A used link answers 409 to a second rating, to a plain read and to a browser alike, and the
    // better rating does not replace the first.
    const Reply again = rate(link, "rating=5");
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.json["error_code"], "review_already_submitted");
    EXPECT_EQ(backend.get(link, {}).status, 409);
    EXPECT_EQ(browse(link).status, 409);
    EXPECT_EQ(backend.get(u"/client-reviews"_s, owner).data().size(), 1u);

    const Json statistics = backend.get(u"/client-reviews/statistics"_s, owner).data();
    EXPECT_EQ(statistics["pending"], 1);
    EXPECT_EQ(statistics["invitations"]["completed"], 1);
    // One invitation was mailed and one completed, which gives 100 percent.
    EXPECT_EQ(statistics["conversion_rate"], 100.0);
}

TEST_F(ReviewRequests, AHappyClientIsShownTheGooglePageAndTheClickIsCounted)
{
    // No delay makes the mail due at the moment of completion. The place id has a space, an
    // ampersand and a slash so that its encoding in the link is put to the test.
    backend.json("PUT", u"/client-reviews/settings"_s,
        Json { { "review_request_delay_hours", 0 }, { "google_place_id", "Oak & Co/1" } }, owner);
    complete();
    // Adds nothing to the clock; the request made while looking for the link is what gets the mail
    // sent.
    advanceHours(0);
    const QString link = mailedLinkPath();
    ASSERT_FALSE(link.isEmpty());

    // Four stars equal the minimum, so the minimum itself already counts as high enough for the
    // Google page.
    const Reply rated = rate(link, "rating=4");
    ASSERT_EQ(rated.status, 201) << rated.bytes.toStdString();
    const QUrl google(QString::fromStdString(rated.data()["google_review_url"].get<std::string>()));
    EXPECT_EQ(google.host(), u"search.google.com"_s);
    // An ampersand left unencoded would end the value after "Oak "; decoding must give back the
    // whole id.
    EXPECT_EQ(QUrlQuery(google).queryItemValue(u"placeid"_s, QUrl::FullyDecoded), u"Oak & Co/1"_s);
    EXPECT_TRUE(backend.get(u"/client-reviews"_s, owner).data()[0]["support_ticket"].is_null());

    const Reply click = backend.get(link + u"/google"_s, {});
    EXPECT_EQ(click.status, 303);
    EXPECT_EQ(QUrl(QString::fromUtf8(click.location)), google);
    // The second click is made to show that it is not counted again: one invited and one clicked
    // stay at 100 percent.
    backend.get(link + u"/google"_s, {});
    const Json statistics = backend.get(u"/client-reviews/statistics"_s, owner).data();
    EXPECT_EQ(statistics["google"]["invited"], 1);
    EXPECT_EQ(statistics["google"]["clicked"], 1);
    EXPECT_EQ(statistics["google"]["conversion_rate"], 100.0);
}

TEST_F(ReviewRequests, TheLinkEndsAMonthAfterTheMail)
{
    complete();
    advanceHours(48);
    const QString link = mailedLinkPath();
    EXPECT_EQ(backend.get(u"/client-reviews/statistics"_s, owner).data()["invitations"]["sent"], 1);
    // 30 * 24 is 720 hours, counted from the mail sent at hour 48. The link is thus tried exactly
    // 30 days after its mail and has to be gone already at that point.
    advanceHours(30 * 24);
    const Reply late = rate(link, "rating=5");
    EXPECT_EQ(late.status, 410);
    EXPECT_EQ(late.json["error_code"], "link_gone");
    // The owner's session ended in the month too.
    const QString again = QString::fromStdString(
        backend
            .json("POST", u"/auth/login"_s,
                Json { { "email", "owner@oak.test" }, { "password", "secret-pass" } })
            .data()["token"]
            .get<std::string>());
    EXPECT_TRUE(backend.get(u"/client-reviews"_s, again).data().empty());
    // The invitation counted as sent before the month passed is now counted as expired.
    EXPECT_EQ(
        backend.get(u"/client-reviews/statistics"_s, again).data()["invitations"]["expired"], 1);
}

// A form that must be turned down, with the member its error has to be filed under.
struct RefusedRating {
    const char *name;
    QByteArray form;
    const char *field;
};

class RefusedRatings : public ReviewRequests, public testing::WithParamInterface<RefusedRating> { };

TEST_P(RefusedRatings, LeaveTheLinkOpen)
{
    complete();
    advanceHours(48);
    const QString link = mailedLinkPath();
    const Reply refused = rate(link, GetParam().form);
    EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
    EXPECT_TRUE(refused.json["errors"].contains(GetParam().field)) << refused.bytes.toStdString();
    EXPECT_TRUE(backend.get(u"/client-reviews"_s, owner).data().empty());
    // The same link still takes a valid rating, so a refused form does not use it up.
    EXPECT_EQ(rate(link, "rating=5").status, 201);
}

// The long comment comes with a valid rating, so that only its 5001 characters can be the cause of
// the refusal.
INSTANTIATE_TEST_SUITE_P(ReviewRequests, RefusedRatings,
    testing::Values(RefusedRating { "NoRating", "comment=Lindo", "rating" },
        RefusedRating { "RatingOfSix", "rating=6", "rating" },
        RefusedRating { "RatingOfZero", "rating=0", "rating" },
        RefusedRating { "RatingAsAWord", "rating=cinco", "rating" },
        RefusedRating { "HalfAStar", "rating=4.5", "rating" },
        RefusedRating { "LongComment", "rating=5&comment=" + QByteArray(5001, 'a'), "comment" }),
    [](const auto &info) { return std::string(info.param.name); });

// Mailed tokens consist of hexadecimal digits, so neither a run of `x` nor the short word can be
// one. Posting and reading both answer 404, unlike the 410 of an expired link.
TEST_F(ReviewRequests, AnUnknownLinkIsNotFound)
{
    EXPECT_EQ(rate(u"/review-links/"_s + QString(43, u'x'), "rating=5").status, 404);
    EXPECT_EQ(backend.get(u"/review-links/nothing-here"_s, {}).status, 404);
}

} // namespace reviewrequeststest
