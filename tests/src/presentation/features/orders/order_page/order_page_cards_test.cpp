// The order page's cards: the header's state names in the user's language, the money figures as
// the backend gave them, which orders bring the information card, the creation moment written in
// the user's zone, language and clock, and the source quote's status.

#include "l10n/app_localizations.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/orders/order_page/order_page_cards.h"
#include "presentation/features/orders/order_page/order_page_formats.h"

#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace orderpagecardstest {

// One order together with the object names of the card lines it should bring, in the sequence they
// should be found. An empty list means that no card may be made at all.
struct InformationCase {
    const char *name;
    Order order;
    QStringList lines;
};

// Starts from an order that has nothing but an id, so a case shows just the fields its own lambda
// fills in. The changed copy is returned by value, which keeps the cases independent of each
// other.
Order informationOrder(const std::function<void(Order &)> &fill)
{
    Order order;
    order.id = u"o1"_s;
    fill(order);
    return order;
}

class OrderInformationCard : public testing::TestWithParam<InformationCase> { };

TEST_P(OrderInformationCard, ShowsTheLinesTheOrderKnows)
{
    const OrderPageFormats formats { .money = { AppCurrency::usd, LocaleCode::parse(u"en-US"_s) },
        .zone = QTimeZone("UTC") };
    // The factory hands back a bare pointer, so the unique_ptr takes over deleting the card. Null
    // is a proper answer here and is tested before anything reads the card. The empty lambda fills
    // the callback argument and no case triggers it.
    const std::unique_ptr<QWidget> card(orderInformationCard(
        GetParam().order, formats, AppLocalizations(QLocale(QLocale::English)), [] {}));
    // An order without a line to show must give a null pointer, not an empty card. The early
    // return keeps that null pointer away from the lookups below.
    if (GetParam().lines.isEmpty()) {
        EXPECT_EQ(card, nullptr);
        return;
    }
    ASSERT_NE(card, nullptr);
    QStringList lines;
    // The pattern is anchored at both ends, so only these four names match and other named
    // children of the card stay out. The names are compared as a list, so a wrong sequence fails
    // as well as a missing or an extra line.
    for (const QWidget *line : card->findChildren<QWidget *>(
             QRegularExpression(u"^orderInfo(Project|Seller|SaleDate|Created)$"_s)))
        lines << line->objectName();
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderInformationCard,
    testing::Values(InformationCase { "nothing_known", informationOrder([](Order &) {}), {} },
        InformationCase { "a_sale_day_alone", informationOrder([](Order &order) {
                             // A sale day without a seller earns no line, and as nothing else is
                             // known the whole card is expected to be absent.
                             order.saleDate = DateTime::parse(u"2026-03-05"_s);
                         }),
            {} },
        InformationCase { "a_seller_brings_the_sale_day", informationOrder([](Order &order) {
                             // The same day as in the case before, now with a seller: the
                             // expectation changes from no card to two lines, seller first.
                             order.salesperson = u"Ana"_s;
                             order.saleDate = DateTime::parse(u"2026-03-05"_s);
                         }),
            { u"orderInfoSeller"_s, u"orderInfoSaleDate"_s } },
        InformationCase { "everything", informationOrder([](Order &order) {
                             order.project.edit().id = u"p1"_s;
                             order.project.edit().title = u"Lima kitchen"_s;
                             // No sale day is set in this case, so the seller's line stands
                             // without one and three names are expected, not four.
                             order.salesperson = u"Ana"_s;
                             order.creator.edit().name = u"Rui"_s;
                             order.createdAt = DateTime::parse(u"2026-03-05T14:30:00Z"_s);
                         }),
            { u"orderInfoProject"_s, u"orderInfoSeller"_s, u"orderInfoCreated"_s } },
        InformationCase { "a_creation_time_without_its_creator", informationOrder([](Order &order) {
                             // The creator's name stays empty here; the moment alone is enough for
                             // the creation line.
                             order.createdAt = DateTime::parse(u"2026-03-05T14:30:00Z"_s);
                         }),
            { u"orderInfoCreated"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// The stored moment is one thing, and the language, zone and clock it is read with are three
// others, so a case can change one of them and leave the rest as they were.
struct MomentCase {
    const char *name;
    const char *language;
    const char *zone;
    const char *clock;
    const char *moment;
    const char *expected;
};

class OrderCreationMoment : public testing::TestWithParam<MomentCase> { };

// The stored moment is UTC; the card writes it where and how the user reads time.
TEST_P(OrderCreationMoment, IsWrittenInTheUsersZoneLanguageAndClock)
{
    // A reference is enough, since the parameter belongs to gtest and outlives the test body.
    const MomentCase &shown = GetParam();
    const OrderPageFormats formats { .money
        = { AppCurrency::usd, LocaleCode::parse(QString::fromLatin1(shown.language)) },
        .zone = QTimeZone(shown.zone),
        .timeFormat = QString::fromLatin1(shown.clock) };
    // The parse result is dereferenced without a check, so each moment in the table must be a
    // readable date. The expected text goes through fromUtf8, because the narrow space U+202F
    // before AM has no Latin-1 code and fromLatin1 would turn its bytes into three wrong
    // characters.
    EXPECT_EQ(formats.dateTime(*DateTime::parse(QString::fromLatin1(shown.moment))),
        QString::fromUtf8(shown.expected));
}

// 14:30 UTC less five hours is 9:30 on 7 March, and less four hours 10:30 on 9 March. Sao Paulo is
// three hours behind, which gives 11:30. Madrid is still one hour ahead in early March, so 23:30
// on the 9th becomes 0:30 on the 10th: the date has to be taken after the change of zone, not
// before it.
INSTANTIATE_TEST_SUITE_P(Cases, OrderCreationMoment,
    testing::Values(
        // New York is on summer time from 8 March 2026: five hours behind UTC before, four after.
        MomentCase { "new_york_winter_12h", "en-US", "America/New_York", "12h",
            "2026-03-07T14:30:00Z", "3/7/2026 9:30\u202fAM" },
        MomentCase { "new_york_summer_12h", "en-US", "America/New_York", "12h",
            "2026-03-09T14:30:00Z", "3/9/2026 10:30\u202fAM" },
        MomentCase { "sao_paulo_pt_24h", "pt-BR", "America/Sao_Paulo", "24h",
            "2026-03-09T14:30:00Z", "09/03/2026 11:30" },
        MomentCase { "madrid_es_past_midnight", "es-ES", "Europe/Madrid", "24h",
            "2026-03-09T23:30:00Z", "10/3/2026 0:30" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace orderpagecardstest

namespace orderpagecardstest {

// The language is a locale name as QLocale reads it, so Brazilian Portuguese is written pt_BR. The
// same text goes into the test's name, where a hyphen would not be allowed.
struct RecordsCountCase {
    const char *language;
    int count;
    const char *expected;
};

class OrderRecordsCount : public testing::TestWithParam<RecordsCountCase> { };

// One and two are tried in each language, since that pair tells the singular from the plural.
TEST_P(OrderRecordsCount, ReadsOneAsASingular)
{
    const RecordsCountCase &shown = GetParam();
    EXPECT_EQ(texts::recordsCount(
                  AppLocalizations(QLocale(QString::fromLatin1(shown.language))), shown.count),
        QString::fromUtf8(shown.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderRecordsCount,
    testing::Values(RecordsCountCase { "en", 1, "1 record" },
        RecordsCountCase { "en", 2, "2 records" }, RecordsCountCase { "pt_BR", 1, "1 registro" },
        RecordsCountCase { "pt_BR", 2, "2 registros" }, RecordsCountCase { "es", 1, "1 registro" },
        RecordsCountCase { "es", 2, "2 registros" }),
    [](const auto &info) {
        // The language alone would occur twice and gtest wants unique names made of letters,
        // digits and underscores. Language and count together give names such as en_2 and pt_BR_1.
        return std::string(info.param.language) + "_" + std::to_string(info.param.count);
    });

} // namespace orderpagecardstest

namespace orderpagecardstest {

// Two states of one order and the texts they should have in one language. The order state and the
// payment state are separate children of the header, so both are checked in the same card.
struct HeaderCase {
    const char *language;
    OrderStatus status;
    OrderPaymentStatus payment;
    const char *statusText;
    const char *paymentText;
};

class OrderHeaderCard : public testing::TestWithParam<HeaderCase> { };

TEST_P(OrderHeaderCard, NamesTheStatesInTheUsersLanguage)
{
    const HeaderCase &shown = GetParam();
    Order order;
    order.id = u"o1"_s;
    order.number = u"ORD-0042"_s;
    order.status = shown.status;
    order.paymentStatus = shown.payment;
    // The children are found by object name and type. A renamed child or another widget class
    // therefore stops the test at the null check, before a text is read.
    const std::unique_ptr<QWidget> card(orderHeaderCard(
        order, AppLocalizations(QLocale(QString::fromLatin1(shown.language))), false, [] {}));
    auto *status = card->findChild<StatusBadge *>(u"orderStatus"_s);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QString::fromUtf8(shown.statusText));
    auto *payment = card->findChild<QLabel *>(u"orderPaymentStatus"_s);
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->text(), QString::fromUtf8(shown.paymentText));
}

// Each language occurs once, because the test's name is the language alone. A second case for one
// of them would need a name with more in it, or gtest refuses the duplicate.
INSTANTIATE_TEST_SUITE_P(Cases, OrderHeaderCard,
    testing::Values(HeaderCase { "en", OrderStatus::OnHold, OrderPaymentStatus::Partial, "On Hold",
                        "Partially Paid" },
        HeaderCase { "pt_BR", OrderStatus::OnHold, OrderPaymentStatus::Refunded, "Em Espera",
            "Reembolsado" },
        HeaderCase { "es", OrderStatus::Active, OrderPaymentStatus::Partial, "Activo",
            "Parcialmente Pagado" }),
    [](const auto &info) { return std::string(info.param.language); });

// The expected texts of one set of figures. The tone is the base colour as 0xAARRGGBB, before it
// is adapted for reading, and it is compared separately from the text.
struct FiguresCase {
    const char *name;
    bool showMoney;
    double discount;
    double balance;
    const char *subtotalText;
    const char *discountText; // none: no discount line
    const char *balanceText;
    QRgb balanceTone;
};

class OrderFinancialCard : public testing::TestWithParam<FiguresCase> { };

// The figures are the backend's; the card writes them, the subtotal before the discount the
// backend's is after, and colours the balance by what is owed.
TEST_P(OrderFinancialCard, WritesTheBackendsFiguresAndColoursTheBalance)
{
    const FiguresCase &shown = GetParam();
    Order order;
    order.id = u"o1"_s;
    // The 1,222 already has the discount taken off, and the card adds it back for its subtotal
    // line: with 12.50 it must write $1,234.50, and without a discount $1,222.00.
    order.subtotal = 1222;
    order.discountAmount = shown.discount;
    order.total = 1222;
    order.balanceDue = shown.balance;
    // A day without a time. The card has to show 3/5/2026 although New York is behind UTC: read as
    // midnight UTC and moved to that zone, it would fall on the evening of 4 March.
    order.paymentDueDate = DateTime::parse(u"2026-03-05"_s);
    const OrderPageFormats formats { .showMoney = shown.showMoney,
        .money = { AppCurrency::usd, LocaleCode::parse(u"en-US"_s) },
        .zone = QTimeZone("America/New_York") };
    const std::unique_ptr<QWidget> card(
        orderFinancialCard(order, formats, AppLocalizations(QLocale(QLocale::English)), [] {}));
    auto *subtotal = card->findChild<QLabel *>(u"orderSubtotal"_s);
    ASSERT_NE(subtotal, nullptr);
    EXPECT_EQ(subtotal->text(), QString::fromUtf8(shown.subtotalText));
    auto *discount = card->findChild<QLabel *>(u"orderDiscount"_s);
    // A null text asks for the label to be absent. An empty label left in the card would fail this
    // branch.
    if (shown.discountText) {
        ASSERT_NE(discount, nullptr);
        EXPECT_EQ(discount->text(), QString::fromUtf8(shown.discountText));
    } else {
        EXPECT_EQ(discount, nullptr);
    }
    auto *balance = card->findChild<QLabel *>(u"orderBalance"_s);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text(), QString::fromUtf8(shown.balanceText));
    // The base tone goes through readableAccent here too, so the test follows that function's
    // result instead of repeating a colour. HexArgb writes the alpha as well, in the form
    // #aarrggbb. The style sheet is printed when the colour is not found in it.
    EXPECT_TRUE(balance->styleSheet().contains(
        readableAccent(QColor::fromRgba(shown.balanceTone)).name(QColor::HexArgb)))
        << balance->styleSheet().toStdString();
    auto *due = card->findChild<QLabel *>(u"orderDueDate"_s);
    ASSERT_NE(due, nullptr);
    EXPECT_EQ(due->text(), u"Due Date: 3/5/2026"_s);
}

// One cent owed already takes the tone of a debt, and exactly 0 takes the other one. With the
// figures hidden the discount line remains with its amount masked, and the tone still follows the
// 99.99 owed.
INSTANTIATE_TEST_SUITE_P(Cases, OrderFinancialCard,
    testing::Values(FiguresCase { "a_discount_and_a_cent_owed", true, 12.5, 0.01, "$1,234.50",
                        "- $12.50", "$0.01", 0xFFFF9800 },
        FiguresCase {
            "no_discount_nothing_owed", true, 0, 0, "$1,222.00", nullptr, "$0.00", 0xFF4CAF50 },
        FiguresCase { "figures_hidden", false, 12.5, 99.99, "***", "***", "***", 0xFFFF9800 }),
    [](const auto &info) { return std::string(info.param.name); });

// A status word as the backend writes it, with the label and colour it should be shown with.
struct QuoteStatusCase {
    const char *status;
    const char *label;
    QRgb color;
};

class SourceQuoteStatusName : public testing::TestWithParam<QuoteStatusCase> { };

TEST_P(SourceQuoteStatusName, IsTheStatusesNameAndColour)
{
    const SourceQuoteStatus status = sourceQuoteStatus(
        QString::fromLatin1(GetParam().status), AppLocalizations(QLocale(QLocale::English)));
    EXPECT_EQ(status.label, QString::fromUtf8(GetParam().label));
    EXPECT_EQ(status.color, QColor::fromRgba(GetParam().color));
}

// The last case is a word without a label of its own: it comes back as it was given, in the colour
// that a draft has, so an unknown status is still shown as something.
INSTANTIATE_TEST_SUITE_P(Cases, SourceQuoteStatusName,
    testing::Values(QuoteStatusCase { "sent", "Sent", 0xFF2196F3 },
        QuoteStatusCase { "accepted", "Accepted", 0xFF4CAF50 },
        QuoteStatusCase { "rejected", "Rejected", 0xFFE53935 },
        QuoteStatusCase { "expired", "Expired", 0xFFFF9800 },
        QuoteStatusCase { "draft", "Draft", 0xFF9E9E9E },
        QuoteStatusCase { "superseded", "superseded", 0xFF9E9E9E }),
    [](const auto &info) { return std::string(info.param.status); });

} // namespace orderpagecardstest
