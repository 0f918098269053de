/*
 * Checks two small status widgets: a banner that can be closed for good and a badge that shows a
 * count and pulses. For the banner, the path runs from a click on the close button to a stored
 * preference, which the next banner with the same id reads before it shows. For the badge, the
 * tests cover the text, the hidden empty pill and the rule that only a rising count starts the
 * pulse.
 */
#include "presentation/common/widgets/status/info_banner.h"

#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "prefs/preferences.h"
#include "ui/buttons/icon_button.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace infobannertest {

class DismissibleBanner : public testing::Test {
protected:
    // A banner on a screen of its own, as a calendar view would hold it.
    InfoBanner *banner(const QString &id)
    {
        InfoBanner::Options options;
        options.message = u"Two activities overlap."_s;
        options.type = InfoBannerType::warning;
        options.dismissId = id;
        auto *screen = new QWidget(&window);
        auto *made = new InfoBanner(options, &store, screen);
        window.show();
        // A child added to a window that is already on screen stays hidden until it is shown
        // itself. The banner inside then appears with it, unless it has hidden itself.
        screen->show();
        return made;
    }

    QWidget window;
    testsupport::TemporaryDataFolder folder;
    // Declared after the folder, whose path it needs, since members are set up in the declared
    // order.
    prefs::Preferences store { folder.filePath(u"prefs.ini"_s) };
};

TEST_F(DismissibleBanner, ClosingOneIdHidesItEverywhereAndAfterARestart)
{
    InfoBanner *first = banner(u"calendar_time_conflict"_s);
    ASSERT_TRUE(first->isVisible());
    QTest::mouseClick(first->findChild<ui::IconButton *>(u"infoBannerClose"_s), Qt::LeftButton);
    EXPECT_FALSE(first->isVisible());

    // A new banner on another screen reads the dismissal from the store and never appears, while
    // the one with a different id isn't affected.
    EXPECT_FALSE(banner(u"calendar_time_conflict"_s)->isVisible());
    EXPECT_TRUE(banner(u"calendar_assigned_only"_s)->isVisible());

    // A second store opened on the same file plays the restart: it can find the entry only if
    // closing the banner wrote it out. The key is "info_banner_dismissed_" followed by the id.
    prefs::Preferences restarted(folder.filePath(u"prefs.ini"_s));
    EXPECT_EQ(restarted.getBool(u"info_banner_dismissed_calendar_time_conflict"_s), true);
}

TEST_F(DismissibleBanner, AnUnreadableDismissalKeepsItHidden)
{
    // Text stands where a yes-or-no value is expected. An entry that can't be read counts as
    // dismissed, so a banner once closed doesn't come back.
    store.setString(u"info_banner_dismissed_accounts_description"_s, u"yes"_s);
    EXPECT_FALSE(banner(u"accounts_description"_s)->isVisible());
}

TEST(InfoBannerLook, WithoutAnIdItAlwaysShowsAndHasNoClose)
{
    InfoBanner::Options options;
    options.message = u"Note"_s;
    options.type = InfoBannerType::neutral;
    InfoBanner banner(options);
    banner.show();
    EXPECT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.findChild<ui::IconButton *>(u"infoBannerClose"_s), nullptr);
    EXPECT_EQ(banner.iconName(), u"info_outline"_s);
}

// Built before a layout takes it in, as a page's cards are, a banner opens no window of its own,
// which would close a pop-up menu open meanwhile; the layout shows it.
TEST(InfoBannerLook, BuiltWithoutAParentItLeavesAnOpenMenuOpenAndShowsInItsLayout)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    window.show();
    QMenu menu(&window);
    menu.addAction(u"Cancel"_s);
    // popup() returns at once, unlike exec(), so the menu stays open while the test goes on.
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(menu.isVisible());

    InfoBanner::Options options;
    options.message = u"Overdue"_s;
    options.type = InfoBannerType::error;
    auto *banner = new InfoBanner(options);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(menu.isVisible());
    column->addWidget(banner);
    // A layout in a visible window shows an added widget only through the event loop, hence the
    // wait.
    EXPECT_TRUE(testsupport::waitUntil([&] { return banner->isVisible(); }));
    EXPECT_TRUE(menu.isVisible());
    menu.close();
}

struct LabelCase {
    int count;
    QString label;
    bool pillShown;
};

class BadgeLabels : public testing::TestWithParam<LabelCase> { };

TEST_P(BadgeLabels, CapAt99AndHideAnEmptyPill)
{
    PulsingUnreadBadge pill(true, GetParam().count);
    // An empty size hint is how the pill disappears at 0: a layout gives it no room. The label
    // isn't checked in that row.
    EXPECT_EQ(pill.sizeHint().isEmpty(), !GetParam().pillShown);
    if (GetParam().pillShown) {
        EXPECT_EQ(PulsingUnreadBadge::label(GetParam().count), GetParam().label);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, BadgeLabels,
    testing::Values(LabelCase { 0, {}, false }, LabelCase { 5, u"5"_s, true },
        LabelCase { 99, u"99"_s, true }, LabelCase { 100, u"99+"_s, true }),
    [](const auto &info) { return std::to_string(info.param.count); });

TEST(BadgePulse, OnlyARisingCountPulses)
{
    PulsingUnreadBadge badge(false, 3, u"mail"_s);
    EXPECT_FALSE(badge.isPulsing());
    badge.setCount(4);
    EXPECT_TRUE(badge.isPulsing());
    // Lets the first pulse run out; otherwise the check after the fall to 2 would still see it.
    testsupport::waitUntil([&badge] { return !badge.isPulsing(); });
    badge.setCount(2);
    EXPECT_FALSE(badge.isPulsing());
    badge.setCount(2);
    EXPECT_FALSE(badge.isPulsing());
    badge.setCount(3); // above the last count seen, 2
    EXPECT_TRUE(badge.isPulsing());
}

// The argument is the progress of a pulse from 0 to 1. The badge grows to 1.35 at 0.4, dips to
// 0.95 at 0.7 and ends at exactly 1, so it doesn't jump when the pulse stops.
TEST(BadgePulse, CurveRisesDipsAndSettles)
{
    EXPECT_DOUBLE_EQ(PulsingUnreadBadge::pulseScale(0), 1.0);
    EXPECT_NEAR(PulsingUnreadBadge::pulseScale(0.4), 1.35, 1e-9);
    EXPECT_NEAR(PulsingUnreadBadge::pulseScale(0.7), 0.95, 1e-9);
    EXPECT_DOUBLE_EQ(PulsingUnreadBadge::pulseScale(1), 1.0);
}

} // namespace infobannertest
