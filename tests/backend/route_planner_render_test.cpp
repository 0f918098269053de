// Renders the route planner, wide and narrow, in both themes and the three languages into PNG files
// for people to look at: build/ui-renders/route-planner-*.png. Every text must be readable.
#include "live_client.h"

#include "core/providers/dio_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/features/scheduling/planner/planner_column.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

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

namespace routeplannerrendertest {

using backendtest::Json;

// The name serves twice: it ends the picture's file name and, with its hyphens changed, names the
// case in the test run. Two rows sharing a name would overwrite each other's pictures.
struct RenderCase {
    const char *name;
    bool dark;
    QLocale locale;
};

// googletest builds a new object for each row of the case table, so window and language start
// fresh with every case. The theme is application-wide and outlives the object, which is why
// TearDown has to put it back.
class RoutePlannerRender : public backendtest::LiveClientTest,
                           public testing::WithParamInterface<RenderCase> {
protected:
    void SetUp() override
    {
        // Theme, language and overrides are in place before the test body constructs the planner,
        // so it is built with them and not switched afterwards.
        testsupport::applyAppTheme(GetParam().dark);
        language.setLocale(GetParam().locale);
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(dioProvider, live);
        // The lambda keeps its own copy of companyId, so reading the provider does not reach back
        // into the fixture.
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
        owner = backend.userId(ownerToken).toLongLong();
        (void)new QVBoxLayout(&window);
    }

    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // The title belongs to a project, so one is created first and the activity points at it by id.
    // The shared longitude puts these stops on one north-south line.
    void activity(int hour, double latitude, const char *title, const char *type)
    {
        const std::string project
            = backend.json("POST", u"/projects"_s, Json { { "title", title } }, ownerToken)
                  .data()["id"];
        // The hour is padded to two digits: 8 is sent as 08:00, 14 as 14:00.
        backend.json("POST", u"/activities"_s,
            Json { { "type", type }, { "scheduled_date", today() },
                { "scheduled_time",
                    QString::number(hour).rightJustified(2, u'0').append(u":00"_s).toStdString() },
                { "assigned_to", owner }, { "address", "1578 Avenida Paulista" },
                { "city", "São Paulo" }, { "latitude", latitude }, { "longitude", -46.6559 },
                { "color", "#7E57C2" }, { "project_id", project } },
            ownerToken);
    }

    // The planner is opened on QDate::currentDate() too; the records must carry the same day to
    // belong to its view.
    static std::string today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

    // The steps build on each other: activities first, then the route that auto_populate fills
    // from them, then the actions on that route's first stop.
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
        backend.json("POST", u"/daily-routes"_s,
            Json { { "route_date", today() }, { "assigned_to", owner } }, ownerToken);
        // This activity is created after the route was filled, has no assignee and is marked
        // excluded_from_auto_route, so filling the route cannot have taken it.
        const std::string loose
            = backend
                  .json("POST", u"/projects"_s, Json { { "title", "Maple laundry" } }, ownerToken)
                  .data()["id"];
        backend.json("POST", u"/activities"_s,
            Json { { "type", "measurement" }, { "scheduled_date", today() },
                { "scheduled_time", "16:00" }, { "address", "Rua Augusta 200" },
                { "latitude", -23.5500 }, { "longitude", -46.6500 },
                { "excluded_from_auto_route", true }, { "project_id", loose } },
            ownerToken);
        backend.json("POST", u"/daily-routes/"_s + id + u"/start"_s, Json::object(), ownerToken);
        // The stop's id comes from the reply that created the route, so that reply must already
        // hold at least one stop.
        const std::string first = running["stops"][0]["id"];
        const QString stop
            = u"/daily-routes/"_s + id + u"/stops/"_s + QString::fromStdString(first);
        backend.json("POST", stop + u"/navigate"_s, Json::object(), ownerToken);
        backend.json("POST", stop + u"/start"_s, Json::object(), ownerToken);
        backend.json("POST", stop + u"/complete"_s, Json::object(), ownerToken);
        return id;
    }

    void save(QWidget *widget, const QString &what)
    {
        // Lets pending layout and paint work run, so that the picture does not show the state
        // before it.
        QApplication::processEvents();
        const QString stem = testsupport::renderFolder() + u"/route-planner-"_s + what + u'-'
            + QString::fromLatin1(GetParam().name);
        // A failed save leaves this function before the texts are checked, but the calling test
        // goes on. Unreadable texts are only an EXPECT, so a bad wide picture does not prevent the
        // narrow one.
        ASSERT_TRUE(widget->grab().toImage().save(stem + u".png"_s));
        const QStringList unreadable = testsupport::unreadableTexts(widget);
        EXPECT_TRUE(unreadable.isEmpty()) << what.toStdString() << "\n"
                                          << unreadable.join(u'\n').toStdString();
    }

    qint64 owner = 0;
    QWidget window;
    // Declared after window because it is given window's address; it is also destroyed before
    // window.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_P(RoutePlannerRender, ThePlannerWideAndNarrow)
{
    dayOfRoutes();
    window.resize(1280, 720);
    auto *planner = new RoutePlannerScreen(container, QDate::currentDate());
    signIn(ownerToken);
    window.layout()->addWidget(planner);
    window.show();
    // Columns can exist while something is still loading, so the wait also asks that the planner
    // is no longer busy.
    ASSERT_TRUE(waitUntil([&] {
        return planner->findChildren<PlannerColumn *>(u"plannerRouteColumn"_s).size() >= 2
            && !planner->busy();
    }));
    save(&window, u"wide"_s);
    window.resize(900, 720);
    // The layout passes the new size on to the planner. The wait fails if the planner cannot
    // shrink to 900 pixels, so it also checks that the narrow form fits.
    ASSERT_TRUE(waitUntil([&] { return planner->width() <= 900; }));
    save(&window, u"narrow"_s);
}

INSTANTIATE_TEST_SUITE_P(Themes, RoutePlannerRender,
    testing::Values(
        RenderCase { "light-en", false, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase { "dark-en", true, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase { "light-pt", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "dark-pt", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", false, QLocale(QLocale::Spanish, QLocale::Spain) },
        RenderCase { "dark-es", true, QLocale(QLocale::Spanish, QLocale::Spain) }),
    [](const testing::TestParamInfo<RenderCase> &info) {
        // googletest allows only letters, digits and underscores in these names, so light-en
        // becomes light_en here while the picture keeps the hyphen.
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(u'-', u'_').toStdString();
    });

} // namespace routeplannerrendertest
