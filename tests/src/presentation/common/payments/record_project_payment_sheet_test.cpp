/*
 * Drives the sheet that records a project payment the way a user would, against a scripted server,
 * and checks what is sent, what is shown and when the sheet closes. Replies to the GET requests
 * for gateways and methods are scripted before the sheet is built. The methods arrive
 * asynchronously, so each test waits for the method field to hold a value before it submits. A
 * refusal leaves the sheet open with its input, and a recorded payment closes it. The last test
 * fixes the clock and the company's time zone to check the payment date.
 */
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/record_project_payment_sheet.h"

#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/company/company_timezone_provider.h"

#include "payment_fixture.h"

#include "support/wait.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace recordprojectpaymentsheettest {

using paymentfixture::Json;

// The record sheet of invoice 4 of project 9, over a company with one active method, Cash.
class RecordPayment : public paymentfixture::PaymentViewTest {
protected:
    RecordPayment()
    {
        // Scripted ahead of the sheet, so that its requests find their replies whenever it sends
        // them. No gateways and a single active method leave Cash as the one choice.
        answer("GET", u"/payment-gateways"_s, Json::array());
        answer("GET", u"/payment-methods"_s,
            Json::array({ { { "id", "1" }, { "name", "Cash" }, { "is_active", true },
                { "sequence", 1 } } }));
        sheet = new RecordProjectPaymentSheet(
            container, { .projectId = u"9"_s, .invoiceId = u"4"_s, .amount = 250 }, &window);
        sheet->open();
        method = sheet->findChild<PaymentMethodSelectorField *>(u"recordPaymentMethod"_s);
        amount = sheet->findChild<ui::TextField *>(u"recordPaymentAmount"_s);
    }

    // Gives an empty text when no bar has been shown, so that a comparison fails instead of
    // reading from an empty list.
    QString snackText() const
    {
        const auto bars = window.findChildren<ui::SnackBar *>();
        return bars.isEmpty() ? QString() : bars.last()->message();
    }
    // Counts the requests sent, refused ones included.
    int recordings() const { return countOf("POST", u"/payments"_s); }

    // Turns null if the sheet is destroyed. The two plain pointers below refer to its children and
    // are valid only as long as the sheet is.
    QPointer<RecordProjectPaymentSheet> sheet;
    PaymentMethodSelectorField *method = nullptr;
    ui::TextField *amount = nullptr;
};

TEST_F(RecordPayment, AnEmptyAmountIsRefusedBeforeAnythingIsSent)
{
    // With the method in place, the amount is the only thing missing, so the refusal can only come
    // from the amount.
    ASSERT_TRUE(testsupport::waitUntil([&] { return method->value().has_value(); }));
    amount->lineEdit()->clear();
    QTest::mouseClick(sheet->findChild<ui::Button *>(u"recordPaymentSubmit"_s), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"Missing required fields"_s);
    EXPECT_EQ(amount->errorText(), u"Please enter an amount"_s);
    // A request that was merely queued would escape the count, so pending work runs first.
    testsupport::runQueuedWork();
    EXPECT_EQ(recordings(), 0);
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(RecordPayment, ARefusedPaymentKeepsTheSheetAndItsInput)
{
    refuse("POST", u"/payments"_s, 422, "More than the balance due.");
    ASSERT_TRUE(testsupport::waitUntil([&] { return method->value().has_value(); }));
    EXPECT_EQ(amount->text(), u"250.00"_s);
    auto *notes = sheet->findChild<ui::TextField *>(u"recordPaymentReference"_s);
    notes->setText(u" CHK-9 "_s);
    sheet->submit();
    EXPECT_TRUE(sheet->isBusy());
    // Comes while the first submission is still under way and must have no effect; the single
    // recording counted below proves it.
    sheet->submit();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheet->isBusy(); }));
    EXPECT_EQ(snackText(), u"More than the balance due."_s);
    EXPECT_EQ(recordings(), 1);
    // The reference is trimmed for the request only: the body holds "CHK-9", while the field still
    // shows the text with its blanks.
    const Json body = server.requests().last().json();
    EXPECT_EQ(body["payment_method"], "Cash");
    EXPECT_EQ(body["invoice_id"], "4");
    EXPECT_EQ(body["reference_number"], "CHK-9");
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(notes->text(), u" CHK-9 "_s);
}

