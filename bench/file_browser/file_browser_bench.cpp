// The file browser of a project whose listing holds 2,000 files in 50 folders (39 folders of 40
// files, the rest at the top), signed in as the shop's owner at the backend stand-in: the time
// from asking for the listing again to the painted browser, 20 times, as a grid 500 wide and as
// a tree at 1280 by 720 (budget 100 ms at p95), and on to the last tile of the long listing
// built; the longest frame while the page holding the
// grid scrolls from top to bottom; then the accounts list over 2,000 accounts, all listed, its
// table and its cards scrolled frame by frame (budget 16.7 ms). The listing is answered on the
// client's side at once, before sending, so the time counts the reading of the answer, the state
// and the drawing, not the network.

#include "reply_clock.h"
#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/files/project_files_provider.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/features/clients/accounts/accounts_list_screen.h"

#include "http/client.h"
#include "http/interceptor.h"
#include "http/json_reader.h"
#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/page_scroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kFiles = 2000;
constexpr int kFolders = 50;
constexpr int kFilesPerFolder = 40;
constexpr int kAccounts = 2000;
constexpr int kRuns = 20;
constexpr int kStep = 120;
constexpr qint64 kSettleLimitMs = 60000;
// The API client hands a GET's reply to the askers of the next half second without sending.
constexpr qint64 kRememberedReplyMs = 600;
constexpr double kFrameBudget = 1000.0 / 60;
constexpr double kPaintBudget = 100;

Json fileJson(const std::string &projectId, int i, const Json &folderId, int revision)
{
    static const char *kinds[] = { "pdf", "image", "document", "spreadsheet", "cad" };
    const std::string kind = kinds[i % 5];
    // The first file carries the listing's revision: each run's answer is a listing of its own.
    const std::string revised = i == 0 ? "-r" + std::to_string(revision) : std::string();
    const std::string name
        = "plan-" + std::to_string(i) + revised + (kind == "image" ? ".png" : ".pdf");
    return Json { { "id", "file-" + std::to_string(i) }, { "project_id", projectId },
        { "folder_id", folderId }, { "name", name }, { "original_name", name },
        { "url", "http://127.0.0.1:9/files/" + name }, { "mime_type", "application/pdf" },
        { "size", 1000 + i * 37 }, { "file_type", kind }, { "extension", "pdf" },
        { "created_at", "2026-03-05T10:00:00Z" }, { "updated_at", "2026-03-05T10:00:00Z" } };
}

// 39 folders of 40 files and 440 files at the top: 2,000 files in 50 places. The revision
// renames one file, so that each answer differs from the one before: an answer equal to the
// listing on screen is rightly not drawn again, and a run would wait for a drawing that never
// comes.
Json listingJson(const std::string &projectId, int revision)
{
    Json folders = Json::array();
    Json top = Json::array();
    int file = 0;
    for (int f = 0; f < kFolders - 11; ++f) {
        const std::string id = "folder-" + std::to_string(f);
        Json files = Json::array();
        for (int i = 0; i < kFilesPerFolder; ++i)
            files.push_back(fileJson(projectId, file++, id, revision));
        folders.push_back(Json { { "id", id }, { "project_id", projectId },
            { "name", "Room " + std::to_string(f) }, { "order", f }, { "files", files },
            { "files_count", kFilesPerFolder }, { "total_files_count", kFilesPerFolder } });
    }
    // Ten empty folders keep the count at 50.
    for (int f = kFolders - 11; f < kFolders - 1; ++f)
        folders.push_back(
            Json { { "id", "folder-" + std::to_string(f) }, { "project_id", projectId },
                { "name", "Spare " + std::to_string(f) }, { "order", f }, { "files_count", 0 } });
    while (file < kFiles)
        top.push_back(fileJson(projectId, file++, nullptr, revision));
    return Json { { "data",
        Json { { "folders", folders }, { "files", top }, { "total_files", kFiles },
            { "total_folders", kFolders - 1 } } } };
}

// Answers the listing of the project's files from memory, counting its answers.
class CannedListing final : public http::Interceptor {
public:
    CannedListing(QString path, std::function<std::string(int revision)> body)
        : _path(std::move(path))
        , _body(std::move(body))
    {
        _clock.start();
    }

