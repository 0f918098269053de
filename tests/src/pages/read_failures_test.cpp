#include "core/network/api_client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/server_reachability.h"
#include "presentation/common/shell/dashboard_preferences_provider.h"

#include "../presentation/features/auth/screens/auth_screen_fixture.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace readfailurestest {

using authtest::Json;

struct PageCase {
    /// The name of the area that shows the read.
    const char *name;
    const char *location;
    /// The widget in which the area stands: a card of the dashboard, or the page.
    const char *holder;
    /// What the page shows once it has read, inside `holder`.
    const char *content;
    const char *language = "pt_BR";
    int width = 1280;
    /// Whether the picture taken is of the card alone rather than of the window.
    bool card = false;
};

void PrintTo(const PageCase &page, std::ostream *out)
{
    *out << page.name << " " << page.language << " " << page.width;
}

// Oak Kitchens, with a quote, a client and a project due tomorrow in a stage that asks for an
// accepted quote: past getting started, so the dashboard shows every card.
class ReadFailure : public authtest::AuthScreenTest, public testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const auto client = container.read(apiClientProvider);
        const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
        const Json stage = testsupport::awaitTask(
            client->post(u"/kanban-stages"_s,
                Json { { "name", "Survey" }, { "slug", "survey" }, { "sort_order", 50 },
                    { "requirements",
                        Json::array({ {
                            { "type", "quote_accepted" },
                            { "key", "quote" },
                            { "label", "An accepted quote" },
                        } }) } }))
                               .data["data"];
        testsupport::awaitTask(client->post(u"/projects"_s,
            Json { { "title", "Walnut kitchen" }, { "deadline", tomorrow.toStdString() },
                { "kanban_stage_id", stage["id"] } }));
        testsupport::awaitTask(client->post(u"/clients"_s, Json { { "name", "Oakley Home" } }));
        testsupport::awaitTask(client->post(u"/quotes"_s,
            Json { { "number", "Q-100" }, { "name", "Oakley kitchen" }, { "total", 1249.5 } }));
        preferences().setBool(dashboardprefs::kSidebarCollapsedKey, true);
    }

    [[nodiscard]] QWidget *holder() const
    {
        return window ? window->findChild<QWidget *>(QString::fromLatin1(GetParam().holder))
                      : nullptr;
    }

    [[nodiscard]] QWidget *shown(const QString &name) const
    {
        QWidget *in = holder();
        QWidget *found = in ? in->findChild<QWidget *>(name) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
};

// A read the server did not answer shows its failure in the user's words with a retry in place
// of the content, never an empty list; once the server answers, the retry reads again and the
// content takes the failure's place.
TEST_P(ReadFailure, AFailedReadShowsItsFailureAndItsRetryReadsAgain)
{
    const PageCase &page = GetParam();
    const QString name = QString::fromLatin1(page.name);
    const QLocale locale(QString::fromLatin1(page.language));
    backend->stop();
    open(QString::fromLatin1(page.location), locale, QSize(page.width, 900));
    QWidget *error = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] { return (error = shown(name + u"Error"_s)); }));
    EXPECT_EQ(shown(QString::fromLatin1(page.content)), nullptr);
    const auto *title = error->findChild<QLabel *>(u"errorStateTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), texts::serverNotAnswering(AppLocalizations(locale)));
    render(u"read-failure-"_s + name + u'-' + locale.name() + u'-' + QString::number(page.width),
        page.card ? holder() : nullptr);

    ASSERT_TRUE(backend->startAgain());
    clock->moveAhead(6000); // past the client's memory of the failed read
    // A card rebuilds its body as its other reads come: the failure shown now is the one to retry.
    error = shown(name + u"Error"_s);
    ASSERT_NE(error, nullptr);
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return shown(QString::fromLatin1(page.content)) && !shown(name + u"Error"_s); }));
}

INSTANTIATE_TEST_SUITE_P(Pages, ReadFailure,
    testing::Values(PageCase { .name = "recentQuotes",
                        .location = "/dashboard",
                        .holder = "dashboardRecentQuotes",
                        .content = "quoteTile",
                        .card = true },
        PageCase { .name = "overdueInvoices",
            .location = "/dashboard",
            .holder = "dashboardOverdueInvoices",
            .content = "dashboardEmptyBody",
            .card = true },
        PageCase { .name = "recentPayments",
            .location = "/dashboard",
            .holder = "dashboardRecentPayments",
            .content = "dashboardEmptyBody",
            .card = true },
        PageCase { .name = "agenda",
            .location = "/dashboard",
            .holder = "dashboardTodayAgenda",
            .content = "dashboardEmptyBody",
            .language = "en",
            .card = true },
        PageCase { .name = "pendingActions",
            .location = "/dashboard",
            .holder = "dashboardPendingActions",
            .content = "pendingProjectName",
            .width = 500 },
        PageCase { .name = "pipeline",
            .location = "/dashboard",
            .holder = "pipelinePreview",
            .content = "pipelinePreviewBoard",
            .card = true },
        PageCase { .name = "upcomingDeadlines",
            .location = "/dashboard",
            .holder = "dashboardDeadlineProjects",
            .content = "deadlineTile",
            .card = true },
        PageCase { .name = "globalSearch",
            .location = "/global-search-results?q=Oakley",
            .holder = "globalSearchResultsScreen",
            .content = "globalSearchResults" },
        PageCase { .name = "globalSearch",
            .location = "/global-search-results?q=Oakley",
            .holder = "globalSearchResultsScreen",
            .content = "globalSearchResults",
            .language = "en",
            .width = 500 },
        PageCase { .name = "companyEdit",
            .location = "/company/edit",
            .holder = "companyEditScreen",
            .content = "companyEditScroll" },
        PageCase { .name = "companyEdit",
            .location = "/company/edit",
            .holder = "companyEditScreen",
            .content = "companyEditScroll",
            .language = "en",
            .width = 500 },
        PageCase { .name = "companyFiles",
            .location = "/settings/company-files",
            .holder = "companyFilesScreen",
            .content = "companyFilesEmpty",
            .language = "es" }),
    [](const auto &info) {
        return std::string(info.param.name) + "_" + info.param.language + "_"
            + std::to_string(info.param.width);
    });

} // namespace readfailurestest
