/*
 * Shows a notice card just below and exactly at its threshold width, and checks where the buttons
 * sit and which callback each click runs.
 */
#include "presentation/features/dashboard/notices/notice_card.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace noticecardtest {

struct WidthCase {
    const char *name;
    int width;
    bool beside;
};

class NoticeCardWidths : public testing::TestWithParam<WidthCase> { };

TEST_P(NoticeCardWidths, PutTheButtonsBesideTheMessageOnlyWhenThereIsRoom)
{
    int primary = 0;
    int secondary = 0;
    NoticeCard card({ .message = u"Live demo"_s,
        .tint = QColor(0xFF2196F3),
        .icon = u"play_circle"_s,
        .primaryLabel = u"Open"_s,
        .onPrimary = [&] { ++primary; },
        .secondaryLabel = u"Sign up"_s,
        .onSecondary = [&] { ++secondary; } });
    card.resize(GetParam().width, 160);
    card.show();
    EXPECT_EQ(card.actionsBeside(), GetParam().beside);

    // The card itself opens like its main button; the other button only does its own part.
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(4, 4));
    // If this click also reached the card behind the button, primary would end at 2 instead of 1.
    QTest::mouseClick(card.findChild<QAbstractButton *>(u"noticeSecondary"_s), Qt::LeftButton);
    EXPECT_EQ(primary, 1);
    EXPECT_EQ(secondary, 1);
}

// The threshold is inclusive: one pixel less keeps the buttons from sitting beside the message.
// The generator turns each case's name into the suffix of its test, so names must be unique.
INSTANTIATE_TEST_SUITE_P(Table, NoticeCardWidths,
    testing::Values(WidthCase { "narrow", NoticeCard::kActionsBesideWidth - 1, false },
        WidthCase { "justWideEnough", NoticeCard::kActionsBesideWidth, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace noticecardtest
