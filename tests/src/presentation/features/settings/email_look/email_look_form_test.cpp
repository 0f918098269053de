/*
 * Checks the value logic behind the email look editor without opening a window or reaching a
 * backend: why a form may not be saved, what settings it yields, how picked colours are normalised
 * and what body the mail server form sends. The save check runs as a table, each row editing a
 * fresh form and giving the English message expected back. The look test makes one round trip
 * instead: a stored look goes in through fill, some fields are spoiled by hand, and toSettings
 * hands the rest back. The two paths treat a bad value differently, since the save check reports
 * it while toSettings leaves it out.
 */
#include "presentation/features/settings/email_look/email_look_form.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The edit runs on a newly built form, so a row sets only the fields it is about and everything
// else stands at the form's own defaults.
struct FaultCase {
    const char *name;
    std::function<void(EmailLookForm &)> edit;
    QString fault; // in English; empty when the form saves
};

class EmailLookSaveFaults : public testing::TestWithParam<FaultCase> { };

TEST_P(EmailLookSaveFaults, StopTheSaveWithTheirReason)
{
    EmailLookForm form;
    GetParam().edit(form);
    // Qt treats a null and an empty QString as equal, so the {} of a passing row matches either.
    EXPECT_EQ(emailLookSaveFault(AppLocalizations(u"en"_s), form), GetParam().fault);
}

// The link rows share this text. The check puts the field's label and a colon before it, which is
// how the user learns which link is wrong.
const QString kInvalidUrl = u"Invalid URL. Use the format https://..."_s;

