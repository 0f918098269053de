#include "ui/page_scroll.h"

#include "ui_test_host.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace focuskeepingpanetest {

struct LeavingCase {
    const char *name;
    std::function<void(QPushButton *)> leave;
};

// A bar before the pane (a banner's button, the sidebar's collapse) and, in the pane, a field and
// then the control that has the focus: the window's next control after it is the bar.
class KeptFocus : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        bar = place(new QPushButton(u"Verify Email"_s));
        pane = place(new ui::FocusKeepingPane);
        auto *inside = new QVBoxLayout(pane);
        next = new QLineEdit(pane);
        control = new QPushButton(u"Save"_s, pane);
        inside->addWidget(next);
        inside->addWidget(control);
        QApplication::processEvents();
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
    }

    QPushButton *bar = nullptr;
    ui::FocusKeepingPane *pane = nullptr;
    QPushButton *control = nullptr;
    QLineEdit *next = nullptr;
};

class FocusKeepingPaneTest : public KeptFocus, public testing::WithParamInterface<LeavingCase> { };

// A control that goes away or is switched off leaves the focus on its pane, not on the bar the
// window would hand it to; the keyboard moves on from there as ever.
TEST_P(FocusKeepingPaneTest, AControlThatLeavesKeepsTheFocusInItsPane)
{
    GetParam().leave(control);
    EXPECT_TRUE(pane->hasFocus()) << QApplication::focusWidget();
    EXPECT_FALSE(bar->hasFocus());
    QTest::keyClick(pane, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus()) << QApplication::focusWidget();
}

// The same while another window has the focus (a dropdown's list, a dialog): when the window
// comes back, the control that had its focus is gone, and the pane has it.
class FocusKeptUnderAnotherWindow : public KeptFocus,
                                    public testing::WithParamInterface<LeavingCase> { };

TEST_P(FocusKeptUnderAnotherWindow, AControlThatLeavesMeanwhileLeavesTheFocusInItsPane)
{
    QWidget popup;
    popup.resize(200, 100);
    popup.show();
    popup.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    GetParam().leave(control);
    popup.close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(pane->hasFocus()) << QApplication::focusWidget();
    EXPECT_FALSE(bar->hasFocus());
}

const LeavingCase kHidden { "hidden", [](QPushButton *control) { control->hide(); } };
const LeavingCase kSwitchedOff { "switchedOff",
    [](QPushButton *control) { control->setEnabled(false); } };

INSTANTIATE_TEST_SUITE_P(Leaving, FocusKeepingPaneTest, testing::Values(kHidden, kSwitchedOff),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Leaving, FocusKeptUnderAnotherWindow,
    testing::Values(kHidden, kSwitchedOff,
        LeavingCase { "takenDown", [](QPushButton *control) { delete control; } }),
    [](const auto &info) { return std::string(info.param.name); });

// Tab is not a control leaving: it hands the focus on, out of the pane too.
TEST_F(KeptFocus, TabStillMovesTheFocusOn)
{
    QTest::keyClick(control, Qt::Key_Tab);
    EXPECT_TRUE(bar->hasFocus());
}

} // namespace focuskeepingpanetest
