#include "live_client.h"
#include "stand_in_database.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/calendar/forms/schedule_templates_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/features/settings/discount_presets/discount_presets_provider.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

// The company's own lists of settings (its payment methods, tax rates, templates...) are read
// with no paging: each comes whole however long it is, and still pages when a page is asked.
namespace configurationliststest {

// One list to be read. The fields are filled by position, so a case that sets `paged` must also
// give `member`, as `nullptr` when the list is `data` itself.
struct ListCase {
    const char *name;
    const char *path; // `{parent}` is the record the list lies under
    // Where `seed` stores the records in the database; it is written separately from the path
    // because the two differ for nested lists, such as `/projects/{parent}/phases` and
    // `projects/phases`.
    const char *collection;
    // Null for a list of the company's own, "companies" for one under the company itself,
    // otherwise the collection of the record the list lies under.
    const char *parent;
    // Start of the name of each seeded record, followed by its number: `Card` gives `Card 1` to
    // `Card 18`.
    const char *stem;
    // The member of `data` the list stands under, when not `data` itself.
    const char *member = nullptr;
    // False for a list its own route answers whole, with no paging of the shared list.
    bool paged = true;
};

// GoogleTest finds this by the argument's type when it prints a parameter, so it must stay in the
// namespace of `ListCase`. Without it a failing case would be shown as raw bytes.
void PrintTo(const ListCase &c, std::ostream *out)
{
    *out << c.name;
}

// Enough to go past a page of ten and leave the second one partly filled: an empty list grows to
// 18, giving pages of 10 and 8.
constexpr int kRecords = 18;

class ConfigurationLists : public testing::TestWithParam<ListCase> {
protected:
    // Starting a backend is done once for the whole suite. The cases therefore share a company,
    // and what one stores is still there for the next; each counts the records it finds before
    // adding its own.
    static void SetUpTestSuite()
    {
        backend = new BackendProcess();
        token = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    }
    static void TearDownTestSuite()
    {
        // The process is owned through a plain pointer, so it has to be deleted here; nothing else
        // would do it.
        delete backend;
        backend = nullptr;
    }

    // The path of the case's list, with the record it lies under made when it needs one.
    static QString pathOf(const ListCase &c, QString &parentId)
    {
        const QString companyId = backend->companyId(token);
        backendtest::StandInDatabase database(backend->dataFolder());
        // Without a parent, `parentId` stays empty and the path has no placeholder to replace.
        // Under `companies` it is the id of the company itself, so no record is made. For any
        // other parent a record is added first, and its id goes both into the path and back to the
        // caller, who hands it to `seed`.
        if (c.parent)
            parentId = QString::fromUtf8(c.parent) == u"companies"_s
                ? companyId
                : database.addRecord(
                    companyId, c.parent, Json { { "name", "Birch Lane kitchen" } });
        return QString::fromUtf8(c.path).replace(u"{parent}"_s, parentId);
    }

    // Stores more of the case's records than a page holds when none is asked.
    static void seed(const ListCase &c, const QString &parentId)
    {
        const QString companyId = backend->companyId(token);
        backendtest::StandInDatabase database(backend->dataFolder());
        for (int i = 1; i <= kRecords; ++i) {
            // The same record serves all the collections. Every third one is inactive, six of the
            // 18, so a list that left out inactive records would come up short.
            const Json record { { "name", std::string(c.stem) + " " + std::to_string(i) },
                { "rate", 2.5 + i * 0.25 }, { "is_active", i % 3 != 0 } };
            // A nested record is stored with its parent's id; stored without it, it would not
            // belong to the list the path reads.
            if (c.parent)
                database.addNestedRecord(companyId, c.collection, parentId, record);
            else
                database.addRecord(companyId, c.collection, record);
        }
    }

