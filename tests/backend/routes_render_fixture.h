/*
 * Sets up a parameterised test that fills a backend with a day of routes and pictures widgets in a
 * given theme and language. A suite takes its rows from routesRenderCases() and their names from
 * routesRenderCaseName(). For each row SetUp applies the theme and locale and points the
 * container's providers at the test's client, user and company, which has to happen before a
 * screen is built. The test body then calls dayOfRoutes(), puts its screen into window and calls
 * save(). save() runs only the events already pending, so the test itself must first wait until
 * its screen has loaded.
 */
#pragma once

// A day of routes on the backend stand-in, and pictures of the screens that show it, in both
// themes and the three languages, for people to look at under build/ui-renders/. Every text
// must be readable.
#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "../src/core/theme/app_theme_for_tests.h"

#include "state/container.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QDate>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace backendtest {

// The name becomes part of a file name and of a test name, so it must differ from row to row.
struct RenderCase {
    const char *name;
    bool dark;
    QLocale locale;
};

/// Light and dark in English, Portuguese and Spanish.
inline auto routesRenderCases()
{
    // The return type is left to auto because googletest does not promise a name for what Values()
    // gives.
    return testing::Values(
        RenderCase { "light-en", false, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase { "dark-en", true, QLocale(QLocale::English, QLocale::UnitedStates) },
        RenderCase { "light-pt", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "dark-pt", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", false, QLocale(QLocale::Spanish, QLocale::Spain) },
        RenderCase { "dark-es", true, QLocale(QLocale::Spanish, QLocale::Spain) });
}

inline std::string routesRenderCaseName(const testing::TestParamInfo<RenderCase> &info)
{
    // A hyphen is not allowed in a googletest case name: dark-pt is reported as dark_pt, while its
    // picture is still saved under dark-pt.
    QString name = QString::fromLatin1(info.param.name);
    return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

class RoutesRenderTest : public LiveClientTest, public testing::WithParamInterface<RenderCase> {
protected:
    void SetUp() override
    {
        // The theme is set for the whole application, not for window alone, so it reaches widgets
        // the test creates later.
        testsupport::applyAppTheme(GetParam().dark);
        language.setLocale(GetParam().locale);
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWithValue(httpClientProvider, live);
        // The pages read the user's own settings (their units) as the signed-in owner.
        container.overrideWithValue(
            signedInUserIdProvider, std::optional<QString>(backend.userId(ownerToken)));
        // companyId is copied into the lambda, which therefore does not depend on the fixture when
        // the provider is read.
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
        // The same user id is needed in two forms: text for the provider above, a number for
        // assigned_to in the requests.
        owner = backend.userId(ownerToken).toLongLong();
        (void)new QVBoxLayout(&window);
    }

    // Without this, a dark case would leave its theme to whatever test runs next in the same
    // process.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    static std::string today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

    // An activity takes its title from a project, so each call creates a project of its own first.
    // Address and longitude are the same for all of them; the latitude sets the places apart.
    void activity(int hour, double latitude, const char *title, const char *type)
    {
        const std::string project = backend
                                        .json("POST", QStringLiteral("/projects"),
                                            Json { { "title", title } }, ownerToken)
                                        .data()["id"];
        // rightJustified adds the leading zero a one-digit hour lacks: 8 gives 08:00, while 11
        // gives 11:00.
        backend.json("POST", QStringLiteral("/activities"),
            Json { { "type", type }, { "scheduled_date", today() },
                { "scheduled_time",
                    QString::number(hour)
                        .rightJustified(2, u'0')
                        .append(QStringLiteral(":00"))
                        .toStdString() },
                { "assigned_to", owner }, { "address", "1578 Avenida Paulista" },
                { "city", "São Paulo" }, { "latitude", latitude }, { "longitude", -46.6559 },
                { "color", "#7E57C2" }, { "project_id", project } },
            ownerToken);
    }

    /// Three activities on a running route whose first stop is done, and an empty second route;
    /// the running route's id.
    QString dayOfRoutes()
    {
        // The latitudes rise with the hours, from -23.5614 to -23.5400, and the route starts south
        // of them at -23.60. Oak kitchen is therefore first both by time and by distance from the
        // start.
        activity(8, -23.5614, "Oak kitchen", "install");
        activity(11, -23.5557, "Elm bathroom", "repair");
        activity(14, -23.5400, "Birch pantry", "delivery");
        // Must follow the activities, since auto_populate can only pick up what exists when the
        // route is created.
        const Json running
            = backend
                  .json("POST", QStringLiteral("/daily-routes"),
                      Json { { "route_date", today() }, { "assigned_to", owner },
                          { "name", "Morning Route" }, { "auto_populate", true },
                          { "start_latitude", -23.60 }, { "start_longitude", -46.66 } },
                      ownerToken)
                  .data();
        const QString id = QString::fromStdString(running["id"]);
        // A person has one route a day: the empty one is an installer's.
        const qint64 installer
            = backend
                  .userId(backend.memberOf(
                      ownerToken, QStringLiteral("ivy@shop.test"), QStringLiteral("fabricator")))
                  .toLongLong();
        backend.json("POST", QStringLiteral("/daily-routes"),
            Json { { "route_date", today() }, { "assigned_to", installer } }, ownerToken);
        // The route is started before its stop is worked on; the stop then goes through navigate,
        // start and complete in that order.
        backend.json("POST", QStringLiteral("/daily-routes/") + id + QStringLiteral("/start"),
            Json::object(), ownerToken);
        // running is still the reply from the route's creation. Only the ids in it are used, so
        // the status it holds being out of date by now does no harm.
        const std::string first = running["stops"][0]["id"];
        const QString stop = QStringLiteral("/daily-routes/") + id + QStringLiteral("/stops/")
            + QString::fromStdString(first);
        backend.json("POST", stop + QStringLiteral("/navigate"), Json::object(), ownerToken);
        backend.json("POST", stop + QStringLiteral("/start"), Json::object(), ownerToken);
        backend.json("POST", stop + QStringLiteral("/complete"), Json::object(), ownerToken);
        return id;
    }

    /// Saves the widget as `<stem>-<case>.png` and checks that its texts are readable.
    void save(QWidget *widget, const QString &stem)
    {
        // Pending layout and paint events are handled first, so that the grab shows the widget's
        // current state.
        QApplication::processEvents();
        const QString file = testsupport::renderFolder() + QLatin1Char('/') + stem
            + QLatin1Char('-') + QString::fromLatin1(GetParam().name) + QStringLiteral(".png");
        // When the file cannot be written, this returns from save() alone: the readability check
        // is skipped and the test body continues.
        ASSERT_TRUE(widget->grab().toImage().save(file));
        const QStringList unreadable = testsupport::unreadableTexts(widget);
        EXPECT_TRUE(unreadable.isEmpty()) << stem.toStdString() << "\n"
                                          << unreadable.join(u'\n').toStdString();
    }

    qint64 owner = 0;
    QWidget window;
    // Needs window to exist already, so it stays declared below it. English is only the starting
    // value; SetUp replaces it with the case's locale.
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

} // namespace backendtest
