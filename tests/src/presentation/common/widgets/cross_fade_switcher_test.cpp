/*
 * Checks which child a cross-fading container shows, how opaque each one is, and when the replaced
 * one is deleted. The tests set the animation's time by hand, so no real time has to pass and the
 * opacities are exact. QPointers to the replaced labels turn null on deletion, which shows the
 * moment they go.
 */
#include "presentation/common/widgets/cross_fade_switcher.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace crossfadeswitchertest {

/// The opacity `widget` is painted with: 1 without an effect.
qreal opacityOf(const QWidget *widget)
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

TEST(CrossFadeSwitcher, TheFirstChildShowsAtOnce)
{
    CrossFadeSwitcher switcher(400ms);
    auto *first = new QLabel(u"Crafting your quote"_s);
    switcher.setCurrent(first);
    EXPECT_EQ(switcher.current(), first);
    EXPECT_EQ(first->parentWidget(), &switcher);
    EXPECT_EQ(switcher.fade()->state(), QAbstractAnimation::Stopped);
    // With nothing to replace there is no fade, and the child is painted without an opacity
    // effect.
    EXPECT_EQ(first->graphicsEffect(), nullptr);
}

TEST(CrossFadeSwitcher, ANewChildFadesInOverTheOldOneWhichThenGoes)
{
    CrossFadeSwitcher switcher(400ms);
    const QPointer<QLabel> first = new QLabel(u"Crafting your quote"_s);
    switcher.setCurrent(first);
    auto *second = new QLabel(u"Almost there"_s);
    switcher.setCurrent(second);
    ASSERT_EQ(switcher.fade()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(switcher.fade()->duration(), 400);
    EXPECT_EQ(opacityOf(second), 0.0);
    EXPECT_EQ(opacityOf(first), 1.0);
    // 100 of 400 ms is a quarter of a linear fade: the new child is at 0.25 and the old one at the
    // remaining 0.75.
    switcher.fade()->setCurrentTime(100);
    EXPECT_DOUBLE_EQ(opacityOf(second), 0.25);
    EXPECT_DOUBLE_EQ(opacityOf(first), 0.75);
    switcher.fade()->setCurrentTime(400);
    // No event loop has run since the fade reached its end, so the old child must be deleted
    // directly and not by a deferred delete.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(switcher.current(), second);
    EXPECT_EQ(second->graphicsEffect(), nullptr);
}

TEST(CrossFadeSwitcher, AChildStillFadingOutGoesAtOnceForTheNext)
{
    CrossFadeSwitcher switcher(400ms);
    const QPointer<QLabel> first = new QLabel(u"Crafting your quote"_s);
    switcher.setCurrent(first);
    const QPointer<QLabel> second = new QLabel(u"Almost there"_s);
    switcher.setCurrent(second);
    // At three quarters the second child is in front with 0.75 and the first is still leaving with
    // 0.25.
    switcher.fade()->setCurrentTime(300);
    auto *third = new QLabel(u"Polishing the numbers"_s);
    switcher.setCurrent(third);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    // The new fade starts from the beginning, from the one that was in front.
    EXPECT_EQ(switcher.fade()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(opacityOf(third), 0.0);
    // The second had reached only 0.75; it jumps to full opacity because it is now the one being
    // left.
    EXPECT_EQ(opacityOf(second), 1.0);
    switcher.fade()->setCurrentTime(400);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(switcher.current(), third);
}

} // namespace crossfadeswitchertest
