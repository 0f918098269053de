#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace quotepdfsettingsrulestest {

// Ann owns Oak; every refused write leaves Oak's stored settings as they read before it.
class QuotePdfSettingsRules : public backendtest::BodyTable<QuotePdfSettingsRules> {
protected:
    static void SetUpTestSuite()
    {
        start();
        const QString ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        callers = { { u"ann"_s, ann } };
        values[u"company"_s] = backend->companyId(ann);
    }

    QString witness() const override
    {
        return u"/companies/"_s + values.value(u"company"_s) + u"/settings/quote-pdf"_s;
    }
};

TEST_P(QuotePdfSettingsRules, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

constexpr const char *kPath = "/companies/{company}/settings/quote-pdf";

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
        BodyCase { "KeyOfNoSetting", "PUT", kPath, R"({"watermark":"DRAFT"})", "watermark" }),
    backendtest::bodyCaseName);

// Bob is a plain member of Oak; Carl owns Elm.
class QuotePdfSettingsRights : public testing::Test {
protected:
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

    QString settingsOf(const QString &company) const
    {
        return u"/companies/"_s + company + u"/settings/quote-pdf"_s;
    }

    backendtest::BackendProcess backend;
    QString ann, bob, carl, oak;
};

TEST_F(QuotePdfSettingsRights, AMemberReadsThemAndOnlyOneWhoMayEditTheCompanyWritesThem)
{
    const QByteArray body = R"({"header_title":"Proposal"})";
    const auto refused = backend.send("PUT", settingsOf(oak), body, bob);
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json.value("required_permission", std::string()), "company.edit");
    // Nothing was stored: the shop's settings are still none of its own.
    EXPECT_EQ(backend.get(settingsOf(oak), ann).status, 404);
    EXPECT_EQ(backend.send("PUT", settingsOf(oak), body, ann).status, 200);
    EXPECT_EQ(backend.get(settingsOf(oak), bob).data()["header_title"], "Proposal");
}

TEST_F(QuotePdfSettingsRights, AnotherCompanysSettingsAreNotThere)
{
    EXPECT_EQ(backend.get(settingsOf(oak), carl).status, 404);
    EXPECT_EQ(backend.send("PUT", settingsOf(oak), R"({"header_title":"Elm"})", carl).status, 404);
    EXPECT_EQ(backend.get(settingsOf(oak), ann).status, 404);
}

} // namespace quotepdfsettingsrulestest
