/*
 * Checks the mail and WhatsApp links built from contact details, and which links reach the
 * launcher. Link building is compared as fully encoded text, since the escaping is what matters;
 * launching uses a callback that records URLs instead of opening them.
 */
#include "core/utils/contact_launcher.h"

#include "core/config/outside_services.h"

#include "plugins/url_launcher.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace contactlaunchertest {

struct MailtoCase {
    const char *name;
    QString email;
    std::optional<QString> subject;
    std::optional<QString> body;
    QByteArray link;
};

class MailtoLink : public testing::TestWithParam<MailtoCase> { };

TEST_P(MailtoLink, EncodesEachPart)
{
    const MailtoCase &c = GetParam();
    EXPECT_EQ(buildMailtoUri(c.email, c.subject, c.body).toEncoded(), c.link);
}

// Text from a field must not change the link's structure: "a&b=c" becomes a%26b%3Dc, and a "?bcc="
// inside the address becomes %3Fbcc%3D, so it stays part of the address and adds no recipient
// field.
INSTANTIATE_TEST_SUITE_P(Links, MailtoLink,
    testing::Values(MailtoCase { "trimmedWithSubject", u"  ana@shop.com "_s, u"Hi there"_s,
                        std::nullopt, "mailto:ana@shop.com?subject=Hi%20there" },
        MailtoCase { "noQueryWithoutSubjectAndBody", u"ana@shop.com"_s, std::nullopt, std::nullopt,
            "mailto:ana@shop.com" },
        MailtoCase { "bodyOnly", u"ana@shop.com"_s, std::nullopt, u"a&b=c"_s,
            "mailto:ana@shop.com?body=a%26b%3Dc" },
        MailtoCase { "subjectAndBody", u"ana@shop.com"_s, u"Quote #4"_s, u"Olá"_s,
            "mailto:ana@shop.com?subject=Quote%20%234&body=Ol%C3%A1" },
        MailtoCase { "addressCannotAddFields", u"ana@shop.com?bcc=eve@x.test"_s, u"Hi"_s,
            std::nullopt, "mailto:ana@shop.com%3Fbcc%3Deve@x.test?subject=Hi" }),
    [](const auto &info) { return std::string(info.param.name); });

struct DigitsCase {
    const char *name;
    QString phone;
    std::optional<QString> hint;
    QString digits;
};

class WhatsappDigits : public testing::TestWithParam<DigitsCase> { };

TEST_P(WhatsappDigits, AddTheCountryCodeWhenMissing)
{
    const DigitsCase &c = GetParam();
    EXPECT_EQ(whatsappDigits(c.phone, c.hint), c.digits);
}

// "(11) 98765-4321" is reduced to 11987654321 and gets 55 in front. A leading plus means the code
// is already there, so the hint is ignored. A leading 55 counts as the country code only under a
// Brazilian hint: with "méxico" the same two digits are local and 52 is still added. An unknown or
// absent hint leaves the digits alone.
INSTANTIATE_TEST_SUITE_P(Phones, WhatsappDigits,
    testing::Values(
        DigitsCase { "brazilByName", u"(11) 98765-4321"_s, u" brasil "_s, u"5511987654321"_s },
        DigitsCase { "plusKeepsItsDigits", u"+1 555 010 0100"_s, u"BR"_s, u"15550100100"_s },
        DigitsCase { "codeAlreadyThere", u"55 11 98765-4321"_s, u"BR"_s, u"5511987654321"_s },
        DigitsCase { "unknownHint", u"612 345 678"_s, u"FR"_s, u"612345678"_s },
        DigitsCase { "noHint", u"612 345 678"_s, std::nullopt, u"612345678"_s },
        DigitsCase { "accentedHint", u"55 1234 5678"_s, u"méxico"_s, u"525512345678"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WhatsappLink, DigitsAndEncodedMessage)
{
    EXPECT_EQ(buildWhatsappUri(u"612 345 678"_s, u"Olá, tudo bem?"_s, u"ES"_s)
                  .toString(QUrl::FullyEncoded),
        OutsideServices::whatsappChatAddress() + u"34612345678?text=Ol%C3%A1%2C%20tudo%20bem%3F"_s);
    // The link carries digits only, so the plus of the configured number is removed before
    // comparing.
    const QString digits = QString(OutsideServices::supportWhatsappNumber()).remove(u'+');
    EXPECT_EQ(buildSupportWhatsappUri(u"Help"_s).toString(QUrl::FullyEncoded),
        OutsideServices::whatsappChatAddress() + digits + u"?text=Help"_s);
}

TEST(ContactLaunch, OpensOnlyWhatMayBeOpened)
{
    QList<QUrl> opened;
    plugins::UrlLauncher launcher([&](const QUrl &url) {
        opened.append(url);
        return true;
    });

    EXPECT_TRUE(launchContactUri(&launcher, buildMailtoUri(u"ana@shop.com"_s)));
    EXPECT_FALSE(launchContactUri(&launcher, QUrl(u"file:///etc/passwd"_s)));
    EXPECT_FALSE(launchContactUri(nullptr, buildMailtoUri(u"ana@shop.com"_s)));
    // The single entry shows that the refused file URL never reached the callback.
    EXPECT_EQ(opened, QList<QUrl> { buildMailtoUri(u"ana@shop.com"_s) });
}

} // namespace contactlaunchertest
