/*
 * Drives the navigation, table, avatar, badge, progress and picker widgets with synthetic clicks
 * and key presses, then reads back their public state, signals and painted pixels. Widget tests
 * build on a shared fixture: place() takes a new widget and hands it back, and window serves as
 * the parent of pickers. Many expected colours and sizes are read from ui::theme(), so they follow
 * a change of the theme's values. Steps inside a test lean on the ones before them: selections and
 * signal counts carry over, so an inserted click or key shifts the numbers expected later.
 */
#include "ui/avatar.h"
#include "ui/badge.h"
#include "ui/buttons/segmented_button.h"
#include "ui/data_table.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/navigation/navigation_drawer.h"
#include "ui/navigation/navigation_rail.h"
#include "ui/navigation/tab_bar.h"
#include "ui/pickers/clock_format.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/pickers/time_picker.h"
#include "ui/progress/circular_progress.h"

#include "support/windows_shown.h"
#include "ui_test_host.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

class Navigation : public UiTest { };

TEST_F(Navigation, TabsFollowClicksAndArrowKeys)
{
    auto *tabs = place(new ui::TabBar);
    tabs->addTab(u"Overview"_s);
    tabs->addTab(u"Quotes"_s);
    tabs->addTab(u"Files"_s);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QSignalSpy changed(tabs, &ui::TabBar::currentChanged);
    // The tabs are hit through itemRect(), in the bar's own coordinates, because the events go to
    // the bar itself and not to a child per tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(tabs->labelColor(2), ui::theme().colors.primary);
    EXPECT_EQ(tabs->labelColor(0), ui::theme().colors.onSurfaceVariant);
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(tabs, Qt::Key_Right);
    // The second Right arrives on the last tab and must neither wrap to 0 nor emit. That leaves
    // three changes in all: 0 to 2 by the click, 2 to 1 by Left, 1 to 2 by the first Right.
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(tabs->height(), ui::theme().components.tabs.height);

    // Picking the tab shown again changes nothing but is heard as a pick.
    QSignalSpy picked(tabs, &ui::TabBar::activated);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    EXPECT_EQ(changed.count(), 3);
    // An assertion that stops the test, since first() on an empty spy would read past its end.
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().first().toInt(), 2);
}

TEST_F(Navigation, RailAndDrawerMoveWithUpAndDown)
{
    auto *rail = place(new ui::NavigationRail);
    rail->addDestination(u"Clients"_s, u"people"_s);
    rail->addDestination(u"Projects"_s, u"view_kanban"_s);
    auto *drawer = place(new ui::NavigationDrawer);
    drawer->addDestination(u"Clients"_s, u"people"_s);
    drawer->addDestination(u"Projects"_s, u"view_kanban"_s);
    QTest::keyClick(rail, Qt::Key_Down);
    EXPECT_EQ(rail->currentIndex(), 1);
    // Already on the last destination, so Down stays at 1 instead of wrapping to 0.
    QTest::keyClick(rail, Qt::Key_Down);
    EXPECT_EQ(rail->currentIndex(), 1);
    QTest::mouseClick(drawer, Qt::LeftButton, {}, drawer->itemRect(1).center());
    EXPECT_EQ(drawer->currentIndex(), 1);
    QTest::keyClick(drawer, Qt::Key_Up);
    EXPECT_EQ(drawer->currentIndex(), 0);
    EXPECT_EQ(rail->indicatorColor(), ui::theme().colors.secondaryContainer);
    EXPECT_EQ(rail->sizeHint().width(), ui::theme().components.navigation.railWidth);
}

TEST_F(Navigation, SegmentsSelectOneOrSeveral)
{
    auto *segments = new ui::SegmentedButton;
    segments->addSegment(u"Day"_s);
    segments->addSegment(u"Week"_s);
    segments->addSegment(u"Month"_s);
    place(segments);
    // In single selection the second click replaces the first, leaving {2} and not {1, 2}. The
    // click also leaves the keyboard focus on segment 2, where the Left key below starts from.
    QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(1).center());
    QTest::mouseClick(segments, Qt::LeftButton, {}, segments->itemRect(2).center());
    EXPECT_EQ(segments->selected(), QSet<int> { 2 });
    EXPECT_EQ(segments->segmentColor(2), ui::theme().colors.secondaryContainer);
    // Switching the mode keeps the selection made so far, which the check after the Left key
    // relies on.
    segments->setMultiSelect(true);
    QTest::keyClick(segments, Qt::Key_Left); // moves focus only
    EXPECT_EQ(segments->selected(), QSet<int> { 2 });
    QTest::keyClick(segments, Qt::Key_Space);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. Sets with one element do not need them.
    EXPECT_EQ(segments->selected(), (QSet<int> { 1, 2 }));
    // Space toggles: the focus is still on segment 1, so a second press takes it out again and
    // leaves {2}.
    QTest::keyClick(segments, Qt::Key_Space);
    EXPECT_EQ(segments->selected(), QSet<int> { 2 });
}

