/*
 * Runs the activity type lookup against a scripted backend and checks the colour, icon and label
 * it gives for an activity or for a bare type key. Each case feeds in two inputs: stored colours,
 * as the reply to the colours request, and the company's own types, as an overridden provider. The
 * test waits until both have a value, then asks the lookup by the route the case names. A second
 * fixture makes the colours request fail and checks that a built-in type still has its colour.
 */
#include "presentation/common/calendar/activity_type_lookup.h"

#include "core/providers/http_client_provider.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "../../../core/network/network_fixture.h"

#include <nlohmann/json.hpp>

#include <variant>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace activitytypelookuptest {

// A company's own type as its list sends it.
CompanyActivityType companyType(
    const char *key, const char *name, const char *color, const char *icon, bool active = true)
{
    // The key doubles as the id, so two types built with the same key also share their id.
    return CompanyActivityType::fromJson(Json { { "id", key }, { "key", key }, { "name", name },
        { "color_hex", color }, { "icon_name", icon }, { "is_active", active } });
}

// An activity whose backend type key is `key`.
struct OfActivity {
    const char *key;
};
// A bare key, as template steps and stage actions carry it.
struct OfKey {
    const char *key;
};

// The alternative held in `asked` decides which lookup methods the test calls, because one key can
// have two answers: with a company type keyed "install", OfKey expects "Site install" while
// OfActivity expects "Installation".
struct LookupCase {
    const char *name;
    Json storedColors;
    QList<CompanyActivityType> types;
    std::variant<OfActivity, OfKey> asked;
    // Alpha is the top byte, so a stored "#1E88E5" is expected as 0xFF1E88E5, fully opaque.
    QRgb color;
    QString icon;
    QString label;
};

// googletest prints a parameter through this operator, so a failing case is reported by its
// sentence. It has to stay in the namespace of LookupCase to be found.
std::ostream &operator<<(std::ostream &out, const LookupCase &lookupCase)
{
    return out << lookupCase.name;
}

const CompanyActivityType kHaul = companyType("haul", "Haul away", "#8E24AA", "forklift");

// The lookup of company 3 over its stored colours (from a scripted backend) and its own types.
class ActivityTypeLookups : public nettest::SharedClientTest,
                            public testing::WithParamInterface<LookupCase> {
protected:
    ActivityTypeLookups()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWithValue(currentCompanyIdProvider, std::optional<QString>(u"3"_s));
        container.overrideWithValue(companyActivityTypesProvider, GetParam().types);
        // The 3 in the path is the company id overridden above; the two must change together or
        // the request finds no scripted reply.
        server.script("GET", u"/api/v1/companies/3/settings/activity-colors"_s,
            ScriptedReply::json(200, { { "data", { { "colors", GetParam().storedColors } } } }));
    }
};

TEST_P(ActivityTypeLookups, GiveTheColourIconAndLabel)
{
    // Kept in a named variable so that the lookup stays watched until the test ends. The callback
    // is empty because the test reads the values itself.
    const state::Subscription watching
        = container.listen(activityTypeLookupProvider, [](const auto &, const auto &) {});
    // Without this wait the lookup could be read while the colours are still loading, and a case
    // that expects a stored colour would be compared with an unfinished answer.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return container.read(activityColorsProvider).hasValue()
            && container.read(companyActivityTypesProvider).hasValue();
    }));
    const ActivityTypeLookup lookup = container.read(activityTypeLookupProvider);
    const AppLocalizations l10n(u"en"_s);

    ActivityTypeChrome shown;
    // A bare key gets its whole chrome from one call, while an activity is asked for colour, icon
    // and label through three methods.
    if (const auto *key = std::get_if<OfKey>(&GetParam().asked)) {
        shown = lookup.activityTypeChromeForKey(l10n, QString::fromUtf8(key->key));
    } else {
        const ScheduledActivity activity = ScheduledActivity::fromJson(Json { { "id", "a1" },
            { "company_id", "3" }, { "type", std::get<OfActivity>(GetParam().asked).key } });
        // Filled by position, so the calls must keep the order colour, icon, label.
        shown = { lookup.scheduledActivityColor(activity), lookup.scheduledActivityIcon(activity),
            lookup.scheduledActivityTypeLabel(l10n, activity) };
    }
    EXPECT_EQ(shown.color.rgba(), GetParam().color);
    EXPECT_EQ(shown.icon, GetParam().icon);
    EXPECT_EQ(shown.label, GetParam().label);
}

// A stored colour replaces only the colour, so the cases that end in the built-in install share
// this label and the icon below.
const QString kInstall = u"Installation"_s;
const QString kInstallIcon = u"home_repair_service"_s;

