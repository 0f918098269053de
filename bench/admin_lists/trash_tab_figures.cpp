/*
 * Measures a switch between the first two trash tabs, from the click to the rendered page. The
 * real page is built on a container whose lists, deleters and counts are overridden with made-up
 * records, so no backend takes part. Each run makes a new window, opens both tabs once untimed,
 * and then times going back to the first and on to the second. The reported time is the average of
 * that pair, so it describes a return to tabs opened before and not their first opening.
 */
#include "admin_lists_bench_figures.h"

#include "presentation/features/administration/trash/trash_kinds.h"
#include "presentation/features/administration/trash/trash_list_notifier.h"
#include "presentation/features/administration/trash/trash_screen.h"
#include "presentation/features/administration/trash/trash_summary_provider.h"
#include "presentation/features/administration/trash/trash_tab_strip.h"

#include "bench_timing.h"
#include "l10n/localization_scope.h"
#include "state/container.h"
#include "ui/buttons/button.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <string>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kItemsPerKind = 300;
constexpr double kSwitchBudget = 50;

// The kind's deleted records all on one page, as a shop's trash after a clean-up.
class ShopTrash final : public TrashListNotifier {
public:
    explicit ShopTrash(QString slug)
        : TrashListNotifier(slug)
        , _slug(std::move(slug))
    { }

protected:
    // Ignores the query and the page number and answers with the same 300 records. Nothing is
    // awaited inside, so the time of a network reply is not imitated.
    QCoro::Task<state::Page<TrashItem>> fetchPage(TrashQuery, int) override
    {
        QList<TrashItem> items;
        for (int i = 0; i < kItemsPerKind; ++i) {
            // The remainder of 9 is a single digit from 0 to 8, which keeps the dates valid, from
            // 2026-12-20 to 2026-12-28. Id and name of the deleter both follow i % 5, so each of
            // the five ids has one name.
            items.append(TrashItem::fromJson(
                Json { { "id", std::to_string(i + 1) }, { "type", _slug.toStdString() },
                    { "title", "Cozinha planejada São João Nº " + std::to_string(i) },
                    { "subtitle", "Marcenaria Açores · obra " + std::to_string(i % 37) },
                    { "deleted_at", "2026-12-2" + std::to_string(i % 9) + "T14:30:00Z" },
                    { "deleted_by",
                        { { "id", std::to_string(i % 5 + 1) },
                            { "name", "Joana Araújo " + std::to_string(i % 5) } } } }));
        }
        co_return state::Page<TrashItem> { std::move(items), 1, 1, kItemsPerKind };
    }

private:
    QString _slug;
};

// The trash page of 1280 x 800 in English over the shop's trash.
struct TrashWindow {
    TrashWindow()
        : scope(&window, QLocale(QLocale::English))
        , frame(QSize(1280, 800), QImage::Format_ARGB32_Premultiplied)
    {
        // The overrides must be in place before the screen below is constructed with the
        // container. The factory captures the slug by value, because it may run after the loop
        // variable is gone.
        for (const TrashKind &kind : trashKinds()) {
            container.overrideWith(trashListProvider(kind.slug),
                [slug = kind.slug] { return std::make_shared<ShopTrash>(slug); });
            container.overrideWithValue(trashDeletersProvider(kind.slug), QList<TrashDeletedBy>());
        }
        QMap<QString, qint64> counts;
        for (const TrashKind &kind : trashKinds())
            counts.insert(kind.slug, kItemsPerKind);
        container.overrideWithValue(trashSummaryProvider, counts);
        window.resize(frame.size());
        auto *screen = new TrashScreen(container, router::RouteState {}, &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.show();
    }

    // Shows the tab, waits for its cards and paints.
    void show(int index)
    {
        // The tab and the kind share one index, so the strip's tabs have to stand in the order of
        // trashKinds().
        window.findChild<TrashTabStrip *>()->tab(index)->click();
        const QString name = u"trashList_"_s + trashKinds().at(index).name;
        // Waits by the list's object name, handling events until the widget exists. The loop has
        // no other way out, so a changed name in the screen must be changed here too.
        while (!window.findChild<QWidget *>(name))
            QCoreApplication::processEvents();
        window.render(&frame);
    }

    // Declared first and so destroyed last, after the window and the screen that uses it.
    state::Container container;
    QWidget window;
    LocalizationScope scope;
    QImage frame;
};

} // namespace

void reportTrashTabFigures()
{
    std::vector<double> switches;
    for (int run = 0; run < kRuns; ++run) {
        TrashWindow shown;
        // Both tabs are opened before the clock starts. This leaves the second one showing, so
        // each of the two timed clicks changes the tab.
        shown.show(0);
        shown.show(1);
        QElapsedTimer clock;
        clock.start();
        shown.show(0);
        shown.show(1);
        // Dividing by 2e6 turns nanoseconds into milliseconds and halves the pair: 60,000,000 ns
        // for both switches counts as 30 ms each.
        switches.push_back(double(clock.nsecsElapsed()) / 2e6);
    }
    bench::report("Trash tab switch between two of 300 records, painted",
        { bench::percentile(switches, 0.5), bench::percentile(switches, 0.95) }, kSwitchBudget);
}
