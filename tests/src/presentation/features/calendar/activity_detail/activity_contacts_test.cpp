/*
 * Checks the values behind the contacts card without any window: the blocks of names and numbers,
 * the confirmation message, and the links made from them. Small builders make clients, activities
 * and companies with just the fields a case needs, and the tests pass these to the functions with
 * an explicit language. The link tests then follow an address or a message into a URL and take the
 * URL apart again. The last test adds a recording launcher to see which links get as far as being
 * opened.
 */
#include "presentation/features/calendar/activity_detail/activity_contacts.h"

#include "core/providers/platform_providers.h"
#include "core/utils/contact_launcher.h"
#include "core/utils/phone_formatter.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/maps/outside_link.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"

#include <QUrlQuery>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace activitycontactstest {

using Json = nlohmann::ordered_json;

// An absent value is nullopt and a blank one is a string of spaces, so cases can tell the two
// apart. The country is fixed to US.
Client clientWith(std::optional<QString> cell, std::optional<QString> phone,
    std::optional<QString> phone2, std::optional<QString> email)
{
    Client client;
    client.name = u"Rita Gomes"_s;
    client.cell = std::move(cell);
    client.phone = std::move(phone);
    client.phone2 = std::move(phone2);
    client.email = std::move(email);
    client.country = u"US"_s;
    return client;
}

// A nullopt client still leaves a project on the activity, only one without a client. The site
// contacts are wrapped as raw JSON, so odd or missing keys reach the code under test unchanged.
ScheduledActivity activityFor(
    std::optional<Client> client, const Json &siteContacts = Json::array())
{
    ScheduledActivity activity;
    activity.id = u"7"_s;
    activity.type = ScheduledActivityType::Install;
    Project project;
    project.client = std::move(client);
    for (const Json &contact : siteContacts)
        project.siteContacts.append(OpaqueJson(contact));
    activity.project = project;
    return activity;
}

// Joins number and label, as in "555-0100 (Cell Phone)", so one list comparison checks the
// numbers, their labels and their order.
QStringList phonesOf(const ContactBlock &block)
{
    QStringList shown;
    for (const ContactPhone &phone : block.phones)
        shown.append(phone.number + u" ("_s + phone.label + u")"_s);
    return shown;
}

struct ClientCase {
    const char *name;
    Client client;
    QStringList phones; // empty with no e-mail: no block at all
};

// Numbers are compared after trimming: " 555-0100 " as the cell and "555-0100" as the phone give
// one entry, which keeps the label of the first, Cell Phone.
TEST(ActivityContactBlocks, TheClientsNumbersAreListedOnceEachInTheirOrder)
{
    const AppLocalizations en(u"en"_s);
    const QList<ClientCase> cases {
        { "cell and phone equal",
            clientWith(u" 555-0100 "_s, u"555-0100"_s, std::nullopt, std::nullopt),
            { u"555-0100 (Cell Phone)"_s } },
        { "phone and second phone equal",
            clientWith(std::nullopt, u"555-0101"_s, u"555-0101"_s, std::nullopt),
            { u"555-0101 (Phone)"_s } },
        { "all three", clientWith(u"1"_s, u"2"_s, u"3"_s, std::nullopt),
            { u"1 (Cell Phone)"_s, u"2 (Phone)"_s, u"3 (Phone)"_s } },
        { "blanks only", clientWith(u"  "_s, u""_s, std::nullopt, u"  "_s), {} },
    };
    for (const ClientCase &c : cases) {
        const QList<ContactBlock> blocks
            = activityContactBlocks(activityFor(c.client), en, std::nullopt);
        // A client with only blanks gives no block, rather than a block with a name and nothing to
        // call.
        if (c.phones.isEmpty()) {
            EXPECT_TRUE(blocks.isEmpty()) << c.name;
            continue;
        }
        // Must stop the test here, since first() on an empty list is not allowed.
        ASSERT_EQ(blocks.size(), 1) << c.name;
        EXPECT_EQ(phonesOf(blocks.first()), c.phones) << c.name;
        EXPECT_EQ(blocks.first().roleLabel, u"Client"_s) << c.name;
        EXPECT_FALSE(blocks.first().email) << c.name;
    }
    const QList<ContactBlock> mailOnly = activityContactBlocks(
        activityFor(clientWith(std::nullopt, std::nullopt, std::nullopt, u" r@x.com "_s)), en,
        std::nullopt);
    ASSERT_EQ(mailOnly.size(), 1);
    EXPECT_EQ(mailOnly.first().email, u"r@x.com"_s);
}