// A segment whose label does not fit its equal share takes the room its label asks for from a
// shorter one, then gives up its icon, and only then ends in an ellipsis.
TEST_F(Navigation, SegmentsShareTheirWidthSoThatLabelsShowWhole)
{
    auto *segments = new ui::SegmentedButton;
    segments->addSegment(u"Datos"_s, u"edit"_s);
    segments->addSegment(u"Vista previa en tiempo real"_s, u"picture_as_pdf"_s);
    place(segments);
    // Reads both labels afresh on every call, so the same helper serves after each change of
    // width.
    const auto shown = [segments] {
        return QStringList { segments->shownLabel(0), segments->shownLabel(1) };
    };
    const QStringList whole { u"Datos"_s, u"Vista previa en tiempo real"_s };
    // At the preferred width there is room for equal shares, the starting point that the narrower
    // widths below depart from.
    segments->setFixedWidth(segments->sizeHint().width());
    EXPECT_EQ(shown(), whole);
    EXPECT_EQ(segments->itemRect(0).width(), segments->itemRect(1).width());

    // Multiplies before dividing, as 3 / 4 on its own would be 0 in integers. At this width equal
    // shares no longer hold the longer label, so segment 1 must grow at the cost of segment 0.
    segments->setFixedWidth(segments->sizeHint().width() * 3 / 4);
    EXPECT_EQ(shown(), whole);
    EXPECT_GT(segments->itemRect(1).width(), segments->itemRect(0).width());
    // QRect::right() is the last column inside the rectangle, so adding 1 gives the first column
    // after it: the segments touch with neither gap nor overlap, even though their widths differ.
    EXPECT_EQ(segments->itemRect(0).right() + 1, segments->itemRect(1).left());
    // Two columns stay free at the right. In a control 300 wide the last segment ends at column
    // 297, leaving 298 and 299.
    EXPECT_EQ(segments->itemRect(1).right(), segments->width() - 3);

    // The narrowest width that still shows the labels whole; segment 1 has paid for it with its
    // icon.
    segments->setFixedWidth(segments->wholeLabelsWidth());
    EXPECT_EQ(shown(), whole);
    EXPECT_FALSE(segments->showsIcon(1));

    // With the icon already gone, 40 pixels less can only come out of the text, so the label ends
    // in the ellipsis character U+2026.
    segments->setFixedWidth(segments->wholeLabelsWidth() - 40);
    EXPECT_TRUE(segments->shownLabel(1).endsWith(QChar(0x2026)));
}

TEST_F(Navigation, ExpansionTileOpensByClickAndKeyboard)
{
    auto *tile = place(new ui::ExpansionTile(u"Details"_s));
    QSignalSpy changed(tile, &ui::ExpansionTile::expansionChanged);
    // The events go to the header and not to the tile, as the header is the part that toggles. One
    // opening and one closing make the two signals counted at the end.
    QTest::mouseClick(tile->header(), Qt::LeftButton);
    EXPECT_TRUE(tile->isExpanded());
    QTest::keyClick(tile->header(), Qt::Key_Space);
    EXPECT_FALSE(tile->isExpanded());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Navigation, ListTileSelectionTakesTheSecondaryContainer)
{
    auto *tile = place(new ui::ListTile(u"Oak"_s, u"Porto"_s));
    EXPECT_EQ(tile->titleColor(), ui::theme().colors.onSurface);
    tile->setSelected(true);
    EXPECT_EQ(tile->titleColor(), ui::theme().colors.onSecondaryContainer);
    // A point this close to the corner lies clear of the texts, so it reads the tile's fill.
    EXPECT_EQ(pixel(tile, QPoint(2, 2)), ui::theme().colors.secondaryContainer);
    EXPECT_EQ(tile->sizeHint().height(), ui::theme().components.listTile.minHeight + 16);
}

