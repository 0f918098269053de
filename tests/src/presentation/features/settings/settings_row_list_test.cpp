/*
 * Drives the settings row list from outside, by clicks, keys, resizes, accessibility queries and
 * grabbed pixels, and compares what it shows and where it leads. The click and keyboard tests
 * place a list on the opened settings page, because they follow the router's location and the
 * recent routes kept in the shared container. The tests of widths, filtering and colours need only
 * a bare container. No layout sizes the lists outside the panel, so a list is resized to its own
 * heightForWidth before its row rectangles are used. Rows are addressed by their index among the
 * shown rows, which changes when a filter is applied.
 */
#include "presentation/features/settings/home/settings_group_panel.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "presentation/common/settings/recent_settings_provider.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/text_contrast.h"
#include "support/when_shown.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace settingsrowlisttest {

// Derives the description from the title, so "SMS" reads "SMS and what it holds" and a row has a
// second line unless a test replaces it. Fields not set here keep the defaults of SettingsEntry.
SettingsEntry entry(const QString &title, const std::optional<QString> &route = std::nullopt)
{
    SettingsEntry made;
    made.icon = u"settings"_s;
    made.title = title;
    made.description = title + u" and what it holds"_s;
    made.route = route;
    return made;
}

enum class Prompt { none, cancel, confirm };

// The fields down to `prompt` set up the row and the click; those after it are the expected
// results. The table below fills them by position, so a field added or moved here shifts the
// values of every case.
struct TapCase {
    const char *name;
    bool locked;
    bool inLockedScope;
    bool enabled;
    // Left empty on a disabled row, the expected second line is "Administrators only"; a given
    // text takes its place.
    std::optional<QString> disabledText;
    std::optional<QString> route;
    bool withAction;
    Prompt prompt;
    // what follows
    std::optional<QString> secondLine;
    // Compared twice: with the routes stored after the click and, if the action ran, with those
    // stored at the moment it ran.
    QStringList recorded;
    bool actionRan;
    QString location;
};

// A list of one row on the settings home of the application's routes.
class RowTap : public authtest::AuthScreenTest, public testing::WithParamInterface<TapCase> {
protected:
    // Opens the settings page first, since the scope is built on the router's current page and the
    // list in turn on the scope. The row may be locked by its own flag or by the scope around it,
    // and the cases try the two separately.
    SettingsRowList *showRow(const TapCase &c)
    {
        open(u"/settings"_s);
        auto *scope = new SettingsLockScope(c.inLockedScope, appRouter->currentPage());
        SettingsEntry row = entry(u"Calendar"_s, c.route);
        row.description = u"Working hours"_s;
        row.enabled = c.enabled;
        row.disabledText = c.disabledText;
        row.locked = c.locked;
        row.scope = SettingsScope::company;
        if (c.withAction)
            row.action = SettingsAction::helpCenter;
        auto *list = new SettingsRowList(
            container, { row }, true,
            [this](const SettingsEntry &) {
                // The routes are copied inside the callback because a read after the click could
                // not tell whether recording came before or after the action.
                actionRan = true;
                recordedWhenActionRan = container.read(recentSettingsProvider).routes;
            },
            scope);
        scope->resize(window->width(), 120);
        // The height follows from the width, so the scope must have its width before the list is
        // measured.
        list->resize(scope->width(), list->heightForWidth(scope->width()));
        scope->show();
        return list;
    }

    // Has to be called before the click, so that the dialog is already awaited when it appears.
    // With Prompt::none nothing is awaited and `prompted` stays false.
    void answerPromptWith(Prompt prompt)
    {
        if (prompt == Prompt::none)
            return;
        testsupport::whenShown<ConfirmationDialogView>(
            [this, prompt](ConfirmationDialogView *dialog) {
                prompted = true;
                // The buttons are found by object name; renaming them in the dialog makes the
                // lookup return null.
                QTest::mouseClick(dialog->findChild<ui::Button *>(prompt == Prompt::confirm
                                          ? u"confirmationConfirm"_s
                                          : u"confirmationCancel"_s),
                    Qt::LeftButton);
            });
    }

