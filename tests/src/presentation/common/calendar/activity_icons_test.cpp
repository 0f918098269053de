#include "data/models/calendar/company_activity_type.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/calendar/scheduled_activity_type_style.h"
#include "ui/icons.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace activityiconstest {

// Every icon a company type may choose in the editor, and each built-in type's own, must come
// out of the bundled icon font as a glyph: a name without a ligature paints blank letters.
TEST(ActivityIcons, EveryOfferedAndBuiltInIconIsDrawnByTheFont)
{
    QStringList names = activityIconNames();
    for (const auto &entry : kScheduledActivityTypeNames)
        names.append(activityTypeIcon(entry.value));
    ASSERT_GE(names.size(), 81);
    for (const QString &name : names)
        EXPECT_TRUE(ui::iconFontDraws(ui::drawableIconName(name))) << name.toStdString();
}

} // namespace activityiconstest
