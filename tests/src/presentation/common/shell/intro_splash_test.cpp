/*
 * Drives the intro layer over an application label through a scripted player, named timers and the
 * fade, so no test waits for real playback. make() builds the splash and its createVideo callback
 * leaves the player in video, where a test reads what the splash asked of it and sends signals
 * back. Layer, timers and fade are found by object name, and fire() and endFade() push them
 * forward. The last two tests run MediaIntroVideo itself on a missing and a broken file.
 */
#include "presentation/common/shell/intro_splash.h"

#include "presentation/common/shell/intro_video.h"

#include "support/render_folder.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A player that answers as the test tells it.
class ScriptedVideo final : public IntroVideo {
public:
    // Ready and Fails answer inside initialize(), before it returns. Silent emits nothing, which
    // leaves the splash to its timers.
    enum class Start { Ready, Fails, Silent };

    ScriptedVideo(Start start, QObject *parent)
        : IntroVideo(parent)
        , _start(start)
    { }

    void initialize() override
    {
        // Counted before any signal, because directly connected slots run inside this call.
        ++initializations;
        if (_start == Start::Ready)
            emit ready();
        else if (_start == Start::Fails)
            emit failed(u"no video playback"_s);
    }
    void play() override { ++plays; }
    [[nodiscard]] QImage currentFrame() const override { return frame; }
    void reportError() { emit failed(u"decoder error"_s); }
    void showFrame(QImage shown)
    {
        // Stored before the signal, so a slot that calls currentFrame() gets the new picture.
        frame = std::move(shown);
        emit frameChanged();
    }

    QImage frame;

    int initializations = 0;
    int plays = 0;

private:
    Start _start;
};

// Fires a timer now instead of waiting for it.
void fire(QTimer *timer)
{
    // An ASSERT here leaves only fire(), not the calling test: the failure is recorded and the
    // test goes on.
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    // A stopped timer is active again only if its slot restarts it, which the second fire(recheck)
    // below depends on.
    timer->stop();
    // The timeout signal is private to QTimer and cannot be emitted from outside, so it is invoked
    // by name.
    QMetaObject::invokeMethod(timer, "timeout");
}

class IntroSplashTest : public testing::Test {
protected:
    IntroSplash *make(ScriptedVideo::Start start, bool reduceAnimations = false)
    {
        auto *app = new QLabel(u"application"_s);
        app->setObjectName(u"application"_s);
        // The firstFrameHeldBack callback reads held at each call, so a test can change the answer
        // after the splash is built.
        IntroSplash::Settings settings { .backgroundColor = QColor(0xFF22384F),
            .videoAsset = u"assets/intro/intro.mp4"_s,
            .reduceAnimations = reduceAnimations,
            .firstFrameHeldBack = [this] { return held; },
            .createVideo = [this, start](const QString &, QObject *parent) -> IntroVideo * {
                // The path is ignored, so no asset has to exist. The QPointer turns null when the
                // player is deleted, which is how tests see that it was released.
                video = new ScriptedVideo(start, parent);
                return video;
            } };
        splash = std::make_unique<IntroSplash>(app, settings);
        splash->resize(800, 600);
        return splash.get();
    }

    [[nodiscard]] QWidget *layer() const { return splash->findChild<QWidget *>(u"intro-splash"_s); }
    [[nodiscard]] QTimer *fallback() const
    {
        return splash->findChild<QTimer *>(u"introFallbackTimer"_s);
    }
    [[nodiscard]] QVariantAnimation *fade() const
    {
        return splash->findChild<QVariantAnimation *>(u"introFade"_s);
    }
    // Setting the time to the full duration makes Qt finish the animation within this call, so the
    // results can be checked on the next line.
    void endFade() const { fade()->setCurrentTime(fade()->duration()); }

    bool held = false;
    QPointer<ScriptedVideo> video;
    // Declared last and so destroyed first, while held and video, which its callbacks use, still
    // exist.
    std::unique_ptr<IntroSplash> splash;
};

TEST_F(IntroSplashTest, ReducedAnimationsShowTheApplicationAlone)
{
    make(ScriptedVideo::Start::Ready, true)->show();

    EXPECT_TRUE(splash->isDone());
    EXPECT_EQ(layer(), nullptr);
    EXPECT_TRUE(video.isNull());
    EXPECT_TRUE(splash->findChild<QLabel *>(u"application"_s)->isVisible());
}

TEST_F(IntroSplashTest, WithoutVideoPlaybackTheColourFadesOutAtOnce)
{
    make(ScriptedVideo::Start::Fails)->show();

    ASSERT_NE(layer(), nullptr);
    EXPECT_TRUE(splash->isFadingOut());
    // The limit timer still exists after the failure but is stopped, so it cannot end an intro
    // that is already fading.
    EXPECT_FALSE(fallback()->isActive());
    ASSERT_NE(fade(), nullptr);
    EXPECT_EQ(fade()->duration(), 320);
    EXPECT_EQ(fade()->state(), QAbstractAnimation::Running);

    endFade();

    EXPECT_TRUE(splash->isDone());
    // No event loop runs between endFade() and this check, so the layer must be gone at once and
    // not merely scheduled for deletion.
    EXPECT_EQ(layer(), nullptr);
    EXPECT_TRUE(video.isNull());
}

