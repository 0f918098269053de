// Prints, for a catalog line of 10,000 items: the time from the backend's reply (its bytes) to
// the painted items list; the time the list takes to show and paint the answer of each
// keystroke of a search; the time a price list of 10,000 CSV rows takes from its text to the
// painted review; and the time of each frame while each list scrolls to its end in steps of
// 120 px.

#include "data/models/catalog/catalog.h"
#include "presentation/features/catalog/import/catalog_import.h"
#include "presentation/features/catalog/import/review_list.h"
#include "presentation/features/catalog/items/line_items_list.h"

#include "bench_timing.h"
#include "list_bench.h"
#include "scroll_frames.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kItems = 10000;
constexpr int kStep = 120;
constexpr double kReplyBudget = 100;
constexpr double kKeystrokeBudget = 16;
constexpr double kCsvBudget = 100;
constexpr int kSpaceBelow = 96;

const char *const kPrefixes[] = { "B", "SB", "DB", "W", "WBC", "U", "V", "F", "CM", "PNL" };
const char *const kKinds[]
    = { "base", "base", "base", "wall", "wall", "tall", "vanity", "filler", "molding", "panel" };

std::string skuOf(int i)
{
    return std::string(kPrefixes[i % 10]) + std::to_string(9 + i % 40) + "-"
        + std::to_string(i / 10);
}

std::string replyBytes()
{
    Json list = Json::array();
    for (int i = 0; i < kItems; ++i) {
        Json item { { "id", std::to_string(i + 1) }, { "line_id", "7" }, { "company_id", "1" },
            { "sku", skuOf(i) }, { "kind", kKinds[i % 10] },
            { "description", "Cabinet " + std::to_string(i) + ", two doors and a drawer" },
            { "width_in", 9 + i % 40 }, { "height_in", 34.5 }, { "depth_in", 24 },
            { "list_price", 120.5 + i % 900 } };
        if (i % 25 == 0)
            item["description"] = nullptr;
        list.push_back(std::move(item));
    }
    return Json { { "success", true }, { "data", list } }.dump();
}

QString csvText()
{
    QString text = u"sku,kind,description,width_in,height_in,depth_in,list_price\r\n"_s;
    for (int i = 0; i < kItems; ++i) {
        // Every fiftieth row has no price and every seventieth no kind, as manufacturers' lists do.
        text += QString::fromStdString(skuOf(i)) + u','
            + (i % 70 == 0 ? QString() : QString::fromLatin1(kKinds[i % 10])) + u",\"Cabinet "_s
            + QString::number(i) + u", two doors\","_s + QString::number(9 + i % 40)
            + u",34.5,24,"_s + (i % 50 == 0 ? QString() : u"$1,"_s + QString::number(100 + i % 900))
            + u"\r\n"_s;
    }
    return text;
}

/// What the backend answers a search: the items whose SKU or description holds the text.
QList<CatalogItem> searched(const QList<CatalogItem> &items, const QString &text)
{
    QList<CatalogItem> found;
    for (const CatalogItem &item : items) {
        if (item.sku.contains(text, Qt::CaseInsensitive)
            || item.description.value_or(QString()).contains(text, Qt::CaseInsensitive))
            found.append(item);
    }
    return found;
}

LineItemRowActions ownLineActions()
{
    const auto nothing = [](const CatalogItem &) {};
    return { .tap = nothing, .edit = nothing, .remove = nothing };
}

QScrollBar &scrollBarOf(QWidget &list)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(&list);
    if (!area)
        area = list.findChild<QAbstractScrollArea *>();
    return *area->verticalScrollBar();
}

/// Puts `list` in the window in place of what it showed and paints it; the milliseconds since
/// `clock` started.
double shownAfter(bench::ListWindow &window, std::unique_ptr<QWidget> &shown, QWidget *list,
    const QElapsedTimer &clock)
{
    shown.reset(list);
    list->show();
    return window.paintedAfter(*list, clock);
}

} // namespace

int main(int argc, char **argv)
{
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    bench::ListWindow window;
    std::unique_ptr<QWidget> shown;
    const std::string bytes = replyBytes();

    QElapsedTimer clock;
    clock.start();
    const QList<CatalogItem> items = bench::readReplyRecords<CatalogItem>(bytes);
    const double read = double(clock.nsecsElapsed()) / 1e6;
    const double painted = shownAfter(window, shown,
        new LineItemsList(items, ownLineActions(), kSpaceBelow, &window.widget()), clock);
    std::printf(
        "reply of %d items to the painted list: %.1f ms, of which reading the reply %.1f ms "
        "(budget %.0f ms)\n",
        kItems, painted, read, kReplyBudget);
    bench::reportScrollFrames(
        bench::scrollFrames(scrollBarOf(*shown), window.widget(), window.frame(), kStep), kStep);

    // A search typed a letter at a time; each answer comes back as a new list.
    const QString typed = u"WBC21"_s;
    std::vector<QList<CatalogItem>> answers;
    for (qsizetype length = 1; length <= typed.size(); ++length)
        answers.push_back(searched(items, typed.left(length)));
    qsizetype found = 0;
    const std::vector<double> keystrokes = bench::keystrokeTimes(typed, [&](const QString &text) {
        const QList<CatalogItem> &answer = answers[size_t(text.size() - 1)];
        found += answer.size();
        QElapsedTimer each;
        each.start();
        shownAfter(window, shown,
            new LineItemsList(answer, ownLineActions(), kSpaceBelow, &window.widget()), each);
    });
    bench::reportKeystrokes(
        "the search's answer shown and painted", keystrokes, kKeystrokeBudget, found);

    // A manufacturer's price list read from its text, reviewed and painted.
    const QString csv = csvText();
    QList<ImportRow> rows;
    clock.start();
    rows = parseCatalogCsv(csv, false).rows;
    const QList<ImportIssues> issues = reviewRows(rows);
    const double parsed = double(clock.nsecsElapsed()) / 1e6;
    QList<qsizetype> all;
    all.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        all.append(i);
    auto *review = new ReviewList([] {}, &window.widget());
    review->showRows(rows, issues, QList<ImportChange> {}, all);
    const double reviewed = shownAfter(window, shown, review, clock);
    std::printf("CSV of %lld rows read, reviewed and painted: %.1f ms, of which reading and "
                "reviewing %.1f ms (budget %.0f ms)\n",
        static_cast<long long>(rows.size()), reviewed, parsed, kCsvBudget);
    bench::reportScrollFrames(
        bench::scrollFrames(scrollBarOf(*review), window.widget(), window.frame(), kStep), kStep);
    return 0;
}
