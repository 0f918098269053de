/*
 * Shows a ColorSettingsSection with three labels and checks both the row and column it reports for
 * each and the widths the layout really gave their cards.
 */
#include "presentation/features/settings/widgets/color_settings_section.h"

#include "support/wait.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace colorsettingssectiontest {

TEST(ColorSettingsSection, LaysThreeRowsOnTwoLinesOfEqualHalves)
{
    QList<QWidget *> rows;
    for (const QString &label : { u"Header"_s, u"Accent"_s, u"Table lines"_s })
        rows.append(new QLabel(label));
    ColorSettingsSection section(u"Colors"_s, rows);
    section.resize(600, 300);
    section.show();
    // The widths compared below are settled only once the shown section has been laid out.
    testsupport::settleLayouts();
    EXPECT_EQ(section.placeOf(rows[0]), (std::pair { 0, 0 }));
    EXPECT_EQ(section.placeOf(rows[1]), (std::pair { 0, 1 }));
    EXPECT_EQ(section.placeOf(rows[2]), (std::pair { 1, 0 }));
    // The odd last row keeps the width of a half; the other half stays empty.
    const auto cardOf = [](QWidget *row) { return row->parentWidget(); };
    EXPECT_EQ(cardOf(rows[0])->width(), cardOf(rows[1])->width());
    EXPECT_EQ(cardOf(rows[2])->width(), cardOf(rows[0])->width());
    // right() is the card's last pixel, so the third card must end before the second column
    // starts.
    EXPECT_LT(cardOf(rows[2])->geometry().right(), cardOf(rows[1])->x());
    QLabel outside;
    EXPECT_EQ(section.placeOf(&outside), std::nullopt);
}

} // namespace colorsettingssectiontest
