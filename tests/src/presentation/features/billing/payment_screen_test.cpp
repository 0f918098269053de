// The payment recording page against the backend stand-in, reached from the invoice page with the
// mouse; its pictures go to build/ui-renders/payment-recording-*.png.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "core/services/image_picker_service.h"
#include "presentation/common/payments/check_photo_uploads_holder.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/billing/payment_recording/payment_screen.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include "support/dropped_payment_methods.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace paymentscreentest {

using authtest::Json;
using testsupport::waitUntil;

// The file chooser: always the same photo of a check from disk.
class CheckOnDisk final : public ImagePickingFacility {
public:
    explicit CheckOnDisk(QString path)
        : _path(std::move(path))
    { }
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return { _path }; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return _path;
    }

private:
    QString _path;
};

class PaymentScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(photos.filePath(u"check.jpg"_s), "JPEG", 80));
        container.overrideWithValue(checkPhotoPickerProvider,
            std::shared_ptr<ImagePickingFacility>(
                new CheckOnDisk(photos.filePath(u"check.jpg"_s))));
        const Json client = call("POST", u"/clients"_s, Json { { "name", "Marta Lima" } });
        clientId = client["id"];
        // This shop takes checks, then cash, in place of the methods it was made with.
        testsupport::dropPaymentMethods(*container.read(apiClientProvider));
        call("POST", u"/payment-methods"_s,
            Json { { "name", "Check" }, { "is_active", true }, { "sequence", 1 } });
        call("POST", u"/payment-methods"_s,
            Json { { "name", "Cash" }, { "is_active", true }, { "sequence", 2 } });
    }

    Json call(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto api = container.read(apiClientProvider);
        if (QByteArrayView(method) == "POST")
            return testsupport::awaitTask(api->post(path, body)).data["data"];
        return testsupport::awaitTask(api->get(path)).data["data"];
    }

    // A sent invoice of `quantity` doors (one of 1,000 unless asked), with a plan of
    // `installments` when asked.
    std::string invoice(
        bool withPlan, int quantity = 1, double unitPrice = 1000, int installments = 2)
    {
        const Json made = call("POST", u"/invoices"_s,
            Json { { "status", "sent" }, { "currency", "USD" }, { "client_id", clientId },
                { "client_name", "Marta Lima" }, { "issue_date", "2026-03-01" },
                { "due_date", "2099-03-31" },
                { "line_items",
                    Json::array({ Json { { "description", "Shaker doors" },
                        { "quantity", quantity }, { "unit_price", unitPrice } } }) } });
        const std::string id = made["id"];
        if (withPlan)
            call("POST", u"/payment-plans"_s,
                Json { { "invoice_id", id }, { "frequency", "monthly" },
                    { "start_date", "2099-01-31" }, { "total_installments", installments } });
        return id;
    }

    Json storedInvoice(const std::string &id)
    {
        return call("GET", u"/invoices/"_s + QString::fromStdString(id));
    }

    // What the stored invoice's instalments still ask for.
    static double planLeft(const Json &invoice)
    {
        double left = 0;
        for (const Json &one : invoice["payment_plan"]["installments"])
            left += one["amount"].get<double>() - one["paid_amount"].get<double>();
        return left;
    }

    QWidget *shownNamed(const char *name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    bool appears(const char *name) const
    {
        return waitUntil([&] { return shownNamed(name) != nullptr; });
    }

    void click(const char *name)
    {
        ASSERT_TRUE(appears(name)) << name;
        QWidget *target = shownNamed(name);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    // Pictures the window once the payment's notice is closed by its button, as the user closes
    // it: the notice stands over the plan card's last rows.
    void renderWithTheNoticeClosed(const QString &name)
    {
        if (QWidget *close = shownNamed("snackBarClose"))
            QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        ASSERT_TRUE(waitUntil([&] { return ui::SnackBar::current(window) == nullptr; }));
        render(name);
    }

    // From the invoice page to the recording page by its Record Payment button.
    void openRecordingFromTheInvoice(const std::string &id)
    {
        open(u"/invoices/detail/"_s + QString::fromStdString(id), QLocale(QLocale::English),
            QSize(1280, 800));
        click("invoiceRecordPaymentButton");
        ASSERT_TRUE(appears("paymentScreen"));
        ASSERT_TRUE(waitUntil([&] { return amountEdit() && !amountEdit()->text().isEmpty(); }));
        ASSERT_TRUE(waitUntil([&] {
            auto *method = qobject_cast<PaymentMethodSelectorField *>(shownNamed("paymentMethod"));
            return method && method->value().has_value();
        }));
    }

    QLineEdit *amountEdit() const
    {
        auto *field = qobject_cast<ui::TextField *>(shownNamed("paymentAmount"));
        return field ? field->lineEdit() : nullptr;
    }

    void typeAmount(const QString &digits)
    {
        QLineEdit *edit = amountEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, digits);
    }

    bool backOnTheInvoice() const
    {
        return waitUntil([&] { return location().startsWith(u"/invoices/detail/"_s); });
    }

    // From the invoice page to the recording page by the pay entry of the plan card's `row`th
    // instalment, which starts from `expected`.
    void payFromThePlanCard(const std::string &id, qsizetype row, const QString &expected)
    {
        open(u"/invoices/detail/"_s + QString::fromStdString(id), QLocale(QLocale::English),
            QSize(1280, 900));
        ASSERT_TRUE(appears("invoiceInstallmentRow"));
        QList<QWidget *> rows;
        for (QWidget *each : window->findChildren<QWidget *>(u"invoiceInstallmentRow"_s)) {
            if (each->isVisible())
                rows << each;
        }
        ASSERT_GT(rows.size(), row);
        testsupport::whenShown<ui::BottomSheet>([](ui::BottomSheet *sheet) {
            auto *pay = sheet->findChild<QWidget *>(u"installmentPay"_s);
            ASSERT_NE(pay, nullptr);
            QTest::mouseClick(pay, Qt::LeftButton, {}, pay->rect().center());
        });
        QTest::mouseClick(rows[row], Qt::LeftButton);
        ASSERT_TRUE(appears("paymentScreen"));
        ASSERT_TRUE(waitUntil([&] { return amountEdit() && amountEdit()->text() == expected; }))
            << (amountEdit() ? amountEdit()->text().toStdString() : "no amount");
        ASSERT_TRUE(waitUntil([&] {
            auto *method = qobject_cast<PaymentMethodSelectorField *>(shownNamed("paymentMethod"));
            return method && method->value().has_value();
        }));
    }

    // The plan card's lines of what was paid on an instalment and what is left.
    QStringList paidSoFarTexts() const
    {
        QStringList texts;
        for (QLabel *each : window->findChildren<QLabel *>(u"invoiceInstallmentPaidSoFar"_s)) {
            if (each->isVisible())
                texts << each->text();
        }
        return texts;
    }

    QTemporaryDir photos;
    Json clientId;
};

