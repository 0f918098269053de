#include "ui/page_scroll.h"

#include "ui_test_host.h"

#include "support/wait.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

class PageScroll : public UiTest { };

TEST_F(PageScroll, APageTallerThanTheViewKeepsItsTextBoxesWholeAndScrolls)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *box = new QPlainTextEdit;
    column->addWidget(box);
    auto *tall = new QWidget;
    tall->setMinimumHeight(900);
    column->addWidget(tall);
    auto *scroll = place(new QScrollArea);
    scroll->setWidgetResizable(true);
    ui::setScrolledPage(scroll, page);
    QApplication::processEvents();
    // A plain resizable area would give the page its smallest height and the box a sliver.
    EXPECT_GE(box->height(), box->sizeHint().height());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

// Tab brings the next control into view; a control that goes away (rebuilt after what it did) or
// is switched off while its work runs hands its focus on and the page stays where the user
// scrolled it.
TEST_F(PageScroll, FollowsTheKeyboardButNotAControlThatGoesAway)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *top = new QPushButton(u"Generate"_qs);
    column->addWidget(top);
    auto *tall = new QWidget;
    tall->setMinimumHeight(1200);
    column->addWidget(tall);
    auto *bottom = new QPushButton(u"Save"_qs);
    column->addWidget(bottom);
    auto *scroll = place(new ui::PageScrollArea);
    scroll->setWidgetResizable(true);
    ui::setScrolledPage(scroll, page);
    QApplication::processEvents();
    QScrollBar *bar = scroll->verticalScrollBar();

    top->setFocus();
    QTest::keyClick(top, Qt::Key_Tab);
    ASSERT_TRUE(bottom->hasFocus());
    EXPECT_EQ(bar->value(), bar->maximum()) << "Tab to the last control scrolls to it";

    top->setFocus();
    bar->setValue(500);
    top->hide();
    EXPECT_EQ(bar->value(), 500);

    top->show();
    top->setFocus();
    bar->setValue(500);
    top->setEnabled(false);
    EXPECT_FALSE(top->hasFocus());
    EXPECT_EQ(bar->value(), 500);
}

// A list above the field being typed in grows by a row: the page scrolls by as much and the
// field stands where it stood in the view. A row that comes below it scrolls nothing.
TEST_F(PageScroll, AFieldBeingTypedInStaysInTheViewAsThePageGrowsAboveIt)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->addWidget(new QPushButton(u"Kitchen"_qs));
    column->addWidget(list);
    auto *field = new QLineEdit;
    column->addWidget(field);
    auto *tall = new QWidget;
    tall->setMinimumHeight(1200);
    column->addWidget(tall);
    auto *scroll = place(new QScrollArea);
    scroll->setWidgetResizable(true);
    ui::setScrolledPage(scroll, page);
    ui::keepFocusedControlInPlace(*scroll);
    QApplication::processEvents();
    QScrollBar *bar = scroll->verticalScrollBar();
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const int shown = field->mapTo(scroll->viewport(), QPoint()).y();

    rows->addWidget(new QPushButton(u"Pantry"_qs));
    ASSERT_TRUE(testsupport::waitUntil([&] { return bar->value() > 0; }));
    EXPECT_EQ(field->mapTo(scroll->viewport(), QPoint()).y(), shown);

    const int scrolled = bar->value();
    column->addWidget(new QPushButton(u"Notes"_qs));
    testsupport::settleLayouts();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(field->mapTo(scroll->viewport(), QPoint()).y(), shown);
}

// A page built anew may get its height only later (its rows built in batches): the position
// waits for a page tall enough to take it, and a scroll of the user's own meanwhile comes first.
TEST_F(PageScroll, APageBuiltAnewTakesThePositionOnceItsRowsCome)
{
    for (const bool userScrolls : { false, true }) {
        auto *page = new QWidget;
        auto *rows = new QVBoxLayout(page);
        auto *scroll = place(new QScrollArea);
        scroll->setWidgetResizable(true);
        ui::setScrolledPage(scroll, page);
        QApplication::processEvents();
        QScrollBar *bar = scroll->verticalScrollBar();
        ui::scrollOnceLaidOut(*scroll, 700);
        if (userScrolls)
            bar->triggerAction(QAbstractSlider::SliderToMinimum);

        for (int row = 0; row < 30; ++row)
            rows->addWidget(new QPushButton(QString::number(row)));
        ASSERT_TRUE(testsupport::waitUntil([&] { return bar->maximum() > 700; }));
        testsupport::settleLayouts();
        EXPECT_EQ(bar->value(), userScrolls ? 0 : 700) << userScrolls;
        delete scroll;
    }
}
