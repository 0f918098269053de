/*
 * Checks which facility the switcher names, what its menu offers and how a choice reaches storage
 * and later requests. The fixture joins a container, a manual clock and a scripted HTTP server;
 * showSwitcher scripts the list, builds the widget and waits for the answer, and pickFromMenu then
 * works the popup with real clicks. A choice is observed through the snack bar, the active
 * facility provider, the preferences and the X-Facility-Id header of the recorded requests.
 * Between two reloads the test has to wait for the answer and advance the clock, or the second
 * read could be joined to the first.
 */
#include "presentation/common/company/facility_scope_switcher.h"

#include "core/network/facility_scope_cache.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/company/active_facility_id_provider.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/company/facility_scope_helper_text.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "prefs/preferences.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"
#include "state/widgets.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace facilityscopeswitchertest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

Facility facilityOf(const char *id, const char *name)
{
    return Facility { .id = QString::fromLatin1(id), .name = QString::fromLatin1(name) };
}

struct LabelCase {
    const char *name;
    std::optional<QString> activeId;
    QString label;
};

class CurrentLabel : public testing::TestWithParam<LabelCase> { };

TEST_P(CurrentLabel, NamesTheListedFacilityOrFallsBack)
{
    // Both listed ids differ from f9 in the last case, so an id that is set but not in the list
    // must give the same fallback as no id at all.
    const QList<Facility> facilities { facilityOf("f1", "Main St"), facilityOf("f2", "Harbour") };
    EXPECT_EQ(FacilityScopeSwitcher::currentLabelForId(
                  GetParam().activeId, facilities, u"All Facilities"_s),
        GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Ids, CurrentLabel,
    testing::Values(LabelCase { "none", std::nullopt, u"All Facilities"_s },
        LabelCase { "listed", u"f2"_s, u"Harbour"_s },
        LabelCase { "deactivatedSinceChosen", u"f9"_s, u"All Facilities"_s }),
    [](const auto &info) { return std::string(info.param.name); });

Json facilitiesReply(const QList<Facility> &facilities)
{
    // Begins as an explicit array so that an empty facility list is sent as [] and not as null.
    Json list = Json::array();
    for (const Facility &f : facilities)
        list.push_back(Json {
            { "id", f.id }, { "company_id", "c1" }, { "name", f.name }, { "is_active", true } });
    return Json { { "success", true }, { "data", list } };
}

// The switcher in a window over a container whose requests reach the scripted server.
class Switcher : public providertest::ScratchContainer, public testing::Test {
protected:
    Switcher()
    {
        // The container sees a const clock, while the fixture keeps the mutable pointer and moves
        // time with advance.
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        // The client uses this container's own request context, so a facility chosen through the
        // container can show up in the headers the server records.
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
        // The tests count requests and never look at rows, so an empty client list is enough.
        server.script("GET", u"/api/v1/clients*"_s,
            ScriptedReply::json(200, Json { { "success", true }, { "data", Json::array() } }));
        window.resize(320, 200);
        // The expected labels and notices are English, so the language is fixed here whatever the
        // machine's locale is.
        new LocalizationScope(&window, QLocale(QLocale::English));
        window.show();
    }
    // This cache lives outside the fixture; without the reset a later test in the same process
    // could start with entries from this one.
    ~Switcher() override { FacilityScopeHelperText::resetCache(); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

    FacilityScopeSwitcher *showSwitcher(const QList<Facility> &facilities, bool compact = false)
    {
        // Scripted before the widget exists, so that its first request already finds an answer.
        server.script(
            "GET", u"/api/v1/facilities"_s, ScriptedReply::json(200, facilitiesReply(facilities)));
        auto *switcher = new FacilityScopeSwitcher(container, compact, &window);
        switcher->setGeometry(8, 8, 280, 100);
        // Waits until the list has a value; the queued work after it lets the switcher react
        // before the caller inspects it.
        testsupport::waitUntil(
            [this] { return container.read(facilitiesListProvider(true)).hasValue(); });
        testsupport::runQueuedWork();
        return switcher;
    }

    // Opens the menu with a click and picks the entry whose text is `entry`.
    void pickFromMenu(QWidget *opener, const QString &entry)
    {
        // Scheduled before the click because the open menu holds the click in its own event loop
        // until it closes. The timer acts inside that loop, which is why callers can read
        // menuEntries as soon as this method returns.
        QTimer::singleShot(50, [this, entry] {
            auto *menu = qobject_cast<ui::PopupMenu *>(QApplication::activePopupWidget());
            // Cleared before the null check, so a menu that did not open leaves empty lists and
            // not those of the previous pick.
            menuEntries.clear();
            entryHeights.clear();
            if (!menu)
                return;
            QAction *picked = nullptr;
            for (QAction *action : menu->actions()) {
                menuEntries << (action->isSeparator() ? u"-"_s : action->text());
                if (!action->isSeparator())
                    entryHeights << menu->actionGeometry(action).height();
                if (action->text() == entry)
                    picked = action;
            }
            // A missing entry still closes the menu; otherwise the click that opened it would not
            // return.
            if (picked)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(picked).center());
            else
                menu->close();
        });
        QTest::mouseClick(opener, Qt::LeftButton, {}, QPoint(20, 12));
    }

    // Matches the path exactly and counts over the whole test. The tests pass an empty value for
    // requests that carry no facility.
    qsizetype clientRequestsWithFacility(const QByteArray &facility) const
    {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [&](const testsupport::RecordedRequest &r) {
                return r.path == u"/api/v1/clients"_s && r.header("X-Facility-Id") == facility;
            });
    }

    [[nodiscard]] bool clientsAnswered()
    {
        return !container.read(clientsListProvider(ClientsListKey {})).isLoading();
    }

    [[nodiscard]] QString notice()
    {
        ui::SnackBar *bar = ui::SnackBar::current(&window);
        return bar ? bar->message() : QString();
    }

    testsupport::ScriptedServer server;
    // Declared after the server and held beside a container that is a base class member, so the
    // window and the switcher in it are destroyed before both.
    QWidget window;
    QStringList menuEntries;
    QList<int> entryHeights;
};

