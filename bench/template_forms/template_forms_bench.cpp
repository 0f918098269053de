// Prints, against the backend stand-in, the time from opening the workflow e-mails page with 300
// templates to its client tab painted, from the click on its team tab to that tab painted, both
// together, and from the list's reply to both tabs painted (median and p95 of 20 openings; budget
// 100 ms), and the frames of 200 characters typed at a typist's pace in a template's HTML body
// beside its live preview in the company's frame (from the key to the repainted window; budget
// 16.7 ms each), with the most preview requests any 500 ms of the typing sent (budget one).

#include "reply_clock.h"
#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/safe_rich_text_edit.h"
#include "presentation/features/settings/templates/html_template_form.h"
#include "presentation/features/settings/workflow_emails/workflow_template_tab.h"

#include "http/client.h"
#include "http/interceptor.h"
#include "router/router.h"
#include "ui/navigation/tab_bar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kTemplates = 300;
constexpr int kOpenings = 20;
constexpr double kPaintBudgetMs = 100;
constexpr int kKeystrokes = 200;
constexpr double kFrameBudgetMs = 16.7;
// About twelve characters a second, a quick typist.
constexpr int kTypingPaceMs = 80;
constexpr qint64 kPreviewWindowMs = 500;
// The longest any single wait in runUntil may last before it is given up.
constexpr qint64 kSettleLimitMs = 20000;

// Half the events tell the client, half the team.
const char *const kClientEvents[] = { "stage_changed", "quote_sent", "contract_sent",
    "contract_signed", "invoice_sent", "payment_received", "review_request", "custom" };
const char *const kTeamEvents[] = { "quote_accepted", "quote_rejected", "project_created",
    "project_completed", "appointment_reminder", "deadline_reminder" };

// benchTyping waits for "Kind regards" to know that the body has loaded, and looks for "door
// samples" to know that the typing arrived: keep the first in this text and the second out of it.
const char *const kBody = "<p>Hello {{client_first_name}},</p>"
                          "<p>Your project <strong>{{project_name}}</strong> has moved to "
                          "{{stage_name}}. Our installer will call you to set a day for the "
                          "measurement of the kitchen, the pantry and the laundry room.</p>"
                          "<ul><li>Walnut base cabinets, 14 boxes</li>"
                          "<li>Quartz countertop, 38.5 sq ft</li>"
                          "<li>Soft-close hinges, 52 pieces</li></ul>"
                          "<p>Questions? Reply to this e-mail or call {{company_phone}}.</p>"
                          "<p>Kind regards,<br>{{sales_rep_name}}<br>{{company_name}}</p>";

// Stamps each preview the client asks the backend for.
class PreviewRequests final : public http::Interceptor {
public:
    // The clock starts with the object, so the stamps and now() count from the same moment and can
    // be compared.
    PreviewRequests() { _clock.start(); }

    // Takes the time of any request whose path contains "preview", then hands the request on
    // unchanged. Replies and failures pass through untouched below.
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        if (options.path.contains(u"preview"_s))
            stamps.push_back(_clock.elapsed());
        co_return http::RequestStep::next(std::move(options));
    }
    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override
    {
        co_return http::ResponseStep::next(std::move(response));
    }
    QCoro::Task<http::FailureStep> onError(http::Failure failure) override
    {
        co_return http::FailureStep::next(std::move(failure));
    }

    [[nodiscard]] qint64 now() const { return _clock.elapsed(); }
    // The most stamps from `from` on that any window of `spanMs` holds.
    [[nodiscard]] int mostWithin(qint64 from, qint64 spanMs) const
    {
        // It is enough to try the windows that begin at a stamp, since any other can be moved up
        // to the first stamp it holds without losing one. With stamps at 100, 450, 620 and 900 and
        // a span of 500, the window from 100 holds two and the one from 450 holds three, so the
        // result is 3. A stamp exactly one span later falls outside. With no stamps from `from`
        // on, the result is 0.
        int most = 0;
        for (auto first = stamps.begin(); first != stamps.end(); ++first) {
            if (*first < from)
                continue;
            most = std::max(most,
                int(std::count_if(first, stamps.end(),
                    [start = *first, spanMs](qint64 at) { return at - start < spanMs; })));
        }
        return most;
    }

    std::vector<qint64> stamps;

private:
    QElapsedTimer _clock;
};

