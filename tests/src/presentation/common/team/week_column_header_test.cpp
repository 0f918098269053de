// The header of one column of the team's week grid: what it reads for a day, an hour and the
// column of activities without a time, and pictures of a row of them in
// build/ui-renders/week-column-headers-*.png.

#include "presentation/common/team/week_column_header.h"

#include "support/render_folder.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace weekcolumnheadertest {

// Runs each case through `WeekColumnHeaderText::of` and compares label, day and total one by one,
// so a failure names both the case and the part that differs.
TEST(WeekColumnHeader, ReadsTheDayOrTheHourAndTheAreaPlanned)
{
    // 2 March 2026 is a Monday, hence MON and the day number 2 below.
    const WeekColumn monday { .date = u"2026-03-02"_s };
    const WeekColumn nineOClock { .date = u"2026-03-02"_s, .time = u"09:00"_s, .hourly = true };
    // An hourly column without a time is the one for activities that have none; its label replaces
    // the weekday and it shows no day number.
    const WeekColumn noTime { .date = u"2026-03-02"_s, .hourly = true };
    const struct {
        const char *name;
        const char *language;
        WeekColumn column;
        std::optional<double> squareFeet;
        bool metric;
        // Parts left out of the braces stay unset, so the hour cases expect neither a day nor a
        // total.
        WeekColumnHeaderText shown;
    } cases[] = {
        { "a day", "en", monday, std::nullopt, false, { u"MON"_s, u"2"_s, std::nullopt } },
        { "a day in Portuguese", "pt_BR", monday, 0.0, false, { u"SEG."_s, u"2"_s, std::nullopt } },
        { "a small total still shows", "en", monday, 0.4, false,
            { u"MON"_s, u"2"_s, u"0 sq ft"_s } },
        { "a total rounds", "en", monday, 152.6, false, { u"MON"_s, u"2"_s, u"153 sq ft"_s } },
        { "a metric user reads square metres", "en", monday, 152.6, true,
            { u"MON"_s, u"2"_s, u"14 sq m"_s } },
        { "a small metric total still shows", "pt_BR", monday, 0.4, true,
            { u"SEG."_s, u"2"_s, u"0 m²"_s } },
        { "an hour on the 12-hour locale", "en", nineOClock, std::nullopt, false,
            { u"9\u202fAM"_s } },
        { "an hour on the 24-hour locale", "pt_BR", nineOClock, std::nullopt, false, { u"09"_s } },
        { "no time", "en", noTime, 20.0, false, { u"NO TIME"_s, std::nullopt, u"20 sq ft"_s } },
    };
    // Whether a total shows is decided before rounding: 0.0 gives none, while 0.4 gives "0 sq ft".
    // The metric case converts first: 152.6 square feet are about 14.18 square metres, shown as
    // 14.
    for (const auto &c : cases) {
        const AppLocalizations l10n { QLocale(QString::fromLatin1(c.language)) };
        const WeekColumnHeaderText text
            = WeekColumnHeaderText::of(l10n, c.column, c.squareFeet, c.metric);
        EXPECT_EQ(text.label, c.shown.label) << c.name;
        EXPECT_EQ(text.day, c.shown.day) << c.name;
        EXPECT_EQ(text.total, c.shown.total) << c.name;
    }
}

TEST(WeekColumnHeader, PaintsARowOfHeadersWithTodayTinted)
{
    // The second and the last column are current. The list mixes day columns with hourly ones so
    // that one picture shows each kind.
    const QList<WeekColumn> columns { { .date = u"2026-03-02"_s },
        { .date = u"2026-03-03"_s, .current = true }, { .date = u"2026-03-04"_s },
        { .date = u"2026-03-04"_s, .hourly = true },
        { .date = u"2026-03-04"_s, .time = u"14:00"_s, .hourly = true, .current = true } };
    for (const char *language : { "en", "pt_BR", "es" }) {
        const AppLocalizations l10n { QLocale(QString::fromLatin1(language)) };
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // Five columns of 90 pixels make an image 450 wide, and column i starts at 90 * i.
            QImage image(QSize(90 * int(columns.size()), kWeekColumnHeaderHeight),
                QImage::Format_ARGB32_Premultiplied);
            image.fill(ui::theme().colors.surface);
            QPainter painter(&image);
            for (int i = 0; i < columns.size(); ++i) {
                // The area grows by 1200 square feet a column, so the first has 0 and shows no
                // total. Every language but English is drawn in metric.
                paintWeekColumnHeader(painter, QRectF(90 * i, 0, 90, kWeekColumnHeaderHeight),
                    columns.at(i),
                    WeekColumnHeaderText::of(
                        l10n, columns.at(i), 1200.0 * i, QLatin1StringView(language) != "en"));
            }
            // Painting has to end before the image is read and saved.
            painter.end();
            // The tinted column differs from the plain one behind its texts.
            EXPECT_NE(image.pixel(90 + 3, 3), image.pixel(3, 3)) << language;
            EXPECT_TRUE(image.save(testsupport::renderFolder()
                + u"/week-column-headers-%1-%2.png"_s.arg(
                    QString::fromLatin1(language), dark ? u"dark"_s : u"light"_s)));
        }
    }
    // The theme is shared by the whole process, so the light one is put back for tests that run
    // later.
    ui::applyTheme(ui::Theme::light());
}

} // namespace weekcolumnheadertest
