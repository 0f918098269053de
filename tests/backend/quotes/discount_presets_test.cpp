/*
 * Checks the limits on a discount preset's value and who may read or write presets, by raw
 * requests to a backend the fixture starts. GoogleTest builds a new fixture for each test, so
 * presets and accounts do not carry over and the list can be counted exactly. Requests go out
 * under one of three tokens, whose differing rights give 200, 403 or 404 for the same path.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace discountpresetstest {

// Ann owns "Oak", where Fay keeps the books without the right to edit the company; Cat owns
// "Elm".
class DiscountPresets : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        fay = backend.memberOf(ann, u"fay@example.com"_s, u"finance"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    }

    // Creates a preset as Ann and returns its id; a status other than 201 is reported with the
    // reply's text.
    QString make(const Json &body)
    {
        const Reply made = backend.json("POST", u"/discount-presets"_s, body, ann);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return QString::fromStdString(made.data()["id"].get<std::string>());
    }

    BackendProcess backend;
    QString ann, fay, cat;
};

TEST_F(DiscountPresets, APercentageIsAtMostAHundredAndAnAmountAnySize)
{
    struct Case {
        const char *name;
        Json body;
        int status;
    };
    // The limits are tried at their edges: 100 percent passes and 100.01 does not, while a fixed 0
    // is allowed. A name of two spaces counts as missing.
    for (const Case &c :
        { Case {
              "whole", { { "name", "Spring" }, { "type", "percentage" }, { "value", 100 } }, 201 },
            Case { "above", { { "name", "Spring" }, { "type", "percentage" }, { "value", 100.01 } },
                422 },
            Case {
                "amount", { { "name", "Spring" }, { "type", "fixed" }, { "value", 350.5 } }, 201 },
            Case {
                "nothingOff", { { "name", "Spring" }, { "type", "fixed" }, { "value", 0 } }, 201 },
            Case { "noType", { { "name", "Spring" }, { "value", 5 } }, 422 },
            Case { "noValue", { { "name", "Spring" }, { "type", "fixed" } }, 422 },
            Case { "noName", { { "name", "  " }, { "type", "fixed" }, { "value", 5 } }, 422 } })
        EXPECT_EQ(backend.json("POST", u"/discount-presets"_s, c.body, ann).status, c.status)
            << c.name;

    // A change is held to the type the preset has after it.
    const QString amount = u"/discount-presets/"_s
        + make(Json { { "name", "Builder" }, { "type", "fixed" }, { "value", 250 } });
    // Changing the type alone keeps the value 250, which would then be 250 percent.
    EXPECT_EQ(backend.json("PUT", amount, Json { { "type", "percentage" } }, ann).status, 422);
    EXPECT_EQ(backend.json("PUT", amount, Json { { "type", "percentage" }, { "value", 12.5 } }, ann)
                  .status,
        200);
    // The preset is now a percentage, so 101 is over the limit though the body names no type.
    EXPECT_EQ(backend.json("PUT", amount, Json { { "value", 101 } }, ann).status, 422);
    // Three accepted cases and "Builder" make four; a refused case that was stored would raise the
    // count.
    EXPECT_EQ(backend.get(u"/discount-presets"_s, ann).data().size(), 4u);
}

TEST_F(DiscountPresets, WritesNeedTheRightToEditTheCompanyAndStayInIt)
{
    const QString one = u"/discount-presets/"_s
        + make(Json { { "name", "Builder" }, { "type", "fixed" }, { "value", 250 } });
    EXPECT_EQ(backend.get(u"/discount-presets"_s, fay).status, 200);
    EXPECT_EQ(backend
                  .json("POST", u"/discount-presets"_s,
                      Json { { "name", "X" }, { "type", "fixed" }, { "value", 1 } }, fay)
                  .status,
        403);
    // Fay belongs to the company and may know of the preset, so she gets 403; to Cat it does not
    // exist, hence 404.
    for (const char *method : { "PUT", "DELETE" }) {
        const Json body = method == std::string("PUT") ? Json { { "value", 1 } } : Json::object();
        EXPECT_EQ(backend.json(method, one, body, fay).status, 403) << method;
        EXPECT_EQ(backend.json(method, one, body, cat).status, 404) << method;
    }
    // The owner's delete succeeds last, which also shows that the refused deletes left the preset
    // in place.
    EXPECT_EQ(backend.json("DELETE", one, Json::object(), ann).status, 200);
}

} // namespace discountpresetstest
