/*
 * Posts phone contacts to the contact-import paths of a backend and checks what becomes of them:
 * matched, imported, skipped, merged or refused. The table-driven tests share the one shop made by
 * `shop()`, since they only check contacts or send bodies that are to be refused. Tests that
 * import build a SalesShop of their own, because they count clients and history entries from
 * nothing. Sam, the installer and Bob stand for a sales member, a member without the right to
 * create clients and another company.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

// Contacts of a phone checked against the company's clients and imported as clients.
namespace contactimporttest {

// Built on the first call and handed to keptForTheRun, whose reference stays in the static
// pointer; later calls return the same shop.
SalesShop &shop()
{
    static SalesShop *s = [] {
        SalesShop &made = salestest::keptForTheRun(std::make_unique<SalesShop>());
        made.backend.json("POST", u"/clients"_s,
            Json { { "name", "Ana Lima" }, { "email", "Ana.Lima@Oak.pt" },
                { "phone", "+351 912 345 678" } },
            made.ann);
        made.backend.json("POST", u"/clients"_s,
            Json { { "name", "Grace Hall" }, { "phone", "+44 20 7946 0958" } }, made.ann);
        // Five digits whose last four are the contact 1234 of a case below: a bare comparison of
        // endings would take them for the same number.
        made.backend.json(
            "POST", u"/clients"_s, Json { { "name", "Short" }, { "phone", "51234" } }, made.ann);
        return &made;
    }();
    return *s;
}

struct DuplicateCase {
    const char *name;
    const char *email;
    const char *phone;
    const char *matchType; // "" when the contact is no client of the company
    const char *client;
};

class DuplicateCheck : public testing::TestWithParam<DuplicateCase> { };

TEST_P(DuplicateCheck, FindsTheClientByEMailInAnyCaseOrByThePhonesDigits)
{
    const DuplicateCase &c = GetParam();
    SalesShop &s = shop();
    // The blank contact in front makes the expected index 1 rather than 0. It must match nobody
    // itself, though Grace Hall and Short have no e-mail either.
    const Json contacts = Json::array({ { { "name", "First" }, { "email", "" }, { "phone", "" } },
        { { "name", c.name }, { "email", c.email }, { "phone", c.phone } } });
    const Reply reply = s.backend.json(
        "POST", u"/contact-import/check-duplicates"_s, Json { { "contacts", contacts } }, s.ann);
    ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
    const Json duplicates = reply.data()["duplicates"];
    if (std::string(c.matchType).empty()) {
        EXPECT_TRUE(duplicates.empty()) << duplicates.dump();
        return;
    }
    ASSERT_EQ(duplicates.size(), 1u) << duplicates.dump();
    EXPECT_EQ(duplicates[0]["index"], 1);
    EXPECT_EQ(duplicates[0]["match_type"], c.matchType);
    EXPECT_EQ(duplicates[0]["existing_client"]["name"], c.client);
    EXPECT_GT(duplicates[0]["confidence"].get<double>(), 0.7);
}

// Stored as +351 912 345 678, Ana's number is to be found without its country code and with 00351
// or (351) before it; Grace's 020 7946 0958 agrees with +44 20 7946 0958 once the leading 0 and
// the 44 are set aside. One different last digit, or the number standing inside a longer one as in
// 45 912 345 678 1, is no match. Neither is the same name with another e-mail.
INSTANTIATE_TEST_SUITE_P(Cases, DuplicateCheck,
    testing::Values(DuplicateCase { "ana", "ana.lima@oak.pt", "", "exact_email", "Ana Lima" },
        DuplicateCase { "Ana L.", " ANA.LIMA@OAK.PT ", "+1 555 0100", "exact_email", "Ana Lima" },
        DuplicateCase { "Ana", "", "912 345 678", "exact_phone", "Ana Lima" },
        DuplicateCase { "Ana", "", "00351-912-345-678", "exact_phone", "Ana Lima" },
        DuplicateCase { "Ana", "other@oak.pt", "(351) 912.345.678", "exact_phone", "Ana Lima" },
        DuplicateCase { "Grace", "", "020 7946 0958", "exact_phone", "Grace Hall" },
        DuplicateCase { "Other", "", "912 345 679", "", "" },
        DuplicateCase { "Other", "", "45 912 345 678 1", "", "" },
        // Too few digits to tell a country code from another number.
        DuplicateCase { "Other", "", "1234", "", "" },
        DuplicateCase { "Ana Lima", "ana@elsewhere.pt", "", "", "" }));

// A null `email` becomes a JSON null; `name` and `phone` must be real strings, empty at least. The
// device id is built from the name, so two contacts of one name share it.
Json contact(const char *name, const char *email, const char *phone)
{
    return Json { { "name", name }, { "company_name", "Oak & Pine Lda" }, { "phone", phone },
        { "email", email ? Json(email) : Json(nullptr) }, { "address", "Rua Augusta 12, Lisboa" },
        { "notes", nullptr }, { "device_contact_id", std::string("dev-") + name } };
}

// Takes one page of up to 100 clients in the order the server gives, enough for the handful these
// tests make.
Json namesOfClients(SalesShop &s, const QString &token)
{
    Json names = Json::array();
    for (const Json &client : s.backend.get(u"/clients?per_page=100"_s, token).data())
        names.push_back(client["name"]);
    return names;
}

TEST(ContactImport, MakesClientsAndOneHistoryEntryAndTreatsDuplicatesAsAsked)
{
    SalesShop s;
    s.backend.json("POST", u"/clients"_s,
        Json { { "name", "Ana Lima" }, { "email", "ana@oak.pt" }, { "phone", nullptr } }, s.ann);
    // One new contact, one whose e-mail differs from the client's only in case, and one with a
    // blank name. Under skip they come out as 1 imported, 1 skipped and 1 error, so each is
    // accounted for once.
    const Json contacts = Json::array({ contact("João Gonçalves", "joao@oak.pt", "912 000 111"),
        contact("Ana", "ANA@oak.pt", "913 222 333"), contact("  ", nullptr, "") });

    const Reply skipped = s.backend.json("POST", u"/contact-import"_s,
        Json { { "contacts", contacts }, { "duplicate_strategy", "skip" } }, s.ann);
    ASSERT_EQ(skipped.status, 200) << skipped.bytes.toStdString();
    EXPECT_EQ(skipped.data()["imported"], 1);
    EXPECT_EQ(skipped.data()["skipped"], 1);
    EXPECT_EQ(skipped.data()["merged"], 0);
    EXPECT_EQ(skipped.data()["errors"].size(), 1u);
    const Json made = s.backend.get(u"/clients?search=Gon%C3%A7alves"_s, s.ann).data();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]["source"], "phone_import");
    EXPECT_EQ(made[0]["email"], "joao@oak.pt");
    EXPECT_EQ(made[0]["account_name"], "Oak & Pine Lda");

    const Reply merged = s.backend.json("POST", u"/contact-import"_s,
        Json { { "contacts", Json::array({ contacts[1] }) }, { "duplicate_strategy", "merge" } },
        s.ann);
    ASSERT_EQ(merged.status, 200) << merged.bytes.toStdString();
    EXPECT_EQ(merged.data()["merged"], 1);
    const Json ana = s.backend.get(u"/clients?search=ana%40oak.pt"_s, s.ann).data();
    // Still one client with this address: the merge changed the old one and made no second.
    ASSERT_EQ(ana.size(), 1u);
    EXPECT_EQ(ana[0]["name"], "Ana Lima"); // what the client had stays
    EXPECT_EQ(ana[0]["phone"], "913 222 333"); // what it lacked is filled

    // A client of its own for a duplicate never shares the other's e-mail address.
    const Reply createdNew = s.backend.json("POST", u"/contact-import"_s,
        Json {
            { "contacts", Json::array({ contacts[1] }) }, { "duplicate_strategy", "createNew" } },
        s.ann);
    EXPECT_EQ(createdNew.data()["imported"], 0);
    EXPECT_EQ(createdNew.data()["errors"].size(), 1u);

    const Json history = s.backend.get(u"/import-batches"_s, s.ann).data();
    // Each of the three imports leaves an entry, even the last, which made no client. The newest
    // comes first, so index 2 is the skip run and index 1 the merge.
    ASSERT_EQ(history.size(), 3u);
    const Json &first = history[2];
    EXPECT_EQ(first["type"], "contacts");
    EXPECT_EQ(first["source"], "phone_import");
    EXPECT_EQ(first["status"], "completed");
    EXPECT_EQ(first["summary"]["created"], 1);
    EXPECT_EQ(history[1]["summary"]["updated"], 1);
}

TEST(ContactImport, NeedsTheRightToCreateClientsAndStaysInTheCompany)
{
    SalesShop s;
    const QString installer = s.backend.memberOf(s.ann, u"ian@example.com"_s, u"fabricator"_s);
    const Json body { { "contacts", Json::array({ contact("Rui", "rui@oak.pt", "") }) } };
    EXPECT_EQ(s.backend.json("POST", u"/contact-import"_s, body, installer).status, 403);
    // The check answers with the names of existing clients, and it is refused to this member just
    // as the import is.
    EXPECT_EQ(s.backend
                  .json("POST", u"/contact-import/check-duplicates"_s,
                      Json { { "contacts", Json::array({ { { "name", "Rui" } } }) } }, installer)
                  .status,
        403);
    // A sales member may make clients; Bob's company does not see them.
    ASSERT_EQ(s.backend.json("POST", u"/contact-import"_s, body, s.sam).status, 200);
    EXPECT_EQ(namesOfClients(s, s.ann), Json::array({ "Rui" }));
    EXPECT_TRUE(namesOfClients(s, s.bob).empty());
    // The address is now a client's in Ann's company; a match here would tell Bob about it.
    const Reply bobs = s.backend.json("POST", u"/contact-import/check-duplicates"_s,
        Json { { "contacts", Json::array({ { { "email", "rui@oak.pt" } } }) } }, s.bob);
    EXPECT_TRUE(bobs.data()["duplicates"].empty()) << bobs.bytes.toStdString();
}

// Merging into the company's clients changes them, which a member may do only with the right to
// edit clients; without it only new clients are made.
TEST(ContactImport, MergingNeedsTheRightToEditClients)
{
    SalesShop s;
    const QString company = QString::fromStdString(
        s.backend.get(u"/auth/user"_s, s.ann).data()["user"]["company"]["id"]);
    // Takes a single permission from Sam and leaves the others unmentioned; the last import shows
    // that he can still create clients.
    const Reply narrowed
        = s.backend.json("PUT", u"/companies/"_s + company + u"/team/"_s + s.backend.userId(s.sam),
            Json { { "permissions", { { "crm.edit_clients", false } } } }, s.ann);
    ASSERT_EQ(narrowed.status, 200) << narrowed.bytes.toStdString();
    s.backend.json(
        "POST", u"/clients"_s, Json { { "name", "Ana Lima" }, { "email", "ana@oak.pt" } }, s.ann);
    // One duplicate and one new contact, so the refused merge also shows whether the new one slips
    // in.
    const Json contacts = Json::array(
        { contact("Ana Lima", "ana@oak.pt", "913 222 333"), contact("Rui Sá", "rui@oak.pt", "") });

    const Reply merged = s.backend.json("POST", u"/contact-import"_s,
        Json { { "contacts", contacts }, { "duplicate_strategy", "merge" } }, s.sam);
    EXPECT_EQ(merged.status, 403) << merged.bytes.toStdString();
    // The refusal covers the whole batch: Rui Sá, who needed no edit, was not made either.
    EXPECT_EQ(namesOfClients(s, s.ann), Json::array({ "Ana Lima" }));
    const Json ana = s.backend.get(u"/clients?search=ana%40oak.pt"_s, s.ann).data()[0];
    EXPECT_TRUE(ana.value("phone", Json()).is_null()) << ana.dump();

    const Reply skipped = s.backend.json("POST", u"/contact-import"_s,
        Json { { "contacts", contacts }, { "duplicate_strategy", "skip" } }, s.sam);
    ASSERT_EQ(skipped.status, 200) << skipped.bytes.toStdString();
    EXPECT_EQ(skipped.data()["imported"], 1);
    EXPECT_EQ(skipped.data()["skipped"], 1);
}

struct BodyCase {
    const char *path;
    Json body;
    // The key expected among the errors, with list positions counted from 0.
    const char *field;
};

class ContactImportBody : public testing::TestWithParam<BodyCase> { };

TEST_P(ContactImportBody, RefusesWhatItDoesNotTake)
{
    const BodyCase &c = GetParam();
    SalesShop &s = shop();
    const Reply reply = s.backend.json("POST", QString::fromLatin1(c.path), c.body, s.ann);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    // The dotted path is one flat key of `errors`, not a walk through nested objects.
    EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactImportBody,
    testing::Values(BodyCase { "/contact-import",
                        Json { { "contacts", Json::array() }, { "duplicate_strategy", "replace" } },
                        "duplicate_strategy" },
        BodyCase { "/contact-import",
            Json { { "contacts", Json::array({ { { "name", "A" }, { "vip", true } } }) } },
            "contacts.0.vip" },
        BodyCase { "/contact-import", Json { { "duplicate_strategy", "skip" } }, "contacts" },
        BodyCase { "/contact-import/check-duplicates",
            Json { { "contacts", Json::array({ { { "phone", 912345678 } } }) } },
            "contacts.0.phone" }));

} // namespace contactimporttest