TEST_F(Navigation, ListTileTextsWrapOverTheLinesAllowedAndNoFurther)
{
    const QString sentence = u"Measure the wall twice before cutting "_s;
    // One row of the table below: which text is under test, how many lines it may take, how many
    // it must take at a width of 320, and whether the last one must end in an ellipsis.
    struct Case {
        const char *name;
        bool title; // else the subtitle
        QString text;
        int allowed;
        // The type of QStringList::size(), so that the comparison below mixes no integer types.
        qsizetype lines;
        bool cut;
    };
    // The sentence has 38 characters. Twice over, 76 characters fit two lines of the subtitle
    // whole, while eight times over, 304 characters fill the same two lines and are cut. The short
    // text with two lines allowed shows that the allowance is a limit and not a reserved height.
    const Case cases[] = {
        { "subtitle short, one line allowed", false, u"Porto"_s, 1, 1, false },
        { "subtitle short, two allowed", false, u"Porto"_s, 2, 1, false },
        { "subtitle long, one allowed", false, sentence.repeated(4), 1, 1, true },
        { "subtitle long, two allowed", false, sentence.repeated(2), 2, 2, false },
        { "subtitle very long, two allowed", false, sentence.repeated(8), 2, 2, true },
        { "title long, one allowed", true, sentence, 1, 1, true },
        { "title long, two allowed", true, sentence, 2, 2, false },
        { "title very long, two allowed", true, sentence.repeated(6), 2, 2, true },
    };
    const ui::Theme &theme = ui::theme();
    const int titleHeight = QFontMetrics(theme.font(theme.text.bodyLarge)).height();
    // The subtitle takes its family from the theme's font but its pixel size from the list tile's
    // own values, so the size has to be set before the font is measured.
    const int subtitleHeight = [&] {
        QFont font = theme.font(theme.text.bodyMedium);
        font.setPixelSize(theme.components.listTile.subtitleSize);
        return QFontMetrics(font).height();
    }();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The text that is not under test stays short and fixed, so that any extra height comes
        // from the one that is.
        auto *tile = place(
            c.title ? new ui::ListTile(c.text, u"Porto"_s) : new ui::ListTile(u"Notes"_s, c.text));
        tile->setLeadingIcon(u"edit_note"_s);
        if (c.title)
            tile->setTitleLines(c.allowed);
        else
            tile->setSubtitleLines(c.allowed);
        const QStringList lines = c.title ? tile->titleLines(320) : tile->subtitleLines(320);
        // Stops the test before last() can be called on an empty list.
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.cut);
        // Every line after the first adds one line height of its own font to the preferred height.
        // Two lines make sizeHint() plus one height; a short text with two allowed adds (1 - 1),
        // that is nothing.
        if (c.allowed > 1) {
            EXPECT_EQ(tile->heightForWidth(320),
                tile->sizeHint().height()
                    + (c.lines - 1) * (c.title ? titleHeight : subtitleHeight));
        }
    }
}

TEST_F(Navigation, ListTileContentColourPaintsTitleAndIconUntilDisabled)
{
    auto *tile = place(new ui::ListTile(u"Delete"_s));
    tile->setLeadingIcon(u"delete_outline"_s);
    const QColor brick(0xA6, 0x3A, 0x2B);
    tile->setContentColor(brick);
    // Looks for one pixel of the exact colour in the 24 by 24 box where the leading icon is
    // painted: centred vertically and starting at the left padding. In a tile 56 high the box
    // covers rows 16 to 39. One match is enough, because the smoothed edges of a glyph blend with
    // the background and do not compare equal.
    const auto iconHasBrick = [&] {
        const QImage image = tile->grab().toImage();
        const qreal ratio = tile->devicePixelRatioF();
        const int top = (tile->height() - 24) / 2;
        const int left = ui::theme().components.listTile.padding.left();
        for (int y = top; y < top + 24; ++y) {
            for (int x = left; x < left + 24; ++x) {
                // The loops count in logical pixels but the grabbed image is in device pixels. At
                // a ratio of 2 the point (20, 16) is read at (40, 32).
                if (image.pixelColor(QPoint(x, y) * ratio) == brick)
                    return true;
            }
        }
        return false;
    };
    EXPECT_EQ(tile->titleColor(), brick);
    EXPECT_TRUE(iconHasBrick());
    // Disabling must win over the content colour, though that colour is still set.
    tile->setEnabled(false);
    EXPECT_FALSE(iconHasBrick());
    tile->setEnabled(true);
    // An invalid colour clears the override, so title and icon return to the theme's colours.
    tile->setContentColor(QColor());
    EXPECT_EQ(tile->titleColor(), ui::theme().colors.onSurface);
    EXPECT_FALSE(iconHasBrick());
}

