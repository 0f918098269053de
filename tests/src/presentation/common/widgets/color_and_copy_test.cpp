/*
 * Drives real widgets with QTest and reads back what they show, signal or put on the clipboard.
 * Dates come from a callback or a constructor argument rather than the system clock, so results do
 * not depend on the day of the run. Locales are passed in or set on the window, and the expected
 * texts follow from them. The clipboard is shared by the whole application, so the copying test
 * writes a different text with each call.
 */
#include "presentation/common/widgets/clipboard_helper.h"
#include "presentation/common/widgets/fields/date_range_field.h"
#include "presentation/common/widgets/labels/copyable_text.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/pickers/date_range_picker.h"
#include "ui/snack_bar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace colorandcopytest {

TEST(CopyableText, IsSelectablePlainText)
{
    // The tags make the check meaningful: as rich text Qt would swallow them and show INV-1 in
    // bold, while plain text shows the characters as given.
    CopyableText text(u"<b>INV-1</b>"_s);
    EXPECT_EQ(text.textFormat(), Qt::PlainText);
    EXPECT_TRUE(text.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

TEST(ClipboardHelper, CopiesAndConfirmsOnlyWhileTheScreenIsThere)
{
    const AppLocalizations l10n(u"pt"_s, u"BR"_s);
    auto window = std::make_unique<QWidget>();
    window->resize(400, 300);
    window->show();
    ClipboardHelper::copy(window.get(), l10n, u"INV-2026-014"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"INV-2026-014"_s);
    ui::SnackBar *bar = ui::SnackBar::current(window.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->message(), u"Copiado para a área de transferência"_s);

    // QPointer turns null once the window is deleted, so the second copy runs without a screen for
    // a snack bar. The clipboard must still change, and the new text proves that it did.
    QPointer<QWidget> closed(window.get());
    window.reset();
    ClipboardHelper::copy(closed, l10n, u"later"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"later"_s);
}

TEST(DateRangeField, OnlyAnEndDateShowsOneClearButton)
{
    DateRangeField field(AppLocalizations(u"en"_s, u"US"_s), [] { return QDate(2026, 12, 17); });
    field.setRange(std::nullopt, QDate(2026, 3, 5));
    // isVisible() is false for a child of a hidden widget, so the field has to be shown before its
    // clear buttons can be told apart.
    field.show();
    EXPECT_EQ(field.startButton()->text(), u"Start Date"_s);
    EXPECT_EQ(field.endButton()->text(), u"3/5/2026"_s);
    EXPECT_FALSE(field.startClear()->isVisible());
    EXPECT_TRUE(field.endClear()->isVisible());
    QSignalSpy ends(&field, &DateRangeField::endChanged);
    QTest::mouseClick(field.endClear(), Qt::LeftButton);
    ASSERT_EQ(ends.size(), 1);
    // Clearing is reported as a change to an empty optional, not as an invalid date.
    EXPECT_FALSE(ends.at(0).at(0).value<std::optional<QDate>>().has_value());
}

TEST(DateRangeField, PickerOffersOnlyTheRangeAndReportsThePick)
{
    EXPECT_EQ(DateRangeField::selectableRange(QDate(2026, 12, 17)),
        std::pair(QDate(2020, 1, 1), QDate(2028, 1, 1)));
    QWidget window;
    // The field is a child of the window and is deleted with it, so the test never deletes it.
    auto *field = new DateRangeField(
        AppLocalizations(u"en"_s), [] { return QDate(2026, 12, 17); }, &window);
    window.resize(600, 500);
    window.show();
    QSignalSpy starts(field, &DateRangeField::startChanged);
    ui::DatePicker *picker = field->pickDate(true);
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2020, 1, 1));
    picker->calendar()->setSelectedDate(QDate(2026, 2, 1));
    // Accepting through done() ends the dialog without a click on OK; the pick is expected to
    // arrive as exactly one startChanged.
    picker->done(QDialog::Accepted);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts.at(0).at(0).value<std::optional<QDate>>(), QDate(2026, 2, 1));
}

// The pickers are windows of their own: they still name the months and weekdays in the page's
// language, not in the default locale's.
TEST(DatePickers, NameTheMonthAndWeekdaysInThePagesLanguage)
{
    QWidget window;
    // Set before the pickers are built with this window as parent, so Spanish can reach them only
    // through the window.
    window.setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    window.resize(600, 500);
    window.show();
    ui::DatePicker single({ u"Fecha"_s, u"OK"_s, u"Cancelar"_s }, QDate(2026, 12, 17), &window);
    ui::DateRangePicker range({ u"Fechas"_s, u"OK"_s, u"Cancelar"_s },
        std::pair(QDate(2026, 12, 1), QDate(2026, 12, 3)), &window);
    for (QCalendarWidget *calendar :
        { single.calendar(), range.findChild<QCalendarWidget *>(u"dateRangeCalendar"_s) }) {
        ASSERT_NE(calendar, nullptr);
        auto *month = calendar->findChild<QToolButton *>(u"qt_calendar_monthbutton"_s);
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->text(), u"diciembre"_s);
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
        auto *days = calendar->findChild<QAbstractItemView *>(u"qt_calendar_calendarview"_s);
        ASSERT_NE(days, nullptr);
        // The first cell of the calendar's model holds the leading weekday name here, so "lun"
        // needs both Spanish names and a week starting on Monday.
        EXPECT_EQ(days->model()->index(0, 0).data().toString(), u"lun"_s);
    }
}

} // namespace colorandcopytest