TEST_F(Switcher, ChoosingAFacilityStoresItAndReloadsTheScopedLists)
{
    FacilityScopeSwitcher *switcher
        = showSwitcher({ facilityOf("f1", "Main St"), facilityOf("f2", "Harbour") });
    ASSERT_TRUE(switcher->isVisible());
    auto *label = switcher->findChild<QLabel *>(u"facilityScopeLabel"_s);
    EXPECT_EQ(label->text(), u"All Facilities"_s);
    // The watch gives the scoped list a reader, so that it loads and reloads; its callback is
    // empty because only the requests matter.
    const auto clients = state::watch(
        container, clientsListProvider(ClientsListKey {}), &window, [](const auto &) {});
    ASSERT_TRUE(testsupport::waitUntil([this] { return clientRequestsWithFacility({}) == 1; }));

    pickFromMenu(switcher, u"Harbour"_s);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(menuEntries,
        (QStringList { u"All Facilities"_s, u"-"_s, u"Main St"_s, u"Harbour"_s, u"-"_s,
            u"Manage facilities"_s }));
    // Four entries of height 48: two facilities, the one for all and the one for managing. The two
    // separators are not measured.
    EXPECT_EQ(entryHeights, QList<int>(4, 48));
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return notice() == u"Showing data from Harbour"_s; }));
    EXPECT_EQ(container.read(activeFacilityIdProvider), std::optional(u"f2"_s));
    EXPECT_EQ(preferences.store().getString(u"active_facility_id"_s), std::optional(u"f2"_s));
    EXPECT_TRUE(testsupport::waitUntil([this] { return clientRequestsWithFacility("f2") == 1; }));
    EXPECT_EQ(label->text(), u"Harbour"_s);

    // The answer lands, and the clock moves past the half second in which the shared client
    // joins identical reads.
    ASSERT_TRUE(testsupport::waitUntil([this] { return clientsAnswered(); }));
    clock->advance(600);
    pickFromMenu(switcher, u"Harbour"_s);
    // The count is cumulative: one request from the first choice of Harbour and one from this
    // repeat.
    EXPECT_TRUE(testsupport::waitUntil([this] { return clientRequestsWithFacility("f2") == 2; }))
        << "choosing the active facility again still reloads";

    ASSERT_TRUE(testsupport::waitUntil([this] { return clientsAnswered(); }));
    clock->advance(600);
    pickFromMenu(switcher, u"All Facilities"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return notice() == u"Showing data from all facilities"_s; }));
    // Going back to all facilities removes the stored key as well, so both reads give no value.
    EXPECT_EQ(container.read(activeFacilityIdProvider), std::nullopt);
    EXPECT_EQ(preferences.store().getString(u"active_facility_id"_s), std::nullopt);
    EXPECT_TRUE(testsupport::waitUntil([this] { return clientRequestsWithFacility({}) == 2; }));
}

TEST_F(Switcher, OneFacilityOrAFailedListShowsNoSwitcher)
{
    // A facility is active beforehand, which shows that a stored choice does not make the switcher
    // appear for a single facility.
    testsupport::awaitTask(container.read(facilityScopeCacheProvider)->setActiveFacility(u"f1"_s));
    FacilityScopeSwitcher *one = showSwitcher({ facilityOf("f1", "Main St") });
    EXPECT_FALSE(one->isVisible());

    server.script("GET", u"/api/v1/facilities"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "down" } }));
    // Named without an argument, so the reload is not tied to one key of the provider; it meets
    // the 500 scripted above.
    container.invalidate(facilitiesListProvider);
    // The switcher is hidden already, so waiting for that would pass at once. Holding for 300 ms
    // also catches one that appears after the failed reload.
    EXPECT_TRUE(
        testsupport::holdsFor([one] { return !one->isVisible(); }, std::chrono::milliseconds(300)));
}

TEST_F(Switcher, ADeactivatedFacilityReadsAsAllWhileRequestsStillCarryIt)
{
    testsupport::awaitTask(
        container.read(facilityScopeCacheProvider)->setActiveFacility(u"gone"_s));
    FacilityScopeSwitcher *switcher
        = showSwitcher({ facilityOf("f1", "Main St"), facilityOf("f2", "Harbour") }, true);
    ASSERT_TRUE(switcher->isVisible());
    EXPECT_EQ(
        switcher->findChild<QWidget *>(u"facilityScopeButton"_s)->toolTip(), u"Active Facility"_s);
    const auto clients = state::watch(
        container, clientsListProvider(ClientsListKey {}), &window, [](const auto &) {});
    // The id is in neither listed facility, yet the request header still carries it until the user
    // picks something else.
    EXPECT_TRUE(testsupport::waitUntil([this] { return clientRequestsWithFacility("gone") == 1; }));
    pickFromMenu(switcher->findChild<QWidget *>(u"facilityScopeButton"_s), u"All Facilities"_s);
    // Reading with value gives an empty string when no menu opened, so the test fails here without
    // an out-of-range access.
    EXPECT_EQ(menuEntries.value(0), u"All Facilities"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return notice() == u"Showing data from all facilities"_s; }));
}

} // namespace facilityscopeswitchertest