INSTANTIATE_TEST_SUITE_P(Form, EmailLookSaveFaults,
    testing::Values(FaultCase { "Untouched", [](EmailLookForm &) {}, {} },
        FaultCase { "FtpFacebook",
            [](EmailLookForm &f) { f.facebook = u"ftp://facebook.com/oak"_s; },
            u"Facebook: "_s + kInvalidUrl },
        FaultCase { "SchemeOnlyLink", [](EmailLookForm &f) { f.linkedin = u"https://"_s; },
            u"LinkedIn: "_s + kInvalidUrl },
        FaultCase { "FirstOfTwoBadLinks",
            [](EmailLookForm &f) {
                // Both links are bad, yet only Instagram's message is expected: the check answers
                // with one fault, and Instagram comes before Twitter.
                f.instagram = u"instagram.com/oak"_s;
                f.twitter = u"x"_s;
            },
            u"Instagram: "_s + kInvalidUrl },
        FaultCase { "WebsiteWithoutScheme",
            [](EmailLookForm &f) { f.footerWebsite = u"www.oak.example"_s; },
            u"Website: "_s + kInvalidUrl },
        FaultCase { "FooterEmail", [](EmailLookForm &f) { f.footerEmail = u"sales@oak"_s; },
            u"Please enter a valid email"_s },
        FaultCase { "CustomReplyTo",
            [](EmailLookForm &f) {
                // The next row holds the same malformed address under "sender" and passes, so the
                // mode decides whether the address is looked at.
                f.replyToMode = u"custom"_s;
                f.replyToEmail = u"quotes at oak.example"_s;
            },
            u"Please enter a valid email"_s },
        FaultCase { "HiddenReplyToIsNotChecked",
            [](EmailLookForm &f) {
                f.replyToMode = u"sender"_s;
                f.replyToEmail = u"quotes at oak.example"_s;
            },
            {} },
        FaultCase { "GoodLinksAndAddresses",
            [](EmailLookForm &f) {
                f.facebook = u"https://facebook.com/oak"_s;
                // Plain http passes too, although the message suggests only https.
                f.footerWebsite = u"http://oak.example"_s;
                f.footerEmail = u"sales@oak.example"_s;
                f.replyToMode = u"custom"_s;
                f.replyToEmail = u"quotes@oak.example"_s;
            },
            {} }),
    [](const testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// Values that no line here edits, such as the logo size, the mailbox flag and the routing, must
// come out of toSettings as fill took them in; otherwise saving an unrelated edit would change
// them.
TEST(EmailLookForm, TheLookLeavesOutWhatFailsItsCheckAndKeepsTheCarriedValues)
{
    EmailSettings stored;
    stored.footerSocialLinks = SocialLinks { u"https://facebook.com/oak"_s, {}, {}, {} };
    stored.headerBackgroundColor = u"#a63a2b"_s;
    stored.buttonTextColor = u"#FFF"_s; // unreadable: the form keeps its own
    stored.headerLogoSize = 85;
    stored.sendFromMailbox = true;
    stored.defaultMailAccountId = u"acc-7"_s;
    stored.mailRouting = TextMap { { u"invoice"_s, u"acc-7"_s } };
    stored.replyToMode = u"custom"_s;
    stored.replyToEmail = u"quotes@oak.example"_s;
    EmailLookForm form;
    form.fill(stored);
    // Colours are put in capitals on the way in: #a63a2b was stored and #A63A2B is held.
    EXPECT_EQ(form.headerBackgroundColor, u"#A63A2B"_s);
    EXPECT_EQ(form.buttonTextColor, u"#FFFFFF"_s);
    EXPECT_EQ(form.facebook, u"https://facebook.com/oak"_s);

    form.instagram = u"ftp://instagram.com/oak"_s;
    form.footerWebsite = u"oak.example"_s;
    form.footerEmail = u"sales@"_s;
    form.footerText = u""_s;
    EmailSettings look = form.toSettings();
    // Links are dropped one by one, so the FTP address goes while the good Facebook link beside it
    // stays.
    EXPECT_EQ(look.footerSocialLinks,
        (SocialLinks { u"https://facebook.com/oak"_s, std::nullopt, std::nullopt, std::nullopt }));
    EXPECT_EQ(look.footerWebsite, std::nullopt);
    EXPECT_EQ(look.footerEmail, std::nullopt);
    // An emptied text becomes an absent one, not an empty string.
    EXPECT_EQ(look.footerText, std::nullopt);
    EXPECT_EQ(look.headerLogoSize, 85);
    EXPECT_TRUE(look.sendFromMailbox);
    EXPECT_EQ(look.defaultMailAccountId, u"acc-7"_s);
    EXPECT_EQ(look.mailRouting, stored.mailRouting);
    EXPECT_EQ(look.replyToEmail, u"quotes@oak.example"_s);
    EXPECT_EQ(look.headerLogoUrl, std::nullopt);

    // Away from "custom" the typed address stays in the form but is not sent.
    form.replyToMode = u"company"_s;
    EXPECT_EQ(form.toSettings().replyToEmail, std::nullopt);
    EXPECT_EQ(form.replyToEmail, u"quotes@oak.example"_s);

    // A look without links leaves the typed links alone.
    form.fill(EmailSettings {});
    EXPECT_EQ(form.facebook, u"https://facebook.com/oak"_s);
}

TEST(EmailLookForm, PickedColoursAreOpaqueCapitals)
{
    // Eight digits are read with the opacity first: #80a63a2b loses its 80 and keeps a63a2b. Six
    // digits are taken whole, with or without the leading #.
    EXPECT_EQ(opaqueColourText(u"#80a63a2b"_s), u"#A63A2B"_s);
    EXPECT_EQ(opaqueColourText(u"22384f"_s), u"#22384F"_s);
    // The three-digit short form and colour names give no value at all, so the caller has to keep
    // what it had.
    EXPECT_EQ(opaqueColourText(u"#FFF"_s), std::nullopt);
    EXPECT_EQ(opaqueColourText(u"red"_s), std::nullopt);
}

TEST(MailServerForm, TrimsAllButThePasswordAndReadsThePort)
{
    // Most values carry outer spaces to show which ones are trimmed: " 465 " becomes the number
    // 465, while " pass word " keeps its spaces, since they may belong to the password.
    const MailServerForm typed { u"  smtp.oak.example "_s, u" 465 "_s, u"ssl"_s, u" mailer"_s,
        u" pass word "_s, u"office@oak.example "_s, u" Oak Cabinetry "_s };
    EXPECT_TRUE(typed.complete());
    EXPECT_EQ(typed.body().dump(),
        R"({"host":"smtp.oak.example","port":465,"encryption":"ssl","username":"mailer",)"
        R"("password":" pass word ","from_email":"office@oak.example","from_name":"Oak Cabinetry"})");
    // A port that cannot be read never blocks the body; the form sends 587 in its place.
    for (const QString &port : { u""_s, u"five"_s, u"58 7"_s }) {
        MailServerForm form = typed;
        form.port = port;
        EXPECT_EQ(form.body()["port"], 587) << port.toStdString();
    }
    // An empty password is still sent, as an empty string, and the key is not left out.
    MailServerForm blank = typed;
    blank.password.clear();
    EXPECT_EQ(blank.body()["password"], "");
    // Each of the three is required on its own, and a value of spaces alone counts as missing. The
    // member pointers let one loop blank them in turn, starting again from the complete form each
    // time.
    for (QString MailServerForm::*field :
        { &MailServerForm::host, &MailServerForm::username, &MailServerForm::fromEmail }) {
        MailServerForm missing = typed;
        missing.*field = u"   "_s;
        EXPECT_FALSE(missing.complete());
    }
}

} // namespace