// Runs the event loop in slices of at most about 5 ms until `done` holds or the limit has passed.
// `done` is called many times and once more at the end, so it must bear repetition; what it writes
// to its captures is from that last call.
template <typename F> bool runUntil(F done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < kSettleLimitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The templates, the first of each event the longest; the id of the first.
std::string seedTemplates(StandInShop &shop)
{
    std::string first;
    for (int i = 0; i < kTemplates; ++i) {
        // Even numbers are client templates and odd ones team templates, and i / 2 steps through
        // the events of each side: i = 18 gives the client's event 9 % 8 = 1, quote_sent, and i =
        // 19 the team's 9 % 6 = 3, project_completed.
        const bool client = i % 2 == 0;
        const char *event = client ? kClientEvents[(i / 2) % std::size(kClientEvents)]
                                   : kTeamEvents[(i / 2) % std::size(kTeamEvents)];
        const Json made = shop.call("POST", "/api/v1/workflow-email-templates",
            Json { { "name", "Kitchen update " + std::to_string(i + 1) },
                { "subject", "Your project {{project_name}}: step " + std::to_string(i + 1) },
                { "body_html", kBody }, { "trigger_event", event }, { "is_active", i % 9 != 0 } });
        // One refused template ends the seeding; the empty id is how main learns of it.
        if (!made.value("success", false))
            return {};
        if (first.empty()) {
            const Json &id = made["data"]["id"];
            // The id may be text or a number. Text is taken as it is, because dump() would put
            // quotation marks around it.
            first = id.is_string() ? id.get<std::string>() : id.dump();
        }
    }
    return first;
}

// A tab that exists but is hidden counts as not shown, so the result tells which tab is in front
// and not merely which has been built.
WorkflowTemplateTab *shownTab(QWidget &window, const QString &name)
{
    auto *tab = window.findChild<WorkflowTemplateTab *>(name);
    return tab && tab->isVisible() ? tab : nullptr;
}

void benchListTabs(SignedInWindow &shown)
{
    const QString away = u"/orders"_s;
    const QString list = u"/settings/workflow-email-templates"_s;
    auto replies = std::make_shared<ReplyClock>();
    // Added once, before the first opening, so that the one clock sees the replies of all the
    // runs.
    shown.container().read(httpClientProvider)->addInterceptor(replies);
    bool painted = true;
    std::vector<double> openings, switches, both, fromReplies;
    for (int run = 0; run < kOpenings; ++run) {
        // Each run leaves for another page and lets it finish before the clock starts, so going to
        // the list is a real opening and the other page's work is not timed.
        shown.router().go(away);
        shown.drain();
        QElapsedTimer clock;
        clock.start();
        shown.router().go(list);
        // The wait stands to the left of && on purpose: with `painted` first, one miss would skip
        // the wait in every later run. The team tab's check below keeps the same order.
        painted = runUntil([&] {
            return shownTab(shown.window(), u"workflowEmailTemplatesClientTab"_s) != nullptr;
        }) && painted;
        // The list's reply is the last that came before its rows showed.
        const qint64 answered = replies->lastReply;
        // Paints at once, where update() would only ask for a painting later, after the time was
        // taken.
        shown.window().repaint();
        const qint64 opened = clock.nsecsElapsed();
        auto *tabs = shown.window().findChild<ui::TabBar *>(u"workflowEmailTemplatesTabs"_s);
        if (tabs)
            tabs->setCurrentIndex(1);
        // Delivers what the change of tab has posted, so that the team tab is checked and painted
        // in its new state.
        QCoreApplication::sendPostedEvents();
        painted
            = shownTab(shown.window(), u"workflowEmailTemplatesTeamTab"_s) != nullptr && painted;
        shown.window().repaint();
        const qint64 switched = clock.nsecsElapsed();
        openings.push_back(double(opened) / 1e6);
        // Both marks are read from one clock: opened at 60 ms and switched at 75 ms gives 60 for
        // the client tab, 15 for the team tab and 75 for both.
        switches.push_back(double(switched - opened) / 1e6);
        both.push_back(double(switched) / 1e6);
        fromReplies.push_back(double(replies->now() - answered) / 1e6);
        // The next opening starts on the client tab again.
        if (tabs)
            tabs->setCurrentIndex(0);
    }
    // A miss in any run is told once, and the figures are still printed.
    if (!painted)
        std::printf("a tab of the workflow e-mails did not show\n");
    // The runs record several times each, which bench::timed cannot give, so the figures are put
    // together from the lists here.
    const auto figures = [](const std::vector<double> &times) {
        return bench::Figures { bench::percentile(times, 0.5), bench::percentile(times, 0.95) };
    };
    bench::report("300 templates: client tab opened", figures(openings), kPaintBudgetMs);
    bench::report("300 templates: team tab shown", figures(switches), kPaintBudgetMs);
    bench::report("300 templates: both tabs painted", figures(both), kPaintBudgetMs);
    bench::report("300 templates: reply to both tabs", figures(fromReplies), kPaintBudgetMs);
}

void benchTyping(SignedInWindow &shown, const std::string &templateId)
{
    auto previews = std::make_shared<PreviewRequests>();
    // In place before the form opens; the requests made while it loads are stamped too and are
    // left out later by typingFrom.
    shown.container().read(httpClientProvider)->addInterceptor(previews);
    shown.router().go(
        u"/settings/workflow-email-templates/form?id="_s + QString::fromStdString(templateId));
    HtmlTemplateForm *form = nullptr;
    const bool loaded = runUntil([&] {
        // Looked up again on each pass, because the form is made while the loop runs. The form
        // counts as loaded only when its editor is visible and holds the template's text; a
        // visible but empty editor would let the typing start too early.
        form = shown.window().findChild<HtmlTemplateForm *>();
        return form && form->isVisible() && form->editor() && form->editor()->isVisible()
            && form->bodyHtml().contains(u"Kind regards"_s);
    });
    if (!loaded) {
        std::printf("the template form did not load\n");
        return;
    }
    if (!form->isTwoColumns())
        std::printf("the preview does not stand beside the body\n");
    // What the page asks for on its way in is no part of the typing.
    shown.drain();
    QTextEdit *edit = form->editor()->textEdit();
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    // Read from the interceptor's own clock, as it is compared with the stamps.
    const qint64 typingFrom = previews->now();
    // 65 characters, so 200 keystrokes type it three times and five letters more. The space at its
    // end keeps the repeats apart.
    const QString typed = u"We will bring the door samples in oak, walnut and painted maple. "_s;
    std::vector<double> frames;
    frames.reserve(kKeystrokes);
    for (int i = 0; i < kKeystrokes; ++i) {
        const QString key(typed.at(i % typed.size()));
        QElapsedTimer frame;
        frame.start();
        // The key code is 0: the edit takes the character from the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(edit, &release);
        // The frame lasts until the posted events are delivered, the container has settled and the
        // window is painted, so the work a key sets off in these steps counts towards it.
        QCoreApplication::sendPostedEvents();
        shown.container().settle();
        shown.window().repaint();
        frames.push_back(double(frame.nsecsElapsed()) / 1e6);
        // The rest of the typist's pace, the application's loop running as between keys.
        QElapsedTimer pause;
        // Starts after the frame, so the keys are 80 ms plus the frame's own time apart. What the
        // loop runs here, timers among it, is not part of any frame time.
        pause.start();
        while (pause.elapsed() < kTypingPaceMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // A preview put off until the typing stops still counts.
    QElapsedTimer after;
    // Twice the window, 1000 ms in all, during which requests are still stamped.
    after.start();
    while (after.elapsed() < 2 * kPreviewWindowMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto over = std::count_if(
        frames.begin(), frames.end(), [](double ms) { return ms > kFrameBudgetMs; });
    std::printf("200 keystrokes beside the preview: median %.2f ms, p95 %.2f ms, longest %.2f ms, "
                "%ld over %.1f ms  %s\n",
        bench::percentile(frames, 0.5), bench::percentile(frames, 0.95),
        bench::percentile(frames, 1.0), long(over), kFrameBudgetMs, over == 0 ? "ok" : "MISSED");
    // Names the slow keystrokes, counted from 1, so it shows whether they come at the start or are
    // spread out.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] > kFrameBudgetMs)
            std::printf("  keystroke %zu took %.2f ms\n", i + 1, frames[i]);
    }
    // The same lower bound as in mostWithin, so both numbers on the line speak of the same
    // requests.
    const auto sent = std::count_if(previews->stamps.begin(), previews->stamps.end(),
        [typingFrom](qint64 at) { return at >= typingFrom; });
    const int most = previews->mostWithin(typingFrom, kPreviewWindowMs);
    std::printf("preview requests while typing: %ld in all, at most %d in any 500 ms  %s\n",
        long(sent), most, most <= 1 ? "ok" : "MISSED");
    // Fast frames would mean nothing if the keys had gone elsewhere. The words are complete after
    // the first 30 keystrokes.
    if (!form->bodyHtml().contains(u"door samples"_s))
        std::printf("the keystrokes did not reach the body\n");
}

} // namespace

int main(int argc, char **argv)
{
    // Goes offscreen only when there is no display either, so with a display the real platform is
    // measured. It has to be set before QApplication is made, which is when Qt chooses its
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StandInShop shop;
    // A failed setup ends the program with 1. Missed budgets are only printed, and the program
    // still returns 0.
    if (!shop.started()) {
        std::printf("the backend stand-in did not start\n");
        return 1;
    }
    const std::string first = seedTemplates(shop);
    if (first.empty()) {
        std::printf("seeding the templates failed\n");
        return 1;
    }
    // Declared after the shop it signs in to, so it is destroyed before it.
    SignedInWindow shown(shop, u"/orders"_s, QSize(1280, 720));
    if (!shown.signedIn()) {
        std::printf("signing in at the backend stand-in failed\n");
        return 1;
    }
    benchListTabs(shown);
    benchTyping(shown, first);
    return 0;
}