class Tables : public UiTest { };

TEST_F(Tables, SortableColumnsSortOnHeadingClicks)
{
    QStandardItemModel model(0, 2);
    // The lower-case "ash" tells the kinds of comparison apart: by character code it would sort
    // after "Birch" and "Cedar", so finding it first shows that case is ignored.
    for (const auto &[name, city] : { std::pair { u"Birch"_s, u"Lisbon"_s },
             std::pair { u"ash"_s, u"Porto"_s }, std::pair { u"Cedar"_s, u"Faro"_s } })
        model.appendRow({ new QStandardItem(name), new QStandardItem(city) });
    auto *table = place(new ui::DataTable);
    table->setSourceModel(&model);
    table->setSortableColumns({ 0 });
    QHeaderView *header = table->horizontalHeader();
    // Goes through the model the view shows, not the source model, whose rows keep the order they
    // were added in.
    const auto nameAt = [&](int row) { return table->model()->index(row, 0).data().toString(); };
    // Emits the header's signal directly, which spares the test from working out where the heading
    // is painted.
    emit header->sectionClicked(0);
    EXPECT_EQ(nameAt(0), u"ash"_s);
    EXPECT_EQ(nameAt(2), u"Cedar"_s);
    // A second click on the same heading reverses the order to Cedar, Birch, ash.
    emit header->sectionClicked(0);
    EXPECT_EQ(nameAt(0), u"Cedar"_s);
    // Maps a shown row back to its source: Cedar is at the top but was added third, so its source
    // row is 2.
    EXPECT_EQ(table->sourceRow(0), 2);
    emit header->sectionClicked(1); // not sortable: the order stays
    EXPECT_EQ(nameAt(0), u"Cedar"_s);
    EXPECT_EQ(header->height(), ui::theme().components.dataTable.headingHeight);
    EXPECT_EQ(
        table->verticalHeader()->defaultSectionSize(), ui::theme().components.dataTable.rowHeight);
}

struct InitialsCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char *name;
    const char *input;
    const char *initials;
};

class AvatarInitials : public testing::TestWithParam<InitialsCase> { };

TEST_P(AvatarInitials, FirstAndLastWord)
{
    EXPECT_EQ(ui::Avatar::initialsOf(QString::fromUtf8(GetParam().input)),
        QString::fromUtf8(GetParam().initials));
}