// Together the cases fix an order of precedence. A company type's colour beats a stored one:
// "haul" stored as "#000000" still gives 0xFF8E24AA. A stored colour beats the built-in one,
// unless it does not parse: "#801E88E5" falls back to 0xFF3B82F6. An unknown "cleanup" gets the
// same colour and icon by both routes, but its label is "Custom" on an activity and "cleanup" as a
// bare key.
INSTANTIATE_TEST_SUITE_P(Lookup, ActivityTypeLookups,
    testing::Values(LookupCase { "no stored colours: install's own", Json::object(), {},
                        OfActivity { "install" }, 0xFF3B82F6, kInstallIcon, kInstall },
        LookupCase { "no stored colours: template's own", Json::object(), {},
            OfActivity { "template" }, 0xFF22C55E, u"straighten"_s, u"Field measure"_s },
        LookupCase { "a stored colour for install", Json { { "install", "#1E88E5" } }, {},
            OfActivity { "install" }, 0xFF1E88E5, kInstallIcon, kInstall },
        LookupCase { "a stored colour with two leading marks", Json { { "install", "##1e88e5" } },
            {}, OfActivity { "install" }, 0xFF1E88E5, kInstallIcon, kInstall },
        LookupCase { "eight digits are no colour", Json { { "install", "#801E88E5" } }, {},
            OfActivity { "install" }, 0xFF3B82F6, kInstallIcon, kInstall },
        LookupCase { "a stored colour for a bare built-in key", Json { { "install", "#1E88E5" } },
            {}, OfKey { "install" }, 0xFF1E88E5, kInstallIcon, kInstall },
        LookupCase { "a company type named install wins for the bare key",
            Json { { "install", "#1E88E5" } },
            { companyType("install", "Site install", "#00897B", "carpenter") }, OfKey { "install" },
            0xFF00897B, u"carpenter"_s, u"Site install"_s },
        LookupCase { "but not for an activity of the built-in install",
            Json { { "install", "#1E88E5" } },
            { companyType("install", "Site install", "#00897B", "carpenter") },
            OfActivity { "install" }, 0xFF1E88E5, kInstallIcon, kInstall },
        LookupCase { "an unknown key on an activity is a plain custom one", Json::object(),
            { kHaul }, OfActivity { "cleanup" }, 0xFF607D8B, u"event"_s, u"Custom"_s },
        LookupCase { "an unknown bare key is blue grey and named by itself", Json::object(),
            { kHaul }, OfKey { "cleanup" }, 0xFF607D8B, u"event"_s, u"cleanup"_s },
        LookupCase { "a company type keeps its own colour over a stored one",
            Json { { "haul", "#000000" } }, { kHaul }, OfActivity { "haul" }, 0xFF8E24AA,
            u"forklift"_s, u"Haul away"_s },
        LookupCase { "an icon outside the table is the event icon", Json::object(),
            { companyType("haul", "Haul away", "#8E24AA", "tractor") }, OfKey { "haul" },
            0xFF8E24AA, u"event"_s, u"Haul away"_s },
        LookupCase { "an inactive type still names its activities", Json::object(),
            { companyType("haul", "Haul away", "#8E24AA", "forklift", false) },
            OfActivity { "haul" }, 0xFF8E24AA, u"forklift"_s, u"Haul away"_s },
        LookupCase { "of two types with one key the later wins", Json::object(),
            { companyType("haul", "Old haul", "#111111", "pending"), kHaul }, OfKey { "haul" },
            0xFF8E24AA, u"forklift"_s, u"Haul away"_s }));

// The company's colours failed to load: every built-in type keeps its own.
class ActivityTypeLookupFallbacks : public nettest::SharedClientTest { };

TEST_F(ActivityTypeLookupFallbacks, AFailedLoadOfTheColoursShowsEachTypesOwn)
{
    container.overrideWithValue(httpClientProvider, client);
    container.overrideWithValue(currentCompanyIdProvider, std::optional<QString>(u"3"_s));
    container.overrideWithValue(companyActivityTypesProvider, QList<CompanyActivityType> {});
    server.script("GET", u"/api/v1/companies/3/settings/activity-colors"_s,
        ScriptedReply::json(500, { { "message", "down" } }));
    const state::Subscription watching
        = container.listen(activityTypeLookupProvider, [](const auto &, const auto &) {});
    // The error must have arrived before the lookup is read, so that the colour checked below is
    // the answer after a failure and not the one given while loading.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return container.read(activityColorsProvider).hasError(); }));
    EXPECT_EQ(container.read(activityTypeLookupProvider)
                  .activityColor(ScheduledActivityType::Install)
                  .rgba(),
        0xFF3B82F6);
}

} // namespace activitytypelookuptest
