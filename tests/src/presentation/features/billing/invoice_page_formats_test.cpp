// How the invoice page writes money and moments in the user's settings.

#include "data/models/identity/user_settings.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

InvoicePageFormats formatsFor(const char *locale, const char *zone, bool twelveHour = false)
{
    UserSettings settings;
    settings.locale = QString::fromLatin1(locale);
    settings.currency = u"BRL"_s;
    return { .money = CurrencyFormatter::resolve(
                 LocaleCode::parse(u"en-US"_s), std::optional<UserSettings>(settings)),
        .zone = QTimeZone(QByteArray(zone)),
        .twelveHour = twelveHour };
}

DateTime formatsMoment(const char *text)
{
    return *DateTime::parse(QString::fromLatin1(text));
}

TEST(InvoicePageFormats, MoneyInTheInvoicesCurrencyWrittenInTheUsersLanguage)
{
    const InvoicePageFormats brazil = formatsFor("pt-BR", "America/Sao_Paulo");
    EXPECT_EQ(brazil.amount(4442, u"USD"_s), u"US$\u00A04.442,00"_s);
    // An invoice that names no currency is written in the user's.
    EXPECT_EQ(brazil.amount(1234.5, QString()), u"R$\u00A01.234,50"_s);
    InvoicePageFormats hidden = brazil;
    hidden.showMoney = false;
    EXPECT_EQ(hidden.amount(4442, u"USD"_s), u"***"_s);
}

// New York moves its clocks on 8 March 2026: the same UTC hour reads an hour apart.
TEST(InvoicePageFormats, MomentsInTheUsersZoneAcrossAChangeOfTheClocks)
{
    const InvoicePageFormats york = formatsFor("en-US", "America/New_York");
    EXPECT_EQ(york.dateTime(formatsMoment("2026-03-07T15:30:00Z")), u"Mar 7, 2026, 10:30"_s);
    EXPECT_EQ(york.dateTime(formatsMoment("2026-03-09T15:30:00Z")), u"Mar 9, 2026, 11:30"_s);
    // Just after midnight in UTC is still the day before in New York.
    EXPECT_EQ(york.date(formatsMoment("2026-03-10T02:00:00Z")), u"Mar 9, 2026"_s);
    EXPECT_EQ(formatsFor("en-US", "America/New_York", true)
                  .dateTime(formatsMoment("2026-03-09T15:30:00Z")),
        u"Mar 9, 2026, 11:30\u202FAM"_s);
    EXPECT_EQ(formatsFor("pt-BR", "America/Sao_Paulo").date(formatsMoment("2026-03-31")),
        u"31 de mar. de 2026"_s);
}

} // namespace
