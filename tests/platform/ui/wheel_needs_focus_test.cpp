/*
 * Checks that a wheel turn over a combo box, dropdown, spin box or slider scrolls the page around
 * it until that widget has the focus, and changes its value from then on. The fixture puts the
 * widget under test on a tall page in a scroll area and gives the focus to a line edit outside it.
 * The test then sends the same notch twice, before and after focusing the widget, and compares its
 * value and the scroll position each time.
 */
#include "ui/dropdown.h"
#include "ui/slider.h"
#include "ui/wheel_needs_focus.h"

#include "ui_test_host.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

#include <functional>

using namespace Qt::StringLiterals;

namespace wheelneedsfocustest {

// `make` returns a widget without a parent, which the page's layout then takes over. `value` is
// given the fixture's `choice`, which for the dropdown is the combo box within it and not what
// `make` returned; the casts below rely on that.
struct ChoiceCase {
    const char *name;
    std::function<QWidget *()> make;
    std::function<int(QWidget *)> value;
};

// A tall scrolled page with one choice near its top, the focus on a field beside the page.
class WheelNeedsFocusTest : public UiTest, public testing::WithParamInterface<ChoiceCase> {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        other = place(new QLineEdit);
        scroll = place(new QScrollArea);
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        QWidget *placed = GetParam().make();
        column->addWidget(placed);
        // The kit's dropdown turns on the combo box inside its frame.
        auto *inside = placed->findChild<QComboBox *>();
        choice = inside ? inside : placed;
        // Makes the page far higher than the 480 pixel window, so that the scroll bar has
        // somewhere to go.
        column->addSpacing(2000);
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        QApplication::processEvents();
        // Comes last, once the window is active and the page is laid out, so that the choice
        // starts without the focus.
        other->setFocus();
    }

    // One notch down over the middle of `target`, as the window system delivers it.
    static void turnWheelOver(QWidget *target)
    {
        const QPointF at = QRectF(target->rect()).center();
        // A notch is 120 in angle delta, and a negative y turns the wheel down. sendEvent delivers
        // at once, so the results can be read right after it.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    // Built with the fixture, so it is there before SetUp makes the choice, and gone again after
    // each test.
    ui::WheelNeedsFocus filter { QCoreApplication::instance() };
    QLineEdit *other = nullptr;
    QScrollArea *scroll = nullptr;
    QWidget *choice = nullptr;
};

TEST_P(WheelNeedsFocusTest, AnUnfocusedChoiceLetsThePageScrollAndAFocusedOneTakesTheWheel)
{
    const int before = GetParam().value(choice);
    turnWheelOver(choice);
    EXPECT_EQ(GetParam().value(choice), before);
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(choice->hasFocus());
    // QComboBox and QSpinBox start out with WheelFocus, under which the wheel itself would give
    // them the focus, so the policy must have been changed.
    EXPECT_NE(choice->focusPolicy(), Qt::WheelFocus);

    // Back to the top, so that the last check shows whether the second notch moved the page.
    scroll->verticalScrollBar()->setValue(0);
    choice->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(choice->hasFocus());
    turnWheelOver(choice);
    EXPECT_NE(GetParam().value(choice), before);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Choices, WheelNeedsFocusTest,
    testing::Values(ChoiceCase { "comboBox",
                        [] {
                            auto *combo = new QComboBox;
                            combo->addItems({ u"Proportional"_s, u"All on final payment"_s });
                            return combo;
                        },
                        [](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); } },
        ChoiceCase { "dropdownOfTheKit",
            [] {
                auto *dropdown = new ui::Dropdown(u"Sales Tax Allocation"_s);
                dropdown->addItem(u"Proportional"_s, u"proportional"_s);
                dropdown->addItem(u"All on final payment"_s, u"last_invoice"_s);
                return dropdown;
            },
            [](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); } },
        ChoiceCase { "spinBox",
            [] {
                auto *spin = new QSpinBox;
                spin->setRange(0, 12);
                // The starting value needs room below it: at 0 a notch down would change nothing
                // and the focused half of the test would fail. The slider starts at 40 for the
                // same reason, and the combo boxes start on the first of two entries because there
                // a notch down moves to the next.
                spin->setValue(6);
                return spin;
            },
            [](QWidget *w) { return static_cast<QSpinBox *>(w)->value(); } },
        ChoiceCase { "slider",
            [] {
                auto *slider = new ui::Slider;
                slider->setRange(0, 100);
                slider->setValue(40);
                return slider;
            },
            [](QWidget *w) { return static_cast<QAbstractSlider *>(w)->value(); } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace wheelneedsfocustest
