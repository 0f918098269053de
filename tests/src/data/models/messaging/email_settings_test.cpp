/*
 * Checks that mail settings, the server settings beside them and the response that wraps both fill
 * in their defaults, refuse values of the wrong kind and write the expected keys. Table rows drive
 * the reading of the settings through the shared runner, and separate tests cover the other two
 * types, copying and the text form. Each test builds its own input.
 */
#include "data/models/messaging/email_settings.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class EmailSettingsRead : public testing::TestWithParam<ReadCase<EmailSettings>> { };

TEST_P(EmailSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A real logo size is cut and not rounded, so 72.6 gives 72, while the text "72" is refused.
// Routing values must be texts: the number 3 under "quotes" makes the whole read fail.
INSTANTIATE_TEST_SUITE_P(Json, EmailSettingsRead,
    testing::Values(ReadCase<EmailSettings> { "empty", "{}", Outcome::Value,
                        [](const EmailSettings &s) {
                            // Reading an empty object must equal a default-constructed value, so
                            // the defaults of the reader and of the type have to change together.
                            EXPECT_EQ(s, EmailSettings {});
                            EXPECT_EQ(s.headerLogoSize, 50);
                            EXPECT_EQ(s.replyToMode, u"company"_s);
                            const Json written = s.toJson();
                            EXPECT_EQ(written.size(), 21u);
                            // An empty routing map is written as an empty object, whereas the
                            // unset logo address on the next line is written as null.
                            EXPECT_EQ(written["mail_routing"], Json::object());
                            EXPECT_TRUE(written["header_logo_url"].is_null());
                        } },
        ReadCase<EmailSettings> { "logoSizeReal", R"({"header_logo_size":72.6})", Outcome::Value,
            [](const EmailSettings &s) { EXPECT_EQ(s.headerLogoSize, 72); } },
        ReadCase<EmailSettings> { "logoSizeText", R"({"header_logo_size":"72"})", Outcome::Type },
        ReadCase<EmailSettings> {
            "routingNumber", R"({"mail_routing":{"quotes":3}})", Outcome::Type },
        ReadCase<EmailSettings> { "routingEmpty", R"({"mail_routing":{}})", Outcome::Value,
            [](const EmailSettings &s) { EXPECT_TRUE(s.mailRouting.isEmpty()); } }),
    CaseName());

TEST(SmtpSettings, EmptyObjectGivesTheDefaultServerSettings)
{
    const auto smtp = SmtpSettings::fromJson(Json::object());
    EXPECT_FALSE(smtp.configured);
    EXPECT_EQ(smtp.port, 587);
    EXPECT_EQ(smtp.encryption, u"tls"_s);
    // The password key is left out of the written form altogether instead of being written as
    // null.
    EXPECT_FALSE(smtp.toJson().contains("password"));
}

TEST(EmailSettingsResponse, NeedsSettingsAndDefaults)
{
    // The settings are present here, if empty, so the missing defaults alone cause the failure.
    // The next input shows that an empty object is enough for both, and that a null smtp is
    // accepted and stays unset.
    EXPECT_EQ(outcomeOf([] { EmailSettingsResponse::fromJson(Json::parse(R"({"settings":{}})")); }),
        Outcome::Missing);
    const auto response
        = EmailSettingsResponse::fromJson(Json::parse(R"({"settings":{},"defaults":{},"smtp":null,
            "available_variables":{"client_name":"The client's name"}})"));
    EXPECT_FALSE(response.smtp);
    EXPECT_EQ(response.availableVariables.value(u"client_name"), u"The client's name"_s);
    expectRoundTrip<EmailSettingsResponse>(R"({"settings":{"header_logo_url":"l",
        "footer_social_links":{"facebook":"f"},"mail_routing":{"a":"b"}},"defaults":{},
        "has_custom_settings":true,"available_variables":{},"email_logo_url":null,
        "smtp":{"configured":true,"host":"h","port":465,"username":"u"}})");
}

// The lambda works on a full copy, so fields it does not touch, such as the footer text, carry
// over.
TEST(EmailSettings, CopyWithReplacesOrClearsOnlyTheLogo)
{
    const auto settings
        = EmailSettings::fromJson(Json::parse(R"({"header_logo_url":"old","footer_text":"t"})"));
    const auto replaced = settings.copyWith([](EmailSettings &s) { s.headerLogoUrl = u"new"_s; });
    EXPECT_EQ(replaced.headerLogoUrl, u"new"_s);
    EXPECT_EQ(replaced.footerText, u"t"_s);
    // Resetting the optional inside the lambda makes clearing a field distinct from leaving it
    // alone, which the empty lambda below does.
    const auto cleared = settings.copyWith([](EmailSettings &s) { s.headerLogoUrl.reset(); });
    EXPECT_FALSE(cleared.headerLogoUrl);
    EXPECT_EQ(settings.copyWith([](EmailSettings &) {}), settings);
}

} // namespace

namespace {

TEST(SmtpSettings, TextFormListsTheFieldsAndHoldsNoPassword)
{
    const auto smtp = SmtpSettings::fromJson(
        Json::parse(R"({"configured":true,"host":"mail.x","password":"hunter2"})"));
    // Port and encryption are not in the input, so 587 and tls come from the defaults. The input
    // does hold a password, so a text form that printed it would fail this exact comparison.
    EXPECT_EQ(smtp.toText(),
        u"SmtpSettings(configured: true, host: mail.x, port: 587, "
        u"encryption: tls, username: null, fromEmail: null, fromName: null)"_s);
}

} // namespace
