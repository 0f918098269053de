/*
 * Pins both avatar links as whole texts, so the digest, the trimming and lower-casing before it,
 * the size and the differing d parameter are checked together.
 */
#include "core/utils/gravatar_utils.h"

#include "core/config/outside_services.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace gravatarutilstest {

TEST(GravatarAddress, DigestOfTheTrimmedLowerCaseAddress)
{
    const QString avatar
        = OutsideServices::gravatarOrigin() + u"/avatar/b6c1719259be03da9b5304e0668ec76d?s=200"_s;
    EXPECT_EQ(gravatarUrl(u"  Ana@Shop.com "_s), avatar + u"&d=identicon"_s);
    EXPECT_EQ(gravatarCheckUrl(u"ana@shop.com"_s), avatar + u"&d=404"_s);
}

} // namespace gravatarutilstest