    /// The listing answered from now on.
    void revise(int revision) { _text = _body(revision); }

    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        const bool get = options.method.isEmpty() || options.method == "GET";
        if (!get || !options.path.endsWith(_path))
            co_return http::RequestStep::next(std::move(options));
        ++answers;
        answeredAt = now();
        http::Response response;
        response.statusCode = 200;
        // Read as the client reads a reply that came over the network.
        response.data = http::readJson(_text.empty() ? _body(0) : _text).value_or(Json());
        response.request = std::move(options);
        co_return http::RequestStep::answer(std::move(response), true);
    }

    [[nodiscard]] qint64 now() const { return _clock.nsecsElapsed(); }

    int answers = 0;
    qint64 answeredAt = 0;

private:
    QString _path;
    std::function<std::string(int revision)> _body;
    std::string _text;
    QElapsedTimer _clock;
};

// Sleeps without spinning, so that a profile of the bench shows only its work.
void idleFor(qint64 ms)
{
    QApplication::processEvents();
    QThread::msleep(ms);
    QApplication::processEvents();
}

bool settleUntil(const std::function<bool()> &done)
{
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < kSettleLimitMs) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done()) {
            QApplication::processEvents();
            return true;
        }
    }
    return false;
}

double frameAfter(QWidget &window, const std::function<void()> &change)
{
    QElapsedTimer frame;
    frame.start();
    change();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.repaint();
    return double(frame.nsecsElapsed()) / 1e6;
}

// The visible scrolling area below `root` with the longest way to scroll.
QScrollBar *longestBar(QWidget &root)
{
    QScrollBar *longest = nullptr;
    for (auto *area : root.findChildren<QAbstractScrollArea *>()) {
        QScrollBar *bar = area->verticalScrollBar();
        if (area->isVisible() && (!longest || bar->maximum() > longest->maximum()))
            longest = bar;
    }
    return longest;
}

void reportFrames(const char *name, const std::vector<double> &frames)
{
    if (frames.empty()) {
        std::printf("%s: no frames\n", name);
        return;
    }
    const auto over
        = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kFrameBudget; });
    std::printf("%s, %zu frames: median %.2f ms, p95 %.2f ms, longest %.2f ms, %ld over 16.7 ms\n",
        name, frames.size(), bench::percentile(frames, 0.5), bench::percentile(frames, 0.95),
        bench::percentile(frames, 1.0), long(over));
}

std::vector<double> scrollThrough(QWidget &window)
{
    std::vector<double> frames;
    QScrollBar *bar = longestBar(window);
    if (!bar || bar->maximum() == 0)
        return frames;
    bar->setValue(0);
    QApplication::processEvents();
    while (bar->value() < bar->maximum())
        frames.push_back(frameAfter(window, [bar] { bar->setValue(bar->value() + kStep); }));
    return frames;
}

