/*
 * Opens the team map screen on a backend with two signed-in sessions and checks its markers, its
 * strip and its camera. SetUp signs in the owner, creates Dan's account through her session and
 * posts a position for each of them. The test then taps Dan's tile, lets him stop sharing and
 * polls once, after which his marker must be gone while the map widget and its zoom remain.
 */
#include "presentation/features/location_tracking/providers/team_locations_provider.h"
#include "presentation/features/location_tracking/screens/team_map_screen.h"

#include "presentation/common/maps/universal_map.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "http/client.h"
#include "ui/map/map_camera_controller.h"
#include "ui/map/map_view.h"

#include <QLabel>

namespace teammapscreentest {

using namespace Qt::StringLiterals;
using authtest::Json;

// Reads the token from inside "data" when the reply has that wrapper, and from the top level
// otherwise.
std::string tokenOf(const http::Response &reply)
{
    const Json &data = reply.data.contains("data") ? reply.data["data"] : reply.data;
    return data["token"].get<std::string>();
}

// The owner Ana and her crew member Dan, each sharing a position from a session of their own.
class TeamMapScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A failure here ends SetUp, and googletest then skips the test body.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        // The id comes from the signed-in user, so the sign-in has to be done first.
        const QString company = container.read(authProvider).user->company->id;
        auto ana = container.read(apiClientProvider);
        testsupport::awaitTask(ana->post(u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Dan Reis" }, { "email", "dan@shop.com" },
                { "password", "correct horse" }, { "role", "member" } }));
        testsupport::awaitTask(ana->post(u"/locations/update"_s,
            Json { { "latitude", -23.50 }, { "longitude", -46.60 }, { "accuracy", 10 } }));
        // Dan gets a client of his own because the container holds the owner's session. His
        // account must exist before he can log in.
        dan = std::make_shared<http::Client>(http::BaseOptions { .baseUrl = backend->baseUrl() });
        const http::Response login = testsupport::awaitTask(dan->post(u"/auth/login"_s,
            Json { { "email", "dan@shop.com" }, { "password", "correct horse" } }));
        // Kept with its prefix so that asDan can use it as the header's value. It has to be set
        // before the first call of asDan.
        danToken = QByteArray("Bearer ") + QByteArray::fromStdString(tokenOf(login));
        asDan(u"/locations/update"_s,
            Json { { "latitude", -23.40 }, { "longitude", -46.50 }, { "accuracy", 10 } });
    }

    // Waits for the reply, so the backend has handled the change before the test goes on.
    void asDan(const QString &path, const Json &body)
    {
        http::RequestOptions options;
        options.headers = { { "Authorization", danToken }, { "Accept", "application/json" } };
        testsupport::awaitTask(dan->post(path, body, {}, options));
    }

    // Looks the map up again on each call and gives an empty list while there is none, so a test
    // can poll it during loading.
    QList<ui::MapMarkerData> markers() const
    {
        auto *map = window->findChild<UniversalMap *>(u"teamMapView"_s);
        return map ? map->mapView().features().markers : QList<ui::MapMarkerData>();
    }

    std::shared_ptr<http::Client> dan;
    QByteArray danToken;
};

TEST_F(TeamMapScreenTest, ShowsBothSessionsAndPollsWithoutLosingTheMap)
{
    open(u"/team-map"_s, QLocale(QLocale::English), QSize(1000, 700));
    ASSERT_TRUE(testsupport::waitUntil([&] { return markers().size() == 2; }));
    auto *header = window->findChild<QLabel *>(u"teamStripHeader"_s);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), u"2 team members online"_s);
    // Two markers open the map wide; a tile brings one member close.
    auto *map = window->findChild<UniversalMap *>(u"teamMapView"_s);
    EXPECT_EQ(map->mapView().camera().zoom(), 10);
    QAbstractButton *danTile = nullptr;
    // The account is "Dan Reis" but the tile shows "Dan", so that is the text to compare.
    for (QAbstractButton *tile : window->findChildren<QAbstractButton *>(u"teamMemberTile"_s)) {
        if (tile->findChild<QLabel *>(u"teamMemberName"_s)->text() == u"Dan"_s)
            danTile = tile;
    }
    ASSERT_NE(danTile, nullptr);
    QTest::mouseClick(danTile, Qt::LeftButton);
    EXPECT_EQ(map->mapView().camera().zoom(), 14);
    EXPECT_DOUBLE_EQ(map->mapView().camera().center().latitude, -23.40);

    // Dan stops sharing; the next tick drops him and the camera stays where it was.
    asDan(u"/locations/stop-sharing"_s, Json::object());
    // Calls the poll directly, so the test need not wait for the next tick.
    testsupport::awaitTask(container.notifier(teamLocationsProvider)->poll());
    ASSERT_TRUE(testsupport::waitUntil([&] { return markers().size() == 1; }));
    // The same pointer shows that the poll updated the map in place. A rebuilt map would have lost
    // the camera that the tap had set.
    EXPECT_EQ(window->findChild<UniversalMap *>(u"teamMapView"_s), map);
    EXPECT_EQ(map->mapView().camera().zoom(), 14);
    render(u"team-map"_s);
}

} // namespace teammapscreentest
