/*
 * Follows a shared layout link through its life: published, opened and answered by the client,
 * renewed, turned off and mailed. The shop's side goes through LayoutShareDataSource as the
 * signed-in owner, while the client's side is plain requests with an empty token to the path cut
 * out of the link. The address is answered only by the publish that makes it, so each test keeps
 * it from that call for its later steps.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/layout/layout_share_datasource.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace layoutsharestest {

class LayoutSharesLive : public backendtest::LiveClientTest {
protected:
    // Posts as the owner and returns the new id; projectOf() uses it for the client and then for
    // the project.
    QString create(const QString &path, const Json &body)
    {
        const Json created = backend.json("POST", path, body, ownerToken).data();
        return QString::fromStdString(created["id"].get<std::string>());
    }

    // The client is made first, since the project refers to it by id. The email and phone given
    // here are what the share later works with, so each test passes just the contact details it
    // needs.
    QString projectOf(const Json &client)
    {
        const QString clientId = create(u"/clients"_s, client);
        return create(u"/projects"_s,
            Json { { "title", "Oak kitchen" }, { "client_id", clientId.toStdString() } });
    }

    static Json scene() { return Json { { "v", 1 }, { "unit", "in" } }; }

    // The part of a link after the API's base: what the client's page asks for.
    QString linkPath(const QString &url) const { return url.mid(url.indexOf(u"/share/layout/"_s)); }

    // daysTo() counts the midnights passed and not spans of 24 hours, so a result can be one off
    // around midnight or between time zones. The callers allow a difference of 1 for that.
    static int daysFromNow(const DateTime &when)
    {
        return int(QDateTime::currentDateTime().daysTo(when.toQDateTime()));
    }
};

TEST_F(LayoutSharesLive, APublishedLinkKeepsItsAddressHonoursItsValidityAndCountsTheClientsViews)
{
    LayoutShareDataSource shares(apiClient());
    const QString project = projectOf(Json { { "name", "Ann Lee" }, { "email", "ann@home.com" } });

    const LayoutShareState first = awaitTask(shares.share(project, scene(), 90));
    // Stops the test when there is no link, because the lines below dereference it.
    ASSERT_TRUE(first.link);
    EXPECT_EQ(first.email, u"ann@home.com"_s);
    EXPECT_FALSE(first.smsAvailable);
    EXPECT_EQ(first.link->viewCount, 0);
    ASSERT_TRUE(first.link->expiresAt);
    EXPECT_NEAR(daysFromNow(*first.link->expiresAt), 90, 1);

    // Opened without a token, as the client does. This is also the one view that the next publish
    // reports.
    const backendtest::Reply opened = backend.get(linkPath(first.link->url), {});
    ASSERT_EQ(opened.status, 200);
    EXPECT_EQ(opened.data()["scene"], scene());

    // Publishing again keeps the address, which only the publish that made it answered.
    const LayoutShareState longer = awaitTask(shares.share(project, scene(), 365));
    ASSERT_TRUE(longer.link);
    // An empty url means the link is unchanged, not missing: the first address still opens on the
    // next line.
    EXPECT_EQ(longer.link->url, QString());
    EXPECT_EQ(backend.get(linkPath(first.link->url), {}).status, 200);
    // The state in longer was answered before the GET just above, so it holds one view although
    // the link has been opened twice by now.
    EXPECT_EQ(longer.link->viewCount, 1);
    EXPECT_TRUE(longer.link->lastViewedAt);
    EXPECT_NEAR(daysFromNow(*longer.link->expiresAt), 365, 1);

    // The validity is a choice among set values and not a range: 60 is refused although it lies
    // between 30 and 90, which are both taken. These go as plain requests so that the status can
    // be read.
    for (const int refused : { 0, 7, 60 }) {
        const backendtest::Reply reply
            = backend.json("POST", u"/projects/"_s + project + u"/layout/share"_s,
                Json { { "scene", scene() }, { "expires_in_days", refused } }, ownerToken);
        EXPECT_EQ(reply.status, 422) << refused;
    }
}

TEST_F(LayoutSharesLive, AReadAnswersNoAddressAndANewLinkEndsTheOldOne)
{
    LayoutShareDataSource shares(apiClient());
    const QString project = projectOf(Json { { "name", "Ann Lee" } });
    // The address has to be kept now, since the read below no longer answers it.
    const QString old = linkPath(awaitTask(shares.share(project, scene(), 30)).link->url);
    const backendtest::Reply read
        = backend.get(u"/projects/"_s + project + u"/layout/share"_s, ownerToken);
    ASSERT_EQ(read.status, 200);
    EXPECT_TRUE(read.data()["share"]["url"].is_null());
    // The last segment is the part that tells this link from others. Searching the raw bytes finds
    // it in any member of the reply, not just in url.
    EXPECT_FALSE(read.bytes.contains(old.section(u'/', -1).toUtf8()));

    // The final true asks for a new link. Without it, publishing again would keep the old address
    // and answer an empty url.
    const LayoutShareState renewed = awaitTask(shares.share(project, scene(), 90, true));
    ASSERT_TRUE(renewed.link);
    const QString fresh = linkPath(renewed.link->url);
    ASSERT_FALSE(renewed.link->url.isEmpty());
    EXPECT_NE(fresh, old);
    EXPECT_EQ(backend.get(fresh, {}).status, 200);
    // A replaced link answers 404, unlike one that was turned off, which answers 410 in the next
    // test.
    EXPECT_EQ(backend.get(old, {}).status, 404);
}

TEST_F(LayoutSharesLive, TheClientsAnswerShowsInTheStateAndATurnedOffLinkIsGone)
{
    LayoutShareDataSource shares(apiClient());
    const QString project = projectOf(Json { { "name", "Ann Lee" } });
    const QString path = linkPath(awaitTask(shares.share(project, scene(), 30)).link->url);

    // An answer outside the known ones is refused with 422 and does not use up the link: the valid
    // answer that follows is taken.
    EXPECT_EQ(
        backend.json("POST", path + u"/response"_s, Json { { "response", "maybe" } }, {}).status,
        422);
    EXPECT_EQ(
        backend
            .json("POST", path + u"/response"_s,
                Json { { "response", "changes" }, { "name", "Ann" }, { "note", "Wider island" } },
                {})
            .status,
        200);
    const backendtest::Reply state
        = backend.get(u"/projects/"_s + project + u"/layout/share"_s, ownerToken);
    // The link is dereferenced without a check, which holds because it was published above and is
    // not yet revoked. It is copied out of the temporary state, so it stays valid for the checks
    // below.
    const LayoutShareLink link = *LayoutShareState::fromJson(state.data()).link;
    EXPECT_EQ(link.clientResponse, u"changes"_s);
    EXPECT_EQ(link.clientName, u"Ann"_s);
    EXPECT_EQ(link.clientNote, u"Wider island"_s);
    EXPECT_TRUE(link.respondedAt);

    awaitTask(shares.revoke(project));
    // After the revoke both opening and answering give 410, so the client's page can tell a link
    // that was turned off from one that never existed, which gives 404.
    EXPECT_EQ(backend.get(path, {}).status, 410);
    EXPECT_EQ(backend
                  .json("POST", path + u"/response"_s,
                      Json { { "response", "approved" }, { "name", "Ann" } }, {})
                  .status,
        410);
    EXPECT_FALSE(LayoutShareState::fromJson(
        backend.get(u"/projects/"_s + project + u"/layout/share"_s, ownerToken).data())
                     .link);
    // Publishing after a revoke makes a new address and does not bring the old one back, which
    // goes on answering 410.
    const LayoutShareState again = awaitTask(shares.share(project, scene(), 30));
    EXPECT_NE(linkPath(again.link->url), path);
    EXPECT_EQ(backend.get(path, {}).status, 410);
    EXPECT_EQ(backend.get(u"/share/layout/0123abcd"_s, {}).status, 404);
    const QString stranger = backend.ownerWithCompany(u"cat@elm.com"_s, u"Elm Kitchens"_s);
    // An owner of another company gets 404 and not 403, so the reply does not tell that the
    // project exists.
    EXPECT_EQ(backend.get(u"/projects/"_s + project + u"/layout/share"_s, stranger).status, 404);
}

TEST_F(LayoutSharesLive, AnEmailGoesToTheClientsAddressAndATextIsRefusedAsUndelivered)
{
    LayoutShareDataSource shares(apiClient());
    const QString project = projectOf(
        Json { { "name", "Ann Lee" }, { "email", "ann@home.com" }, { "phone", "5551234" } });
    // Fails although the client has an email, because no link has been published yet.
    EXPECT_THROW(awaitTask(shares.send(project, u"email"_s, {})), AppException);
    const QString url = awaitTask(shares.share(project, scene(), 30)).link->url;

    // Only the share's current address is mailed: none, or one that opens nothing, is refused.
    for (const QString &refused : { QString(), url + u"0"_s, url.section(u'/', 0, -2) + u"/abc"_s })
        EXPECT_THROW(awaitTask(shares.send(project, u"email"_s, refused)), AppException)
            << refused.toStdString();
    // Read before the good send, so the single entry found further down can only come from that
    // send: refused attempts leave no entry.
    EXPECT_TRUE(backend.get(u"/email-logs"_s, ownerToken).json["data"].empty());
    EXPECT_EQ(awaitTask(shares.send(project, u"email"_s, url)), u"ann@home.com"_s);
    EXPECT_TRUE(backend.log().contains("layout_share to ann@home.com"));
    const Json logs = backend.get(u"/email-logs"_s, ownerToken).json["data"];
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["recipient_email"], "ann@home.com");
    // The client has a phone and the address is the current one, so neither of these is what the
    // refusal is about.
    EXPECT_THROW(awaitTask(shares.send(project, u"sms"_s, url)), AppException);
}

} // namespace layoutsharestest