// Five contacts go in and three come out. Joe is switched off by his flag and the entry with a
// blank name and number is dropped; the nameless number, Mary without a number, and Lee stay in
// their order.
TEST(ActivityContactBlocks, SiteContactsShownOnActivitiesFollowTheClientInTheirLanguage)
{
    const Json contacts = Json::array({
        { { "name", "Joe" }, { "phone", "5550102" }, { "show_on_activity", false } },
        { { "phone", " +1 415 555 0103 " } },
        { { "name", " Mary " } },
        { { "name", "  " }, { "phone", "" } },
        { { "name", "Lee" }, { "phone", "5550104" }, { "show_on_activity", true } },
    });
    const ScheduledActivity activity = activityFor(std::nullopt, contacts);
    const QList<ContactBlock> blocks
        = activityContactBlocks(activity, AppLocalizations(u"en"_s), std::nullopt);
    ASSERT_EQ(blocks.size(), 3);
    // A contact without a name is headed by its number as the formatter writes it, while the phone
    // entry below keeps the number as typed, only trimmed.
    EXPECT_EQ(blocks.at(0).name, PhoneFormatter::format(u"+1 415 555 0103"_s));
    EXPECT_EQ(phonesOf(blocks.at(0)), QStringList { u"+1 415 555 0103 (Phone)"_s });
    EXPECT_EQ(blocks.at(1).name, u"Mary"_s);
    EXPECT_TRUE(blocks.at(1).phones.isEmpty());
    EXPECT_EQ(blocks.at(2).name, u"Lee"_s);
    EXPECT_EQ(blocks.at(2).roleLabel, u"Contact on Site"_s);
    // The contact gives no country and the activity has no client to take one from.
    EXPECT_FALSE(blocks.at(2).countryHint);

    const QList<std::pair<QString, QString>> languages { { u"pt"_s, u"Contato no Local"_s },
        { u"es"_s, u"Contacto en el Sitio"_s } };
    // The same activity is read again with other texts: the labels follow the language passed in.
    for (const auto &[language, role] : languages) {
        const QList<ContactBlock> translated
            = activityContactBlocks(activity, AppLocalizations(language), std::nullopt);
        EXPECT_EQ(translated.at(2).roleLabel, role) << language.toStdString();
    }
    EXPECT_EQ(activityContactBlocks(activity, AppLocalizations(u"pt"_s), std::nullopt)
                  .at(2)
                  .phones.first()
                  .label,
        u"Telefone"_s);
}

// The trade name is optional; tests pass nullopt, blanks or a real one to see which name the
// message uses.
AuthCompany companyNamed(const QString &name, std::optional<QString> trade)
{
    AuthCompany company;
    company.name = name;
    company.tradeName = std::move(trade);
    return company;
}

TEST(ActivityConfirmationRequest, SaysWhoWhatWhenAndWhereAndGoesWhereTheClientCanBeReached)
{
    const AppLocalizations en(u"en"_s);
    const Client both = clientWith(u"555-0100"_s, std::nullopt, std::nullopt, u"r@x.com"_s);
    const Client mailOnly = clientWith(std::nullopt, std::nullopt, std::nullopt, u"r@x.com"_s);
    const Client phoneOnly = clientWith(std::nullopt, u"555-0101"_s, std::nullopt, std::nullopt);
    const Client nobody = clientWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt);

    // No request is made for a client without any way to be reached, nor for a project without a
    // client.
    EXPECT_FALSE(
        confirmationRequestFor(activityFor(nobody), std::nullopt, ActivityTypeLookup(), en));
    EXPECT_FALSE(
        confirmationRequestFor(activityFor(std::nullopt), std::nullopt, ActivityTypeLookup(), en));
    const auto mail
        = confirmationRequestFor(activityFor(mailOnly), std::nullopt, ActivityTypeLookup(), en);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->email, u"r@x.com"_s);
    EXPECT_FALSE(mail->phone);
    // The number sits in the phone field with no cell given, so the request has to look past the
    // cell.
    const auto phone
        = confirmationRequestFor(activityFor(phoneOnly), std::nullopt, ActivityTypeLookup(), en);
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->phone, u"555-0101"_s);
    EXPECT_FALSE(phone->email);

    // No date and no address: the introduction and the call to action alone. A blank trade
    // name counts as none.
    const auto bare = confirmationRequestFor(
        activityFor(both), companyNamed(u"Oak & Co"_s, u"   "_s), ActivityTypeLookup(), en);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->message,
        u"Hi Rita Gomes, this is Oak & Co. We'd like to confirm your Installation appointment. "
        "Could you please confirm this appointment? Reply YES to confirm, or let us know if you "
        "need to reschedule. Thank you!"_s);
    EXPECT_EQ(bare->subject, u"Please confirm your Installation appointment"_s);

    // The time carries a trailing blank on purpose: the sentence must end in "9:30." and not "9:30
    // .". The trade name, being filled in, replaces the company's name.
    ScheduledActivity dated = activityFor(both);
    dated.scheduledDate = DateTime::parse(u"2026-03-05"_s);
    dated.scheduledTime = u"9:30 "_s;
    dated.address = u"12 Elm St"_s;
    dated.city = u"Springfield"_s;
    const auto full = confirmationRequestFor(
        dated, companyNamed(u"Oak & Co"_s, u"Oak Kitchens"_s), ActivityTypeLookup(), en);
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->message.startsWith(u"Hi Rita Gomes, this is Oak Kitchens."_s));
    EXPECT_TRUE(full->message.contains(u"It is scheduled for Thursday, March 5, 2026, 9:30."_s))
        << full->message.toStdString();
    EXPECT_TRUE(full->message.contains(u"Address: 12 Elm St, Springfield."_s));
}

