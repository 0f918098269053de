// The order page's information card: which orders bring it, and the creation moment written in
// the user's zone, language and clock.

#include "l10n/app_localizations.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/features/orders/order_page/order_page_cards.h"
#include "presentation/features/orders/order_page/order_page_formats.h"

#include "ui/list_tile.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace orderpagecardstest {

struct InformationCase {
    const char *name;
    Order order;
    QStringList lines;
};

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
    const std::unique_ptr<QWidget> card(orderInformationCard(
        GetParam().order, formats, AppLocalizations(QLocale(QLocale::English)), [] {}));
    if (GetParam().lines.isEmpty()) {
        EXPECT_EQ(card, nullptr);
        return;
    }
    ASSERT_NE(card, nullptr);
    QStringList lines;
    for (const ui::ListTile *line : card->findChildren<ui::ListTile *>())
        lines << line->objectName();
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderInformationCard,
    testing::Values(InformationCase { "nothing_known", informationOrder([](Order &) {}), {} },
        InformationCase { "a_sale_day_alone", informationOrder([](Order &order) {
                             order.saleDate = DateTime::parse(u"2026-03-05"_s);
                         }),
            {} },
        InformationCase { "a_seller_brings_the_sale_day", informationOrder([](Order &order) {
                             order.salesperson = u"Ana"_s;
                             order.saleDate = DateTime::parse(u"2026-03-05"_s);
                         }),
            { u"orderInfoSeller"_s, u"orderInfoSaleDate"_s } },
        InformationCase { "everything", informationOrder([](Order &order) {
                             order.project.edit().id = u"p1"_s;
                             order.project.edit().title = u"Lima kitchen"_s;
                             order.salesperson = u"Ana"_s;
                             order.creator.edit().name = u"Rui"_s;
                             order.createdAt = DateTime::parse(u"2026-03-05T14:30:00Z"_s);
                         }),
            { u"orderInfoProject"_s, u"orderInfoSeller"_s, u"orderInfoCreated"_s } },
        InformationCase { "a_creation_time_without_its_creator", informationOrder([](Order &order) {
                             order.createdAt = DateTime::parse(u"2026-03-05T14:30:00Z"_s);
                         }),
            { u"orderInfoCreated"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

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
    const MomentCase &shown = GetParam();
    const OrderPageFormats formats { .money
        = { AppCurrency::usd, LocaleCode::parse(QString::fromLatin1(shown.language)) },
        .zone = QTimeZone(shown.zone),
        .timeFormat = QString::fromLatin1(shown.clock) };
    EXPECT_EQ(formats.dateTime(*DateTime::parse(QString::fromLatin1(shown.moment))),
        QString::fromUtf8(shown.expected));
}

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

struct RecordsCountCase {
    const char *language;
    int count;
    const char *expected;
};

class OrderRecordsCount : public testing::TestWithParam<RecordsCountCase> { };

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
        return std::string(info.param.language) + "_" + std::to_string(info.param.count);
    });

} // namespace orderpagecardstest
