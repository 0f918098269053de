/*
 * Clicks a read-only field in different places and counts two signals: the request to open a
 * picker and the click on the suffix icon. A left click on the text or on the surrounding box must
 * give one request, and one on the icon must give only the icon's own signal. Both spies are
 * attached after the field is set up and shown, so they count the click alone.
 */
#include "presentation/common/widgets/fields/picker_opening_field.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pickeropeningfieldtest {

enum class Spot { text, box, suffixIcon };

// picks and iconClicks are the expected signal counts after a single click.
struct ClickCase {
    const char *name;
    Spot spot;
    Qt::MouseButton button;
    int picks;
    int iconClicks;
};

class PickerOpeningFieldClicks : public testing::TestWithParam<ClickCase> { };

TEST_P(PickerOpeningFieldClicks, AskForThePickerOnceAndLeaveTheIconItsOwn)
{
    const ClickCase &c = GetParam();
    PickerOpeningField field(u"Date"_s);
    field.setPrefixIcon(u"calendar_today"_s);
    field.setSuffixIcon(u"close"_s);
    field.setText(u"3/31/2027"_s);
    field.resize(320, field.sizeHint().height());
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    EXPECT_TRUE(field.lineEdit()->isReadOnly());
    QSignalSpy picks(&field, &PickerOpeningField::pickRequested);
    QSignalSpy iconClicks(&field, &ui::FieldFrame::suffixIconClicked);

    const QPoint onBox(16, 28);
    // Guards the test itself: if the line edit covered this point, the box case would only repeat
    // the text case.
    ASSERT_FALSE(field.lineEdit()->geometry().contains(onBox));
    switch (c.spot) {
    case Spot::text:
        QTest::mouseClick(field.lineEdit(), c.button);
        break;
    case Spot::box:
        QTest::mouseClick(&field, c.button, {}, onBox);
        break;
    case Spot::suffixIcon:
        // The icon is found by position, at x 298 for the width of 320.
        QTest::mouseClick(&field, c.button, {}, QPoint(field.width() - 22, 28));
        break;
    }

    EXPECT_EQ(picks.size(), c.picks);
    EXPECT_EQ(iconClicks.size(), c.iconClicks);
}

INSTANTIATE_TEST_SUITE_P(Spots, PickerOpeningFieldClicks,
    testing::Values(ClickCase { "OnTheText", Spot::text, Qt::LeftButton, 1, 0 },
        ClickCase { "OnTheBox", Spot::box, Qt::LeftButton, 1, 0 },
        ClickCase { "OnTheSuffixIcon", Spot::suffixIcon, Qt::LeftButton, 0, 1 },
        ClickCase { "WithTheRightButton", Spot::text, Qt::RightButton, 0, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace pickeropeningfieldtest