// Puts the separators of a URL into each input and checks that none of them acts as one.
TEST(ActivityContactLinks, HostileAddressesAndMessagesStayInsideTheirOwnPart)
{
    const QUrl mail = buildMailtoUri(
        u"a@b.com?cc=boss@x.com&body=pwned"_s, u"Hi & bye"_s, u"Line 1\nReply #YES?"_s);
    EXPECT_EQ(mail.scheme(), u"mailto"_s);
    EXPECT_EQ(mail.path(), u"a@b.com?cc=boss@x.com&body=pwned"_s);
    const QUrlQuery mailFields(mail);
    // Exactly subject and body. Had the address's "?" or "&" been left as it was, its cc and body
    // would show up as further fields.
    EXPECT_EQ(mailFields.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(mailFields.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Hi & bye"_s);
    EXPECT_EQ(mailFields.queryItemValue(u"body"_s, QUrl::FullyDecoded), u"Line 1\nReply #YES?"_s);

    const QUrl chat = buildWhatsappUri(u"555/../0100?x=a#b"_s, u"a&text=b#c"_s, u"US"_s);
    EXPECT_EQ(chat.scheme(), u"https"_s);
    // Only the digits of the number are kept, 5550100, and the US code goes in front: 15550100.
    // The slashes and dots therefore cannot change the path.
    EXPECT_TRUE(chat.path().endsWith(u"/15550100"_s)) << chat.toString().toStdString();
    EXPECT_TRUE(chat.fragment().isEmpty());
    EXPECT_EQ(QUrlQuery(chat).queryItemValue(u"text"_s, QUrl::FullyDecoded), u"a&text=b#c"_s);
    // A number written with a plus keeps its own country code, 55 here, whatever country is
    // passed.
    EXPECT_EQ(whatsappDigits(u"+55 11 9999-0000"_s, u"US"_s), u"551199990000"_s);
    // Eleven digits that already begin with 1 get no second one.
    EXPECT_EQ(whatsappDigits(u"1 415 555 0100"_s, u"US"_s), u"14155550100"_s);
}

TEST(ActivityContactLinks, OnlyWebMailAndCallLinksReachTheSystem)
{
    QList<QUrl> opened;
    // Answers true to whatever it is given, so a false result below can only come from the check
    // made before the launcher.
    plugins::UrlLauncher launcher([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    plugins::Registry registry;
    registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
    state::Container scope;
    scope.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
    // The scheme alone does not decide: an https link without a host is refused as well.
    const QList<std::pair<QString, bool>> cases {
        { u"mailto:r@x.com"_s, true },
        { u"tel:+15550100"_s, true },
        { u"https://wa.example/15550100"_s, true },
        { u"sms:+15550100"_s, false },
        { u"javascript:alert(1)"_s, false },
        { u"file:///etc/passwd"_s, false },
        { u"https:///nohost"_s, false },
    };
    for (const auto &[link, opens] : cases)
        EXPECT_EQ(openOutsideContactLink(scope, QUrl(link)), opens) << link.toStdString();
    // Three links are expected to open, so the four refused ones never reached the launcher.
    EXPECT_EQ(opened.size(), 3);
}

} // namespace activitycontactstest