    static inline BackendProcess *backend = nullptr;
    static inline QString token;
};

TEST_P(ConfigurationLists, ComeWholeWithNoPageAskedAndPageWhenOneIs)
{
    const ListCase &c = GetParam();
    QString parentId;
    const QString path = pathOf(c, parentId);
    // The ones a new company starts with (its built-in roles).
    const Reply first = backend->get(path, token);
    // Must be counted before `seed` runs, since the totals expected below are built on it.
    const int before = int((c.member ? first.data()[c.member] : first.data()).size());
    seed(c, parentId);
    const int total = before + kRecords;

    const Reply whole = backend->get(path, token);
    ASSERT_EQ(whole.status, 200) << whole.bytes.toStdString();
    const Json listed = c.member ? whole.data()[c.member] : whole.data();
    ASSERT_TRUE(listed.is_array()) << whole.bytes.toStdString();
    // Names are gathered in a set, which would hide a record listed twice; the size of the list
    // itself is compared as well for that reason.
    std::set<std::string> names;
    for (const Json &record : listed)
        names.insert(record.value("name", std::string()));
    EXPECT_EQ(listed.size(), std::size_t(total));
    for (int i = 1; i <= kRecords; ++i)
        EXPECT_TRUE(names.contains(std::string(c.stem) + " " + std::to_string(i))) << i;
    // Lists answered whole by their own route are done here; the page numbers below are expected
    // only of the shared list.
    if (!c.paged)
        return;
    const Json &meta = whole.json["meta"];
    EXPECT_EQ(meta["current_page"], 1);
    EXPECT_EQ(meta["last_page"], 1);
    // With no page asked, the whole list is reported as a single page, whose size is the number of
    // records.
    EXPECT_EQ(meta["per_page"], total);
    EXPECT_EQ(meta["total"], total);

    const Reply second = backend->get(path + u"?per_page=10&page=2"_s, token);
    ASSERT_EQ(second.status, 200) << second.bytes.toStdString();
    // What remains after the first ten, at most ten: 8 for a total of 18, and 10 once the total
    // reaches 20. The total is never below 18, so the subtraction cannot go negative.
    EXPECT_EQ((c.member ? second.data()[c.member] : second.data()).size(),
        std::size_t(std::min(total - 10, 10)));
    EXPECT_EQ(second.json["meta"]["current_page"], 2);
    // Division rounded up: 18 records make (18 + 9) / 10 = 2 pages, and 20 also make 2.
    EXPECT_EQ(second.json["meta"]["last_page"], (total + 9) / 10);
    EXPECT_EQ(second.json["meta"]["per_page"], 10);
    EXPECT_EQ(second.json["meta"]["total"], total);
}

INSTANTIATE_TEST_SUITE_P(Backend, ConfigurationLists,
    testing::Values(ListCase { "PaymentMethods", "/payment-methods", "payment-methods", nullptr,
                        "Card", nullptr, false },
        ListCase {
            "DiscountPresets", "/discount-presets", "discount-presets", nullptr, "Spring promo" },
        ListCase { "ProjectTypes", "/project-types", "project-types", nullptr, "Kitchen remodel" },
        ListCase { "ScheduleTemplates", "/schedule-templates", "schedule-templates", nullptr,
            "Kitchen install" },
        ListCase { "ActivityTypes", "/company-activity-types", "company-activity-types", nullptr,
            "Site measure", nullptr, false },
        ListCase { "Facilities", "/facilities", "facilities", nullptr, "Shop floor" },
        ListCase { "WidgetBlocks", "/widget-blocks", "widget-blocks", nullptr, "Hours" },
        ListCase { "WorkflowEmailTemplates", "/workflow-email-templates",
            "workflow-email-templates", nullptr, "Install booked", nullptr, false },
        ListCase { "LaborRates", "/catalog/labor-rates", "catalog/labor-rates", nullptr,
            "Crown moulding" },
        ListCase {
            "Multipliers", "/catalog/multipliers", "catalog/multipliers", nullptr, "Maple line" },
        ListCase { "TaxRates", "/companies/{parent}/tax-rates", "companies/tax-rates", "companies",
            "County tax" },
        ListCase { "DocumentTemplates", "/companies/{parent}/document-templates",
            "companies/document-templates", "companies", "Quote layout" },
        ListCase {
            "Roles", "/companies/{parent}/roles", "companies/roles", "companies", "Installer" },
        ListCase { "ServiceAreas", "/facilities/{parent}/service-areas", "facilities/service-areas",
            "facilities", "Zip 3010" },
        ListCase { "ProjectPhases", "/projects/{parent}/phases", "projects/phases", "projects",
            "Upper cabinets" },
        ListCase { "ClientAddresses", "/clients/{parent}/addresses", "clients/addresses", "clients",
            "Lot", "addresses" }),
    [](const testing::TestParamInfo<ListCase> &info) { return std::string(info.param.name); });

// The client's own read: the settings page's holder gets every preset a shop keeps.
class ConfigurationListsThroughTheClient : public backendtest::LiveClientTest {
protected:
    ConfigurationListsThroughTheClient()
    {
        // Both providers are replaced so that whatever the container builds on them talks to this
        // fixture's backend.
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
    }
};

TEST_F(ConfigurationListsThroughTheClient, TwentyDiscountPresetsAllReachTheHolder)
{
    constexpr int kPresets = 20;
    for (int i = 1; i <= kPresets; ++i) {
        // Even numbers are percentages and odd ones fixed amounts: the 20th is 12.5 percent, the
        // 19th a fixed 139.75. Both kinds must survive the client's parsing.
        const bool percentage = i % 2 == 0;
        const Json preset { { "name", "Showroom deal " + std::to_string(i) },
            { "type", percentage ? "percentage" : "fixed" },
            { "value", percentage ? 2.5 + i * 0.5 : 120.75 + i }, { "is_active", i != 7 } };
        // Created through the route, unlike the records above, so each preset also passes the
        // backend's checks. The seventh is inactive and is still expected in the list.
        ASSERT_EQ(backend.json("POST", u"/discount-presets"_s, preset, ownerToken).status, 201);
    }

    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !container.read(discountPresetsProvider).isLoading(); }));
    const auto presets = container.read(discountPresetsProvider);
    // Loading can also end in an error, so a value is required before it is read.
    ASSERT_TRUE(presets.hasValue());
    QStringList names;
    for (const DiscountPreset &preset : presets.value())
        names.append(preset.name);
    EXPECT_EQ(names.size(), kPresets);
    EXPECT_TRUE(names.contains(u"Showroom deal 20"_s)) << names.join(u", "_s).toStdString();
}

