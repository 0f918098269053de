/*
 * Exercises a company's stored settings, and a client's addresses, through requests to a backend
 * process. Each test starts from the fixture's two owners, writes with one token and reads back
 * with the same or another, so both the stored value and the company boundary are checked. Several
 * tests read again after a refused write, because the status alone would not show that the stored
 * data stayed as it was. Steps within a test build on the state left by the earlier ones, so their
 * order matters.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Throws when the value is not a string, so a reply without a usable id stops the test here
// instead of producing a wrong path.
QString idText(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Ann owns "Oak"; Cat owns "Elm".
class Settings : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        // Ends in a slash, so tests append just the section name. It carries Ann's company id, so
        // using it with Cat's token is a request across companies.
        section = u"/companies/"_s + backend.companyId(ann) + u"/settings/"_s;
    }

    BackendProcess backend;
    QString ann, cat, section;
};

TEST_F(Settings, ASectionIsNotFoundUntilStoredAndOnlyForItsCompany)
{
    // This section has no defaults to answer with, unlike notifications or shop, so it is 404
    // before the first PUT.
    EXPECT_EQ(backend.get(section + u"quote-pdf"_s, ann).status, 404);
    ASSERT_EQ(
        backend.json("PUT", section + u"quote-pdf"_s, Json { { "primary_color", "#112233" } }, ann)
            .status,
        200);
    EXPECT_EQ(backend.get(section + u"quote-pdf"_s, ann).data()["primary_color"], "#112233");
    // Asked after the section is stored, so this 404 comes from the caller's company and not from
    // an empty section.
    EXPECT_EQ(backend.get(section + u"quote-pdf"_s, cat).status, 404);
    EXPECT_EQ(backend.json("PUT", section + u"calendar"_s, Json { { "x", 1 } }, cat).status, 404);
}

// A section with defaults answers them until saved, and its first partial save keeps the rest.
TEST_F(Settings, ASavedMemberJoinsTheDefaultsOfItsSection)
{
    backend.json("PUT", section + u"notifications"_s,
        Json { { "payment_received", { { "enabled", true }, { "recipients", { "a@b.c" } } } } },
        ann);
    Json notifications = backend.get(section + u"notifications"_s, ann).data();
    EXPECT_EQ(notifications["payment_received"]["enabled"], true);
    // The PUT did not name deadline_reminders, so this list can come only from the section's
    // defaults.
    EXPECT_EQ(notifications["deadline_reminders"]["days_before"], Json::array({ 7, 3, 1, 0 }));

    ASSERT_EQ(backend
                  .json("POST", section + u"onboarding/dismiss-item"_s,
                      Json { { "item_key", "first_quote" } }, ann)
                  .status,
        200);
    // Dismissing one item adds its key to the list and leaves the flag for the whole checklist
    // false.
    Json onboarding = backend.get(section + u"onboarding"_s, ann).data();
    EXPECT_EQ(onboarding["setup_checklist_dismissed_items"], Json::array({ "first_quote" }));
    EXPECT_EQ(onboarding["setup_checklist_dismissed"], false);

    // A shop section answers its own company with defaults even when nothing is saved, so a 404
    // here means that Ann is outside Cat's company.
    EXPECT_EQ(
        backend.get(u"/companies/"_s + backend.companyId(cat) + u"/settings/shop"_s, ann).status,
        404);
}

// The boards a shop cuts are the company's: the defaults of its measuring system until someone
// who may edit the company chooses others, read alike by every member, and by no one elsewhere.
TEST_F(Settings, TheCuttingStockIsTheCompanysAndOnlyItsEditorsChangeIt)
{
    const QString shop = section + u"shop"_s;
    // Read before any write to the shop, so it holds the untouched defaults; the last check of
    // this test compares against it.
    const Json imperial = backend.get(shop, ann).data()["cuttingStock"];
    EXPECT_EQ(imperial["system"], "imperial");
    EXPECT_EQ(imperial["sheetLengthIn"], 96);
    EXPECT_EQ(imperial["sheetWidthIn"], 48);
    EXPECT_EQ(imperial["carcassIn"], 0.75);
    EXPECT_EQ(imperial["drawerIn"], 0.5);
    const QString elm = u"/companies/"_s + backend.companyId(cat);
    // The country decides the measuring system: with BR the unsaved stock turns metric, while Oak,
    // whose country this test leaves alone, answers imperial.
    ASSERT_EQ(backend.json("PUT", elm, Json { { "country", "BR" } }, cat).status, 200);
    const Json metric = backend.get(elm + u"/settings/shop"_s, cat).data()["cuttingStock"];
    EXPECT_EQ(metric["system"], "metric");
    // Metric boards are still answered in inches: 2750 mm is about 108.27 in, and multiplying by
    // 25.4 brings it back. The tolerance absorbs the floating-point rounding of that conversion.
    EXPECT_NEAR(metric["sheetLengthIn"].get<double>() * 25.4, 2750, 1e-9);
    EXPECT_NEAR(metric["sheetWidthIn"].get<double>() * 25.4, 1850, 1e-9);
    EXPECT_NEAR(metric["carcassIn"].get<double>() * 25.4, 18, 1e-9);
    EXPECT_NEAR(metric["drawerIn"].get<double>() * 25.4, 15, 1e-9);

    // A change names only what changed; the rest of the stock and of the shop stays.
    const Reply changed
        = backend.json("PUT", shop, Json { { "cuttingStock", { { "sheetLengthIn", 120 } } } }, ann);
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_EQ(changed.data()["cuttingStock"]["sheetLengthIn"], 120);
    EXPECT_EQ(changed.data()["cuttingStock"]["sheetWidthIn"], 48);
    // Capacity was never sent, so it shows that a partial save of the stock does not drop the
    // other defaults of the shop.
    EXPECT_EQ(changed.data()["capacity"]["dailyJobs"], 5);
    const QString dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
    EXPECT_EQ(backend.get(shop, dan).data()["cuttingStock"]["sheetLengthIn"], 120);

    // The first two cases send an acceptable length of 100, so the caller is what gets refused:
    // 403 for Dan inside the company, 404 for Cat outside it. The other three use Ann, who may
    // edit, so there the value itself is refused with 422.
    for (const auto &[name, body, token, status] :
        std::vector<std::tuple<const char *, Json, QString, int>> {
            { "a member who may not edit the company",
                Json { { "cuttingStock", { { "sheetLengthIn", 100 } } } }, dan, 403 },
            { "another company's owner", Json { { "cuttingStock", { { "sheetLengthIn", 100 } } } },
                cat, 404 },
            { "a kerf past 1/2 in", Json { { "cuttingStock", { { "kerfIn", 2 } } } }, ann, 422 },
            { "a length in words", Json { { "cuttingStock", { { "sheetLengthIn", "long" } } } },
                ann, 422 },
            { "a system of no name", Json { { "cuttingStock", { { "system", "cubits" } } } }, ann,
                422 } })
        EXPECT_EQ(backend.json("PUT", shop, body, token).status, status) << name;
    EXPECT_EQ(backend.get(shop, cat).status, 404);
    // Still 120 and not 100, so none of the refused lengths was stored.
    EXPECT_EQ(backend.get(shop, ann).data()["cuttingStock"]["sheetLengthIn"], 120);

    // No stock goes back to the defaults of the company's system.
    ASSERT_EQ(backend.json("PUT", shop, Json { { "cuttingStock", nullptr } }, ann).status, 200);
    // Compares the whole stock, so the length must be back from 120 to 96 and every other member
    // must match too. Reading as Dan shows that the reset reaches other members.
    EXPECT_EQ(backend.get(shop, dan).data()["cuttingStock"], imperial);
}

TEST_F(Settings, AFacilityFollowsTheCompanyCalendarUntilItHasItsOwn)
{
    const QString facility = idText(
        backend.json("POST", u"/facilities"_s, Json { { "name", "Shop" } }, ann).data()["id"]);
    // Belongs to Cat's company and serves the last check, where Ann asks for her own calendar with
    // a foreign facility.
    const QString elsewhere = idText(
        backend.json("POST", u"/facilities"_s, Json { { "name", "Far" } }, cat).data()["id"]);
    backend.json("PUT", section + u"calendar"_s, Json { { "time_slot_duration", 30 } }, ann);
    const QString forFacility = section + u"calendar?facility_id="_s + facility;
    // The facility has no calendar yet, so the company's 30 is answered.
    EXPECT_EQ(backend.get(forFacility, ann).data()["time_slot_duration"], 30);

    // The facility_id in the body chooses whose calendar is written; it is not kept as a setting,
    // so the reply must not contain it.
    const Reply own = backend.json("PUT", section + u"calendar"_s,
        Json { { "time_slot_duration", 15 }, { "facility_id", facility.toStdString() } }, ann);
    EXPECT_FALSE(own.data().contains("facility_id"));
    EXPECT_EQ(backend.get(forFacility, ann).data()["time_slot_duration"], 15);
    // The facility's 15 must not overwrite the company's 30, which other facilities still follow.
    EXPECT_EQ(backend.get(section + u"calendar"_s, ann).data()["time_slot_duration"], 30);
    EXPECT_EQ(backend.get(section + u"calendar?facility_id="_s + elsewhere, ann).status, 404);
}

TEST_F(Settings, CardStylesAreSentAsStylesAndReadAsCardFieldStyles)
{
    const Json style = Json { { "sizeScale", 1.2 }, { "colorHex", "#FF0000" } };
    // The key differs by direction: the write names the map "styles", while the reply and later
    // reads name it "card_field_styles".
    const Reply saved = backend.json("PUT", section + u"kanban-card-styles"_s,
        Json { { "styles", { { "title", style } } } }, ann);
    ASSERT_EQ(saved.status, 200);
    EXPECT_EQ(saved.data()["card_field_styles"]["title"], style);
    EXPECT_EQ(
        backend.get(section + u"kanban-card-styles"_s, ann).data()["card_field_styles"]["title"],
        style);
    // The styles must be an object, so even an empty array is refused; the next request shows that
    // the style inside must be an object too, not the number 3.
    EXPECT_EQ(backend
                  .json("PUT", section + u"kanban-card-styles"_s,
                      Json { { "styles", Json::array() } }, ann)
                  .status,
        422);
    EXPECT_EQ(backend
                  .json("PUT", section + u"kanban-card-styles"_s,
                      Json { { "styles", { { "title", 3 } } } }, ann)
                  .status,
        422);
    // The refused writes left the stored styles alone.
    EXPECT_EQ(
        backend.get(section + u"kanban-card-styles"_s, ann).data()["card_field_styles"]["title"],
        style);
}

TEST_F(Settings, HolidaysAreKeptOnePerDateAndRemovedByDate)
{
    const QString holidays = section + u"calendar/holidays"_s;
    backend.json("POST", holidays, Json { { "date", "2026-12-25" }, { "name", "Christmas" } }, ann);
    backend.json("POST", holidays, Json { { "date", "2026-01-01" }, { "name", "New year" } }, ann);
    // Repeats the first date under another name, which replaces that holiday instead of adding a
    // third.
    backend.json("POST", holidays, Json { { "date", "2026-12-25" }, { "name", "Xmas" } }, ann);
    // There is no month 13, so the date is refused and must not add to the count below.
    EXPECT_EQ(
        backend.json("POST", holidays, Json { { "date", "2026-13-01" }, { "name", "x" } }, ann)
            .status,
        422);
    Json stored = backend.get(section + u"calendar"_s, ann).data()["holidays"];
    ASSERT_EQ(stored.size(), 2u);
    // Three accepted posts leave two dates, with 2026-12-25 after 2026-01-01 and carrying the
    // later name.
    EXPECT_EQ(stored[1]["name"], "Xmas");
    EXPECT_EQ(backend.send("DELETE", holidays + u"/2026-01-01"_s, {}, ann).status, 200);
    // Deleting the same date twice gives 404 the second time, and the other holiday stays.
    EXPECT_EQ(backend.send("DELETE", holidays + u"/2026-01-01"_s, {}, ann).status, 404);
    EXPECT_EQ(backend.get(section + u"calendar"_s, ann).data()["holidays"].size(), 1u);
}

TEST_F(Settings, AClientHasOnePrimaryAndOneBillingAddress)
{
    const QString client
        = idText(backend.json("POST", u"/clients"_s, Json { { "name", "Tom" } }, ann).data()["id"]);
    const QString addresses = u"/clients/"_s + client + u"/addresses"_s;
    const QString home = idText(backend
                                    .json("POST", addresses,
                                        Json { { "address_line_1", "1 Home" },
                                            { "is_primary", true }, { "is_billing", true } },
                                        ann)
                                    .data()["id"]);
    const QString site
        = idText(backend
                     .json("POST", addresses,
                         Json { { "address_line_1", "2 Site" }, { "is_primary", true } }, ann)
                     .data()["id"]);
    // Reads the address afresh on each call, because a write to one address can change the flags
    // of another. A flag absent from the reply counts as false.
    auto flags = [&](const QString &id) {
        const Json a = backend.get(addresses + u'/' + id, ann).data();
        return std::pair(a.value("is_primary", false), a.value("is_billing", false));
    };
    // The second address was sent as primary but not as billing, so it takes the first flag from
    // home and leaves the second there.
    EXPECT_EQ(flags(home), std::pair(false, true));
    EXPECT_EQ(flags(site), std::pair(true, false));
    // Names only the billing flag: it moves over from home, and site must keep the primary flag it
    // already had.
    backend.json("PATCH", addresses + u'/' + site, Json { { "is_billing", true } }, ann);
    EXPECT_EQ(flags(home), std::pair(false, false));
    EXPECT_EQ(flags(site), std::pair(true, true));
    EXPECT_EQ(backend.json("POST", addresses, Json { { "is_primary", true } }, cat).status, 404);
    // Cat's refused POST asked for a primary address, so this makes sure it did not clear the flag
    // on site.
    EXPECT_EQ(flags(site), std::pair(true, true));
}

} // namespace