// A check with its photo, for part of what is owed: the stand-in keeps the photo it stored and
// the invoice is partly paid.
TEST_F(PaymentScreenTest, ACheckWithItsPhotoFromTheInvoiceLeavesItPartlyPaid)
{
    const std::string id = invoice(false);
    openRecordingFromTheInvoice(id);
    EXPECT_EQ(amountEdit()->text(), u"1,000.00"_s);
    typeAmount(u"40000"_s);
    ASSERT_EQ(amountEdit()->text(), u"400.00"_s);
    click("checkPhotoAttach");
    ASSERT_TRUE(appears("checkPhotoPicture"));
    click("paymentScreenSave");
    ASSERT_TRUE(backOnTheInvoice()) << location().toStdString() << " " << notice().toStdString();

    const Json payments
        = call("GET", u"/invoices/"_s + QString::fromStdString(id) + u"/payments"_s);
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    EXPECT_EQ(payments[0]["payment_method"], "Check");
    EXPECT_EQ(payments[0]["amount"], 400.0);
    EXPECT_TRUE(payments[0]["reference_number"].is_null());
    EXPECT_TRUE(payments[0].value("check_photo_path", std::string()).starts_with("check_photos/"))
        << payments[0].dump();
    const Json stored = storedInvoice(id);
    EXPECT_EQ(stored["status"], "partially_paid");
    EXPECT_EQ(stored["total_paid"], 400.0);
}

// The first instalment picked on the page is paid and marked on the plan.
// The check's photo comes and goes with the method: the fields the user types in stay where
// they stand, whichever method is chosen, and what was typed stays in its field.
TEST_F(PaymentScreenTest, ChoosingTheMethodMovesNoFieldTypedIn)
{
    const std::string id = invoice(false);
    const Json cash = call("GET", u"/payment-methods"_s)[1];
    ASSERT_EQ(cash["name"], "Cash");
    openRecordingFromTheInvoice(id);
    ASSERT_TRUE(appears("checkPhotoSection"));
    auto *reference = qobject_cast<ui::TextField *>(shownNamed("paymentReference"));
    ASSERT_NE(reference, nullptr);
    const auto where = [&](const char *name) { return shownNamed(name)->mapTo(window, QPoint()); };
    const QPoint referenceWithCheck = where("paymentReference");
    const QPoint notesWithCheck = where("paymentNotes");
    reference->lineEdit()->setFocus();
    QTest::keyClicks(reference->lineEdit(), u"1042"_s);

    auto *method = qobject_cast<PaymentMethodSelectorField *>(shownNamed("paymentMethod"));
    method->openPicker();
    click(QStringLiteral("paymentMethodTile_%1")
              .arg(QString::fromStdString(cash["id"].dump()).remove(u'"'))
              .toLatin1()
              .constData());
    ASSERT_TRUE(waitUntil([&] { return method->value() && method->value()->name == u"Cash"_s; }));
    ASSERT_TRUE(waitUntil([&] { return shownNamed("checkPhotoSection") == nullptr; }));
    EXPECT_EQ(where("paymentReference"), referenceWithCheck);
    EXPECT_EQ(where("paymentNotes"), notesWithCheck);
    EXPECT_EQ(reference->text(), u"1042"_s);
}

