/*
 * Requests map tiles from one shared backend process and checks their look and the paths that are
 * refused. No request carries a token, so each answer also shows that tiles need no session.
 */
#include "backend_process.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Reply;

namespace maptilesstandintest {

class MapTilesStandIn : public testing::Test {
protected:
    static void SetUpTestSuite() { shared = new BackendProcess(); }
    static void TearDownTestSuite() { delete shared; }

    // Uses EXPECT because ASSERT can't be used in a function that returns a value. Data that can't
    // be decoded gives a null image, which the callers' size check stops before any pixel is read.
    static QImage tile(const QString &path)
    {
        const Reply reply = shared->get(path, QString());
        EXPECT_EQ(reply.status, 200) << path.toStdString();
        return QImage::fromData(reply.bytes, "PNG");
    }

    static inline BackendProcess *shared = nullptr;
};

TEST_F(MapTilesStandIn, ServesDecodablePlainTilesWithoutASession)
{
    const QImage light = tile(u"/map-tiles/rastertiles/voyager/14/6063/9293.png"_s);
    const QImage dark = tile(u"/map-tiles/dark_all/14/6063/9293.png"_s);
    ASSERT_EQ(light.size(), QSize(256, 256));
    ASSERT_EQ(dark.size(), QSize(256, 256));
    // The ground follows the style; neighbouring tiles are told apart by a checked ground.
    EXPECT_GT(qGray(light.pixel(128, 40)), 200);
    EXPECT_LT(qGray(dark.pixel(128, 40)), 80);
    const QImage neighbour = tile(u"/map-tiles/rastertiles/voyager/14/6064/9293.png"_s);
    EXPECT_NE(neighbour.pixel(128, 40), light.pixel(128, 40));
    // The tile's numbers are written in its middle row.
    bool written = false;
    // Scans one row of the light tile and stops at the first dark pixel, which the pale ground
    // alone wouldn't contain.
    for (int x = 0; x < 256 && !written; ++x)
        written = qGray(light.pixel(x, 130)) < 120;
    EXPECT_TRUE(written);
}

TEST_F(MapTilesStandIn, PathsThatNameNoTileAreNotFound)
{
    // Zoom 3 has 2^3 = 8 columns and rows, numbered 0 to 7, so 8 and -1 both fall outside. At zoom
    // 0 the single tile 0/0 exists.
    for (const QString &path :
        { u"/map-tiles/dark_all/3/8/0.png"_s, u"/map-tiles/dark_all/3/0/8.png"_s,
            u"/map-tiles/dark_all/20/0/0.png"_s, u"/map-tiles/dark_all/3/-1/0.png"_s,
            u"/map-tiles/dark_all/3/1/1.jpg"_s, u"/map-tiles/3/1/1.png"_s })
        EXPECT_EQ(shared->get(path, QString()).status, 404) << path.toStdString();
    EXPECT_EQ(shared->get(u"/map-tiles/dark_all/0/0/0.png"_s, QString()).status, 200);
}

} // namespace maptilesstandintest
