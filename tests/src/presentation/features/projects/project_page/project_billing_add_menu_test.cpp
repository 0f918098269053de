// The billing card's add menu against the stand-in: money taken on the project alone pays its
// accepted quote, so recording a payment and charging a card are offered only once one is.

#include "project_page_fixture.h"

#include "support/when_shown.h"

using namespace Qt::StringLiterals;

namespace projectbillingaddmenutest {

using authtest::Json;

struct AddMenuCase {
    const char *name;
    bool accepted; // whether the project's quote is accepted
    QStringList offered;
    bool charge; // whether the collect sheet offers a card charge
};

class BillingAddMenu : public projectpagetest::ProjectPageTest,
                       public testing::WithParamInterface<AddMenuCase> { };

TEST_P(BillingAddMenu, OffersOnlyThePaymentsTheProjectCanTake)
{
    const AddMenuCase &c = GetParam();
    const QString quote = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "sent" },
            { "line_items",
                Json::array({ Json {
                    { "name", "Base 30" }, { "qty", 3 }, { "unit_price", 412.75 } } }) } }));
    if (c.accepted)
        post(u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object());
    openProject(projectId, 1280, 1400);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return shown<QWidget>(u"billingRow_quote:"_s + quote); }));

    QStringList offered;
    testsupport::whenShown<ui::PopupMenu>([&offered](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            offered.append(action->data().toString());
            if (action->data().toString() == u"request")
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    click(u"billingAddMenu"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !offered.isEmpty(); }));
    EXPECT_EQ(offered, c.offered);

    QWidget *sheet = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (sheet = shown<QWidget>(u"requestProjectPaymentSheet"_s)) != nullptr; }));
    EXPECT_TRUE(shown<QWidget>(u"requestPaymentLink"_s));
    EXPECT_EQ(shown<QWidget>(u"requestPaymentCharge"_s) != nullptr, c.charge);
}

INSTANTIATE_TEST_SUITE_P(Quotes, BillingAddMenu,
    testing::Values(AddMenuCase { "sentOnly", false, { u"quote"_s, u"request"_s }, false },
        AddMenuCase { "accepted", true, { u"quote"_s, u"record"_s, u"request"_s }, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace projectbillingaddmenutest
