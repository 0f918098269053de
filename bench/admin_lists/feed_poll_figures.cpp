/*
 * Measures one poll of the live feed from the reply's bytes to the painted list: parsing, reading
 * the events, merging them into the feed's memory, handing them to the list and rendering. All
 * replies are written beforehand, so producing them costs no measured time. The first reply fills
 * the memory and the window before the clock is used, and each run then merges the next one.
 * Window and memory are shared by the runs, so the runs depend on their order.
 */
#include "admin_lists_bench_figures.h"

#include "data/models/administration/admin_live_feed.h"
#include "presentation/features/administration/backoffice/admin_live_feed_notifier.h"
#include "presentation/features/administration/backoffice/live_event_list.h"

#include "bench_timing.h"
#include "http/json_reader.h"
#include "l10n/localization_scope.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kPolled = 100;
constexpr double kPollBudget = 5;

const char *const kTypes[] = { "admin_new_company", "admin_new_user", "admin_new_quote",
    "admin_new_project", "admin_new_client", "admin_user_login", "admin_report_flagged" };

// A poll's reply of 100 events the feed has not seen, newest first, a second apart.
std::string replyBytes(int poll, const QDateTime &now)
{
    Json events = Json::array();
    for (int index = 0; index < kPolled; ++index) {
        // Ids fall within a reply and do not overlap between replies: poll 0 holds 100 down to 1,
        // poll 1 holds 200 down to 101. The times are counted back from the same moment in each
        // reply, so it is the ids that set one poll's events apart from another's.
        const int id = (poll + 1) * kPolled - index;
        events.push_back({ { "id", std::to_string(id) }, { "type", kTypes[id % 7] },
            { "type_label", "Orçamento" },
            { "message",
                "Orçamento #" + std::to_string(id) + " de R$ 18.430,50 para Conceição Araújo" },
            { "created_at",
                now.addSecs(-index).toUTC().toString(Qt::ISODateWithMs).toStdString() } });
    }
    const Json data { { "events", std::move(events) },
        { "stats",
            { { "today", 184 }, { "last_hour", 23 }, { "quotes_today", 41 },
                { "online_now", 2 } } },
        { "online", Json::object() } };
    return Json { { "success", true }, { "data", data } }.dump();
}

// The event list of the back office scrolled in a window of 1280 x 800 in English, as the
// page shows it.
struct FeedWindow {
    FeedWindow()
        : scope(&window, QLocale(QLocale::English))
        , frame(QSize(1280, 800), QImage::Format_ARGB32_Premultiplied)
    {
        // The widget gets the size of the image it is rendered into, so the rendering fills the
        // image exactly.
        window.resize(frame.size());
        auto *scroll = new QScrollArea;
        // Lets the scroll area resize the list to its viewport, instead of keeping the list at its
        // own size.
        scroll->setWidgetResizable(true);
        list = new LiveEventList;
        scroll->setWidget(list);
        (new QVBoxLayout(&window))->addWidget(scroll);
        window.show();
    }

    void paint()
    {
        // Delivers what setEvents may have posted, such as layout requests, so that work is
        // counted in the run and the rendering shows the new layout.
        QCoreApplication::sendPostedEvents();
        window.render(&frame);
    }

    // The order of the members matters: the scope is given the window's address, so it is built
    // after the window and destroyed before it.
    QWidget window;
    LocalizationScope scope;
    QImage frame;
    // Owned by the scroll area, and so by the window. The pointer is valid as long as this struct
    // lives.
    LiveEventList *list;
};

} // namespace

void reportFeedPollFigures()
{
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<std::string> replies;
    // Makes kRuns + 1 replies, 21 in all: number 0 for the starting state and one for each timed
    // run.
    for (int poll = 0; poll <= kRuns; ++poll)
        replies.push_back(replyBytes(poll, now));
    FeedWindow shown;
    LiveFeedMemory memory = LiveFeedMemory::of(
        AdminLiveFeed::fromJson(http::readJson(replies[0])->at("data")).events);
    shown.list->setEvents(memory.events, now);
    shown.paint();

    bench::report("Live feed poll of 100 new events, from the reply to merged and painted",
        bench::timed(kRuns,
            [&](int run) {
                // Run 0 takes reply 1, because reply 0 is already in memory. Going up to run 19
                // uses reply 20, the last one, so more runs need more replies.
                const AdminLiveFeed polled
                    = AdminLiveFeed::fromJson(http::readJson(replies[run + 1])->at("data"));
                memory.merge(polled.events);
                shown.list->setEvents(memory.events, now);
                shown.paint();
            }),
        kPollBudget);
}
