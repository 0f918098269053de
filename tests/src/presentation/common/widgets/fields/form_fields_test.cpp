/*
 * Feeds the name, password and search fields and the foldable filter panel with simulated typing
 * and clicks, then checks their public state and signals. The name tests call validate() on a
 * field that is never shown. The click tests first resize and show the widget, because the suffix
 * position is worked out from its current width. The panel tests vary the window width to cross
 * the folding limit, then check that a tap on a chip is reported without the chip changing itself.
 */
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace formfieldstest {

// Hits the trailing icon by position: 22 pixels in from the right edge and 28 down, so x is 298 on
// a field 320 wide. The field must have its final width before the call, or the click lands
// elsewhere.
void clickSuffix(ui::TextField *field)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 22, 28));
}

TEST(AppFormFieldName, BlanksOnlyGetTheRequiredMessage)
{
    // The factory hands back a plain pointer and no parent is given, so the unique_ptr has to
    // delete the field.
    std::unique_ptr<AppFormField> field(
        AppFormField::name(u"Name"_s, [] { return u"Name is required"_s; }));
    field->setText(u"   "_s);
    EXPECT_FALSE(field->validate());
    EXPECT_EQ(field->errorText(), u"Name is required"_s);
    field->setText(u" Ana "_s);
    EXPECT_TRUE(field->validate());
    EXPECT_TRUE(field->errorText().isEmpty());
}

TEST(AppFormFieldName, AnOwnValidatorReplacesTheRequiredCheck)
{
    std::unique_ptr<AppFormField> field(AppFormField::name(
        u"Name"_s, [] { return u"Name is required"_s; },
        [](const QString &text) { return text == u"x"_s ? u"No x"_s : QString(); }));
    // The empty string a validator returns means "valid". Empty text passes here because the own
    // validator objects to "x" alone and the required check no longer runs.
    field->setText(u""_s);
    EXPECT_TRUE(field->validate());
    field->setText(u"x"_s);
    EXPECT_FALSE(field->validate());
    EXPECT_EQ(field->errorText(), u"No x"_s);
}

TEST(AppFormFieldPassword, TheEyeFlipsBetweenHiddenAndShown)
{
    std::unique_ptr<AppFormField> field(AppFormField::password(u"Password"_s, {}));
    field->resize(320, field->sizeHint().height());
    field->show();
    EXPECT_TRUE(field->isObscured());
    clickSuffix(field.get());
    EXPECT_FALSE(field->isObscured());
    clickSuffix(field.get());
    EXPECT_TRUE(field->isObscured());
}

TEST(SearchField, ReportsEveryChangeAndClears)
{
    SearchField field(u"Search clients"_s);
    field.resize(320, field.sizeHint().height());
    field.show();
    QSignalSpy changes(&field, &SearchField::changed);
    QTest::keyClicks(field.lineEdit(), u"oak"_s);
    EXPECT_EQ(changes.size(), 3);
    // Moving the cursor leaves the text alone but is reported too, so three typed letters and one
    // arrow key make four signals, the last still carrying "oak".
    QTest::keyClick(field.lineEdit(), Qt::Key_Left);
    ASSERT_EQ(changes.size(), 4);
    EXPECT_EQ(changes.last().at(0).toString(), u"oak"_s);
    clickSuffix(&field);
    EXPECT_EQ(field.text(), u""_s);
    EXPECT_EQ(changes.last().at(0).toString(), u""_s);
    // With the box empty, the end of the field is no clear button any more.
    clickSuffix(&field);
    EXPECT_EQ(changes.last().at(0).toString(), u""_s);
}

// The last two members are the expected outcome, the ones before them the set-up. The name becomes
// part of the test's name, so it must be unique and hold no spaces or punctuation.
struct PanelCase {
    const char *name;
    int windowWidth;
    bool withFilters;
    bool activeFilters;
    bool toggleShown;
    bool filtersShown;
};

class SearchFilterPanelTest : public testing::TestWithParam<PanelCase> { };

TEST_P(SearchFilterPanelTest, FoldsOnlyOnNarrowWindows)
{
    const PanelCase &c = GetParam();
    QWidget window;
    QList<QWidget *> filters;
    if (c.withFilters)
        filters.append(SearchFilterPanel::filterChip(u"Paid"_s, false));
    auto *panel = new SearchFilterPanel(AppLocalizations(u"en"_s),
        { .hintText = u"Search"_s, .filters = filters, .hasActiveFilters = c.activeFilters },
        &window);
    (new QVBoxLayout(&window))->addWidget(panel);
    // The case fixes the width of the window, not of the panel, which the layout's margins make
    // narrower.
    window.resize(c.windowWidth, 300);
    window.show();
    EXPECT_EQ(panel->toggleButton()->isVisible(), c.toggleShown);
    EXPECT_EQ(panel->filtersShown(), c.filtersShown);
    EXPECT_EQ(panel->activeFiltersBadge()->isVisible(), c.toggleShown && c.activeFilters);
}

// 599 and 600 sit on either side of the limit. Active filters start unfolded even at 599, and with
// no filters at all filtersShown() is true and the toggle stays away.
INSTANTIATE_TEST_SUITE_P(Widths, SearchFilterPanelTest,
    testing::Values(PanelCase { "narrowFolded", 599, true, false, true, false },
        PanelCase { "narrowWithActiveFilters", 599, true, true, true, true },
        PanelCase { "wideAlwaysShown", 600, true, false, false, true },
        PanelCase { "nothingToFold", 400, false, false, false, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SearchFilterPanel, ToggleUnfoldsAndChipsOnlyReportTaps)
{
    QWidget window;
    auto *chip = SearchFilterPanel::filterChip(u"Paid"_s, false);
    QSignalSpy taps(chip, &QAbstractButton::clicked);
    auto *panel = new SearchFilterPanel(
        AppLocalizations(u"en"_s), { .hintText = u"Search"_s, .filters = { chip } }, &window);
    (new QVBoxLayout(&window))->addWidget(panel);
    // 420 is below the folding limit, so the chip starts hidden and the toggle has to be clicked
    // before the chip can be.
    window.resize(420, 300);
    window.show();
    QTest::mouseClick(panel->toggleButton(), Qt::LeftButton);
    ASSERT_TRUE(panel->filtersShown());
    ASSERT_TRUE(chip->isVisible());
    QTest::mouseClick(chip, Qt::LeftButton);
    EXPECT_EQ(taps.size(), 1);
    // The chip was made unselected and stays so after the tap: changing the selection is left to
    // whoever listens to clicked.
    EXPECT_FALSE(chip->isChecked());
}

} // namespace formfieldstest
