#include "presentation/features/quotes/quote_form/quote_two_up.h"

#include "ui/theme.h"

#include <QApplication>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace quotetwouptest {

struct PairCase {
    int width;
    bool sideBySide;
};

class QuoteTwoUpLayout : public testing::TestWithParam<PairCase> { };

TEST_P(QuoteTwoUpLayout, SideBySideFrom560AndStackedBelow)
{
    const PairCase &c = GetParam();
    auto *first = new QWidget;
    auto *second = new QWidget;
    first->setMinimumHeight(40);
    second->setMinimumHeight(40);
    // In a column, as the editor's cards hold it: the pair gets its own height.
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pair = new QuoteTwoUp(first, second);
    layout->addWidget(pair);
    layout->addStretch();
    column.resize(c.width, 400);
    column.show();
    QApplication::processEvents();
    // The pair stands its fields as far apart as the editor's cards.
    const int gap = ui::theme().spacing.lg;
    EXPECT_EQ(pair->isSideBySide(), c.sideBySide);
    if (c.sideBySide) {
        EXPECT_EQ(first->y(), second->y());
        EXPECT_EQ(first->width(), (c.width - gap) / 2);
        EXPECT_EQ(second->x(), first->width() + gap);
    } else {
        EXPECT_EQ(first->width(), c.width);
        EXPECT_EQ(second->width(), c.width);
        EXPECT_EQ(second->y(), first->geometry().bottom() + 1 + gap);
    }
    // Without its second view, the first takes the whole width either way.
    second->hide();
    QApplication::processEvents();
    EXPECT_EQ(first->width(), c.width);
}

INSTANTIATE_TEST_SUITE_P(Widths, QuoteTwoUpLayout,
    testing::Values(PairCase { 559, false }, PairCase { 560, true }, PairCase { 900, true }),
    [](const auto &info) { return std::to_string(info.param.width); });

} // namespace quotetwouptest
