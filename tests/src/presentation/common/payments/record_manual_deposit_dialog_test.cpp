#include "presentation/common/payments/record_manual_deposit_dialog.h"

#include "data/repositories/identity/auth_repository_provider.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/localization_scope.h"
#include "presentation/common/payments/methods/payment_methods_notifier.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <QFontInfo>

#include "../../../core/providers/scratch_container.h"
#include "../session/fake_auth_repository.h"

#include "support/chosen_payment_method.h"
#include "support/wait.h"

#include "ui/text_field.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace recordmanualdepositdialogtest {

struct AmountCase {
    const char *name;
    const char *userLocale;
    const char *userCurrency;
    const char *prefill; // the requested deposit of 1234.50 as the field shows it
    const char *quoteCurrency;
    const char *asked; // the amount asked, in the quote's money, as the line under the field says
};

// A user whose settings carry the case's language and currency, amounts typed as written.
class DepositAmount : public providertest::ScratchContainer,
                      public testing::TestWithParam<AmountCase> {
protected:
    DepositAmount()
    {
        repo->settings.locale = QString::fromLatin1(GetParam().userLocale);
        repo->settings.currency = QString::fromLatin1(GetParam().userCurrency);
        repo->settings.priceEntryMode = u"whole"_s;
        container.overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional(u"7"_s); });
        container.overrideWith(quickBooksConnectionProvider,
            [](state::Ref &) -> QCoro::Task<std::optional<QuickBooksConnection>> {
                co_return std::nullopt;
            });
        container.overrideWith(
            activePaymentMethodsProvider, [](state::Ref &) -> QCoro::Task<QList<PaymentMethod>> {
                PaymentMethod pix;
                pix.id = u"4"_s;
                pix.name = u"PIX"_s;
                co_return QList<PaymentMethod> { pix };
            });
        CurrencyInputFormatter::wholeUnitMode = true;
    }
    ~DepositAmount() override
    {
        CurrencyInputFormatter::wholeUnitMode = true;
        layout::ShopUnits::sync(UserSettings {});
    }

    void SetUp() override
    {
        // The application's look, whose style sheet restyles the fields when they show.
        ui::applyTheme(ui::Theme::light());
        container.read(userSettingsProvider);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(userSettingsProvider).hasValue(); }));
    }

    std::shared_ptr<authtest::FakeAuthRepository> repo
        = std::make_shared<authtest::FakeAuthRepository>(
            container.read(tokenInvalidationManagerProvider));
    QWidget window;
    LocalizationScope language { &window,
        QLocale(QString::fromLatin1(GetParam().userLocale).replace(u'-', u'_')) };
};

TEST_P(DepositAmount, ThePrefillReadsBackAfterAnEdit)
{
    RecordManualDepositDialog dialog(container,
        { .quoteId = u"q1"_s,
            .requestedAmount = 1234.5,
            .currency = QString::fromLatin1(GetParam().quoteCurrency) },
        &window);
    auto *amount = dialog.findChild<ui::TextField *>(u"manualDepositAmount"_s);
    EXPECT_EQ(amount->text(), QString::fromUtf8(GetParam().prefill));
    EXPECT_TRUE(amount->helperText().contains(QString::fromUtf8(GetParam().asked)))
        << amount->helperText().toStdString();
    // The amount stands out in a larger face than the other fields, once laid out and shown.
    dialog.show();
    ASSERT_TRUE(testsupport::waitUntil([&] { return amount->isVisible(); }));
    testsupport::settleLayouts();
    EXPECT_GT(QFontInfo(amount->lineEdit()->font()).pixelSize(),
        QFontInfo(
            dialog.findChild<ui::TextField *>(u"manualDepositReference"_s)->lineEdit()->font())
            .pixelSize());

    // The user drops the last cent digit: what is left is still a thousand and more.
    amount->lineEdit()->end(false);
    QTest::keyClick(amount->lineEdit(), Qt::Key_Backspace);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dialog.deposit().has_value(); }));
    EXPECT_DOUBLE_EQ(dialog.deposit()->amount, 1234.5);
    // The company's own method, stored by its name.
    EXPECT_EQ(dialog.deposit()->paymentMethod, u"PIX"_s);

    // Picked with the mouse, the method hands the keyboard to the reference, not to Cancel.
    ASSERT_TRUE(testsupport::choosePaymentMethod(
        dialog.findChild<PaymentMethodSelectorField *>(u"manualDepositMethod"_s), u"PIX"_s));
    QLineEdit *reference
        = dialog.findChild<ui::TextField *>(u"manualDepositReference"_s)->lineEdit();
    // The widget the dialog gives the keyboard to, whether or not its window is active.
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog.focusWidget() == reference; }))
        << (dialog.focusWidget() ? dialog.focusWidget()->objectName().toStdString()
                                 : std::string("nothing"));
}

INSTANTIATE_TEST_SUITE_P(UserSettings, DepositAmount,
    // The separators are the user's language's, whatever the currency.
    // The amount asked is the quote's money, a real in a dollar user's dialog included.
    testing::Values(AmountCase { "enBrl", "en-US", "BRL", "1,234.50", "BRL", "R$1,234.50" },
        AmountCase { "enUsd", "en-US", "USD", "1,234.50", "BRL", "R$1,234.50" },
        AmountCase { "ptBrl", "pt-BR", "BRL", "1.234,50", "BRL", "R$\u00A01.234,50" },
        AmountCase { "ptUsd", "pt-BR", "USD", "1.234,50", "USD", "US$\u00A01.234,50" },
        AmountCase { "esBrl", "es-ES", "BRL", "1.234,50", "EUR", "1.234,50\u00A0\u20AC" },
        AmountCase { "esUsd", "es-ES", "USD", "1.234,50", "", "1.234,50\u00A0US$" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace recordmanualdepositdialogtest
