/*
 * Runs ui::column and ui::row through the same checks, using a table that wraps both in one
 * signature. Each box is made twice: on a holder with two labels, to check order, spacing and the
 * laid-out positions, and then without a holder, to check that the margins arrive and that no
 * parent is set.
 */
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include "ui_test_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class BoxLayouts : public UiTest { };

// Both boxes: the widgets in the order given, the spacing asked for, no margins unless given,
// on the holder when there is one.
TEST_F(BoxLayouts, PlaceTheWidgetsGivenWithTheSpacingAndMarginsAsked)
{
    const int gap = ui::theme().spacing.md;
    // Four different sides, so that two swapped margins would fail the comparison.
    const QMargins inset(1, 2, 3, 4);
    struct Case {
        const char *name;
        std::function<QBoxLayout *(QWidget *, const QList<QWidget *> &, const QMargins &)> make;
        QBoxLayout::Direction direction;
    };
    const QList<Case> cases {
        { "column",
            [gap](QWidget *holder, const QList<QWidget *> &widgets, const QMargins &margins) {
                return ui::column(holder, gap, widgets, margins);
            },
            QBoxLayout::TopToBottom },
        { "row",
            [gap](QWidget *holder, const QList<QWidget *> &widgets, const QMargins &margins) {
                return ui::row(holder, gap, widgets, margins);
            },
            QBoxLayout::LeftToRight },
    };
    for (const Case &box : cases) {
        SCOPED_TRACE(box.name);
        auto *holder = place(new QWidget);
        auto *first = new QLabel(u"first"_s);
        auto *second = new QLabel(u"second"_s);
        QBoxLayout *made = box.make(holder, { first, second }, {});
        EXPECT_EQ(holder->layout(), made);
        EXPECT_EQ(made->direction(), box.direction);
        EXPECT_EQ(made->spacing(), gap);
        EXPECT_EQ(made->contentsMargins(), QMargins());
        ASSERT_EQ(made->count(), 2);
        EXPECT_EQ(made->itemAt(0)->widget(), first);
        EXPECT_EQ(made->itemAt(1)->widget(), second);
        // The labels get their positions only when the layout runs, so the events must be handled
        // before the distance is measured.
        QApplication::processEvents();
        // QRect's bottom() and right() name the last pixel inside, hence the extra 1: a label at y
        // 0 with height 20 has bottom 19, and with a gap of 8 the next starts at 28, so 28 - 19 -
        // 1 = 8.
        const int along = box.direction == QBoxLayout::TopToBottom
            ? second->y() - first->geometry().bottom() - 1
            : second->x() - first->geometry().right() - 1;
        EXPECT_EQ(along, gap) << "the widgets stand one spacing apart";

        // No widget takes ownership of this box, so the test must free it; the one above belongs
        // to its holder.
        std::unique_ptr<QBoxLayout> nested(box.make(nullptr, {}, inset));
        EXPECT_EQ(nested->parentWidget(), nullptr);
        EXPECT_EQ(nested->contentsMargins(), inset);
    }
}