TEST_F(PaymentScreenTest, AnInstalmentChosenOnThePageIsPaidAndMarkedOnThePlan)
{
    const std::string id = invoice(true);
    openRecordingFromTheInvoice(id);
    QList<QWidget *> options;
    for (QWidget *option : window->findChildren<QWidget *>(u"paymentInstallmentOption"_s))
        options << option;
    ASSERT_EQ(options.size(), 2);
    auto *radio = options.first()->findChild<QAbstractButton *>(u"paymentInstallmentRadio"_s);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    ASSERT_TRUE(waitUntil([&] { return amountEdit()->text() == u"500.00"_s; }))
        << amountEdit()->text().toStdString();
    click("paymentScreenSave");
    ASSERT_TRUE(backOnTheInvoice()) << location().toStdString() << " " << notice().toStdString();

    const Json plan = storedInvoice(id)["payment_plan"];
    ASSERT_EQ(plan["installments"].size(), 2u) << plan.dump();
    const Json first = plan["installments"][0];
    EXPECT_EQ(first["status"], "paid") << plan.dump();
    EXPECT_FALSE(first["payment_id"].is_null());
    EXPECT_NE(plan["installments"][1]["status"], "paid");
}

// The plan card's instalment, through its sheet's pay entry, opens the page on that instalment;
// recording it marks it paid on the plan.
TEST_F(PaymentScreenTest, AnInstalmentPaidFromThePlanCardIsMarkedOnThePlan)
{
    const std::string id = invoice(true);
    ASSERT_NO_FATAL_FAILURE(payFromThePlanCard(id, 1, u"500.00"_s));
    click("paymentScreenSave");
    ASSERT_TRUE(backOnTheInvoice()) << location().toStdString() << " " << notice().toStdString();
    const Json plan = storedInvoice(id)["payment_plan"];
    EXPECT_NE(plan["installments"][0]["status"], "paid") << plan.dump();
    EXPECT_EQ(plan["installments"][1]["status"], "paid") << plan.dump();
}

// 50 against an instalment of 333.33 pays 50 of it: the plan card shows it partly paid with
// what is left, the plan still asks for what the invoice owes, and the instalment's next payment
// starts from what is left and pays it in full.
TEST_F(PaymentScreenTest, PartOfAnInstalmentLeavesItPartlyPaidAndThePlanTrue)
{
    // Three doors of 333.33 in three instalments of 333.33.
    const std::string id = invoice(true, 3, 333.33, 3);
    ASSERT_NO_FATAL_FAILURE(payFromThePlanCard(id, 0, u"333.33"_s));
    typeAmount(u"5000"_s);
    ASSERT_EQ(amountEdit()->text(), u"50.00"_s);
    click("paymentScreenSave");
    ASSERT_TRUE(backOnTheInvoice()) << notice().toStdString();
    Json stored = storedInvoice(id);
    Json first = stored["payment_plan"]["installments"][0];
    EXPECT_EQ(first["status"], "pending") << stored.dump();
    EXPECT_EQ(first["paid_amount"], 50.0);
    EXPECT_NEAR(planLeft(stored), 949.99, 0.001);
    EXPECT_EQ(stored["balance_due"], 949.99);
    ASSERT_TRUE(waitUntil([&] {
        auto *part = qobject_cast<QLabel *>(shownNamed("invoiceInstallmentPaidSoFar"));
        return part && part->text() == u"$50.00 paid · $283.33 left"_s;
    }));
    renderWithTheNoticeClosed(u"payment-partial-instalment-card"_s);

    ASSERT_NO_FATAL_FAILURE(payFromThePlanCard(id, 0, u"283.33"_s));
    click("paymentScreenSave");
    ASSERT_TRUE(backOnTheInvoice()) << notice().toStdString();
    stored = storedInvoice(id);
    first = stored["payment_plan"]["installments"][0];
    EXPECT_EQ(first["status"], "paid") << stored.dump();
    EXPECT_EQ(first["paid_amount"], 333.33);
    EXPECT_EQ(first["payment_ids"].size(), 2u);
    EXPECT_EQ(stored["balance_due"], 666.66);
}