TEST_F(RecordPayment, ARecordedPaymentClosesTheSheet)
{
    // The reply is a whole payment with all its dates set, as the sheet has to read it back before
    // it can report success.
    Payment recorded;
    recorded.id = u"12"_s;
    recorded.amount = 250;
    recorded.status = PaymentStatus::Completed;
    recorded.paymentDate = recorded.createdAt = recorded.updatedAt
        = *DateTime::parse(u"2026-03-01T10:00:00Z");
    answer("POST", u"/payments"_s, recorded.toJson(), 201);
    ASSERT_TRUE(testsupport::waitUntil([&] { return method->value().has_value(); }));
    sheet->submit();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !sheet->isVisible(); }));
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(snackText(), u"Payment recorded successfully"_s);
}

// At 18:30 on 14 December in Chicago the machine's UTC clock is already on the 15th: the sheet
// starts on, shows and sends the user's day, not the machine's.
class RecordPaymentInChicago : public paymentfixture::PaymentViewTest {
protected:
    // The clock goes to the base class, so it is already fixed when the sheet asks for the present
    // day.
    RecordPaymentInChicago()
        : PaymentViewTest(std::make_shared<ManualClock>(
            QDateTime(QDate(2026, 12, 15), QTime(0, 30), QTimeZone::utc())))
    {
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        // Waits until the time zone service is ready, since the test body works out a local day as
        // soon as it builds the sheet.
        testsupport::awaitTask(TimezoneService::initialize());
    }
};

TEST_F(RecordPaymentInChicago, IsDatedOnTheUsersDayAfterSixInTheEvening)
{
    answer("GET", u"/payment-gateways"_s, Json::array());
    answer("GET", u"/payment-methods"_s,
        Json::array(
            { { { "id", "1" }, { "name", "Cash" }, { "is_active", true }, { "sequence", 1 } } }));
    Payment recorded;
    recorded.id = u"12"_s;
    recorded.amount = 1187.45;
    recorded.status = PaymentStatus::Completed;
    recorded.paymentDate = recorded.createdAt = recorded.updatedAt
        = *DateTime::parse(u"2026-12-15T00:30:00Z");
    answer("POST", u"/payments"_s, recorded.toJson(), 201);
    auto *sheet = new RecordProjectPaymentSheet(
        container, { .projectId = u"9"_s, .invoiceId = u"4"_s, .amount = 1187.45 }, &window);
    sheet->open();
    auto *method = sheet->findChild<PaymentMethodSelectorField *>(u"recordPaymentMethod"_s);
    auto *date = sheet->findChild<ui::TextField *>(u"recordPaymentDate"_s);
    ASSERT_NE(date, nullptr);
    // Read before the methods have loaded: the starting date does not wait for them.
    EXPECT_EQ(date->text(), u"Dec 14, 2026"_s);

    ASSERT_TRUE(testsupport::waitUntil([&] { return method->value().has_value(); }));
    sheet->submit();
    // Waiting for the request itself is enough here, as only its body matters and not how the
    // sheet ends.
    ASSERT_TRUE(testsupport::waitUntil([&] { return countOf("POST", u"/payments"_s) == 1; }));
    // The GET requests for gateways and methods are in the same list, so the loop parses only the
    // POST.
    for (const auto &request : server.requests()) {
        if (request.method == "POST")
            EXPECT_EQ(Json::parse(request.body)["payment_date"], "2026-12-14");
    }
}

} // namespace recordprojectpaymentsheettest
