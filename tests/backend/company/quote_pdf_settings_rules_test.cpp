/*
 * Checks which quote PDF settings a company may store and who may read or write them. The first
 * suite runs a table of PUT bodies against one backend shared by its rows, each expecting
 * acceptance or a refusal that names the member. The second starts a backend for each test and
 * covers rights, the ownership of logo files and the separation of companies. There a 404 on
 * reading also means that the company has stored no settings yet.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace quotepdfsettingsrulestest {

// Ann owns Oak; every refused write leaves Oak's stored settings as they read before it.
class QuotePdfSettingsRules : public backendtest::BodyTable<QuotePdfSettingsRules> {
protected:
    // Runs once for the whole suite, so the rows share one backend and one company, and what an
    // accepted row stores is still there for the rows after it.
    static void SetUpTestSuite()
    {
        // Has to come first, since the lines below already talk to the backend.
        start();
        const QString ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        callers = { { u"ann"_s, ann } };
        // Fills the {company} placeholder in the paths of the table.
        values[u"company"_s] = backend->companyId(ann);
    }

    // The address at which Oak's stored settings are read, so that a refused write can be seen to
    // have changed nothing.
    QString witness() const override
    {
        return u"/companies/"_s + values.value(u"company"_s) + u"/settings/quote-pdf"_s;
    }
};

TEST_P(QuotePdfSettingsRules, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// Shared by all rows, which differ only in their bodies.
constexpr const char *kPath = "/companies/{company}/settings/quote-pdf";

// Rows ending in nullptr must be accepted, the others refused by the member named. A colour needs
// a hash and six hexadecimal digits in either case: "#1F3A5f" passes, while "#abc", "4A7C59" and
// "#12345G" do not. For the custom text size null is taken but 0 is refused, so null is the way to
// leave it unset. A style for an unknown page element is named with its parent, as
// element_styles.watermark.
INSTANTIATE_TEST_SUITE_P(Cases, QuotePdfSettingsRules,
    testing::Values(
        BodyCase { "AShopsEditedLook", "PUT", kPath,
            R"({"primary_color":"#1F3A5f","page_format":"letter","logo_position":"center",)"
            R"("header_font_size":28,"margin_size":60,"logo_width":200,)"
            R"("default_pricing_mode":"per_area","header_title":"Kitchen Proposal",)"
            R"("header_custom_text_font_size":null,"footer_text":"Oak & Co · Austin"})",
            nullptr },
        BodyCase {
            "ColourWithoutItsHash", "PUT", kPath, R"({"accent_color":"4A7C59"})", "accent_color" },
        BodyCase { "ColourByName", "PUT", kPath, R"({"text_color":"red"})", "text_color" },
        BodyCase {
            "ColourOfThreeDigits", "PUT", kPath, R"({"border_color":"#abc"})", "border_color" },
        BodyCase { "ColourNotHexadecimal", "PUT", kPath, R"({"header_bg_color":"#12345G"})",
            "header_bg_color" },
        BodyCase { "ColourAsANumber", "PUT", kPath, R"({"table_header_color":14737632})",
            "table_header_color" },
        BodyCase {
            "TypeTooSmallToRead", "PUT", kPath, R"({"body_font_size":3})", "body_font_size" },
        BodyCase {
            "TypeLargerThanAPage", "PUT", kPath, R"({"footer_font_size":97})", "footer_font_size" },
        BodyCase { "CustomTextSizeOutOfRange", "PUT", kPath,
            R"({"header_custom_text_font_size":0})", "header_custom_text_font_size" },
        BodyCase { "MarginWiderThanAPage", "PUT", kPath, R"({"margin_size":250})", "margin_size" },
        BodyCase { "NegativeMargin", "PUT", kPath, R"({"margin_size":-1})", "margin_size" },
        BodyCase { "LogoWiderThanAPage", "PUT", kPath, R"({"logo_width":5000})", "logo_width" },
        BodyCase {
            "PaperOfNoKnownFormat", "PUT", kPath, R"({"page_format":"legal"})", "page_format" },
        BodyCase {
            "LogoAtNoKnownPlace", "PUT", kPath, R"({"logo_position":"top"})", "logo_position" },
        BodyCase { "PricingOfNoKnownMode", "PUT", kPath, R"({"default_pricing_mode":"cheap"})",
            "default_pricing_mode" },
        BodyCase { "SwitchAsText", "PUT", kPath, R"({"show_company_address":"no"})",
            "show_company_address" },
        BodyCase { "KeyOfNoSetting", "PUT", kPath, R"({"watermark":"DRAFT"})", "watermark" },
        BodyCase { "StylesOfThePagesElements", "PUT", kPath,
            R"({"element_styles":{"quote_badge":{"is_bold":false,"text_override":"PROPOSAL"},)"
            R"("footer":{"font_family":"times","visible":false}}})",
            nullptr },
        BodyCase { "StyleOfNoElement", "PUT", kPath,
            R"({"element_styles":{"watermark":{"is_bold":true}}})", "element_styles.watermark" },
        BodyCase {
            "LogoBoxTallerThanItsBound", "PUT", kPath, R"({"logo_height":600})", "logo_height" },
        BodyCase { "LogoOfAnotherSite", "PUT", kPath,
            R"({"pdf_logo_url":"https://tracker.example/logo.png"})", "pdf_logo_url" },
        BodyCase { "LogoOnTheServersDisk", "PUT", kPath, R"({"pdf_logo_url":"file:///etc/passwd"})",
            "pdf_logo_url" },
        BodyCase { "NoLogo", "PUT", kPath, R"({"pdf_logo_url":null})", nullptr }),
    backendtest::bodyCaseName);

// Bob is a plain member of Oak; Carl owns Elm.
class QuotePdfSettingsRights : public testing::Test {
protected:
    // Bob is created with a password and then logged in, because his requests need a token of his
    // own. A failed ASSERT here keeps the test body from running with missing tokens.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = backend.companyId(ann);
        const auto created
            = backend.json("POST", u"/companies/"_s + oak + u"/team/create-with-user"_s,
                Json { { "name", "Bob" }, { "email", "bob@example.com" },
                    { "password", "bob-secret-1" }, { "role", "member" },
                    { "facility_ids", Json::array() } },
                ann);
        ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
        const auto login = backend.json("POST", u"/auth/login"_s,
            Json { { "email", "bob@example.com" }, { "password", "bob-secret-1" } });
        ASSERT_EQ(login.status, 200);
        bob = QString::fromStdString(login.data()["token"].get<std::string>());
        carl = backend.ownerWithCompany(u"carl@example.com"_s, u"Elm"_s);
    }

    // Takes the company as an argument, apart from the caller's token, so that a test can address
    // one company's settings as a user of another.
    QString settingsOf(const QString &company) const
    {
        return u"/companies/"_s + company + u"/settings/quote-pdf"_s;
    }

    // Belongs to the test object, not to the suite, so each test begins with no settings stored.
    backendtest::BackendProcess backend;
    QString ann, bob, carl, oak;
};

TEST_F(QuotePdfSettingsRights, AMemberReadsThemAndOnlyOneWhoMayEditTheCompanyWritesThem)
{
    const QByteArray body = R"({"header_title":"Proposal"})";
    const auto refused = backend.send("PUT", settingsOf(oak), body, bob);
    EXPECT_EQ(refused.status, 403);
    // The fallback string makes a missing member show up as a plain mismatch.
    EXPECT_EQ(refused.json.value("required_permission", std::string()), "company.edit");
    // Nothing was stored: the shop's settings are still none of its own.
    EXPECT_EQ(backend.get(settingsOf(oak), ann).status, 404);
    // The very body refused to Bob passes for Ann, so the refusal lay in his rights and not in the
    // content.
    EXPECT_EQ(backend.send("PUT", settingsOf(oak), body, ann).status, 200);
    EXPECT_EQ(backend.get(settingsOf(oak), bob).data()["header_title"], "Proposal");
}

// The PDF logo is a file the company uploaded here, in its settings and in its print templates
// alike; another company's upload is not.
TEST_F(QuotePdfSettingsRights, ThePdfLogoIsOneOfTheCompanysOwnFiles)
{
    // Uploads a small file as the given user and returns its address. The length is passed
    // explicitly and must match the bytes: four for \x89PNG, four for the line ends and \x1a, four
    // for "-png", 12 in all.
    const auto upload = [this](const QString &token) {
        const auto reply
            = backend.form(u"/storage/upload"_s, { { u"folder"_s, u"company_pdf_logos"_s } },
                { backendtest::FilePart { u"file"_s, u"logo.png"_s, "image/png",
                    QByteArray("\x89PNG\r\n\x1a\n-png", 12) } },
                token);
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return reply.data()["url"].get<std::string>();
    };
    // Both uploads have the same name and content, so the companies they belong to are what sets
    // them apart.
    const std::string oakLogo = upload(ann);
    const std::string elmLogo = upload(carl);
    EXPECT_EQ(
        backend.json("PUT", settingsOf(oak), Json { { "pdf_logo_url", oakLogo } }, ann).status,
        200);
    const auto foreign
        = backend.json("PUT", settingsOf(oak), Json { { "pdf_logo_url", elmLogo } }, ann);
    // Ann may edit these settings, so it is the value that is refused, with 422, and not the
    // caller with 403.
    EXPECT_EQ(foreign.status, 422);
    EXPECT_TRUE(foreign.json["errors"].contains("pdf_logo_url")) << foreign.bytes.toStdString();
    // The refused address did not replace the one saved before it.
    EXPECT_EQ(backend.get(settingsOf(oak), ann).data()["pdf_logo_url"], oakLogo);

    const QString templates = u"/companies/"_s + oak + u"/document-templates"_s;
    // Builds a template body whose logo sits one level down, which is why the refusal below names
    // settings.pdf_logo_url.
    const auto look = [](const std::string &logo) {
        return Json { { "doc_type", "quote" }, { "name", "Receipt" },
            { "settings", { { "pdf_logo_url", logo } } } };
    };
    EXPECT_EQ(backend.json("POST", templates, look(oakLogo), ann).status, 201);
    const auto refused = backend.json("POST", templates, look(elmLogo), ann);
    EXPECT_EQ(refused.status, 422);
    EXPECT_TRUE(refused.json["errors"].contains("settings.pdf_logo_url"))
        << refused.bytes.toStdString();
}

TEST_F(QuotePdfSettingsRights, AnotherCompanysSettingsAreNotThere)
{
    EXPECT_EQ(backend.get(settingsOf(oak), carl).status, 404);
    EXPECT_EQ(backend.send("PUT", settingsOf(oak), R"({"header_title":"Elm"})", carl).status, 404);
    // Read by the owner, who would see the title if Carl's write had been stored.
    EXPECT_EQ(backend.get(settingsOf(oak), ann).status, 404);
}

} // namespace quotepdfsettingsrulestest
