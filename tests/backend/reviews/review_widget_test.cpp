// The reviews panel a company embeds on its site: the script at the origin and the page its
// frame shows, without a session.

#include "backend_process.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace reviewwidgettest {

class ReviewWidget : public testing::Test {
protected:
    // A review of `rating` stars by a client of `name`, approved and featured when `featured`.
    void review(int rating, const std::string &name, const std::string &comment, bool featured)
    {
        const Json client
            = backend.json("POST", u"/clients"_s, Json { { "name", name } }, owner).data();
        const std::string id = backend
                                   .json("POST", u"/client-reviews"_s,
                                       Json { { "rating", rating }, { "comment", comment },
                                           { "client_id", client["id"] } },
                                       owner)
                                   .data()["id"];
        const QString path = u"/client-reviews/"_s + QString::fromStdString(id);
        backend.json("POST", path + u"/approve"_s, Json::object(), owner);
        if (featured)
            backend.json("POST", path + u"/toggle-featured"_s, Json::object(), owner);
    }

    /// The panel's page at the origin, as the script's frame opens it.
    Reply panel(const QString &query)
    {
        const QString origin = QUrl(backend.baseUrl()).adjusted(QUrl::RemovePath).toString();
        return backend.getUrl(origin + u"/widget/reviews.html?company-id="_s + company + query, {});
    }

    BackendProcess backend;
    QString owner = backend.ownerWithCompany(u"ana@oak.test"_s, u"Oak Cabinets"_s);
    QString company = backend.companyId(owner);
};

TEST_F(ReviewWidget, TheScriptFramesThePanelOfTheElementsOptions)
{
    const QString origin = QUrl(backend.baseUrl()).adjusted(QUrl::RemovePath).toString();
    const Reply script = backend.getUrl(origin + u"/widget/reviews.js"_s, {});
    EXPECT_EQ(script.status, 200);
    EXPECT_TRUE(script.contentType.startsWith("text/javascript"));
    EXPECT_TRUE(script.bytes.contains("tv-reviews-widget"));
    EXPECT_TRUE(script.bytes.contains("/widget/reviews.html?"));
}

TEST_F(ReviewWidget, ShowsTheFeaturedReviewsOnceThePanelIsOn)
{
    review(5, "Inês <b>Álvares</b>", "Cozinha perfeita & pontual", true);
    review(4, "Carl Chen", "Solid work", true);
    review(2, "Dana Diaz", "Late", false);
    EXPECT_TRUE(panel({}).bytes.contains("does not show its reviews here"));

    backend.json(
        "PUT", u"/client-reviews/settings"_s, Json { { "review_widget_enabled", true } }, owner);
    const Reply page = panel(u"&theme=dark&limit=5&show-rating=true&show-date=true"_s);
    EXPECT_EQ(page.status, 200);
    const QString html = QString::fromUtf8(page.bytes);
    EXPECT_TRUE(html.contains(u"Inês &lt;b&gt;Álvares&lt;/b&gt;"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"Cozinha perfeita &amp; pontual"_s));
    EXPECT_TRUE(html.contains(u"★★★★☆"_s));
    EXPECT_TRUE(html.contains(u"#172536"_s));
    EXPECT_FALSE(html.contains(u"Dana Diaz"_s));
    // The newest first, as many as asked for, stars and dates left out when asked.
    const QString one = QString::fromUtf8(panel(u"&limit=1&show-rating=false"_s).bytes);
    EXPECT_TRUE(one.contains(u"Carl Chen"_s));
    EXPECT_FALSE(one.contains(u"Álvares"_s));
    EXPECT_FALSE(one.contains(u"★"_s));
    EXPECT_EQ(backend
                  .getUrl(QUrl(backend.baseUrl()).adjusted(QUrl::RemovePath).toString()
                          + u"/widget/reviews.html?company-id=99999"_s,
                      {})
                  .status,
        404);
}

} // namespace reviewwidgettest
