/*
 * Checks that payment statuses and a method key come out in the reader's language, Portuguese
 * through the plain label function and Spanish through the pill text of the status look.
 */
#include "l10n/app_localizations.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/payments/payment_status_look.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PaymentLabels, AStatusReadsInTheUsersLanguage)
{
    const AppLocalizations brazilian(u"pt"_s, u"BR"_s);
    const AppLocalizations spanish(u"es"_s);
    const std::vector<std::tuple<PaymentStatus, QString, QString>> cases {
        { PaymentStatus::Completed, u"Concluído"_s, u"Completado"_s },
        { PaymentStatus::Pending, u"Pendente"_s, u"Pendiente"_s },
        { PaymentStatus::PartiallyRefunded, u"Parcialmente Reembolsado"_s,
            u"Parcialmente Reembolsado"_s },
    };
    // PartiallyRefunded reads the same in both languages, so only the other two rows could reveal
    // mixed-up locales.
    for (const auto &[status, pt, es] : cases) {
        EXPECT_EQ(paymentStatusLabel(status, brazilian), pt);
        EXPECT_EQ(paymentStatusLook(status, spanish).pill, es);
    }
    EXPECT_EQ(paymentMethodLabel(u"check"_s, spanish), u"Cheque"_s);
}

} // namespace
