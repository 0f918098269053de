/*
 * Checks a company's visualizer settings through the backend's HTTP routes, together with the
 * embed snippet and the public widget page that follow from them. Tests save settings with a
 * user's token, then read them back or open the page without one, so a change is seen from both
 * sides. Every test has its own backend process, which is why a refused save can be proved by
 * finding the defaults still in place. The HTML is judged by handing it to Python's parser, which
 * needs python3 on the machine.
 */
#include "backend_process.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns a shop whose name is markup, with Bob as a plain member; Cat owns "Elm".
class VisualizerSettingsApi : public testing::Test {
protected:
    // Bob joins through Ann's token, so Ann and her company have to exist first.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, kShopName);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    }

    // The path names no company; the token alone decides whose settings are written.
    Reply save(const Json &body, const QString &token)
    {
        return backend.json("PUT", u"/visualizer/settings"_s, body, token);
    }

    // The widget's page at the origin, where the companies' web sites open it.
    Reply widgetPage(const QString &company)
    {
        // The base URL's path is dropped, since the page is served from the root of the host and
        // not below the path that the other requests use.
        const QUrl base(backend.baseUrl());
        return backend.getUrl(base.adjusted(QUrl::RemovePath).toString()
                + u"/widget/visualizer.html?company="_s + company,
            {});
    }

    // The start tags and the text that Python's HTML parser reads in `html`, as JSON.
    static Json parsedHtml(const QByteArray &html)
    {
        // Gives a null value when Python cannot be started, takes too long or fails, so callers
        // first assert that they got an object. The parser resolves character references, so
        // `&lt;` in the source arrives as `<` in the texts and attributes.
        QProcess python;
        python.start(u"python3"_s,
            { u"-c"_s,
                u"import sys, json\n"
                "from html.parser import HTMLParser\n"
                "class Reader(HTMLParser):\n"
                "    tags = []\n"
                "    texts = []\n"
                "    def handle_starttag(self, tag, attrs):\n"
                "        self.tags.append({'tag': tag, 'attrs': dict(attrs)})\n"
                "    def handle_data(self, data):\n"
                "        self.texts.append(data)\n"
                "reader = Reader()\n"
                "reader.feed(sys.stdin.read())\n"
                "print(json.dumps({'tags': reader.tags, 'texts': reader.texts}))\n"_s });
        python.write(html);
        // The script reads its input to the end, so without closing the channel it would wait
        // forever and the call below would time out.
        python.closeWriteChannel();
        if (!python.waitForFinished() || python.exitCode() != 0)
            return Json();
        return Json::parse(python.readAllStandardOutput().toStdString());
    }

    // Holds the characters that matter in HTML text and in quoted attributes: angle brackets, both
    // kinds of quotes and the ampersand.
    static inline const QString kShopName = u"Oak <script>alert(\"x\")</script> & 'Sons'"_s;
    BackendProcess backend;
    QString ann, bob, cat;
};

TEST_F(VisualizerSettingsApi, ACompanyThatNeverSavedReadsTheDefaultsWithItsScenesAndSnippet)
{
    // Read as the plain member, who may see the settings although saving them is refused.
    const Reply read = backend.get(u"/visualizer/settings"_s, bob);
    ASSERT_EQ(read.status, 200) << read.bytes.toStdString();
    const Json settings = read.data();
    EXPECT_EQ(settings["enabled"], true);
    EXPECT_EQ(settings["enabled_categories"], Json::array());
    EXPECT_EQ(settings["enabled_scene_ids"], Json::array());
    EXPECT_EQ(settings["embed_origins"], Json::array());
    EXPECT_EQ(settings["company_id"], backend.companyId(ann).toStdString());
    ASSERT_EQ(settings["available_scenes"].size(), 4U);
    EXPECT_EQ(settings["available_scenes"][0]["category"], "kitchen");
    // The offered scenes carry their ids as numbers, while the chosen ids in "enabled_scene_ids"
    // are texts.
    EXPECT_TRUE(settings["available_scenes"][0]["id"].is_number());
    EXPECT_NE(settings["embed_snippet"].get<std::string>().find(
                  "data-company=\"" + backend.companyId(ann).toStdString() + "\""),
        std::string::npos);
}

