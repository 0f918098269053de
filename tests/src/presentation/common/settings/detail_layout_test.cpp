/*
 * Checks the rule behind a detail page's layout as a table of cases, without any provider. A
 * user's own rows or columns decides; with auto, or with no user settings, the company decides.
 * The company stacks a page when its layout is rows and its list of pages is empty or names that
 * page.
 */
#include "presentation/common/settings/detail_layout.h"

#include "data/models/calendar/calendar_settings.h"
#include "data/models/identity/user_settings.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace detaillayouttest {

// Returns an optional so that a case can put it where another puts `std::nullopt` for settings not
// loaded.
std::optional<UserSettings> user(const QString &layout)
{
    UserSettings settings;
    settings.detailLayout = layout;
    return settings;
}

std::optional<CalendarSettings> company(const QString &layout, const QStringList &stacked = {})
{
    CalendarSettings settings = CalendarSettings::defaults();
    settings.activityDetailLayout = layout;
    settings.stackedDetailScreens = stacked;
    return settings;
}

struct LayoutCase {
    const char *name;
    std::optional<UserSettings> user;
    std::optional<CalendarSettings> company;
    DetailScreen screen;
    bool rows;
};

class DetailRowsLayout : public testing::TestWithParam<LayoutCase> { };

TEST_P(DetailRowsLayout, TheUsersChoiceWinsElseTheCompanys)
{
    const LayoutCase &c = GetParam();
    EXPECT_EQ(detailRowsLayoutFor(c.user, c.company, c.screen), c.rows);
}

// With auto and company rows for `project` alone, `project` gives true and `activity` gives false,
// while an empty list gives true for `account`. The names become test names, so they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Choices, DetailRowsLayout,
    testing::Values(LayoutCase { "userRowsOverCompanyColumns", user(u"rows"_s),
                        company(u"columns"_s), DetailScreen::client, true },
        LayoutCase { "userColumnsOverCompanyRows", user(u"columns"_s), company(u"rows"_s),
            DetailScreen::activity, false },
        LayoutCase { "autoWithEmptyListStacksEveryPage", user(u"auto"_s), company(u"rows"_s),
            DetailScreen::account, true },
        LayoutCase { "listStacksOnlyItsPages", user(u"auto"_s),
            company(u"rows"_s, { u"project"_s }), DetailScreen::project, true },
        LayoutCase { "pageOutsideTheList", user(u"auto"_s), company(u"rows"_s, { u"project"_s }),
            DetailScreen::activity, false },
        LayoutCase { "companyNotRows", user(u"auto"_s), company(u"columns"_s),
            DetailScreen::project, false },
        LayoutCase { "settingsNotLoadedFollowCompany", std::nullopt, company(u"rows"_s),
            DetailScreen::client, true },
        LayoutCase {
            "companyNotLoaded", user(u"auto"_s), std::nullopt, DetailScreen::client, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace detaillayouttest