TEST_F(IntroSplashTest, APlayingVideoEndsAfterFiveSecondsWithAnEaseOutFade)
{
    make(ScriptedVideo::Start::Ready)->show();
    EXPECT_EQ(video->plays, 1);
    EXPECT_EQ(fallback()->interval(), 5000);
    EXPECT_FALSE(splash->isFadingOut());

    fire(fallback());

    ASSERT_TRUE(splash->isFadingOut());
    // Half of the 320 ms duration. A linear fade from 1 to 0 would stand at 0.5 here.
    fade()->setCurrentTime(160);
    const qreal halfway = fade()->currentValue().toReal();
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, 0.5); // ease-out: most of the fade happens early
    EXPECT_NE(layer(), nullptr);
    endFade();
    EXPECT_TRUE(splash->isDone());
}

TEST_F(IntroSplashTest, APlaybackErrorEndsTheIntroOnce)
{
    make(ScriptedVideo::Start::Ready)->show();

    video->reportError();
    // Kept to prove that the second error neither replaces this animation nor adds another beside
    // it.
    QVariantAnimation *first = fade();
    video->reportError();

    EXPECT_TRUE(splash->isFadingOut());
    EXPECT_FALSE(fallback()->isActive());
    EXPECT_EQ(splash->findChildren<QVariantAnimation *>().size(), 1);
    EXPECT_EQ(fade(), first);
}

TEST_F(IntroSplashTest, TheLimitWaitsUntilTheFirstFrameIsNoLongerHeldBack)
{
    held = true;
    make(ScriptedVideo::Start::Silent)->show();
    auto *recheck = splash->findChild<QTimer *>(u"introOnScreenTimer"_s);
    ASSERT_NE(recheck, nullptr);
    EXPECT_EQ(recheck->interval(), 50);
    // No limit timer exists while the first frame is held back, so that time does not count
    // against the five seconds.
    EXPECT_EQ(fallback(), nullptr);

    fire(recheck);
    EXPECT_EQ(fallback(), nullptr);
    EXPECT_EQ(video->initializations, 0);

    held = false;
    fire(recheck);
    ASSERT_NE(fallback(), nullptr);
    EXPECT_TRUE(fallback()->isActive());
    EXPECT_EQ(video->initializations, 1);
}

TEST_F(IntroSplashTest, TheApplicationRunsUnderTheLayerUntilTheFadeEnds)
{
    make(ScriptedVideo::Start::Silent)->show();
    const QPoint centre = splash->rect().center();
    auto *app = splash->findChild<QLabel *>(u"application"_s);

    EXPECT_TRUE(app->isVisible());
    EXPECT_EQ(app->geometry(), splash->rect());
    // childAt() returns the topmost visible child, so the layer covers the application even though
    // the label is visible and full size.
    EXPECT_EQ(splash->childAt(centre), layer());

    fire(fallback());
    endFade();

    EXPECT_EQ(splash->childAt(centre), app);
}

// Drawn into build/ui-renders/intro-splash-*.png: the brand colour over the whole window and the
// playing video inside the 360 by 360 box at its centre, wide or narrow.
TEST_F(IntroSplashTest, TheBrandColourCoversTheWindowAndTheVideoPlaysInItsCentredBox)
{
    constexpr QRgb kBrand = 0xFF22384F;
    constexpr QRgb kVideo = 0xFFE8D5A0;
    for (const int width : { 1280, 500 }) {
        SCOPED_TRACE(width);
        make(ScriptedVideo::Start::Ready);
        splash->resize(width, 800);
        splash->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(splash.get()));
        // With 640 by 480 scaled into the 360 px box, the picture becomes 360 by 270: 180 px to
        // each side of the centre and 135 px above and below.
        QImage frame(640, 480, QImage::Format_RGB32);
        frame.fill(kVideo);
        video->showFrame(frame);

        const QImage picture = splash->grab().toImage();
        EXPECT_TRUE(picture.save(testsupport::renderFolder() + u"/intro-splash-"_s
            + QString::number(width) + u".png"_s));
        const QPoint centre(width / 2, 400);
        const int half = IntroSplash::kVideoSide / 2;
        EXPECT_EQ(picture.pixel(2, 2), kBrand);
        EXPECT_EQ(picture.pixel(width - 3, 797), kBrand);
        EXPECT_EQ(picture.pixel(centre), kVideo);
        // A 4:3 video fills the box's width and keeps its proportions.
        EXPECT_EQ(picture.pixel(centre + QPoint(half - 2, 0)), kVideo);
        EXPECT_EQ(picture.pixel(centre + QPoint(half + 2, 0)), kBrand);
        // 178 px below the centre is inside the box but past the video's 135 px, so the brand
        // colour shows.
        EXPECT_EQ(picture.pixel(centre + QPoint(0, half - 2)), kBrand);
        // 180 * 3 / 4 - 2 gives 133 px, just inside the video's lower edge.
        EXPECT_EQ(picture.pixel(centre + QPoint(0, half * 3 / 4 - 2)), kVideo);
    }
}

TEST(MediaIntroVideoTests, AMissingVideoFailsAtOnce)
{
    MediaIntroVideo video(QDir::temp().absoluteFilePath(u"no-such-intro.mp4"_s));
    QStringList failures;
    QObject::connect(&video, &IntroVideo::failed, [&](const QString &why) { failures << why; });

    // The failure must arrive during this call, since no events are processed before the count is
    // checked.
    video.initialize();

    EXPECT_EQ(failures.size(), 1);
}

TEST(MediaIntroVideoTests, AFileThatIsNoVideoFailsInsteadOfCrashing)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"intro.mp4"_s, "this is not a video");
    MediaIntroVideo video(path);
    int failures = 0;
    int ready = 0;
    QObject::connect(&video, &IntroVideo::failed, [&] { ++failures; });
    QObject::connect(&video, &IntroVideo::ready, [&] { ++ready; });

    video.initialize();

    EXPECT_TRUE(testsupport::waitUntil([&] { return failures > 0; }));
    EXPECT_EQ(ready, 0);
}

} // namespace
