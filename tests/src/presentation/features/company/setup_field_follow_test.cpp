/*
 * Checks two small followers that prefill one field from another until the user takes the second
 * field over. TradeNameFollower answers each name change with the text to copy, or nullopt once it
 * has stopped; WhatsAppFollower copies the phone only when the phone field loses focus, and says
 * whether it did.
 */
#include "presentation/features/company/providers/setup_field_follow.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace setupfieldfollowtest {

TEST(TradeNameFollower, FollowsUntilGivenATextOfItsOwnAndNeverAgain)
{
    TradeNameFollower follower(u""_s);
    EXPECT_EQ(follower.nameChanged(u"Oak"_s), u"Oak"_s);
    // Typing the same text as the name, or clearing it, is no text of its own.
    follower.tradeNameChanged(u"Oak"_s, u"Oak"_s);
    follower.tradeNameChanged(u""_s, u"Oak"_s);
    EXPECT_EQ(follower.nameChanged(u"Oak Shop"_s), u"Oak Shop"_s);

    follower.tradeNameChanged(u"Oak Works"_s, u"Oak Shop"_s);
    EXPECT_EQ(follower.nameChanged(u"Oak Shop Ltd"_s), std::nullopt);
    // The texts match again here, but a follower that has stopped does not resume, so the next
    // name change still gives nullopt.
    follower.tradeNameChanged(u"Oak Shop Ltd"_s, u"Oak Shop Ltd"_s);
    EXPECT_EQ(follower.nameChanged(u"Oak"_s), std::nullopt);
    EXPECT_EQ(follower.tradeName(), u"Oak Shop Ltd"_s);
}

TEST(TradeNameFollower, AStoredTradeNameIsLeftAlone)
{
    TradeNameFollower follower(u"Oak Works"_s);
    EXPECT_EQ(follower.nameChanged(u"Oak Shop"_s), std::nullopt);
}

TEST(WhatsAppFollower, TakesThePhoneAtEachFocusLossUntilGivenAnotherNumber)
{
    WhatsAppFollower follower(std::nullopt, std::nullopt);
    // The argument says whether WhatsApp applies to the company's country; the return value says
    // whether the number was copied.
    EXPECT_FALSE(follower.phoneLostFocus(true)); // no phone yet
    follower.phoneChanged(u"+5511912345678"_s);
    EXPECT_FALSE(follower.phoneLostFocus(false)); // in the United States: no WhatsApp
    EXPECT_TRUE(follower.phoneLostFocus(true));
    EXPECT_EQ(follower.whatsapp(), u"+5511912345678"_s);

    // Setting the input makes it report its new text back. That echo equals the copied phone, so
    // it must not count as a number of the user's own, or following would end after the first
    // copy.
    follower.whatsappChanged(u"+5511912345678"_s); // the copy, as the input reports it
    follower.phoneChanged(u"+5511900000000"_s);
    EXPECT_TRUE(follower.phoneLostFocus(true));
    EXPECT_EQ(follower.whatsapp(), u"+5511900000000"_s);

    follower.whatsappChanged(u"+5511977777777"_s);
    follower.phoneChanged(u"+5511911111111"_s);
    // The number ending in 77777 differs from the last copy, so it belongs to the user and a new
    // phone no longer replaces it.
    EXPECT_FALSE(follower.phoneLostFocus(true));
    EXPECT_EQ(follower.whatsapp(), u"+5511977777777"_s);
}

TEST(WhatsAppFollower, AStoredNumberIsLeftAlone)
{
    WhatsAppFollower follower(u"+5511912345678"_s, u"+5511977777777"_s);
    EXPECT_FALSE(follower.phoneLostFocus(true));
    EXPECT_EQ(follower.whatsapp(), u"+5511977777777"_s);
}

} // namespace setupfieldfollowtest