TEST_F(VisualizerSettingsApi, AnEditorSavesForTheirCompanyOnlyAndAPlainMemberIsRefused)
{
    // Every value differs from its default, so a save that went through by mistake would show. The
    // blanks around the first origin are there to be trimmed.
    const Json body { { "enabled", false }, { "enabled_categories", Json::array({ "bathroom" }) },
        { "enabled_scene_ids", Json::array({ "201" }) },
        { "embed_origins", Json::array({ "  https://oak.example  ", "http://localhost:8080" }) } };
    EXPECT_EQ(save(body, bob).status, 403);
    // The refused body would have switched the visualizer off, so reading it as still on shows
    // that nothing was stored.
    EXPECT_EQ(backend.get(u"/visualizer/settings"_s, ann).data()["enabled"], true);

    const Reply saved = save(body, ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    const Json stored = backend.get(u"/visualizer/settings"_s, ann).data();
    EXPECT_EQ(stored["enabled"], false);
    EXPECT_EQ(stored["enabled_categories"], Json::array({ "bathroom" }));
    EXPECT_EQ(stored["enabled_scene_ids"], Json::array({ "201" }));
    EXPECT_EQ(
        stored["embed_origins"], Json::array({ "https://oak.example", "http://localhost:8080" }));
    // The answer to the save already shows the trimmed origins, the same as a later read.
    EXPECT_EQ(saved.data()["embed_origins"], stored["embed_origins"]);
    // The other company's settings stay at their default.
    EXPECT_EQ(backend.get(u"/visualizer/settings"_s, cat).data()["enabled"], true);
}

struct OriginCase {
    const char *name;
    const char *origin;
    // A piece of the refusal's message, not the whole of it.
    const char *reason; // empty: taken
};

class VisualizerOrigins : public VisualizerSettingsApi,
                          public testing::WithParamInterface<OriginCase> { };

TEST_P(VisualizerOrigins, AreTakenOnlyAsSchemeHostAndPort)
{
    const OriginCase &origin = GetParam();
    const Reply saved = save(Json { { "embed_origins", Json::array({ origin.origin }) } }, ann);
    if (std::string(origin.reason).empty()) {
        EXPECT_EQ(saved.status, 200) << saved.bytes.toStdString();
        return;
    }
    EXPECT_EQ(saved.status, 422) << saved.bytes.toStdString();
    EXPECT_NE(saved.json["message"].get<std::string>().find(origin.reason), std::string::npos)
        << saved.bytes.toStdString();
    // No origin was saved earlier in this process, so the list must still be the empty default.
    EXPECT_EQ(backend.get(u"/visualizer/settings"_s, ann).data()["embed_origins"], Json::array());
}

// An origin ends after the host or port, so even a lone closing slash is refused as a path, and a
// query is reported the same way. Capitals in the scheme and host are accepted. The ports 0 and
// 70000 lie on either side of the valid range of 1 to 65535.
INSTANTIATE_TEST_SUITE_P(Origins, VisualizerOrigins,
    testing::Values(OriginCase { "Https", "https://oak.example", "" },
        OriginCase { "HttpWithPort", "http://127.0.0.1:8080", "" },
        OriginCase { "CapitalScheme", "HTTPS://Oak.Example", "" },
        OriginCase { "BareDomain", "oak.example", "http:// or https://" },
        OriginCase { "OtherScheme", "ftp://oak.example", "http:// or https://" },
        OriginCase { "Path", "https://oak.example/kitchens", "path" },
        OriginCase { "TrailingSlash", "https://oak.example/", "path" },
        OriginCase { "Query", "https://oak.example?x=1", "path" },
        OriginCase { "NoHost", "https://", "no valid host" },
        OriginCase { "UserInHost", "https://ann@oak.example", "no valid host" },
        OriginCase { "SpaceInHost", "https://oak example", "no valid host" },
        OriginCase { "PortZero", "https://oak.example:0", "port" },
        OriginCase { "PortTooLarge", "https://oak.example:70000", "port" }),
    [](const testing::TestParamInfo<OriginCase> &info) { return std::string(info.param.name); });

TEST_F(VisualizerSettingsApi, AnOriginListedTwiceIsRefusedWhateverItsCaseOrBlanks)
{
    // With the blank trimmed and the case ignored, the second entry is the same origin as the
    // first.
    const Reply saved = save(Json { { "embed_origins",
                                 Json::array({ "https://oak.example", " HTTPS://OAK.example" }) } },
        ann);
    EXPECT_EQ(saved.status, 422) << saved.bytes.toStdString();
    EXPECT_NE(saved.bytes.indexOf("listed twice"), -1) << saved.bytes.toStdString();
}

TEST_F(VisualizerSettingsApi, BodiesOutsideTheirShapeAreRefused)
{
    // In turn: an unknown member, a text for a flag, a text for a list, an unknown category, a
    // scene id given as a number, an id no scene has, and a member that can be read but not
    // written.
    for (const Json &body : { Json { { "colour", "red" } }, Json { { "enabled", "yes" } },
             Json { { "embed_origins", "https://oak.example" } },
             Json { { "enabled_categories", Json::array({ "garage" }) } },
             Json { { "enabled_scene_ids", Json::array({ 101 }) } },
             Json { { "enabled_scene_ids", Json::array({ "999" }) } },
             Json { { "available_scenes", Json::array() } } }) {
        EXPECT_EQ(save(body, ann).status, 422) << body.dump();
    }
    EXPECT_EQ(
        backend.get(u"/visualizer/settings"_s, ann).data()["enabled_scene_ids"], Json::array());
}

TEST_F(VisualizerSettingsApi, TheWidgetPageOpensWithoutASessionAndOnlyForACompanyThatIsThere)
{
    const Reply page = widgetPage(backend.companyId(ann));
    ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
    // No content disposition is sent, so a browser shows the page instead of saving it as a
    // download.
    EXPECT_TRUE(page.disposition.isEmpty());
    // An id that no company has, a text that is no id, and an empty value all get the same answer.
    for (const QString &company : { u"999999"_s, u"abc"_s, QString() })
        EXPECT_EQ(widgetPage(company).status, 404) << company.toStdString();
}

// Only the sites the company lists may frame its widget's page, with the service's own pages; a
// company that lists none lets every site embed it.
TEST_F(VisualizerSettingsApi, TheWidgetPageMayBeFramedOnlyByTheListedOrigins)
{
    const QString company = backend.companyId(cat);
    ASSERT_EQ(save(Json { { "embed_origins", Json::array() } }, cat).status, 200);
    // With no origins listed the header is left out altogether, which is what lets any site embed
    // the page.
    EXPECT_TRUE(widgetPage(company).contentSecurityPolicy.isEmpty());
    ASSERT_EQ(save(Json { { "embed_origins",
                       { "https://www.birchwood-kitchens.example", "http://shop.test:8080" } } },
                  cat)
                  .status,
        200);
    // The match is exact: 'self' comes first, then the origins in the order they were saved.
    EXPECT_EQ(widgetPage(company).contentSecurityPolicy,
        "frame-ancestors 'self' https://www.birchwood-kitchens.example http://shop.test:8080");
    // Another company's list is its own.
    ASSERT_EQ(save(Json { { "embed_origins", Json::array() } }, ann).status, 200);
    EXPECT_TRUE(widgetPage(backend.companyId(ann)).contentSecurityPolicy.isEmpty());
    // Read again after the other company saved its empty list, to show that this one kept its
    // restriction.
    EXPECT_FALSE(widgetPage(company).contentSecurityPolicy.isEmpty());
}

// The widget's page offers what the settings offer, and nothing once the visualizer is off.
TEST_F(VisualizerSettingsApi, TheWidgetPageOffersTheScenesChosenAndNoneWhenSwitchedOff)
{
    // The scenes are the items of the page's list.
    const auto sceneNames = [this] {
        // Captures the text between the item's tags as it stands in the source; character
        // references are not resolved, which the plain scene names do not need.
        static const QRegularExpression item(u"<li>([^<]*)</li>"_s);
        std::vector<std::string> names;
        const QString page = QString::fromUtf8(widgetPage(backend.companyId(cat)).bytes);
        for (const QRegularExpressionMatch &match : item.globalMatch(page))
            names.push_back(match.captured(1).toStdString());
        return names;
    };
    struct Case {
        const char *name;
        Json settings;
        std::vector<std::string> scenes;
        bool switchedOff;
    };
    // A scene must pass both filters, and an empty filter lets everything through. In the third
    // row 102 and 201 are chosen but only kitchens are offered, so 201, a bathroom scene, drops
    // out and one name is left. The names are compared in page order.
    for (const Case &row : {
             Case { "never saved", Json::object(),
                 { "Shaker white kitchen", "Walnut galley kitchen", "Marble double vanity",
                     "Coastal powder room" },
                 false },
             Case { "bathrooms only", { { "enabled_categories", { "bathroom" } } },
                 { "Marble double vanity", "Coastal powder room" }, false },
             Case { "two scenes, one of a category not offered",
                 { { "enabled_categories", { "kitchen" } },
                     { "enabled_scene_ids", { "102", "201" } } },
                 { "Walnut galley kitchen" }, false },
             Case { "switched off", { { "enabled", false } }, {}, true },
         }) {
        SCOPED_TRACE(row.name);
        // The rows share one company, so each starts from a full set of defaults; otherwise the
        // filters of the row before would still apply. The row's own members then replace these.
        Json body { { "enabled", true }, { "enabled_categories", Json::array() },
            { "enabled_scene_ids", Json::array() } };
        body.update(row.settings);
        ASSERT_EQ(save(body, cat).status, 200);
        EXPECT_EQ(sceneNames(), row.scenes);
        // The page still opens when the visualizer is off, but says so; the text must be missing
        // in the other rows.
        EXPECT_EQ(
            widgetPage(backend.companyId(cat)).bytes.contains("switched off"), row.switchedOff);
    }
}

// What a browser reads of the snippet and of the widget's page: the company's name as text,
// and no markup of its own.
TEST_F(VisualizerSettingsApi, TheCompanysNameIsTextInTheSnippetAndTheWidgetPage)
{
    const std::string name = kShopName.toStdString();
    const Json snippet = parsedHtml(QByteArray::fromStdString(
        backend.get(u"/visualizer/settings"_s, ann).data()["embed_snippet"].get<std::string>()));
    ASSERT_TRUE(snippet.is_object());
    // Exactly the snippet's own div and script. A name that broke out of its attribute would add a
    // third tag.
    ASSERT_EQ(snippet["tags"].size(), 2U) << snippet.dump();
    EXPECT_EQ(snippet["tags"][0]["tag"], "div");
    // The parser has undone the escaping, so the attribute must equal the raw name, quotes
    // included.
    EXPECT_EQ(snippet["tags"][0]["attrs"]["data-company-name"], name);
    EXPECT_EQ(snippet["tags"][1]["tag"], "script");
    EXPECT_EQ(snippet["tags"][1]["attrs"]["src"], "https://widget.torvanel.test/visualizer.js");

    const Json page = parsedHtml(widgetPage(backend.companyId(ann)).bytes);
    ASSERT_TRUE(page.is_object());
    // The page has no script of its own, so any script tag found here would have come from the
    // name.
    for (const Json &tag : page["tags"])
        EXPECT_NE(tag["tag"], "script") << page.dump();
    // The parser joins plain text and resolved references up to the next tag, so the escaped name
    // arrives as one piece and can be searched for whole.
    EXPECT_NE(
        std::find(page["texts"].begin(), page["texts"].end(), Json(name)), page["texts"].end())
        << page.dump();
}

} // namespace
