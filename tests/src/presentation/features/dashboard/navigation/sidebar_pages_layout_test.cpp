// Every page of the sidebar, opened for a new shop's owner against the backend stand-in, at the
// widths a window takes (wide, a laptop half screen, a phone-sized window) and in each language:
// the page reads without a failed read and fits its window, with nothing cut at its sides, and
// its texts read on the light and the dark theme. build/ui-renders/sidebar-page-*.png. The pages
// a new shop fills in first (the client form and page, the accounts, the project page with its
// checklist and files) also show no label or field cut without an ellipsis.
// build/ui-renders/shop-page-*.png.
#include "l10n/app_localizations.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/dashboard/navigation/sidebar_menu.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/cut_labels.h"
#include "support/wider_than_window.h"

using namespace Qt::StringLiterals;

namespace sidebarpageslayouttest {

using authtest::Json;

// The routes the sidebar offers the signed-in owner, in its order.
QStringList sidebarRoutes(const std::optional<AuthUser> &user)
{
    QStringList routes;
    const AppLocalizations l10n(u"en"_s);
    for (const SidebarSection &section :
        visibleSidebarMenu(user, l10n, false, SidebarMenuOrder::sidebar)) {
        for (const SidebarItem &item : section.items) {
            if (!item.permissionLocked && !routes.contains(item.route))
                routes.append(item.route);
        }
    }
    return routes;
}

bool loading(const QWidget *window)
{
    const QList<AppLoader *> loaders = window->findChildren<AppLoader *>();
    return std::ranges::any_of(
        loaders, [](const AppLoader *loader) { return loader->isVisible(); });
}

QStringList failedReads(const QWidget *window)
{
    QStringList failed;
    for (const ErrorState *error : window->findChildren<ErrorState *>()) {
        if (error->isVisible())
            failed << error->objectName();
    }
    return failed;
}

// The rows a user scrolls sideways on purpose: the board's columns, the calendar's filter chips,
// the route planner's days.
bool scrollsSidewaysByDesign(const QString &fault)
{
    static const QStringList kRows { u"\"kanbanScrollArea\" scrolls sideways"_s,
        u"\"calendarFilterBar\" scrolls sideways"_s, u"\"routeDayStripDays\" scrolls sideways"_s };
    return std::ranges::any_of(kRows, [&fault](const QString &row) { return fault.contains(row); });
}

class SidebarPagesLayout : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        seedTheShop();
    }

    // A client with a long name and address, a business account, a project and a quote, so the
    // lists show rows rather than their empty states.
    void seedTheShop()
    {
        post(u"/accounts"_s, Json { { "name", "Albuquerque Remodeling & Design Associates" } });
        client = idOf(post(u"/clients"_s,
            Json { { "name", "Maria Fernanda Gonzalez de Albuquerque" },
                { "email", "maria.fernanda.gonzalez.albuquerque@example.com" },
                { "phone", "+14155550142" } }));
        project = idOf(post(u"/projects"_s,
            Json { { "title", "Gonzalez kitchen remodel with island and pantry wall" },
                { "client_id", client } }));
        post(u"/quotes"_s,
            Json { { "project_id", project }, { "client_id", client },
                { "line_items",
                    Json::array({ Json { { "name", "Base cabinet B24 with full-extension drawers" },
                        { "qty", 2 }, { "unit_price", 4680 }, { "total", 9360 } } }) },
                { "subtotal", 9360 }, { "tax", 0 }, { "total", 9360 } });
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    static std::string idOf(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"').toStdString();
    }

    std::string client;
    std::string project;
};

TEST_F(SidebarPagesLayout, EveryPageReadsAndFitsItsWindowAtEachWidthInEachLanguage)
{
    const QStringList routes = sidebarRoutes(container.read(authProvider).user);
    ASSERT_GE(routes.size(), 10) << routes.join(u' ').toStdString();
    QStringList faults;
    for (const char *language : { "en_US", "pt_BR", "es_ES" }) {
        for (const QString &route : routes) {
            open(route, QLocale(QString::fromLatin1(language)), QSize(1280, 800));
            for (const int width : { 1280, 800, 500 }) {
                // Twice: a shell that turns to its narrow form on the way holds the window at
                // the wide form's least width the first time.
                for (int again = 0; again < 2; ++again) {
                    window->resize(width, 800);
                    testsupport::settleWindow(*window);
                }
                const bool read = testsupport::waitUntil([this] { return !loading(window); });
                testsupport::settleWindow(*window);
                const QString where = QStringLiteral("%1 at %2 in %3: ")
                                          .arg(route)
                                          .arg(width)
                                          .arg(QString::fromLatin1(language));
                if (!read)
                    faults << where + u"still loading"_s;
                if (window->width() > width)
                    faults << where + u"the page holds the window "_s
                            + QString::number(window->width()) + u" wide: "_s
                            + testsupport::widerthanwindow::widestChain(window, width);
                for (const QString &failed : failedReads(window))
                    faults << where + u"failed read "_s + failed;
                for (const QString &wide : testsupport::widerThanWindow(window)) {
                    if (!scrollsSidewaysByDesign(wide))
                        faults << where + wide;
                }
                // Pictures to look at, light and dark, each checked for unreadable texts.
                if (width != 800)
                    render(u"sidebar-page"_s + QString(route).replace(u'/', u'-') + u'-'
                        + QString::number(width) + u'-' + QString::fromLatin1(language));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(SidebarPagesLayout, TheShopsFirstPagesCutNoLabelWithoutAnEllipsis)
{
    // Each page with the name of its pictures.
    const std::pair<QString, QString> pages[] { { u"/clients/create"_s, u"client-form"_s },
        { u"/clients/detail/"_s + QString::fromStdString(client), u"client-page"_s },
        { u"/clients/edit/"_s + QString::fromStdString(client), u"client-edit"_s },
        { u"/accounts"_s, u"accounts"_s },
        { u"/projects/detail/"_s + QString::fromStdString(project), u"project-page"_s } };
    QStringList faults;
    for (const char *language : { "en_US", "pt_BR", "es_ES" }) {
        for (const auto &[route, picture] : pages) {
            open(route, QLocale(QString::fromLatin1(language)), QSize(1280, 800));
            for (const int width : { 1280, 800 }) {
                for (int again = 0; again < 2; ++again) {
                    window->resize(width, 800);
                    testsupport::settleWindow(*window);
                }
                const bool read = testsupport::waitUntil([this] { return !loading(window); });
                testsupport::settleWindow(*window);
                const QString where = QStringLiteral("%1 at %2 in %3: ")
                                          .arg(route)
                                          .arg(width)
                                          .arg(QString::fromLatin1(language));
                if (location() != route)
                    faults << where + u"opened "_s + location();
                if (!read)
                    faults << where + u"still loading"_s;
                for (const QString &failed : failedReads(window))
                    faults << where + u"failed read "_s + failed;
                for (const QString &wide : testsupport::widerThanWindow(window))
                    faults << where + wide;
                for (const QString &cut : testsupport::cutLabels(window))
                    faults << where + cut;
                render(u"shop-page-"_s + picture + u'-' + QString::number(width) + u'-'
                    + QString::fromLatin1(language));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace sidebarpageslayouttest