// 400 against an instalment of 333.33 pays it and 66.67 of the next: the plan card shows the next
// one partly paid, the plan asks for what the invoice owes, and the next one's payment starts from
// what is left of it.
TEST_F(PaymentScreenTest, MoreThanAnInstalmentPaysTheNextAndThePlanAsksWhatIsOwed)
{
    const std::string id = invoice(true, 3, 333.33, 3);
    ASSERT_NO_FATAL_FAILURE(payFromThePlanCard(id, 0, u"333.33"_s));
    typeAmount(u"40000"_s);
    ASSERT_EQ(amountEdit()->text(), u"400.00"_s);
    click("paymentScreenSave");
    ASSERT_TRUE(backOnTheInvoice()) << notice().toStdString();
    const Json stored = storedInvoice(id);
    EXPECT_NEAR(planLeft(stored), 599.99, 0.001) << stored.dump();
    EXPECT_EQ(stored["balance_due"], 599.99);
    ASSERT_TRUE(waitUntil([&] { return !paidSoFarTexts().isEmpty(); }));
    EXPECT_EQ(paidSoFarTexts(), QStringList { u"$66.67 paid · $266.66 left"_s });
    renderWithTheNoticeClosed(u"payment-overpaid-instalment-card"_s);

    ASSERT_NO_FATAL_FAILURE(payFromThePlanCard(id, 1, u"266.66"_s));
}

// 500 recorded against the whole balance, for no instalment, pays the plan's instalments in
// their order: the plan card marks the first paid and the second paid in part, and the plan asks
// for what the invoice owes.
TEST_F(PaymentScreenTest, APaymentOfTheWholeBalancePaysTheInstalmentsInTheirOrder)
{
    const std::string id = invoice(true, 3, 333.33, 3);
    ASSERT_NO_FATAL_FAILURE(openRecordingFromTheInvoice(id));
    ASSERT_EQ(amountEdit()->text(), u"999.99"_s);
    typeAmount(u"50000"_s);
    ASSERT_EQ(amountEdit()->text(), u"500.00"_s);
    click("paymentScreenSave");
    ASSERT_TRUE(backOnTheInvoice()) << notice().toStdString();
    ASSERT_TRUE(waitUntil([&] { return !paidSoFarTexts().isEmpty(); }));
    EXPECT_EQ(paidSoFarTexts(), QStringList { u"$166.67 paid · $166.66 left"_s });
    auto *summary = qobject_cast<QLabel *>(shownNamed("invoicePlanSummary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(), u"Monthly · 1/3 Paid"_s);
    const Json stored = storedInvoice(id);
    EXPECT_EQ(stored["payment_plan"]["installments"][0]["payment_ids"], Json::array())
        << stored.dump();
    EXPECT_NEAR(planLeft(stored), 499.99, 0.001);
    EXPECT_EQ(stored["balance_due"], 499.99);
    render(u"payment-whole-balance-plan-card"_s);
}

// With amounts hidden nothing goes out unseen: Save asks to show them, and records only once the
// user has seen the amount and saved again.
TEST_F(PaymentScreenTest, WithAmountsHiddenSaveFirstShowsThem)
{
    const std::string id = invoice(false);
    openRecordingFromTheInvoice(id);
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(waitUntil([&] { return !shownNamed("paymentAmount"); }));
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    click("paymentScreenSave");
    ASSERT_TRUE(appears("paymentAmount"));
    EXPECT_TRUE(location().startsWith(u"/payment/"_s));
    EXPECT_EQ(
        call("GET", u"/invoices/"_s + QString::fromStdString(id) + u"/payments"_s).size(), 0u);
}

struct LookCase {
    int width;
    const char *language;
};

class PaymentRecordingLook : public PaymentScreenTest,
                             public testing::WithParamInterface<LookCase> { };

TEST_P(PaymentRecordingLook, IntoPngFilesWithReadableTexts)
{
    const LookCase &c = GetParam();
    const std::string id = invoice(true);
    const Json plan = storedInvoice(id)["payment_plan"];
    const QString installment
        = QString::fromStdString(plan["installments"][1]["id"].dump()).remove(u'"');
    open(u"/payment/"_s + QString::fromStdString(id) + u"?installmentId="_s + installment,
        QLocale(QString::fromLatin1(c.language)), QSize(c.width, 900));
    ASSERT_TRUE(appears("paymentInstallmentOption"));
    ASSERT_TRUE(appears("checkPhotoSection"));
    click("checkPhotoAttach");
    ASSERT_TRUE(appears("checkPhotoPicture"));
    testsupport::runQueuedWork();
    render(u"payment-recording-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
}

INSTANTIATE_TEST_SUITE_P(Looks, PaymentRecordingLook,
    testing::Values(LookCase { 1280, "en" }, LookCase { 1280, "pt_BR" }, LookCase { 1280, "es" },
        LookCase { 390, "en" }, LookCase { 390, "pt_BR" }, LookCase { 390, "es" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace paymentscreentest
