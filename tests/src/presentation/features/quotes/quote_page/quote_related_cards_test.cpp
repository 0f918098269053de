/*
 * Checks the cards that list a quote's orders, payments and contracts, and the functions that
 * choose their labels, colours, icons and dates. The card tests build real widgets from hand-made
 * summaries, read their labels back by object name and, for orders and contracts, click an inner
 * card. A QuoteRelatedContext brings each card its language, its money format and the callback
 * that opens a location. The callback used for the clicks only records the location, so no page is
 * needed.
 */
#include "core/utils/time/date_time.h"
#include "data/models/quotes/quote_summaries.h"
#include "l10n/app_localizations.h"
#include "presentation/features/quotes/quote_page/quote_related_cards.h"
#include "presentation/features/quotes/quote_page/quote_related_looks.h"

#include "ui/card.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quoterelatedcardstest {

const AppLocalizations kEnglish(u"en"_s);

// Collects the texts of the labels called name at any depth below the card, whether visible or
// not. An empty list, or one shorter than the number of records, shows that a line was left out,
// which several tests rely on.
QStringList labelTexts(const QWidget &card, const QString &name)
{
    QStringList texts;
    for (const QLabel *label : card.findChildren<QLabel *>(name))
        texts.append(label->text());
    return texts;
}

// Builds the English context with US dollars; with showMoney false the amounts read as stars. The
// callback keeps the bare pointer, so the list must live as long as the card can be clicked.
// Without a list, opening does nothing.
QuoteRelatedContext context(bool showMoney, QStringList *opened = nullptr)
{
    return { .l10n = kEnglish,
        .money = { .currency = u"USD"_s, .localeTag = u"en-US"_s, .visible = showMoney },
        .open = [opened](const QString &location) {
            if (opened)
                opened->append(location);
        } };
}

TEST(RelatedLooks, OrderStatusesShowTheirLabelAndColour)
{
    // The last column says whether the status has a colour of its own, not whether its label is
    // known: "refunded" has a colour but shows its raw code.
    const std::vector<std::tuple<const char *, const char *, bool>> cases {
        { "paid", "Paid", true }, { "partial", "Partial", true }, { "unpaid", "Unpaid", true },
        { "refunded", "refunded", true }, { "on_hold", "on_hold", false }
    };
    for (const auto &[status, label, known] : cases) {
        const QString code = QString::fromUtf8(status);
        EXPECT_EQ(relatedOrderStatusLabel(code, kEnglish), QString::fromUtf8(label));
        // Grey 0xFF9E9E9E is the fallback, so it must appear for the unknown status and for none
        // of the others.
        EXPECT_EQ(relatedOrderStatusColor(code) == QColor::fromRgba(0xFF9E9E9E), !known) << status;
    }
}

TEST(RelatedLooks, PaymentMethodsAreLabelledInTheUsersLanguage)
{
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    // An unknown method such as "wire_transfer" shows its code with the underscore turned into a
    // space, the same in both languages, and gets the general "payment" icon.
    const std::vector<std::tuple<const char *, const char *, const char *, const char *>> cases {
        { "cash", "Cash", "Dinheiro", "payments" }, { "check", "Check", "Cheque", "description" },
        { "credit_card", "Credit Card", "Cartão de Crédito", "credit_card" },
        { "bank_transfer", "Bank Transfer", "Transferência Bancária", "account_balance" },
        { "zelle", "Zelle", "Zelle", "smartphone" }, { "venmo", "Venmo", "Venmo", "smartphone" },
        { "wire_transfer", "wire transfer", "wire transfer", "payment" }
    };
    for (const auto &[code, english, brazilian, icon] : cases) {
        const PaymentMethodLook look = paymentMethodLook(QString::fromUtf8(code), kEnglish);
        EXPECT_EQ(look.label, QString::fromUtf8(english));
        EXPECT_EQ(look.icon, QString::fromUtf8(icon));
        EXPECT_EQ(paymentMethodLook(QString::fromUtf8(code), portuguese).label,
            QString::fromUtf8(brazilian));
    }
}

// The payment date wins over the recording time whenever both are set. The recording time is text,
// and one that cannot be read as a date gives no day instead of an error.
TEST(RelatedLooks, APaymentIsListedUnderItsPaymentDateElseItsRecordingDay)
{
    PaymentSummary payment;
    payment.recordedAt = u"2026-03-05T14:20:00Z"_s;
    EXPECT_EQ(paymentListedDate(payment), QDate(2026, 3, 5));
    payment.paymentDate = DateTime::parse(u"2026-02-01");
    EXPECT_EQ(paymentListedDate(payment), QDate(2026, 2, 1));
    // Cleared first, as the payment date would otherwise hide the unreadable recording time.
    payment.paymentDate.reset();
    payment.recordedAt = u"yesterday"_s;
    EXPECT_EQ(paymentListedDate(payment), std::nullopt);
}

TEST(RelatedLooks, ContractStatusesHaveTheirColourAndLabel)
{
    // Colour and label fall back separately: "expired" has its own orange but shows its raw code,
    // while "void" shares the grey of "draft", so grey alone does not mark an unknown status.
    const std::vector<std::tuple<const char *, QRgb, const char *>> cases {
        { "sent", 0xFF2196F3, "Sent" }, { "viewed", 0xFF1976D2, "Viewed" },
        { "signed", 0xFF4CAF50, "Signed" }, { "draft", 0xFF9E9E9E, "Draft" },
        { "expired", 0xFFFF9800, "expired" }, { "void", 0xFF9E9E9E, "void" }
    };
    for (const auto &[status, color, label] : cases) {
        const ContractStatusLook look = contractStatusLook(QString::fromUtf8(status), kEnglish);
        EXPECT_EQ(look.color, QColor::fromRgba(color)) << status;
        EXPECT_EQ(look.label, QString::fromUtf8(label));
    }
}

