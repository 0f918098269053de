/*
 * Seeds one product line with two items, then walks the library, the line's items and the import
 * steps through the application's routes, rendering each page under a name that carries the locale
 * and the width. The file picker is replaced by one that answers according to the extensions it is
 * asked for, so one override feeds both the document path and the CSV path. An interceptor shared
 * by all rounds parks the request that reads a document, which lets the test render the reading
 * step before the answer comes.
 */
#include "catalog_screen_fixture.h"

#include "core/providers/http_client_provider.h"
#include "presentation/features/catalog/import/price_list_file_picker.h"

#include "http/client.h"
#include "http/interceptor.h"
#include "support/text_pdf.h"

#include "ui/expansion_tile.h"

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace catalogpagesrendertest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

using CatalogPagesRenderTest = catalogfixture::CatalogScreenTest;

// Holds the backend's reading of a price list until the test lets it go, so that the reading
// step stays on screen.
class HeldReading final : public http::Interceptor {
public:
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        // Only the document reading is held. Other requests pass straight on, so the pages
        // themselves load as usual.
        if (options.path.contains(u"parse-price-list"_s)) {
            // The timer serves as a gate: it is not started here, so the coroutine stays suspended
            // until release() starts it.
            auto *gate = new QTimer;
            gate->setSingleShot(true);
            gates.append(gate);
            co_await qCoro(gate, &QTimer::timeout);
            // The coroutine may be resumed from inside the timer's own timeout signal, so the
            // deletion is left to the event loop.
            gate->deleteLater();
        }
        co_return http::RequestStep::next(std::move(options));
    }
    // Starts the waiting gates with no delay, so the held requests resume from the event loop and
    // not within this call. Clearing the list readies the same interceptor for the next round;
    // with nothing held the call does nothing.
    void release()
    {
        for (const QPointer<QTimer> &gate : std::as_const(gates)) {
            if (gate)
                gate->start(0);
        }
        gates.clear();
    }
    // A QPointer turns null when its timer is destroyed, which is what the check in release()
    // relies on.
    QList<QPointer<QTimer>> gates;
};

// The library, a line's items and the import's pick, reading and review, in every language and
// width.
TEST_F(CatalogPagesRenderTest, TheLibraryItemsAndImportRenderInEveryLanguageAndWidth)
{
    const QString maker = makeManufacturer(Json { { "name", "Oak Works" } });
    // dump() gives the id as text whether the JSON holds a number or a string, and a string's
    // quotes are then removed: both 7 and "7" become 7.
    const QString line = QString::fromStdString(
        post(u"/catalog/lines"_s,
            Json { { "name", "Shaker White" }, { "manufacturer_id", maker.toStdString() } })["id"]
            .dump())
                             .remove(u'"');
    post(u"/catalog/items"_s,
        Json { { "line_id", line.toStdString() }, { "sku", "SB36" }, { "kind", "base" },
            { "description", "Sink base, two doors and a false front" }, { "width_in", 36 },
            { "height_in", 34.5 }, { "depth_in", 24 }, { "list_price", 1234.5 } });
    post(u"/catalog/items"_s,
        Json { { "line_id", line.toStdString() }, { "sku", "W3030" }, { "kind", "wall" },
            { "width_in", 30 }, { "height_in", 30 }, { "list_price", 275 } });
    container.overrideWithValue(priceListFilePickerProvider,
        PriceListFilePicker(
            [](QWidget *, const QSet<QString> &extensions) -> std::optional<DroppedFile> {
                if (extensions.contains(u"pdf"_s))
                    return DroppedFile { u"prices.pdf"_s,
                        testsupport::textPdf({ u"B24 Base 24 inch 120"_s }) };
                // The W3030 row has no price, so the rendered review holds a row to fix beside
                // priced ones.
                return DroppedFile { u"prices.csv"_s,
                    QByteArray("sku,description,list_price\nB24,Base 24 inch,120\nW3030,,\n"
                               "BLW36,Blind corner,350\n") };
            }));
    const auto held = std::make_shared<HeldReading>();
    // Added once, before the loops: three locales at two widths make six rounds, and each holds
    // and releases its own reading.
    container.read(httpClientProvider)->addInterceptor(held);
    const auto library = awaitTask(container.read(catalogDataSourceProvider)->getLibrary());
    ASSERT_FALSE(library.isEmpty());
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const int width : { 1280, 500 }) {
            const QString name = locale.name() + u"-"_s + QString::number(width);
            open(u"/catalog/library"_s, locale, QSize(width, 800));
            ui::ExpansionTile *first = nullptr;
            // The condition assigns the tile it finds, so `first` is set once the wait succeeds.
            ASSERT_TRUE(waitUntil([&] {
                return (first = shown<ui::ExpansionTile>(u"library-"_s + library.first().id));
            }));
            first->setExpanded(true);
            render(u"catalog-library-"_s + name);

            open(u"/catalog/lines/"_s + line, locale, QSize(width, 800));
            ASSERT_TRUE(waitUntil([&] { return shows(u"lineItemsList"_s); }));
            render(u"catalog-line-items-"_s + name);

            open(u"/catalog/lines/"_s + line + u"/import"_s, locale, QSize(width, 800));
            ASSERT_TRUE(waitUntil([&] { return shows(u"import-csv-card"_s); }));
            render(u"catalog-import-pick-"_s + name);
            clickShown(u"import-choose-document"_s);
            ASSERT_TRUE(waitUntil([&] { return shows(u"import-reading"_s); }));
            render(u"catalog-import-reading-"_s + name);
            // Released only after the render, then awaited up to the review, so that this reading
            // is over before the route is opened again for the CSV path.
            held->release();
            ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));

            open(u"/catalog/lines/"_s + line + u"/import"_s, locale, QSize(width, 800));
            ASSERT_TRUE(waitUntil([&] { return shows(u"import-csv-card"_s); }));
            clickShown(u"import-choose-csv"_s);
            ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
            render(u"catalog-import-review-"_s + name);
        }
    }
}

} // namespace catalogpagesrendertest
