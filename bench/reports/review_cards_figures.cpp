/*
 * Builds one list of made-up reviews and scrolls it through the dashboard screen at two widths,
 * printing the frame figures for each. The reviews go through the same JSON parsing as a reply,
 * then reach the screen by provider overrides. Each width gets its own container, window and
 * screen, so nothing but the list carries over. A QApplication must exist before the entry point
 * is called, because it creates widgets.
 */
#include "reports_bench_figures.h"

#include "presentation/common/reviews/client_reviews_providers.h"
#include "presentation/features/reviews/dashboard/client_reviews_dashboard_screen.h"

#include "list_bench.h"
#include "scroll_frames.h"

#include "router/route.h"
#include "state/container.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kReviewCards = 1000;
constexpr int kReviewScrollStep = 120;

// The shop's reviews of every kind: waiting, approved and featured, rejected; with and without
// a comment, a project, the Google marks and a support ticket.
QList<ClientReview> benchReviews()
{
    static const char *const statuses[] = { "pending", "approved", "rejected" };
    QList<ClientReview> reviews;
    for (int index = 0; index < kReviewCards; ++index) {
        // The moduli overlap on purpose of the index alone, so the list is the same in each run.
        // Index 4 is approved and featured with rating 5; index 5 is rejected, has rating 1 and
        // gets no comment.
        const std::string status = statuses[index % 3];
        Json review { { "id", index + 1 }, { "rating", 1 + index % 5 },
            { "client_name", "Cliente " + std::to_string(index) + " Araújo" }, { "status", status },
            { "is_approved", status == "approved" },
            { "is_featured", status == "approved" && index % 2 == 0 },
            { "google_invited", index % 4 == 0 }, { "google_clicked", index % 8 == 0 },
            { "created_at", "2026-10-12T09:30:00Z" }, { "updated_at", "2026-10-12T09:30:00Z" } };
        if (index % 5 != 0)
            review["comment"] = "Montagem impecável da cozinha " + std::to_string(index)
                + ", equipe pontual e cuidadosa; recomendo a todos os vizinhos do prédio.";
        if (index % 3 == 0)
            review["project"]
                = Json { { "id", index }, { "name", "Cozinha " + std::to_string(index) } };
        if (index % 7 == 0)
            review["support_ticket"] = Json { { "id", index },
                { "ticket_number", std::to_string(1000 + index) }, { "status", "open" } };
        reviews.append(ClientReview::fromJson(review));
    }
    return reviews;
}

void reportScrolledAt(int width, const QList<ClientReview> &reviews)
{
    // Declared before the window, so it is destroyed after the window and the screen inside it.
    state::Container container;
    // Both overrides are set before the screen is built, so it finds the prepared data from its
    // first read.
    container.overrideWithValue(clientReviewsProvider(ClientReviewsFilter {}), reviews);
    container.overrideWithValue(clientReviewStatisticsProvider, ClientReviewStatistics {});
    bench::ListWindow window;
    window.widget().resize(width, window.frame().height());
    auto *layout = new QVBoxLayout(&window.widget());
    layout->setContentsMargins({});
    auto *screen = new ClientReviewsDashboardScreen(container, router::RouteState {});
    layout->addWidget(screen);
    window.widget().show();
    container.settle();
    QCoreApplication::processEvents();
    // Sized only after the window is shown and its events have run, so the picture matches the
    // final size.
    QImage frame(window.widget().size(), QImage::Format_ARGB32_Premultiplied);
    auto *scroll = screen->findChild<QScrollArea *>(u"clientReviewsScroll"_s);
    std::printf("%d review cards, %d px wide:\n", kReviewCards, width);
    bench::reportScrollFrames(bench::scrollFrames(*scroll->verticalScrollBar(), window.widget(),
                                  frame, kReviewScrollStep),
        kReviewScrollStep);
}

} // namespace

void reportReviewCardsFigures()
{
    const QList<ClientReview> reviews = benchReviews();
    reportScrolledAt(1280, reviews);
    reportScrolledAt(500, reviews);
}
