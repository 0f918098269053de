/*
 * Checks the zoom that zoomPageChanges adds to a router's page changes, by moving its animation to
 * chosen times and reading single pixels of what the view draws. Two pages with differently
 * coloured blocks tell the leaving page, the entering page and the ground apart. Other tests start
 * a second change midway, click during a zoom, settle the window and ask for fewer animations. The
 * last test saves pictures of realistic pages midway through a zoom.
 */
#include "core/theme/page_zoom_transition.h"

#include "core/theme/tv_colors.h"
#include "src/core/theme/argb_text.h"

#include "app_theme_for_tests.h"
#include "router/router.h"
#include "support/render_folder.h"
#include "support/wait.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/list_tile.h"
#include "ui/theme_controller.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using themetest::argbText;

namespace {

// The two blocks differ from each other and from both grounds, so one pixel is enough to tell what
// was drawn there.
constexpr QRgb kLeavingBlock = 0xFF3366CC;
constexpr QRgb kEnteringBlock = 0xFF22AA44;

// A transparent page with one block of colour in its middle, half its width and height, and a
// button in its lower corner.
class BlockPage final : public QWidget {
public:
    explicit BlockPage(QRgb colour)
        : _colour(colour)
    {
        auto *button = new QPushButton(u"Go"_s, this);
        button->setObjectName(u"pageButton"_s);
        // Lies below the block and away from the points whose pixels the tests read, so it does
        // not disturb them.
        button->setGeometry(10, 160, 60, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // In a view of 400 by 200 the block starts at (100, 50) and is 200 by 100, which puts the
        // point (200, 100) inside it and (3, 3) outside.
        QPainter(this).fillRect(
            QRect(width() / 4, height() / 4, width() / 2, height() / 2), QColor::fromRgba(_colour));
    }

private:
    QRgb _colour;
};

// The colour is captured by value, because the router calls the builder after this function has
// returned.
router::PageBuilder blockPage(QRgb colour)
{
    return [colour](const router::RouteState &) -> QWidget * { return new BlockPage(colour); };
}

class PageZoom : public testing::TestWithParam<ui::Brightness> {
protected:
    void SetUp() override
    {
        // Applied first, so that the view is shown and zooms with the ground of the brightness
        // under test.
        testsupport::applyAppTheme(GetParam() == ui::Brightness::Dark);
        (new QVBoxLayout(&window))->setContentsMargins(0, 0, 0, 0);
        window.layout()->addWidget(router.view());
        window.resize(400, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        testsupport::settleLayouts();
    }
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    QString ground() const
    {
        // Written out rather than read from the theme, so that the zoom's ground is checked
        // against fixed values.
        return GetParam() == ui::Brightness::Dark ? u"#FF0F1A26"_s : u"#FFFAF8F3"_s;
    }

    // The running zoom's animation, or null when none runs.
    QAbstractAnimation *zoom() const
    {
        // A cover can still be a child of the view after its zoom has ended, so only a visible one
        // counts as running.
        for (const QWidget *cover : router.view()->findChildren<QWidget *>(u"pageTransition"_s)) {
            if (cover->isVisible())
                return cover->findChild<QAbstractAnimation *>();
        }
        return nullptr;
    }

    // What the router's view draws, transparent where nothing is drawn.
    QImage drawn() const
    {
        QImage image(router.view()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // With DrawChildren alone the view's own background is left out, so pixels that no child
        // paints keep an alpha of 0. The tests use this to tell a painted ground from none.
        router.view()->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }

    // What the view draws at the given point of the running zoom.
    QImage at(int milliseconds) const
    {
        // Sets the time by hand, so the frame does not depend on the machine's speed. A zoom must
        // be running, since the pointer is not checked. Moving to the full duration stops the
        // animation, and the frame drawn then is the one after the zoom.
        zoom()->setCurrentTime(milliseconds);
        return drawn();
    }

    router::Router router {
        {
            router::Route { .path = u"/leaving"_s, .builder = blockPage(kLeavingBlock) },
            router::Route { .path = u"/entering"_s, .builder = blockPage(kEnteringBlock) },
        },
        { .initialLocation = u"/leaving"_s }
    };
    // Declared after the router and so destroyed before it, along with the view that its layout
    // made a child of it.
    QWidget window;
};

TEST_P(PageZoom, TheEnteringPageZoomsAndFadesInOverTheGroundThenStandsAlone)
{
    // The function tells whether the user wants fewer animations; false keeps the zoom on.
    zoomPageChanges(router, [] { return false; });
    router.go(u"/entering"_s);
    ASSERT_NE(zoom(), nullptr);
    EXPECT_EQ(zoom()->state(), QAbstractAnimation::Running);

    // The third point is on the leftmost column of the full-size block. It shows ground while the
    // entering page is drawn smaller, and the block's colour once the page has its real size.
    const QPoint middle(200, 100), corner(3, 3), insideTheBlocksEdge(100, 100);
    QImage frame = at(0);
    EXPECT_EQ(argbText(frame.pixel(middle)), argbText(kLeavingBlock)) << "the leaving page first";
    EXPECT_EQ(argbText(frame.pixel(corner)), ground());

    frame = at(55);
    const QString faded = argbText(frame.pixel(middle));
    // Midway the pixel only has to differ from both blocks and the ground, which leaves the exact
    // fading curve open.
    EXPECT_NE(faded, argbText(kEnteringBlock)) << "half faded in";
    EXPECT_NE(faded, argbText(kLeavingBlock));
    EXPECT_NE(faded, ground());

    // By 80 ms the entering page is opaque but not yet at full size, so the middle has its final
    // colour while the edge does not.
    frame = at(80);
    EXPECT_EQ(argbText(frame.pixel(middle)), argbText(kEnteringBlock));
    EXPECT_EQ(argbText(frame.pixel(corner)), ground());
    // The block is still drawn smaller than it stands, and its own ground hides the leaving one.
    EXPECT_EQ(argbText(frame.pixel(insideTheBlocksEdge)), ground());

    // Reaching the full duration ends the zoom, so zoom() finds nothing from here on and the page
    // is drawn without a cover.
    frame = at(int(kPageZoomDuration.count()));
    EXPECT_EQ(zoom(), nullptr);
    EXPECT_EQ(argbText(frame.pixel(middle)), argbText(kEnteringBlock));
    EXPECT_EQ(argbText(frame.pixel(insideTheBlocksEdge)), argbText(kEnteringBlock));
    EXPECT_EQ(qAlpha(frame.pixel(corner)), 0) << "nothing is painted behind the page";
}

TEST_P(PageZoom, AChangeDuringAZoomStartsFromWhatItShowedAndEndsIt)
{
    zoomPageChanges(router, [] { return false; });
    router.go(u"/entering"_s);
    // Leaves the first zoom at the moment when the entering page is already opaque, so the next
    // zoom has a definite colour to start from.
    at(80);
    // Becomes null if the animation is deleted, so the check below accepts an animation that is
    // gone as well as one that has stopped.
    const QPointer<QAbstractAnimation> first = zoom();
    router.go(u"/leaving"_s);
    ASSERT_NE(zoom(), nullptr);
    EXPECT_NE(zoom(), first);
    EXPECT_TRUE(!first || first->state() == QAbstractAnimation::Stopped) << "the first one ended";
    EXPECT_EQ(argbText(at(0).pixel(200, 100)), argbText(kEnteringBlock)) << "what was shown";
    EXPECT_EQ(argbText(at(80).pixel(200, 100)), argbText(kLeavingBlock)) << "the page alone";
}

TEST_P(PageZoom, TheEnteringPageTakesClicksWhileItZooms)
{
    zoomPageChanges(router, [] { return false; });
    router.go(u"/entering"_s);
    ASSERT_NE(zoom(), nullptr);
    // The router already names the entering page as current while it zooms, so this is that page's
    // button and not the leaving one's.
    auto *button = router.currentPage()->findChild<QPushButton *>(u"pageButton"_s);
    const QSignalSpy clicked(button, &QPushButton::clicked);
    // Sent to the window rather than to the button, so that Qt looks for the widget under the
    // pointer; a cover that took mouse input would make this fail.
    QTest::mouseClick(
        window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&window, button->rect().center()));
    EXPECT_EQ(clicked.count(), 1);
    // The click must not cut the zoom short either.
    EXPECT_EQ(zoom()->state(), QAbstractAnimation::Running);
}

TEST_P(PageZoom, SettlingTheWindowEndsTheZoom)
{
    zoomPageChanges(router, [] { return false; });
    router.go(u"/entering"_s);
    ASSERT_NE(zoom(), nullptr);
    // Settling finishes the running zoom instead of waiting beside it, so a picture taken
    // afterwards shows the page alone, with no ground painted by the zoom.
    EXPECT_TRUE(testsupport::settleWindow(window));
    EXPECT_EQ(zoom(), nullptr);
    EXPECT_EQ(qAlpha(drawn().pixel(3, 3)), 0);
}

TEST_P(PageZoom, AskingForFewerAnimationsChangesPagesAtOnce)
{
    // A user who asked for fewer animations.
    zoomPageChanges(router, [] { return true; });
    router.go(u"/entering"_s);
    // Searches for a cover whether visible or not, which is stricter than zoom(): with fewer
    // animations none may be created.
    EXPECT_EQ(router.view()->findChild<QWidget *>(u"pageTransition"_s), nullptr);
    const QImage frame = drawn();
    EXPECT_EQ(argbText(frame.pixel(200, 100)), argbText(kEnteringBlock));
    EXPECT_EQ(qAlpha(frame.pixel(3, 3)), 0);
}

INSTANTIATE_TEST_SUITE_P(Themes, PageZoom,
    testing::Values(ui::Brightness::Light, ui::Brightness::Dark),
    [](const auto &info) { return info.param == ui::Brightness::Dark ? "dark" : "light"; });

// Two pages as the application shows them, for a picture of the zoom between them.
QWidget *zoomSamplePage(const QString &title, const QStringList &rows, const QString &action)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 20, 24, 20);
    auto *heading = new QLabel(title);
    heading->setFont(ui::theme().font(ui::theme().text.headlineSmall));
    layout->addWidget(heading);
    auto *card = new ui::Card;
    for (const QString &row : rows)
        card->contentLayout()->addWidget(new ui::ListTile(row, u"Lisbon · 3 projects"_s));
    layout->addWidget(card);
    layout->addWidget(new ui::Button(action), 0, Qt::AlignLeft);
    layout->addStretch();
    return page;
}

// One picture: its name in the file and the test, the brightness, and a wide or narrow window.
struct ZoomPictureCase {
    const char *name;
    ui::Brightness brightness;
    int width;
};

class PageZoomPicture : public testing::TestWithParam<ZoomPictureCase> {
protected:
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }
};

