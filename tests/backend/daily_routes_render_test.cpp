// Renders the day's routes and a route in progress in both themes and the three languages into
// PNG files for people to look at: build/ui-renders/daily-routes-*.png. Every text must be
// readable.
#include "live_client.h"

#include "core/providers/dio_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "../src/core/theme/app_theme_for_tests.h"

#include "state/container.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace dailyroutesrendertest {

using backendtest::Json;

// The name ends both the picture's file name and the test's name, so it must differ from case to
// case.
struct RenderCase {
    const char *name;
    bool dark;
    QLocale locale;
};

class DailyRoutesRender : public backendtest::LiveClientTest,
                          public testing::WithParamInterface<RenderCase> {
protected:
    // Theme, locale and provider overrides are all in place before the test builds a screen, so
    // the screens are drawn in the case's look and load their data through the fixture's own
    // client.
    void SetUp() override
    {
        testsupport::applyAppTheme(GetParam().dark);
        language.setLocale(GetParam().locale);
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(dioProvider, live);
        // The requests below assign work by this numeric id, not by the token.
        owner = backend.userId(ownerToken).toLongLong();
        (void)new QVBoxLayout(&window);
    }

    // The theme outlives the fixture, so a dark case has to put the light one back for whatever
    // test runs next.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // Gives each activity a project of its own under the same title. Address and longitude are
    // shared, so stops differ by hour, latitude, title and type.
    void activity(int hour, double latitude, const char *title, const char *type)
    {
        const std::string project
            = backend.json("POST", u"/projects"_s, Json { { "title", title } }, ownerToken)
                  .data()["id"];
        // The hour is padded to two digits: 8 becomes "08:00" and 14 stays "14:00".
        backend.json("POST", u"/activities"_s,
            Json { { "type", type }, { "scheduled_date", today() },
                { "scheduled_time", u"%1:00"_s.arg(hour, 2, 10, u'0').toStdString() },
                { "assigned_to", owner }, { "address", "1578 Avenida Paulista" },
                { "city", "São Paulo" }, { "latitude", latitude }, { "longitude", -46.6559 },
                { "color", "#7E57C2" }, { "project_id", project } },
            ownerToken);
    }

    // Activities and routes take their date from here, so that they fall on the same day and the
    // route can be filled from the activities.
    static std::string today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

    // The activities come before the route, because the stops are read from the reply that creates
    // it. Returns the id of the route in progress, which the detail screen opens.
    QString dayOfRoutes()
    {
        activity(8, -23.5614, "Oak kitchen", "install");
        activity(11, -23.5557, "Elm bathroom", "repair");
        activity(14, -23.5400, "Birch pantry", "delivery");
        const Json running
            = backend
                  .json("POST", u"/daily-routes"_s,
                      Json { { "route_date", today() }, { "assigned_to", owner },
                          { "name", "Morning Route" }, { "auto_populate", true },
                          { "start_latitude", -23.60 }, { "start_longitude", -46.66 } },
                      ownerToken)
                  .data();
        const QString id = QString::fromStdString(running["id"]);
        // A second route without auto_populate, so the list has two cards to show.
        backend.json("POST", u"/daily-routes"_s,
            Json { { "route_date", today() }, { "assigned_to", owner } }, ownerToken);
        backend.json("POST", u"/daily-routes/"_s + id + u"/start"_s, Json::object(), ownerToken);
        // Only the first stop is taken through navigate, start and complete, which leaves the
        // other two untouched and gives the detail picture stops at different stages.
        const std::string first = running["stops"][0]["id"];
        const QString stop
            = u"/daily-routes/"_s + id + u"/stops/"_s + QString::fromStdString(first);
        backend.json("POST", stop + u"/navigate"_s, Json::object(), ownerToken);
        backend.json("POST", stop + u"/start"_s, Json::object(), ownerToken);
        backend.json("POST", stop + u"/complete"_s, Json::object(), ownerToken);
        return id;
    }

    // Handles waiting events first, so that pending layout work is done before the picture is
    // taken. A failed ASSERT leaves this method only; the calling test goes on.
    void save(QWidget *widget, const QString &what)
    {
        QApplication::processEvents();
        // For "list" and "light-en" the file is daily-routes-list-light-en.png.
        const QString stem = testsupport::renderFolder() + u"/daily-routes-"_s + what + u'-'
            + QString::fromLatin1(GetParam().name);
        ASSERT_TRUE(widget->grab().toImage().save(stem + u".png"_s));
        // Checked after the picture is saved, so a failing case still leaves an image to look at.
        const QStringList unreadable = testsupport::unreadableTexts(widget);
        EXPECT_TRUE(unreadable.isEmpty()) << what.toStdString() << "\n"
                                          << unreadable.join(u'\n').toStdString();
    }

    qint64 owner = 0;
    QWidget window;
    // Declared after the window it is given, so it is destroyed first. The locale here is only a
    // start; SetUp replaces it with the case's.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_P(DailyRoutesRender, TheDayAndARouteInProgress)
{
    const QString id = dayOfRoutes();
    window.resize(900, 760);
    auto *list = new DailyRoutesScreen(container);
    // Reading the sign-in state drops this container's token; the test signs in after it.
    signIn(ownerToken);
    window.layout()->addWidget(list);
    window.show();
    // Two cards are expected: the filled route and the one made without stops.
    ASSERT_TRUE(
        waitUntil([&] { return list->findChildren<QWidget *>(u"dailyRouteCard"_s).size() == 2; }));
    save(&window, u"list"_s);
    // Deleting the list also takes it out of the layout, so the next picture of the window holds
    // the detail screen alone.
    delete list;

    auto *detail = new RouteDetailScreen(container, id);
    window.layout()->addWidget(detail);
    // One card for each of the three activities that dayOfRoutes made.
    ASSERT_TRUE(waitUntil([&] { return detail->stopCards().size() == 3; }));
    save(&window, u"detail"_s);
}

INSTANTIATE_TEST_SUITE_P(Themes, DailyRoutesRender,
    testing::Values(
        RenderCase { "light-en", false, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase { "dark-en", true, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase { "light-pt", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "dark-pt", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", false, QLocale(QLocale::Spanish, QLocale::Spain) },
        RenderCase { "dark-es", true, QLocale(QLocale::Spanish, QLocale::Spain) }),
    [](const testing::TestParamInfo<RenderCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "light-en"
        // becomes "light_en".
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(u'-', u'_').toStdString();
    });

} // namespace dailyroutesrendertest
