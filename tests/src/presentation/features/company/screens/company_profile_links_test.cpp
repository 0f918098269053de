/*
 * Checks the functions that turn a company's stored contact fields into links and display text.
 * Each test feeds plain values and compares the resulting URL or string, with no widgets and
 * nothing opened.
 */
#include "presentation/features/company/screens/profile/company_profile_links.h"

#include "core/config/outside_services.h"
#include "core/utils/contact_launcher.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companyprofilelinkstest {

struct WebsiteCase {
    const char *name;
    QString website;
    // No value means the website must give no link at all.
    std::optional<QString> opened;
};

class CompanyWebsiteLink : public testing::TestWithParam<WebsiteCase> { };

TEST_P(CompanyWebsiteLink, OpensOnlyWebAddresses)
{
    const std::optional<QUrl> link = websiteLink(GetParam().website);
    if (!GetParam().opened) {
        // The streamed text is evaluated only when the check fails, that is, when there is a link
        // to read.
        EXPECT_FALSE(link.has_value()) << link->toString().toStdString();
        return;
    }
    // A missing link ends the test here, before the optional is dereferenced.
    ASSERT_TRUE(link.has_value());
    EXPECT_EQ(link->toString(), *GetParam().opened);
}

// A bare host gains https, while http and https addresses stay as typed. Another scheme, an empty
// text or blanks give no link.
INSTANTIATE_TEST_SUITE_P(Websites, CompanyWebsiteLink,
    testing::Values(WebsiteCase { "without_scheme", u"shop.example"_s, u"https://shop.example"_s },
        WebsiteCase { "http_unchanged", u"http://shop.example/a"_s, u"http://shop.example/a"_s },
        WebsiteCase { "https_unchanged", u"https://shop.example"_s, u"https://shop.example"_s },
        WebsiteCase { "script_scheme", u"javascript:alert(1)"_s, std::nullopt },
        WebsiteCase { "empty", u""_s, std::nullopt },
        WebsiteCase { "spaces_only", u"   "_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompanyProfileLinks, PhoneLinksCarryOnlyThePlusAndTheDigits)
{
    EXPECT_EQ(phoneCallLink(u"+1 (555) 010-0199"_s).toString(), u"tel:+15550100199"_s);
    EXPECT_EQ(smsLink(u"+1 (555) 010-0199"_s).toString(), u"sms:+15550100199"_s);
    // The chat address takes digits alone: "+55 11 9999-0000" loses its plus too and ends in
    // 551199990000.
    EXPECT_EQ(whatsappChatLink(u"+55 11 9999-0000"_s).toString(),
        OutsideServices::whatsappChatAddress() + u"551199990000"_s);
}

TEST(CompanyProfileLinks, WhatsappFallsBackToThePhoneOnlyWhenItIsMissing)
{
    Company company;
    company.phone = u"123"_s;
    EXPECT_EQ(whatsappSource(company), u"123"_s);
    // An empty number counts as present, so the phone no longer stands in for it.
    company.whatsapp = u""_s;
    EXPECT_EQ(whatsappSource(company), u""_s);
}

TEST(CompanyProfileLinks, AnotherCompanysEmailCannotAddFieldsToTheMailLink)
{
    // The question mark must become part of the address; left as a separator, it would start a
    // query with bcc and body fields.
    const QUrl link = buildMailtoUri(u"sales@shop.example?bcc=spy@evil.example&body=x"_s);
    EXPECT_EQ(link.scheme(), u"mailto"_s);
    EXPECT_FALSE(link.hasQuery());
}

TEST(CompanyProfileLinks, DisplayNameAndAddress)
{
    Company company;
    company.name = u"Acme"_s;
    EXPECT_EQ(companyDisplayName(company), u"Acme"_s);
    company.tradeName = u"Acme Cabinets"_s;
    EXPECT_EQ(companyDisplayName(company), u"Acme Cabinets"_s);

    company.address = u"1 Main St"_s;
    // An empty city is left out together with its comma.
    company.city = u""_s;
    company.state = u"TX"_s;
    EXPECT_EQ(companyDisplayAddress(company), u"1 Main St, TX"_s);
}

TEST(CompanyProfileLinks, MapSearchCarriesTheCoordinates)
{
    // Both numbers are exact in binary, so their text has no rounding digits.
    EXPECT_EQ(mapSearchLink(-23.5, -46.625).toString(),
        u"https://www.google.com/maps/search/?api=1&query=-23.5,-46.625"_s);
}

} // namespace companyprofilelinkstest
