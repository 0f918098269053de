/*
 * Runs AppImage against a scripted local server and checks which of its children is visible: the
 * shimmer while loading, then the picture or the placeholder. The views share one loader, and the
 * server's request count shows which addresses were really fetched. The placeholder icon's size is
 * checked separately as plain arithmetic.
 */
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/common/widgets/images/tv_network_image.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "ui/network_image_loader.h"
#include "ui/theme_controller.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace appimagetest {

QByteArray png()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class AppImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::applyTheme(ui::Theme::light());
        // The delay keeps the reply back long enough for the test to see the shimmer first.
        server.script("GET", u"/photo.png"_s,
            testsupport::ScriptedReply::bytes(200, png(), "image/png").withDelay(150));
        server.script(
            "GET", u"/gone.png"_s, testsupport::ScriptedReply::json(404, { { "m", "x" } }));
    }

    // An empty path and a `file:` address go through unchanged; other paths become addresses on
    // the scripted server. The fixture keeps the view.
    AppImage *image(const QString &path)
    {
        const QString url
            = path.isEmpty() || path.startsWith(u"file:"_s) ? path : server.url(path).toString();
        views.push_back(std::make_unique<AppImage>(
            AppImage::Args { .imageUrl = url, .width = 72, .height = 72, .loader = &loader }));
        views.back()->show();
        return views.back().get();
    }

    // A child that does not exist counts as not visible, so a false result does not tell the two
    // apart.
    static bool visible(QWidget *view, const QString &name)
    {
        auto *child = view->findChild<QWidget *>(name);
        return child && child->isVisible();
    }

    testsupport::ScriptedServer server;
    ui::NetworkImageLoader loader { std::make_shared<http::Client>(), nullptr, QSize(512, 512) };
    // Declared after the loader, so the views are destroyed while the loader they point to still
    // exists.
    std::vector<std::unique_ptr<AppImage>> views;
};

TEST_F(AppImageTest, ShimmersWhileLoadingThenShowsThePictureOrThePlaceholder)
{
    AppImage *loaded = image(u"/photo.png"_s);
    AppImage *missing = image(u"/gone.png"_s);
    AppImage *local = image(u"file:///etc/hostname"_s);
    AppImage *none = image(QString());
    EXPECT_TRUE(visible(loaded, u"appImageShimmer"_s));
    auto *picture = loaded->findChild<TvNetworkImage *>();
    ASSERT_TRUE(testsupport::waitUntil([&] { return picture->showsPicture(); }));
    EXPECT_FALSE(visible(loaded, u"appImageShimmer"_s));
    EXPECT_FALSE(visible(loaded, u"appImagePlaceholder"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return visible(missing, u"appImagePlaceholder"_s); }));
    // Only web addresses are fetched: a local file is never read.
    ASSERT_TRUE(testsupport::waitUntil([&] { return visible(local, u"appImagePlaceholder"_s); }));
    EXPECT_TRUE(visible(none, u"appImagePlaceholder"_s));
    EXPECT_FALSE(none->findChild<TvNetworkImage *>());
    // Four views but two requests, for the photo and the missing picture: neither the local file
    // nor the empty address reached the server.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(AppImageSizes, ThePlaceholderIconFollowsTheSmallerSide)
{
    // The icon is 0.4 of the smaller side: min(40, 200) gives 16 and min(300, 100) gives 40. A
    // side that is not set is ignored, so 200 alone gives 80.
    EXPECT_DOUBLE_EQ(AppImage::placeholderIconSize(std::nullopt, 200), 80);
    EXPECT_DOUBLE_EQ(AppImage::placeholderIconSize(40, 200), 16);
    EXPECT_DOUBLE_EQ(AppImage::placeholderIconSize(300, 100), 40);
}

} // namespace appimagetest
