// Prints, for an order of 300 boxes: the time from the backend's reply (its bytes) to the
// painted delivery check, and the time from a click on a box's status to its row painted again.

#include "data/models/quotes/fulfillment.h"
#include "presentation/common/orders/order_fulfillment_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/orders/fulfillment/delivery_check_screen.h"

#include "l10n/localization_scope.h"
#include "state/container.h"

#include "bench_timing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The marking runs below look up rows by box number, starting at 1, so this count must cover every
// run.
constexpr int kCheckedBoxes = 300;
constexpr double kReplyBudget = 100;
constexpr double kMarkBudget = 16;

std::string replyBytes()
{
    Json boxes = Json::array();
    // Numbering starts at 1 because the row lookup in main adds 1 to its run index. Box 31, for
    // instance, gets SKU B13, quantity 2 and hinge L.
    for (int i = 1; i <= kCheckedBoxes; ++i) {
        boxes.push_back(Json { { "box", i }, { "catalog_item_id", std::to_string(i) },
            { "sku", "B" + std::to_string(12 + i % 30) },
            { "description", "Base cabinet " + std::to_string(i) }, { "qty", 1 + i % 3 },
            { "hinge", i % 2 ? "L" : "R" }, { "mods", Json::array() } });
    }
    return Json {
        { "success", true },
        { "data",
            Json { { "order",
                       Json { { "id", "5" }, { "dealer_po", "PO 1042" },
                           { "manufacturer_name", "Oak Works" }, { "order_status", "ordered" } } },
                { "boxes", boxes }, { "deliveries", Json::array() }, { "claims", Json::array() } } }
    }.dump();
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application is constructed, since Qt picks its platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string bytes = replyBytes();
    state::Container container;
    // Parsing happens inside the provider, so it falls within the timed span once the screen asks
    // for the order. The lambda holds `bytes` by reference, which is why the string is declared
    // ahead of the container and outlives it.
    container.overrideWith(
        orderFulfillmentProvider(u"5"_s), [&bytes](state::Ref &) -> QCoro::Task<OrderFulfillment> {
            co_return OrderFulfillment::fromJson(Json::parse(bytes)["data"]);
        });
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    window.resize(1280, 800);
    // Allocated before the clock starts, to keep its cost out of the first figure.
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);

    QElapsedTimer clock;
    clock.start();
    auto *screen = new DeliveryCheckScreen(container, u"5"_s, &window);
    (new QVBoxLayout(&window))->addWidget(screen);
    window.show();
    auto *area = screen->findChild<HolderArea *>();
    // The order arrives through a coroutine, so the event loop is turned until the area has
    // content to paint.
    while (!area->content())
        QCoreApplication::processEvents();
    // Delivers what is still queued, such as layout requests, so that the render draws the settled
    // screen.
    QCoreApplication::sendPostedEvents();
    window.render(&frame);
    const double painted = double(clock.nsecsElapsed()) / 1e6;
    std::printf("reply of %d boxes to the painted check: %.1f ms (budget %.0f ms)\n", kCheckedBoxes,
        painted, kReplyBudget);

    const QStringList statuses { u"ok"_s, u"damaged"_s, u"missing"_s, u"wrong"_s };
    // Each run takes a row of its own and cycles the status: run 5 marks box 6 as damaged (5 % 4 =
    // 1).
    const bench::Figures marks = bench::timed(40, [&](int run) {
        QWidget *row
            = window.findChild<QWidget *>(u"deliveryCheckBox_"_s + QString::number(1 + run));
        auto *segment = row->findChild<QAbstractButton *>(
            u"deliveryCheckSegment_"_s + statuses[run % statuses.size()]);
        // The row pointer is used again after this click, so marking a box must not delete its
        // row.
        segment->click();
        QCoreApplication::sendPostedEvents();
        QImage rowFrame(row->size(), QImage::Format_ARGB32_Premultiplied);
        row->render(&rowFrame);
    });
    bench::report("a box marked to its row painted again", marks, kMarkBudget);
    return 0;
}
