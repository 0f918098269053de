/*
 * Checks that ScrollAwayHeader puts headers and body into one scroll area only in windows under
 * 600 pixels wide, and only if there is a header. The tests resize the window and read
 * headersScroll() and the widgets' parents straight away, so the move has to happen within the
 * resize.
 */
#include "presentation/common/widgets/scroll_away_header.h"

#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scrollawayheadertest {

TEST(ScrollAwayHeaders, ScrollWithTheBodyOnlyBelow600)
{
    QWidget window;
    auto *header = new QLabel(u"Filters"_s);
    auto *body = new QLabel(u"Rows"_s);
    // A null entry stands for an absent header and is skipped.
    auto *view = new ScrollAwayHeader({ nullptr, header }, body, &window);
    window.resize(800, 600);
    view->resize(window.size());
    window.show();
    EXPECT_FALSE(view->headersScroll());
    EXPECT_EQ(header->parentWidget(), view);

    // Only the window is resized from here on, so the view has to follow its width by itself. 599
    // scrolls, while 600 below does not.
    window.resize(599, 600);
    EXPECT_TRUE(view->headersScroll());
    auto *scroll = view->findChild<QScrollArea *>(u"scrollAwayHeaderScroll"_s);
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(header));
    EXPECT_TRUE(scroll->widget()->isAncestorOf(body));

    window.resize(600, 600);
    EXPECT_FALSE(view->headersScroll());
    EXPECT_EQ(body->parentWidget(), view);
}

TEST(ScrollAwayHeaders, OnlyAbsentHeadersLeaveTheBodyAlone)
{
    // One width on each side of 600; at 400 a real header would scroll.
    for (const int width : { 400, 900 }) {
        QWidget window;
        auto *body = new QLabel(u"Rows"_s);
        auto *view = new ScrollAwayHeader({ nullptr, nullptr }, body, &window);
        window.resize(width, 600);
        window.show();
        EXPECT_FALSE(view->headersScroll()) << width;
        EXPECT_EQ(body->parentWidget(), view) << width;
    }
}

} // namespace scrollawayheadertest