    bool actionRan = false;
    bool prompted = false;
    QStringList recordedWhenActionRan;
};

TEST_P(RowTap, ShowsItsStateAndAnswersAClick)
{
    const TapCase &c = GetParam();
    SettingsRowList *list = showRow(c);
    // The line worked out from the entry and the line the laid-out text shows are checked
    // separately, so that the two cannot drift apart.
    EXPECT_EQ(list->secondLine(list->shownEntry(0)), c.secondLine);
    EXPECT_EQ(list->rowText(0).secondShown(), c.secondLine);

    answerPromptWith(c.prompt);
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(0).center());
    if (c.prompt != Prompt::none)
        EXPECT_TRUE(testsupport::waitUntil([&] { return prompted; }));
    else
        EXPECT_FALSE(prompted);
    EXPECT_EQ(actionRan, c.actionRan);
    // Without a run the copy is still empty and says nothing about order, so it is compared only
    // after one.
    if (actionRan) {
        EXPECT_EQ(recordedWhenActionRan, c.recorded) << "recorded before the action runs";
    }
    EXPECT_EQ(container.read(recentSettingsProvider).routes, c.recorded);
    // The location is polled because a route change may need further turns of the event loop.
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == c.location; }))
        << location().toStdString();
}

// With both a route and an action, the route is recorded but the page stays at /settings, as the
// action replaces the navigation. A lock outranks the disabled state: the row in a locked scope
// has `enabled` false, yet keeps "Working hours" and asks its question. A locked row records no
// route and runs no action, whether the prompt is cancelled or confirmed.
INSTANTIATE_TEST_SUITE_P(States, RowTap,
    testing::Values(TapCase { "routeRecordsThenOpens", false, false, true, {},
                        u"/settings/calendar"_s, false, Prompt::none, u"Working hours"_s,
                        { u"/settings/calendar"_s }, false, u"/settings/calendar"_s },
        TapCase { "routeAndActionRecordsThenRunsTheAction", false, false, true, {},
            u"/settings/calendar"_s, true, Prompt::none, u"Working hours"_s,
            { u"/settings/calendar"_s }, true, u"/settings"_s },
        TapCase { "disabledWithoutReasonIgnoresClicks", false, false, false, {},
            u"/settings/calendar"_s, true, Prompt::none, u"Administrators only"_s, {}, false,
            u"/settings"_s },
        TapCase { "disabledWithReasonShowsIt", false, false, false, u"Owners only"_s,
            u"/settings/calendar"_s, false, Prompt::none, u"Owners only"_s, {}, false,
            u"/settings"_s },
        TapCase { "lockedScopeCancelledStays", false, true, false, {}, u"/settings/calendar"_s,
            true, Prompt::cancel, u"Working hours"_s, {}, false, u"/settings"_s },
        TapCase { "lockedRowConfirmedOpensCompanySetup", true, false, true, {},
            u"/settings/calendar"_s, true, Prompt::confirm, u"Working hours"_s, {}, false,
            u"/company/setup"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Rows are as tall as their texts at every width: a title takes two lines at most, cut with an
// ellipsis, and the rows of one line of the grid share its height.
struct WidthCase {
    const char *name;
    int width;
    int columns;
};

class RowShapes : public testing::TestWithParam<WidthCase> { };

TEST_P(RowShapes, HoldTheirTextsWholeAndCutLongTitlesAfterTwoLines)
{
    state::Container container;
    // Stands second in the list, so at two or four columns it shares a grid line with the short
    // "Tax Rates" and forces the shorter row to take its height.
    const QString longTitle = u"Configuración de las plantillas de presupuestos, pedidos, facturas "
                              "y recibos que la empresa envía a sus clientes"_s;
    SettingsRowList list(container,
        { entry(u"Tax Rates"_s), entry(longTitle), entry(u"SMS"_s), entry(u"Calendar"_s) }, false,
        {});
    const int width = GetParam().width;
    list.resize(width, list.heightForWidth(width));
    EXPECT_EQ(list.columns(), GetParam().columns);
    for (int index = 0; index < list.shownCount(); ++index) {
        const QRect row = list.rowRect(index);
        const SettingsRowText &text = list.rowText(index);
        SCOPED_TRACE(list.shownEntry(index).title.toStdString());
        // The 16 pixels are the least room left above and below the texts together.
        EXPECT_GE(row.height(), text.height() + 16) << "the texts and the row's margins fit";
        EXPECT_GE(text.titleLineCount(), 1);
        EXPECT_LE(text.titleLineCount(), SettingsRowText::kTitleLines);
        EXPECT_TRUE(list.rect().contains(row)) << "inside the list";
        // `index - index % columns` is the first row of the same grid line: with two columns,
        // index 3 gives 3 - 1 = 2, and with four it gives 0.
        EXPECT_EQ(row.top(), list.rowRect(index - index % GetParam().columns).top());
        EXPECT_EQ(row.height(), list.rowRect(index - index % GetParam().columns).height());
    }
    const QStringList lines = list.rowText(1).titleLines();
    // Stops the test here on any other count, because last() and first() below need a filled list.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(u'…')) << lines.join(u" / ").toStdString();
    // Only the last line is cut; the first must be an unaltered start of the title.
    EXPECT_TRUE(longTitle.startsWith(lines.first()));
    EXPECT_EQ(list.rowText(0).titleLines(), QStringList { u"Tax Rates"_s });
}

INSTANTIATE_TEST_SUITE_P(Widths, RowShapes,
    testing::Values(WidthCase { "narrow", 452, 1 }, WidthCase { "middling", 752, 2 },
        WidthCase { "wide", 1232, 4 }),
    [](const auto &info) { return std::string(info.param.name); });

// A row's text asked about a narrow width on the way and back shows, at each width, the lines
// a text laid out only there shows; a new second line is not mistaken for the one kept.
TEST(SettingsRowTextWidths, ShowsTheLinesOfTheWidthLastLaidOutWhateverCameBefore)
{
    const QFont title = ui::theme().font(ui::theme().text.bodyLarge);
    const QFont second = ui::theme().font(ui::theme().text.bodySmall);
    const QString longTitle = u"Configuración de las plantillas de presupuestos y pedidos"_s;
    // Builds a new text for each call, so its lines cannot depend on an earlier width and serve as
    // the standard for the reused one.
    const auto fresh = [&](int width, const std::optional<QString> &secondLine) {
        SettingsRowText text(longTitle);
        text.setSecond(secondLine);
        text.layOut(width, title, second);
        return std::pair(text.titleLines(), text.secondShown());
    };
    SettingsRowText text(longTitle);
    text.setSecond(u"Las plantillas que la empresa envía a sus clientes"_s);
    // Widths 900 and 120 come back after others, which would show lines left over from the width
    // before; 300 then puts a new width between two known ones.
    for (const int width : { 900, 120, 900, 120, 300, 900 }) {
        text.layOut(width, title, second);
        EXPECT_EQ(std::pair(text.titleLines(), text.secondShown()),
            fresh(width, u"Las plantillas que la empresa envía a sus clientes"_s))
            << width;
    }
    // If both widths broke the title alike, stale lines would pass the comparisons above
    // unnoticed.
    EXPECT_GT(fresh(120, u"x"_s).first.size(), fresh(900, u"x"_s).first.size())
        << "the narrow width breaks the title";
    // Both widths below were already laid out with the earlier second line, so a result kept by
    // width alone would show the old text.
    text.setSecond(u"Otra línea bastante más larga que la primera, con más palabras"_s);
    for (const int width : { 300, 900 }) {
        text.layOut(width, title, second);
        EXPECT_EQ(std::pair(text.titleLines(), text.secondShown()),
            fresh(width, u"Otra línea bastante más larga que la primera, con más palabras"_s))
            << width;
    }
}

// A search that shows fewer rows places them anew, in the list's order, and says how many.
TEST(SettingsRowListFilter, ShowsOnlyTheMatchingRowsInOrder)
{
    state::Container container;
    SettingsRowList list(
        container, { entry(u"Tax Rates"_s), entry(u"SMS"_s), entry(u"Tax Forms"_s) }, false, {});
    list.resize(452, list.heightForWidth(452));
    // Taken before filtering, with three rows in one column, as the measure for the shorter list.
    const int allHeight = list.heightForWidth(452);
    EXPECT_EQ(list.showOnly([](const SettingsEntry &e) { return e.title.startsWith(u"Tax"); }), 2);
    // "Tax Forms" was given third but is shown index 1, since indices count shown rows only; the
    // hidden "SMS" has none and yields -1.
    EXPECT_EQ(list.shownEntry(1).title, u"Tax Forms"_s);
    EXPECT_EQ(list.shownIndexOf(u"SMS"_s), -1);
    EXPECT_LT(list.heightForWidth(452), allHeight);
    EXPECT_EQ(list.showOnly([](const SettingsEntry &) { return false; }), 0);
    EXPECT_EQ(list.heightForWidth(452), 0);
    EXPECT_EQ(list.rowAt(QPoint(10, 10)), -1);
}

// The keyboard walks the rows and opens one; assistive tools read each shown row by its title.
class RowListKeys : public authtest::AuthScreenTest { };

TEST_F(RowListKeys, TabAndArrowsWalkTheRowsEnterOpensOneAndEachRowIsNamed)
{
    open(u"/settings"_s, QLocale(QLocale::English), QSize(900, 600));
    // Despite the variable's name the row is disabled, not locked: only `enabled` changes.
    SettingsEntry locked = entry(u"SMS"_s, u"/settings/sms"_s);
    locked.enabled = false;
    auto *list = new SettingsRowList(container,
        { entry(u"Tax Rates"_s, u"/settings/tax-rates"_s), locked,
            entry(u"Calendar"_s, u"/settings/calendar"_s) },
        false, {}, appRouter->currentPage());
    // At this width there are two columns, so rows 0 and 1 lie on the first grid line and row 2
    // below row 0. The key steps below rely on that shape.
    list->resize(640, list->heightForWidth(640));
    list->show();
    ASSERT_EQ(list->columns(), 2);
    list->setFocus(Qt::TabFocusReason);
    // Focus may arrive only after the window has handled its events, and the keys need it.
    ASSERT_TRUE(testsupport::waitUntil([list] { return list->hasFocus(); }));
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Tab);
    // Row 1 is disabled, yet the keyboard still stops on it.
    EXPECT_EQ(list->currentRow(), 1) << "Tab moves to the next row first";
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 1) << "no row above the first line";
    // Left goes from row 1 back to row 0, so that Down has a row beneath it: 0 + 2 columns = 2.
    QTest::keyClick(list, Qt::Key_Left);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2) << "Down moves one grid line";

    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::List);
    ASSERT_EQ(item->childCount(), 3);
    EXPECT_EQ(item->child(0)->text(QAccessible::Name), u"Tax Rates"_s);
    EXPECT_EQ(item->child(1)->text(QAccessible::Description), u"Administrators only"_s);
    EXPECT_TRUE(item->child(1)->state().disabled);
    EXPECT_TRUE(item->child(2)->state().focused);
    // childAt takes screen coordinates, hence the mapping. The same interface object must come
    // back as from child(1).
    EXPECT_EQ(item->childAt(list->mapToGlobal(list->rowRect(1).center()).x(),
                  list->mapToGlobal(list->rowRect(1).center()).y()),
        item->child(1));

    QTest::mouseMove(list, list->rowRect(1).center());
    EXPECT_EQ(list->cursor().shape(), Qt::ArrowCursor) << "a disabled row leads nowhere";
    QTest::mouseMove(list, list->rowRect(0).center());
    EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);

    // Moving the mouse over rows 1 and 0 has not moved the current row, so Return opens row 2,
    // Calendar.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/settings/calendar"_s; }))
        << location().toStdString();
    EXPECT_EQ(
        container.read(recentSettingsProvider).routes, QStringList { u"/settings/calendar"_s });

    list->showOnly([](const SettingsEntry &e) { return e.title == u"SMS"_s; });
    // The interface obtained before the filter follows it: SMS was child 1 and is now child 0.
    EXPECT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->child(0)->text(QAccessible::Name), u"SMS"_s);
}

