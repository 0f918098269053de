/*
 * Seeds reviews through the same API client that the application's container provides, reads them
 * back the same way, and finds and clicks the page's widgets by object name. Nearly every helper
 * rests on shown(), which waits for a visible widget and returns null when none comes. A test
 * signs in, seeds its reviews and then calls openDashboard(), after which the card and tab helpers
 * have something to find.
 */
#pragma once

#include "review_steps_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/reviews/dashboard/client_reviews_dashboard_screen.h"
#include "presentation/features/reviews/dashboard/review_card.h"

#include "support/wait.h"

#include "ui/navigation/tab_bar.h"

#include <QTest>

namespace clientreviewstest {

using settingstest::Json;

/// The client reviews' page through the application's route table, against the backend
/// stand-in, where Ana's shop Oak & Co has its clients' reviews.
class ClientReviewsTest : public reviewstepstest::ReviewStepsTest {
protected:
    /// A review of `rating` stars by a client of the shop, moved to `status`.
    QString seedReview(const char *client, int rating, const char *comment, const char *status,
        const QString &projectId = {})
    {
        // A client is posted on each call, since the review refers to its client by id.
        const QString clientId = postedId(QStringLiteral("/clients"), Json { { "name", client } });
        Json review { { "rating", rating }, { "comment", comment },
            { "client_id", clientId.toStdString() } };
        // Without a project the key is left out altogether, not sent as an empty string.
        if (!projectId.isEmpty())
            review["project_id"] = projectId.toStdString();
        const QString id = postedId(QStringLiteral("/client-reviews"), review);
        const auto api = container.read(apiClientProvider);
        // A review starts out pending, so that status needs no further call. Any status other than
        // "approved" takes the reject path. The call is awaited, so the id returned belongs to a
        // review already moved.
        if (std::string_view(status) != "pending")
            testsupport::awaitTask(api->post(QStringLiteral("/client-reviews/") + id
                + (std::string_view(status) == "approved" ? QStringLiteral("/approve")
                                                          : QStringLiteral("/reject"))));
        return id;
    }

    /// The review as the stand-in holds it now; null once deleted.
    Json stored(const QString &id)
    {
        // Read without a status filter, so a review is found whatever its status.
        const Json reviews = testsupport::awaitTask(
            container.read(apiClientProvider)->get(QStringLiteral("/client-reviews")))
                                 .data["data"];
        // dump() writes a numeric id as 7 and a text id as "7"; with the quotes removed, both
        // match the same string.
        for (const Json &each : reviews)
            if (QString::fromStdString(each["id"].dump()).remove(u'"') == id)
                return each;
        return nullptr;
    }

    // Hidden widgets can share the name, so visibility decides and not mere existence.
    template <typename T> T *shown(const QString &name) const
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name)) {
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    // The card of review 7 is named reviewCard_7.
    clientreviews::ReviewCard *card(const QString &id) const
    {
        return shown<clientreviews::ReviewCard>(QStringLiteral("reviewCard_") + id);
    }

    // True once no visible card has the id, whether it was destroyed or just hidden.
    [[nodiscard]] bool gone(const QString &id) const
    {
        return testsupport::waitUntil([&] {
            for (auto *each : window->findChildren<clientreviews::ReviewCard *>(
                     QStringLiteral("reviewCard_") + id))
                if (each->isVisible())
                    return false;
            return true;
        });
    }

    // A null widget fails the test here, but ASSERT_NE leaves just this function; the caller
    // carries on.
    static void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Clicks the card's control named `name`.
    void clickOnCard(const QString &id, const char *name)
    {
        clientreviews::ReviewCard *shownCard = card(id);
        ASSERT_NE(shownCard, nullptr) << id.toStdString();
        // A control the card lacks comes back null, and click() records the failure.
        click(shownCard->findChild<QWidget *>(QString::fromLatin1(name)));
    }

    // The index follows tabStatuses(): 0 is all, 1 pending, 2 approved and 3 rejected.
    void chooseTab(int index)
    {
        auto *tabs = shown<ui::TabBar>(QStringLiteral("clientReviewsTabs"));
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }

    ClientReviewsDashboardScreen *openDashboard(
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(locationOf(routeids::clientReviews), locale, size);
        return shown<ClientReviewsDashboardScreen>(QStringLiteral("clientReviewsDashboardScreen"));
    }
};

} // namespace clientreviewstest