// More templates than the largest page a list is asked for: the shop sees every one.
TEST_F(ConfigurationListsThroughTheClient, EveryScheduleTemplateReachesTheHolder)
{
    // The company id is copied into the closure, which the container may run later.
    container.overrideWith(currentCompanyIdProvider,
        [company = companyId](state::Ref &) { return std::optional<QString>(company); });
    constexpr int kTemplates = 104;
    {
        // The block closes the database before the client starts reading.
        backendtest::StandInDatabase database(backend.dataFolder());
        for (int i = 1; i <= kTemplates; ++i) {
            const Json step { { "activity_type", "measurement" }, { "offset_days", 0 },
                { "duration_minutes", 90 } };
            // `sort_order` follows the number in the name, which makes number 104 the last one
            // expected.
            database.addRecord(companyId, "schedule-templates",
                Json { { "name", "Kitchen install " + std::to_string(i) },
                    { "items", Json::array({ step }) }, { "sort_order", i },
                    { "is_active", true } });
        }
    }

    // The subscription is held until the test ends, so the provider has a listener throughout the
    // polling and the final read.
    auto kept = container.listen(scheduleTemplatesProvider, [](const auto &, const auto &) {});
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !container.read(scheduleTemplatesProvider).isLoading(); }));
    const auto templates = container.read(scheduleTemplatesProvider);
    ASSERT_TRUE(templates.hasValue());
    // Fatal, since `back()` below needs a list that is not empty.
    ASSERT_EQ(templates.value().size(), kTemplates);
    EXPECT_EQ(templates.value().back().name, u"Kitchen install 104"_s);
}

} // namespace configurationliststest