// The strongest ink inside `area` of `picture` against `surface`.
double inkContrast(const QImage &picture, const QRect &area, QRgb surface)
{
    // 1 is the ratio of two equal colours, the lowest there is, so an area without ink fails both
    // limits.
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, testsupport::contrastRatio(picture.pixel(x, y), surface));
    return best;
}

// Each row's icon, title and second line, and the scope chip's icon, painted on the group's
// surface read well in both themes (texts 4.5:1, icons 3:1).
TEST(SettingsRowListInk, ReadsOnTheGroupSurfaceInBothThemes)
{
    state::Container container;
    SettingsEntry scoped = entry(u"Calendar"_s);
    scoped.scope = SettingsScope::personal;
    for (const bool dark : { false, true }) {
        // The theme is shared by the whole application, so it is set before the widgets are built
        // and put back to light at the end for the tests that follow.
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        auto *list = new SettingsRowList(container, { entry(u"Tax Rates"_s), scoped }, true, {});
        SettingsGroupPanel panel(nullptr, list);
        panel.resize(500, panel.heightForWidth(500));
        panel.show();
        testsupport::settleLayouts();
        const QImage picture = panel.grab().toImage();
        // Sampled 4 pixels from the panel's left edge, clear of the icons, which start 16 pixels
        // into a row.
        const QRgb surface = picture.pixel(4, picture.height() / 2);
        const char *theme = dark ? "dark" : "light";
        for (int index = 0; index < list->shownCount(); ++index) {
            // Row rectangles are relative to the list while the picture is of the panel, so they
            // are shifted by the list's position.
            const QRect row = list->rowRect(index).translated(list->pos());
            const SettingsRowText &text = list->rowText(index);
            // 56 is the 16 pixel margin, the 24 pixel icon and a gap of 16; the text block is
            // centred on the row's height.
            const QPoint textAt(row.left() + 56, row.center().y() - text.height() / 2);
            const QRect second = text.secondArea(textAt);
            // The title takes what lies above the second line, so its height is the distance
            // between the two tops.
            const QRect title(textAt, QSize(second.width(), second.top() - textAt.y()));
            EXPECT_GE(inkContrast(picture, title, surface), 4.5) << theme << " title " << index;
            EXPECT_GE(inkContrast(picture, second, surface), 4.5) << theme << " second " << index;
            const QRect icon(row.left() + 16, row.center().y() - 12, 24, 24);
            EXPECT_GE(inkContrast(picture, icon, surface), 3.0) << theme << " icon " << index;
        }
        // Counted back from the row's right edge, with + 1 because QRect::right() is left + width
        // - 1. For a row from 0 with width 468, right is 467 and the chip starts at 400, ending 40
        // pixels (16 + 20 + 4) before the edge.
        const QRect chip = QRect(list->rowRect(1).right() - 16 - 20 - 4 - 28 + 1,
            list->rowRect(1).center().y() - 8, 28, 16)
                               .translated(list->pos());
        // The icon lies on the chip's own colour, so that is the surface to compare with, taken
        // near the left end before the icon starts.
        const QRgb pill = picture.pixel(chip.left() + 3, chip.center().y());
        // Trimming 8 pixels at the sides and 2 above and below leaves the 12 by 12 square in the
        // middle of the 28 by 16 chip.
        EXPECT_GE(inkContrast(picture, chip.adjusted(8, 2, -8, -2), pill), 3.0)
            << theme << " scope icon";
    }
    ui::applyTheme(ui::Theme::light());
}

} // namespace settingsrowlisttest