TEST_P(PageZoomPicture, MidwayIntoAPngFile)
{
    const ZoomPictureCase &c = GetParam();
    // Comes before the router, because zoomSamplePage reads the theme's heading font while it
    // builds a page.
    testsupport::applyAppTheme(c.brightness == ui::Brightness::Dark);
    router::Router router { {
                                router::Route { .path = u"/clients"_s,
                                    .builder =
                                        [](const auto &) {
                                            return zoomSamplePage(u"Clients"_s,
                                                { u"Birch Ltd"_s, u"Ash Homes"_s, u"Oak & Co"_s },
                                                u"New client"_s);
                                        } },
                                router::Route { .path = u"/quotes"_s,
                                    .builder =
                                        [](const auto &) {
                                            return zoomSamplePage(u"Quotes"_s,
                                                { u"Quote 2026-014"_s, u"Quote 2026-015"_s },
                                                u"New quote"_s);
                                        } },
                            },
        { .initialLocation = u"/clients"_s } };
    // The application's background: the ground of the brightness behind every page.
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
    window.setPalette(palette);
    (new QVBoxLayout(&window))->setContentsMargins(0, 0, 0, 0);
    window.layout()->addWidget(router.view());
    window.resize(c.width, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testsupport::settleLayouts();
    // Turned on once the first page stands, so that the change to the quotes is the one that
    // zooms.
    zoomPageChanges(router, [] { return false; });
    router.go(u"/quotes"_s);
    auto *zoom = router.view()->findChild<QAbstractAnimation *>();
    ASSERT_NE(zoom, nullptr);
    // Lies just past the 55 ms at which the test above finds the colours mixed and before the 80
    // ms at which the entering page is opaque.
    zoom->setCurrentTime(60);
    const QString file
        = testsupport::renderFolder() + u"/page-zoom-"_s + QString::fromLatin1(c.name) + u".png"_s;
    // Grabs the whole window and not just the view, so the picture includes the ground behind the
    // pages.
    ASSERT_TRUE(window.grab().save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, PageZoomPicture,
    testing::Values(ZoomPictureCase { "light-1280", ui::Brightness::Light, 1280 },
        ZoomPictureCase { "dark-1280", ui::Brightness::Dark, 1280 },
        ZoomPictureCase { "light-500", ui::Brightness::Light, 500 },
        ZoomPictureCase { "dark-500", ui::Brightness::Dark, 500 }),
    [](const auto &info) {
        std::string name = info.param.name;
        // Hyphens are not allowed in test names, so light-1280 becomes light_1280.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
