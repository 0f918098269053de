/*
 * Checks a company's document templates over HTTP: one default per document kind, who may read and
 * write them, and which settings are accepted. Every test starts from a fresh set of accounts and
 * uses templates, the path of Ann's company, as the root of its requests. make() adds a template
 * as Ann and defaults() reads the marks back, so the tests judge the stored state and not just the
 * answer to a write. The settings cases reuse the same fixture with one parameter per case.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace documenttemplatestest {

// Ann owns "Oak", where Fay keeps the books without the right to edit the company; Cat owns
// "Elm".
class DocumentTemplates : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        // memberOf() needs Ann's token, so her company has to exist before Fay can be put into it.
        fay = backend.memberOf(ann, u"fay@example.com"_s, u"finance"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        templates = u"/companies/"_s + backend.companyId(ann) + u"/document-templates"_s;
    }

    // Creates a template with settings that are known to be accepted and returns its id, for use
    // in the paths that follow. Being the default is opt-in.
    QString make(const char *docType, const char *name, bool isDefault = false)
    {
        const Reply made = backend.json("POST", templates,
            Json { { "doc_type", docType }, { "name", name }, { "is_default", isDefault },
                { "settings",
                    { { "primary_color", "#1F4E79" }, { "default_pricing_mode", "per_area" },
                        { "show_signature", true } } } },
            ann);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return QString::fromStdString(made.data()["id"].get<std::string>());
    }

    // Maps each template's name to its default mark for one kind. Names are the keys, so templates
    // of the same kind need different names in a test or one would hide the other.
    std::map<std::string, bool> defaults(const char *docType)
    {
        std::map<std::string, bool> marks;
        const Json list
            = backend.get(templates + u"?doc_type="_s + QString::fromLatin1(docType), ann).data();
        for (const Json &item : list)
            marks[item["name"].get<std::string>()] = item["is_default"].get<bool>();
        return marks;
    }

    BackendProcess backend;
    QString ann, fay, cat, templates;
};

TEST_F(DocumentTemplates, EachKindKeepsOneDefault)
{
    const QString standard = make("quote", "Standard", true);
    const QString agreement = make("quote", "Agreement");
    make("invoice", "Receipt", true);

    // The first template is the default until now; this one call has to set the new mark and take
    // the old one away.
    const Reply made = backend.send("POST", templates + u'/' + agreement + u"/default"_s, {}, ann);
    ASSERT_EQ(made.status, 200) << made.bytes.toStdString();
    EXPECT_EQ(made.data()["is_default"], true);
    EXPECT_EQ(defaults("quote"),
        (std::map<std::string, bool> { { "Standard", false }, { "Agreement", true } }));
    // The other kind's default stays.
    EXPECT_EQ(defaults("invoice"), (std::map<std::string, bool> { { "Receipt", true } }));

    // A template made or saved as the default takes the mark the same way.
    backend.json("PUT", templates + u'/' + standard, Json { { "is_default", true } }, ann);
    // Whole maps are compared, so a second default left standing fails as surely as a missing one.
    EXPECT_EQ(defaults("quote"),
        (std::map<std::string, bool> { { "Standard", true }, { "Agreement", false } }));
    // Creating with the flag set must clear the mark of a template that the request does not
    // mention.
    make("quote", "Internal", true);
    EXPECT_EQ(defaults("quote"),
        (std::map<std::string, bool> {
            { "Standard", false }, { "Agreement", false }, { "Internal", true } }));
}

TEST_F(DocumentTemplates, WritesNeedTheRightToEditTheCompanyAndStayInIt)
{
    const QString standard = make("quote", "Standard");
    const QString one = templates + u'/' + standard;
    // Reading is open to a member without the right to edit; the 403s below are therefore about
    // writing alone.
    EXPECT_EQ(backend.get(templates + u"?doc_type=quote"_s, fay).status, 200);
    // Each row is a method, a path and a body. The element type is deduced from the rows, so they
    // all have to be the same tuple type, which is why an empty body is written as Json::object().
    for (const auto &[method, path, body] :
        { std::tuple { "POST", templates, Json { { "doc_type", "quote" }, { "name", "X" } } },
            std::tuple { "PUT", one, Json { { "name", "X" } } },
            std::tuple { "POST", one + u"/default"_s, Json::object() },
            std::tuple { "DELETE", one, Json::object() } }) {
        // Fay belongs to the company and is told she may not; Cat does not, and gets the answer
        // for something that does not exist.
        EXPECT_EQ(backend.json(method, path, body, fay).status, 403)
            << method << " " << path.toStdString();
        EXPECT_EQ(backend.json(method, path, body, cat).status, 404)
            << method << " " << path.toStdString();
    }
    // Comes after the refused attempts, as it needs the template to have survived them, and a 404
    // for Cat would prove little once it was gone.
    EXPECT_EQ(backend.json("DELETE", one, Json::object(), ann).status, 200);
    EXPECT_EQ(backend.send("POST", one + u"/default"_s, {}, ann).status, 404);
}

struct SettingsCase {
    const char *name;
    const char *settings;
    // The dotted path of the setting at fault, as it appears as a key under "errors"; null marks
    // settings that are accepted.
    const char *refusedMember; // none: taken
};

// Joins the accounts and helpers of the fixture with a case parameter, so every case runs against
// its own SetUp().
class TemplateSettings : public DocumentTemplates,
                         public testing::WithParamInterface<SettingsCase> { };

TEST_P(TemplateSettings, AreTakenOnlyWhenTheyCanBePrinted)
{
    const SettingsCase &c = GetParam();
    const Json body { { "doc_type", "quote" }, { "name", "Standard" },
        { "settings", Json::parse(c.settings) } };
    // Posted directly because make() expects a 201 and sends settings of its own.
    const Reply made = backend.json("POST", templates, body, ann);
    if (!c.refusedMember) {
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return;
    }
    ASSERT_EQ(made.status, 422) << made.bytes.toStdString();
    EXPECT_TRUE(made.json["errors"].contains(c.refusedMember)) << made.bytes.toStdString();
    // A change is held to the same look.
    const QString id = make("quote", "Plain");
    EXPECT_EQ(
        backend.json("PUT", templates + u'/' + id, Json { { "settings", body["settings"] } }, ann)
            .status,
        422);
}

// One accepted case, then cases with a single fault each, so the key reported is unambiguous.
// Sizes are bounded: a header of 24 passes and 60 does not, a margin of 36 passes and 0 does not.
// An unknown member is refused rather than ignored. The case names become test names, so they must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateSettings,
    testing::Values(
        SettingsCase { "ALetterPageWithItsOwnColours",
            R"({"page_format":"letter","logo_position":"right","primary_color":"#0a3d62",)"
            R"("header_font_size":24,"margin_size":36,"default_pricing_mode":"detailed",)"
            R"("element_styles":{"totals":{"font_color":"#AA0000","is_bold":true,)"
            R"("font_size":12.5}}})",
            nullptr },
        SettingsCase {
            "AColourWithoutItsHash", R"({"accent_color":"4A7C59"})", "settings.accent_color" },
        SettingsCase { "AColourOfNames", R"({"text_color":"#GGHHII"})", "settings.text_color" },
        SettingsCase { "AnElementColourInWords",
            R"({"element_styles":{"totals":{"font_color":"red"}}})",
            "settings.element_styles.totals.font_color" },
        SettingsCase {
            "AHeaderTooLarge", R"({"header_font_size":60})", "settings.header_font_size" },
        SettingsCase { "AMarginOfNothing", R"({"margin_size":0})", "settings.margin_size" },
        SettingsCase { "APageOfNoFormat", R"({"page_format":"a3"})", "settings.page_format" },
        SettingsCase { "ALogoBelow", R"({"logo_position":"bottom"})", "settings.logo_position" },
        SettingsCase { "APricingOfNoMode", R"({"default_pricing_mode":"cheap"})",
            "settings.default_pricing_mode" },
        SettingsCase { "AMemberOfNoLook", R"({"watermark":"DRAFT"})", "settings.watermark" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace documenttemplatestest