// The first order has a name and a balance, the second neither, so the second is titled "Order"
// and adds no "Due" label. The count label still says 2.
TEST(RelatedCards, OrdersShowTheirTitleTotalAndBalanceAndOpenTheirPage)
{
    OrderSummary named;
    named.id = u"12"_s;
    named.name = u"Cabinets"_s;
    named.total = 1500;
    named.balanceDue = 500;
    OrderSummary plain;
    plain.id = u"13"_s;
    plain.total = 20;
    plain.paymentStatus = u"paid"_s;
    QStringList opened;
    std::unique_ptr<QWidget> card(quoteRelatedOrdersCard({ named, plain }, context(true, &opened)));
    EXPECT_EQ(labelTexts(*card, u"quoteRelatedOrderTitle"_s),
        (QStringList { u"Cabinets"_s, u"Order"_s }));
    EXPECT_EQ(labelTexts(*card, u"quoteRelatedOrderTotal"_s),
        (QStringList { u"$1,500.00"_s, u"$20.00"_s }));
    EXPECT_EQ(labelTexts(*card, u"quoteRelatedOrderDue"_s), QStringList { u"Due: $500.00"_s });
    EXPECT_EQ(labelTexts(*card, u"quoteRelatedCount"_s), QStringList { u"2"_s });
    // findChildren leaves out the widget it is called on, so the first card found lies inside the
    // outer one; its click must open order 12.
    QTest::mouseClick(card->findChildren<ui::Card *>().first(), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList { u"/orders/detail/12"_s });

    // An order without number or name is called so in the user's language.
    const AppLocalizations pt(u"pt"_s);
    // The callback is left empty because this card is only read, never clicked.
    const QuoteRelatedContext portuguese { .l10n = pt, .money = context(true).money, .open = {} };
    std::unique_ptr<QWidget> inPortuguese(quoteRelatedOrdersCard({ plain }, portuguese));
    EXPECT_EQ(labelTexts(*inPortuguese, u"quoteRelatedOrderTitle"_s), QStringList { u"Pedido"_s });

    // With money hidden the balance label is replaced whole: it reads "***" without the word
    // "Due", while the label itself remains.
    std::unique_ptr<QWidget> hidden(quoteRelatedOrdersCard({ named }, context(false)));
    EXPECT_EQ(labelTexts(*hidden, u"quoteRelatedOrderTotal"_s), QStringList { u"***"_s });
    EXPECT_EQ(labelTexts(*hidden, u"quoteRelatedOrderDue"_s), QStringList { u"***"_s });
}

// The total adds the full amounts, 100 + 50 = 150; the 20 refunded on the first payment is not
// subtracted, which would give 130.
TEST(RelatedCards, PaymentsAddUpWithoutTheirRefundsAndNameTheirDay)
{
    PaymentSummary first;
    first.amount = 100;
    first.refundedAmount = 20;
    first.orderNumber = u"ORD-1"_s;
    first.paymentDate = DateTime::parse(u"2026-03-05");
    PaymentSummary second;
    second.amount = 50;
    // Set but unreadable, so this payment has no day to show, just as if the time were missing.
    second.recordedAt = u"not a date"_s;
    std::unique_ptr<QWidget> card(quoteRelatedPaymentsCard({ first, second }, context(true)));
    EXPECT_EQ(labelTexts(*card, u"quoteRelatedPaymentsTotal"_s), QStringList { u"$150.00"_s });
    // The second has neither order nor date: no line, and so no separator.
    EXPECT_EQ(labelTexts(*card, u"quoteRelatedPaymentFacts"_s),
        QStringList { u"ORD-1 · "_s + kEnglish.formatShortDate(QDate(2026, 3, 5)) });
}

// Both contracts are signed and carry a time, but only one has a signer's name, so a single
// "Signed by" label is expected for the two.
TEST(RelatedCards, AContractShowsWhoSignedItOnlyWithBothNameAndTime)
{
    ContractSummary signedOne;
    signedOne.id = u"5"_s;
    signedOne.title = u"Kitchen contract"_s;
    signedOne.status = u"signed"_s;
    signedOne.signedAt = DateTime::parse(u"2026-03-05");
    signedOne.signedByName = u"Ana Lima"_s;
    // Copied from the first contract so that, apart from the id, the missing name is the only
    // difference.
    ContractSummary unnamed = signedOne;
    unnamed.id = u"6"_s;
    unnamed.signedByName.reset();
    QStringList opened;
    std::unique_ptr<QWidget> card(
        quoteRelatedContractsCard({ signedOne, unnamed }, context(true, &opened)));
    EXPECT_EQ(labelTexts(*card, u"quoteRelatedContractSigned"_s),
        QStringList { u"Signed by Ana Lima"_s });
    // The last card belongs to the second contract, which shows that each row opens its own
    // record. Contracts pass their id as a query, where orders put it in the path.
    QTest::mouseClick(card->findChildren<ui::Card *>().last(), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList { u"/contracts/detail?id=6"_s });
}

} // namespace quoterelatedcardstest
