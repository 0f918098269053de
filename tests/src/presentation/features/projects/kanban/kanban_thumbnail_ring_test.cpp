/*
 * Checks the ring drawn on a thumbnail that is still loading, and the figures behind it. The table
 * paints single views into a small image and samples points on the ring. The last test loads from
 * a local scripted server and compares the fraction shown with the bytes reported at that moment.
 */
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"
#include "presentation/common/projects/kanban_card/kanban_card_pictures.h"

#include "l10n/app_localizations.h"

#include "http/client.h"
#include "support/scripted_server.h"
#include "ui/network_image_loader.h"
#include "ui/theme.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kanbanthumbnailringtest {

/// Where the ring is drawn: a loading thumbnail's ring has a radius of 10 about the centre.
constexpr int kBox = 60;

// Angles start at the top and run clockwise, and y grows downwards, so x takes the sine and y
// loses the cosine: 90 degrees gives (40, 30) and 180 degrees gives (30, 40).
QPoint onRing(qreal clockwiseDegreesFromTop)
{
    const qreal radians = qDegreesToRadians(clockwiseDegreesFromTop);
    return { int(std::lround(kBox / 2 + 10 * std::sin(radians))),
        int(std::lround(kBox / 2 - 10 * std::cos(radians))) };
}

QImage paintLoading(const KanbanThumbnailView &view)
{
    const AppLocalizations l10n(u"en"_s);
    QImage image(kBox, kBox, QImage::Format_ARGB32_Premultiplied);
    // On a transparent ground the alpha of a pixel alone tells whether something was drawn there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintKanbanThumbnail(painter, QRectF(0, 0, kBox, kBox), view, false, l10n);
    painter.end();
    return image;
}

bool inked(const QImage &image, qreal degrees)
{
    // A pixel counts as drawn above about a quarter of full opacity, so a faint edge left by
    // smoothing does not count.
    return qAlpha(image.pixel(onRing(degrees))) > 64;
}

struct RingCase {
    const char *name;
    // Empty means that the size is unknown and the ring turns; 0.0 is a known share of nothing and
    // draws no arc.
    std::optional<qreal> fraction;
    qreal turn;
    QList<qreal> drawnAt;
    QList<qreal> emptyAt;
};

class KanbanThumbnailRingTest : public testing::TestWithParam<RingCase> { };

TEST_P(KanbanThumbnailRingTest, ShowsTheShareReceivedElseTurns)
{
    const RingCase &c = GetParam();
    KanbanThumbnailView view;
    view.fraction = c.fraction;
    view.turn = c.turn;
    const QImage image = paintLoading(view);
    for (const qreal degrees : c.drawnAt)
        EXPECT_TRUE(inked(image, degrees)) << degrees << " degrees";
    for (const qreal degrees : c.emptyAt)
        EXPECT_FALSE(inked(image, degrees)) << degrees << " degrees";
}

// A quarter reaches 90 degrees and nine tenths reach 324, so 300 is drawn and 340 is not. With the
// size unknown, half a turn shifts the arc by 180 degrees, and the gap moves from 315 to 135. The
// samples keep away from the arc's ends, where rounding could decide the result.
INSTANTIATE_TEST_SUITE_P(Loading, KanbanThumbnailRingTest,
    testing::Values(RingCase { "AQuarterReceived", 0.25, 0, { 20, 70 }, { 135, 225, 315 } },
        RingCase { "NineTenthsReceived", 0.9, 0, { 45, 135, 225, 300 }, { 340 } },
        RingCase { "NothingReceivedYet", 0.0, 0, {}, { 45, 135, 225, 315 } },
        RingCase { "UnknownSizeAtTheStartOfATurn", std::nullopt, 0, { 45, 135, 225 }, { 315 } },
        RingCase { "UnknownSizeAHalfTurnOn", std::nullopt, 0.5, { 45, 225, 315 }, { 135 } }),
    [](const auto &info) { return std::string(info.param.name); });

// A picture on its way reports the share of its bytes received; the board's thumbnail reads it.
TEST(KanbanThumbnailProgress, TheThumbnailFollowsTheBytesReceived)
{
    testsupport::ScriptedServer server;
    // The body is not a PNG, so the load ends with `failed` after all its bytes have arrived.
    server.script("GET", u"/big.png"_s,
        testsupport::ScriptedReply::bytes(200, QByteArray(3 * 1024 * 1024, 'x'), "image/png"));
    ui::NetworkImageLoader loader(std::make_shared<http::Client>(), nullptr, QSize(64, 64));
    KanbanCardPicturesCache pictures(loader);
    const QString url = server.url(u"/big.png"_s).toString();
    QList<std::pair<qreal, std::optional<qreal>>> seen;
    // Connected before the first thumbnail() call, which starts the load. The view is read inside
    // the handler because the fraction belongs to that moment. Reports without a positive total
    // are skipped, as they give no share to compare.
    QObject::connect(&loader, &ui::NetworkImageLoader::progress, &loader,
        [&](const QString &key, qint64 received, qint64 total) {
            if (key == url && total > 0)
                seen << std::pair(qreal(received) / qreal(total), pictures.thumbnail(url).fraction);
        });
    QSignalSpy failed(&loader, &ui::NetworkImageLoader::failed);

    EXPECT_FALSE(pictures.thumbnail(url).fraction.has_value()) << "nothing received yet";
    ASSERT_TRUE(failed.wait(5000)) << "the bytes are no picture";
    ASSERT_FALSE(seen.isEmpty());
    for (const auto &[expected, shown] : seen) {
        ASSERT_TRUE(shown.has_value());
        EXPECT_DOUBLE_EQ(*shown, expected);
    }
    // The last report covers the whole body, so the fraction has reached 1 before the loader drops
    // it.
    EXPECT_DOUBLE_EQ(seen.last().first, 1.0);
    EXPECT_FALSE(loader.fractionReceived(url).has_value()) << "forgotten once the load ends";
}

} // namespace kanbanthumbnailringtest
