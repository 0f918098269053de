/*
 * Checks which commission request bodies the backend takes and which it refuses, one table row per
 * request. A row gives a method, a path, a body and either nullptr, when the body should be taken,
 * or the member that the refusal should name. Names in braces in a path or body are turned into
 * real ids through value(), which creates the commission a row needs, so rows don't depend on each
 * other's records.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace commissionbodiestest {

// A commission of 10 % of 1000 for Ann herself, approved when `approved`.
QString commission(SalesShop &s, bool approved)
{
    // The share comes to 100, which leaves room for the part payment of 12.50 in the table.
    const QString id = salestest::idOf(s.backend.json("POST", u"/commissions"_s,
        Json { { "recipient_type", "team_member" },
            { "recipient_id", s.backend.userId(s.ann).toStdString() },
            { "commission_type", "inclusive" }, { "commission_rate_type", "percentage" },
            { "base_amount", 1000 }, { "commission_percentage", 10 } },
        s.ann));
    // Approval has to come before any payment, as a pending commission refuses mark-paid.
    if (approved)
        s.backend.json("PUT", u"/commissions/"_s + id + u"/approve"_s, Json::object(), s.ann);
    return id;
}

class CommissionBodies : public salestest::ShopBodyTable<CommissionBodies> {
protected:
    QString value(const QString &name) override
    {
        if (name == u"member")
            return shop->backend.userId(shop->ann);
        // A new placeholder in the table needs a branch here. EXPECT_TRUE records a failure for an
        // unknown name but doesn't stop the function, so a pending commission is still returned.
        EXPECT_TRUE(name == u"approved" || name == u"pending");
        return commission(*shop, name == u"approved");
    }
};

TEST_P(CommissionBodies, AreTakenAsAShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// Each refused row carries one wrong member beside valid ones, so the refusal has one name to
// give.
INSTANTIATE_TEST_SUITE_P(Backend, CommissionBodies,
    testing::Values(BodyCase { "AShareAndAFixedAmountTypedAsText", "POST", "/commissions",
                        R"({"recipient_type":"team_member","recipient_id":"{member}",
                "commission_type":"deductive","commission_rate_type":"both",
                "base_amount":"1250.50","commission_percentage":7.5,
                "commission_fixed_amount":40,"notes":"Spring show"})",
                        nullptr },
        BodyCase { "APartPaidByPix", "PUT", "/commissions/{approved}/mark-paid",
            R"({"amount":"12.50","payment_method":"pix","payment_reference":"TX-9"})", nullptr },
        BodyCase {
            "ANewBase", "PATCH", "/commissions/{pending}", R"({"base_amount":1100})", nullptr },
        BodyCase { "AShareAbove100", "POST", "/commissions",
            R"({"recipient_type":"team_member","recipient_id":"{member}",
                "commission_type":"inclusive","commission_rate_type":"percentage",
                "base_amount":1000,"commission_percentage":120})",
            "commission_percentage" },
        BodyCase { "AShareInWords", "PUT", "/commissions/{pending}",
            R"({"commission_percentage":"ten"})", "commission_percentage" },
        BodyCase { "MethodOfMarkup", "POST", "/commissions/{approved}/mark-paid",
            R"({"amount":10,"payment_method":"<script>"})", "payment_method" },
        BodyCase { "AnApprovalWithAStatus", "PUT", "/commissions/{pending}/approve",
            R"({"status":"paid"})", "status" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace commissionbodiestest