// The listing answered `kRuns` times into a browser of the given size, inside a page that scrolls
// as the project page does: asked to painted, counted until the answer's listing is drawn (a
// refetch keeps the previous listing on screen meanwhile).
void benchListing(SignedInWindow &app, CannedListing &canned, const QString &projectId, QSize size,
    const char *name, bool scroll)
{
    QWidget window;
    window.resize(size);
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *pageScroll = new QScrollArea(&window);
    pageScroll->setWidgetResizable(true);
    pageScroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    auto *pageColumn = new QVBoxLayout(page);
    ui::setScrolledPage(pageScroll, page);
    column->addWidget(pageScroll);
    ProjectFilesSection *section = nullptr;
    qint64 renderedAt = 0;
    std::vector<double> painted;
    std::vector<double> built;
    // Run 0 builds the browser, whose first listing is answered while it is built: not timed.
    for (int run = 0; run <= kRuns; ++run) {
        // Each run's listing is answered anew, not handed on from the run before.
        idleFor(kRememberedReplyMs);
        canned.revise(run);
        const qint64 startedAt = canned.now();
        const int answersBefore = canned.answers;
        if (!section) {
            // The first listing is asked for as the browser is built.
            section = new ProjectFilesSection(
                app.container(), FileBrowserInputs { .projectId = projectId }, page);
            QObject::connect(section, &ProjectFilesSection::rendered,
                [&renderedAt, &canned] { renderedAt = canned.now(); });
            pageColumn->addWidget(section);
            window.show();
        } else {
            app.container().invalidate(projectFilesProvider(section->owner().key()));
        }
        const bool settled = settleUntil([&] {
            return run == 0
                || (canned.answers > answersBefore && renderedAt > canned.answeredAt
                    && section->listing().has_value());
        });
        if (!settled) {
            std::printf("%s: run %d did not settle\n", name, run);
            return;
        }
        window.repaint();
        if (run > 0)
            painted.push_back(double(canned.now() - startedAt) / 1e6);
        // The tiles past the first screen follow in the next turns of the event loop.
        if (!settleUntil([section] { return !section->tilesPending(); })) {
            std::printf("%s: run %d never built all its tiles\n", name, run);
            return;
        }
        if (run > 0)
            built.push_back(double(canned.now() - startedAt) / 1e6);
    }
    bench::report(
        name, { bench::percentile(painted, 0.5), bench::percentile(painted, 0.95) }, kPaintBudget);
    std::printf("  asked to every tile built: median %.2f ms, p95 %.2f ms\n",
        bench::percentile(built, 0.5), bench::percentile(built, 0.95));
    std::printf("(%d answers from memory so far)\n", canned.answers);
    if (scroll)
        reportFrames("the page with the grid of the top folder scrolled", scrollThrough(window));
}

void seedAccounts(StandInShop &shop)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kAccounts; ++i) {
        const Json answer = shop.call("POST", "/api/v1/accounts",
            Json { { "name", "Builder " + std::to_string(i) },
                { "email", "office" + std::to_string(i) + "@example.com" },
                { "city", i % 2 ? "Austin" : "Dallas" }, { "type", "builder" } });
        if (i == 0)
            std::printf("first account: %s\n", answer.dump().substr(0, 200).c_str());
    }
    std::printf("seeded %d accounts in %.1f s\n", kAccounts, double(clock.elapsed()) / 1000);
}

void benchAccounts(SignedInWindow &app)
{
    if (app.open(u"/accounts"_s).isEmpty()) {
        std::printf("the accounts list did not show\n");
        return;
    }
    auto *screen = app.window().findChild<AccountsListScreen *>();
    // The list asks for all the company's accounts at once.
    if (!screen || !settleUntil([screen] { return screen->shownAccounts().size() >= kAccounts; })) {
        std::printf("the accounts did not load (%lld shown)\n",
            screen ? static_cast<long long>(screen->shownAccounts().size()) : -1LL);
        return;
    }
    app.drain();
    const char *first = screen->mode() == ListViewMode::table ? "table" : "cards";
    std::printf("%lld of 2,000 accounts listed, as %s first\n",
        static_cast<long long>(screen->shownAccounts().size()), first);
    reportFrames("accounts scrolled (first view)", scrollThrough(app.window()));
    if (auto *toggle = app.window().findChild<ui::IconButton *>(u"accountsViewMode"_s)) {
        toggle->click();
        app.drain();
        reportFrames("accounts scrolled (other view)", scrollThrough(app.window()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    const Json project = shop.call("POST", "/api/v1/projects", Json { { "title", "Oak kitchen" } });
    const Json &record = project.contains("data") ? project["data"] : project;
    const std::string projectId = record["id"].is_string()
        ? record["id"].get<std::string>()
        : std::to_string(record["id"].get<std::int64_t>());
    seedAccounts(shop);
    SignedInWindow app(shop, u"/orders"_s, QSize(1280, 720));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    const QString id = QString::fromStdString(projectId);
    auto canned = std::make_shared<CannedListing>(u"/projects/"_s + id + u"/files"_s,
        [projectId](int revision) { return listingJson(projectId, revision).dump(); });
    app.container().read(httpClientProvider)->addInterceptor(canned);
    benchListing(
        app, *canned, id, QSize(500, 720), "2,000 files, grid 500 wide, asked to painted", true);
    benchListing(
        app, *canned, id, QSize(1280, 720), "2,000 files, tree 1280x720, asked to painted", false);
    benchAccounts(app);
    return 0;
}
