#include "ui/floating_corner.h"

#include "support/paint_log.h"
#include "support/wait.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace floatingcornertest {

constexpr int kMargin = 16;
constexpr int kRows = 100;
constexpr int kRowHeight = 40;

QLabel *row(int index, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("Row %1").arg(index), parent);
    label->setAutoFillBackground(true);
    label->setGeometry(0, index * kRowHeight, 380, kRowHeight - 2);
    return label;
}

// A list that moves what its view shows, as a table body does: the rows are the view's own, and
// the view paints every pixel of its rectangle, so that a scroll moves the pixels in view. A
// filled background would not do: the application's style sheet makes a list's view clear.
class ViewScrollingList : public QAbstractScrollArea {
public:
    ViewScrollingList()
    {
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        for (int index = 0; index < kRows; ++index)
            row(index, viewport());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter(viewport()).fillRect(event->rect(), Qt::white);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        verticalScrollBar()->setRange(0, kRows * kRowHeight - viewport()->height());
    }
    void scrollContentsBy(int dx, int dy) override { viewport()->scroll(dx, dy); }
};

// A list that moves the widget it holds, as the card grid does.
QAbstractScrollArea *widgetMovingList()
{
    auto *area = new QScrollArea;
    auto *content = new QWidget;
    content->setAutoFillBackground(true);
    content->resize(380, kRows * kRowHeight);
    for (int index = 0; index < kRows; ++index)
        row(index, content);
    area->setWidget(content);
    return area;
}

struct ListCase {
    const char *name;
    std::function<QAbstractScrollArea *()> make;
};

class FloatingCornerOverList : public testing::TestWithParam<ListCase> {
protected:
    void SetUp() override
    {
        page.resize(420, 320);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 40, 0, 0);
        list = GetParam().make();
        column->addWidget(list);
        floating = new QWidget(&page);
        floating->setAutoFillBackground(true);
        floating->setPalette(QPalette(Qt::darkBlue));
        floating->setFixedSize(56, 56);
        corner = new ui::FloatingCorner(*floating, page, kMargin);
        // Floated over the list before the list is laid out, as a page builds a list.
        corner->floatOver(list);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // Where the floating widget stands, in the page.
    [[nodiscard]] QRect onPage() const
    {
        return { floating->mapTo(&page, QPoint()), floating->size() };
    }
    // Where it belongs: `kMargin` inside the corner of the list's view.
    [[nodiscard]] QRect expected() const
    {
        const QWidget *view = list->viewport();
        const QPoint corner = view->mapTo(&page, QPoint(view->width(), view->height()));
        return { corner - QPoint(kMargin + 56, kMargin + 56), QSize(56, 56) };
    }
    [[nodiscard]] QWidget &scrolled() const
    {
        auto *area = qobject_cast<QScrollArea *>(list);
        return area ? *area->widget() : *list->viewport();
    }

    QWidget page;
    QAbstractScrollArea *list = nullptr;
    QWidget *floating = nullptr;
    ui::FloatingCorner *corner = nullptr;
};

TEST_P(FloatingCornerOverList, StaysInTheViewsCornerWhileTheListMovesItsPixels)
{
    EXPECT_EQ(onPage(), expected());
    testsupport::expectScrollsPaintOnlyWhatComesIntoView(
        page, *list->verticalScrollBar(), scrolled(), floating);
    EXPECT_EQ(onPage(), expected());

    // A row built as the list scrolls lies under it.
    QLabel *late = row(0, &scrolled());
    late->setGeometry(QRect(scrolled().mapFrom(&page, onPage().topLeft()), floating->size()));
    late->show();
    EXPECT_EQ(page.childAt(onPage().center()), floating);

    // A narrower page keeps it inside the view.
    page.resize(300, 260);
    ASSERT_TRUE(testsupport::waitUntil([&] { return list->viewport()->width() < 300; }));
    EXPECT_EQ(onPage(), expected());
}

TEST_P(FloatingCornerOverList, GoesBackOverThePageAsShownOrHiddenAsItWas)
{
    for (const bool shown : { true, false }) {
        SCOPED_TRACE(shown);
        corner->floatOver(list);
        floating->setVisible(shown);
        corner->floatOver(nullptr);
        EXPECT_EQ(floating->parentWidget(), &page);
        EXPECT_EQ(floating->isVisible(), shown);
        EXPECT_EQ(
            onPage(), QRect(page.width() - kMargin - 56, page.height() - kMargin - 56, 56, 56));
    }
    // The list may go now: the widget is no longer inside it.
    delete list;
    EXPECT_EQ(floating->parentWidget(), &page);
}

INSTANTIATE_TEST_SUITE_P(Lists, FloatingCornerOverList,
    testing::Values(ListCase { "rows_in_the_view", [] { return new ViewScrollingList; } },
        ListCase { "rows_in_a_held_widget", widgetMovingList }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace floatingcornertest