// Middle words are left out, so "Ana de Sousa" gives AS and not ADS. A single word gives one
// letter instead of the same one twice, and blanks alone give an empty text. The accented names
// show that whole characters are taken, not single UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(Names, AvatarInitials,
    testing::Values(InitialsCase { "twoWords", "maria lopes", "ML" },
        InitialsCase { "threeWords", "Ana de Sousa", "AS" }, InitialsCase { "oneWord", "Oak", "O" },
        InitialsCase { "blank", "   ", "" }, InitialsCase { "accented", "Élia Índio", "ÉÍ" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Badges, CountsBeyond999AreCapped)
{
    ui::Badge badge;
    badge.setCount(1200);
    EXPECT_EQ(badge.text(), u"999+"_s);
    badge.setCount(7);
    EXPECT_EQ(badge.text(), u"7"_s);
    // No count is different from a count of zero: the badge then asks for just 6 by 6 pixels.
    badge.setCount(std::nullopt);
    EXPECT_EQ(badge.sizeHint(), QSize(6, 6));
}

class Progress : public UiTest { };

TEST_F(Progress, CircularSpinsOnlyWhileTheShareIsUnknown)
{
    auto *progress = place(new ui::CircularProgress);
    // A new indicator has no value yet, which counts as unknown, so it spins from the start.
    EXPECT_TRUE(progress->isSpinning());
    progress->setValue(0.5);
    EXPECT_FALSE(progress->isSpinning());
    EXPECT_EQ(progress->sizeHint(), QSize(48, 48));
    progress->setDiameter(20);
    progress->setStrokeWidth(2);
    EXPECT_EQ(progress->sizeHint(), QSize(20, 20));
    EXPECT_EQ(progress->color(), ui::theme().colors.primary);
    // Going back to the unknown state would make it spin again, so only the hiding can explain
    // that it stands still.
    progress->setValue(std::nullopt);
    progress->hide();
    EXPECT_FALSE(progress->isSpinning());
}

class Pickers : public UiTest { };

TEST_F(Pickers, RangeOrdersItsEndsAndStartsOverOnTheThirdDate)
{
    place(new QWidget);
    ui::DateRangePicker picker({ u"Range"_s, u"OK"_s, u"Cancel"_s }, std::nullopt, window.get());
    auto *confirm = picker.findChild<QWidget *>(u"pickerConfirm"_s);
    EXPECT_FALSE(confirm->isEnabled());
    // One end alone is not a range, so nothing is selected yet.
    picker.pickDate(QDate(2026, 5, 15));
    EXPECT_FALSE(picker.selectedRange().has_value());
    // The second date is earlier than the first, and the range must still come out as 11 to 15
    // May.
    picker.pickDate(QDate(2026, 5, 11));
    ASSERT_TRUE(picker.selectedRange().has_value());
    EXPECT_EQ(picker.selectedRange()->first, QDate(2026, 5, 11));
    EXPECT_EQ(picker.selectedRange()->second, QDate(2026, 5, 15));
    EXPECT_TRUE(confirm->isEnabled());
    // With both ends set, another date does not stretch the range: it drops the old one and
    // becomes the first end of a new one.
    picker.pickDate(QDate(2026, 6, 1));
    EXPECT_FALSE(picker.selectedRange().has_value());
}

// A date picker over a page in US English still starts its weeks on Monday, as the calendars do.
TEST_F(Pickers, ADatesWeeksStartOnMondayInEveryLanguage)
{
    QWidget *page = place(new QWidget);
    // Has to come before the picker is built on this page, as the picker takes its locale from
    // there.
    page->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::DatePicker picker({ u"Date"_s, u"OK"_s, u"Cancel"_s }, QDate(2027, 1, 4), page);
    auto *calendar = picker.findChild<QCalendarWidget *>(u"datePickerCalendar"_s);
    ASSERT_NE(calendar, nullptr);
    // Shows that the American locale did reach the calendar. Without this the Monday expected next
    // could come from some other locale and prove nothing.
    EXPECT_EQ(calendar->locale().firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
}

TEST_F(Pickers, TimeStepsWithTheArrowKeysAndWraps)
{
    place(new QWidget);
    ui::TimePicker picker({ u"Time"_s, u"OK"_s, u"Cancel"_s }, QTime(23, 58), window.get());
    // From 23:58 the hour wraps to 0 and the minute goes to 59, giving 0:59. One more step on the
    // minute wraps it to 0, shown with two digits as "00".
    QTest::keyClick(picker.hourBox(), Qt::Key_Up);
    QTest::keyClick(picker.minuteBox(), Qt::Key_Up);
    EXPECT_EQ(picker.selectedTime(), QTime(0, 59));
    EXPECT_EQ(picker.minuteBox()->text(), u"59"_s);
    QTest::keyClick(picker.minuteBox(), Qt::Key_Up);
    EXPECT_EQ(picker.minuteBox()->text(), u"00"_s);
}

// On the 12-hour clock the AM/PM button shows in the picker, never before it as a window of its
// own, which on a desktop flashes and takes the focus.
TEST_F(Pickers, TheTwelveHourClocksPeriodShowsInThePickerOnly)
{
    place(new QWidget);
    // The clock format is shared by the whole process, so it is put back as soon as the picker is
    // built. The period button checked afterwards shows that the picker keeps the format it was
    // built with.
    const bool before = ui::alwaysUse24HourFormat();
    ui::setAlwaysUse24HourFormat(false);
    // Must exist before the picker does, as the windows in question would appear while the picker
    // is being built.
    const testsupport::WindowsShown shown;
    ui::TimePicker picker({ u"Time"_s, u"OK"_s, u"Cancel"_s }, QTime(15, 5), window.get());
    ui::setAlwaysUse24HourFormat(before);
    EXPECT_EQ(shown.names(), QStringList());
    // Asks isHidden() because the picker is not on screen: isVisible() would be false for the
    // button whatever its own state.
    EXPECT_FALSE(picker.periodButton()->isHidden());
    EXPECT_EQ(picker.periodButton()->text(), u"PM"_s);
}
