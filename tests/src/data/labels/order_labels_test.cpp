/*
 * Checks how an order is named and how its payment and QuickBooks export states read. The state
 * rows keep either of two enums in a variant, and the test visits it to reach the matching
 * getLabel overload. The name rows hold a complete Order and cover the fallback from number to
 * name to project title, and last to a catalogue phrase built on the id.
 */
#include "data/labels/order_labels.h"

#include "data/models/projects/project.h"
#include "data/models/quotes/order.h"
#include "l10n/app_localizations.h"

#include "support/record_with.h"

#include <gtest/gtest.h>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

struct OrderLabelCase {
    const char *name;
    const char *language;
    // A variant lets both enums share one table while each keeps its own type, which overload
    // resolution needs.
    std::variant<OrderPaymentStatus, QuickBooksStatus> status;
    QString label;
};

class OrderLabels : public testing::TestWithParam<OrderLabelCase> { };

TEST_P(OrderLabels, NameTheStateInTheUsersLanguage)
{
    const OrderLabelCase &c = GetParam();
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    // The generic lambda is instantiated for both enums, so getLabel must have an overload for
    // each type in the variant or this will not compile.
    EXPECT_EQ(std::visit([&](auto status) { return getLabel(status, l10n); }, c.status), c.label);
}

INSTANTIATE_TEST_SUITE_P(States, OrderLabels,
    testing::Values(OrderLabelCase { "unpaid", "en", OrderPaymentStatus::Unpaid, u"Unpaid"_s },
        OrderLabelCase { "partial", "en", OrderPaymentStatus::Partial, u"Partially Paid"_s },
        OrderLabelCase { "paid", "en", OrderPaymentStatus::Paid, u"Paid"_s },
        OrderLabelCase { "refunded", "en", OrderPaymentStatus::Refunded, u"Refunded"_s },
        OrderLabelCase { "unpaidPortuguese", "pt", OrderPaymentStatus::Unpaid, u"Não Pago"_s },
        OrderLabelCase { "paidSpanish", "es", OrderPaymentStatus::Paid, u"Pagado"_s },
        OrderLabelCase { "notExported", "en", QuickBooksStatus::NotExported, u"Not Exported"_s },
        OrderLabelCase { "exported", "en", QuickBooksStatus::Exported, u"Exported"_s },
        OrderLabelCase {
            "needsAttention", "en", QuickBooksStatus::NeedsAttention, u"Needs Attention"_s },
        OrderLabelCase { "disabled", "en", QuickBooksStatus::Disabled, u"Export Disabled"_s },
        OrderLabelCase { "needsAttentionPortuguese", "pt", QuickBooksStatus::NeedsAttention,
            u"Precisa de Atenção"_s },
        OrderLabelCase {
            "disabledSpanish", "es", QuickBooksStatus::Disabled, u"Exportación Deshabilitada"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct DisplayNameCase {
    const char *name;
    // Fields a row leaves out keep their defaults, and the expected names depend on those being
    // absent rather than empty.
    Order order;
    const char *language;
    QString displayName;
};

class OrderDisplayName : public testing::TestWithParam<DisplayNameCase> { };

TEST_P(OrderDisplayName, IsTheFirstPresentOfNumberNameAndProjectTitle)
{
    const DisplayNameCase &c = GetParam();
    EXPECT_EQ(orderDisplayName(c.order, AppLocalizations(QString::fromLatin1(c.language))),
        c.displayName);
}

// Present means set, not filled: emptyNumber has an empty number, which still wins over the name K
// and shows as an empty text. A project without a title counts as no title, so that order falls
// through to Order 7, and the word before the id follows the language, as in Pedido 7.
INSTANTIATE_TEST_SUITE_P(Orders, OrderDisplayName,
    testing::Values(
        DisplayNameCase { "number", { .id = u"7"_s, .number = u"SO-7"_s, .name = u"Kitchen"_s },
            "en", u"SO-7"_s },
        DisplayNameCase {
            "emptyNumber", { .id = u"7"_s, .number = u""_s, .name = u"K"_s }, "en", u""_s },
        DisplayNameCase { "name", { .id = u"7"_s, .name = u"Kitchen"_s }, "en", u"Kitchen"_s },
        DisplayNameCase { "projectTitle",
            { .id = u"7"_s, .project = testsupport::recordWith<Project>([](Project &project) {
                 // The title is set on an otherwise default project; with no number or name on the
                 // order, it is the first candidate left.
                 project.title = u"Oak St"_s;
             }) },
            "en", u"Oak St"_s },
        DisplayNameCase {
            "projectWithoutTitle", { .id = u"7"_s, .project = Project {} }, "en", u"Order 7"_s },
        DisplayNameCase { "nothing", { .id = u"7"_s }, "en", u"Order 7"_s },
        DisplayNameCase { "nothingPortuguese", { .id = u"7"_s }, "pt", u"Pedido 7"_s },
        DisplayNameCase { "nothingSpanish", { .id = u"7"_s }, "es", u"Pedido 7"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
