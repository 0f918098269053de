/*
 * Checks over HTTP that the numbers a company announces for its next documents are the ones those
 * documents then get, and that a start number can be moved only within what is already used. Each
 * test begins with a backend process holding two quotes and one payment, made in SetUp(). next()
 * reads the announcement without using a number up, while payment() uses one each time it is
 * called. The counts in the tests rest on that order of calls.
 */
#include "backend_process.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace documentnumberingtest {

// Ann owns "Oak", which has made two quotes and one payment this year.
class DocumentNumbering : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        company = u"/companies/"_s + backend.companyId(ann);
        backend.json("POST", u"/quotes"_s, Json { { "title", "Walnut kitchen" } }, ann);
        backend.json("POST", u"/quotes"_s, Json { { "title", "Oak vanity" } }, ann);
        // Goes through the same helper the tests call later, so one payment number is already
        // taken when a test begins.
        firstPayment = payment();
    }

    // The status check only records a failure; the answer's data is returned either way.
    Json payment()
    {
        const Reply paid = backend.json("POST", u"/payments"_s,
            Json { { "amount", 1250.75 }, { "payment_method", "Check" },
                { "payment_date", "2026-03-14" } },
            ann);
        EXPECT_EQ(paid.status, 201) << paid.bytes.toStdString();
        return paid.data();
    }

    Json next() { return backend.get(company + u"/next-document-numbers"_s, ann).data(); }

    BackendProcess backend;
    QString ann, company;
    Json firstPayment;
};

TEST_F(DocumentNumbering, EachKindAnnouncesTheNumberItsNextDocumentTakes)
{
    // The four digits are matched by shape only, so the test does not depend on the year it runs
    // in; 0001 must be the first payment's.
    const QRegularExpression paymentNumber(u"^PAY-\\d{4}-0001$"_s);
    EXPECT_TRUE(
        paymentNumber
            .match(QString::fromStdString(firstPayment["payment_number"].get<std::string>()))
            .hasMatch())
        << firstPayment.dump();

    const Json numbers = next();
    // Checked for every kind first, as indexing a missing key in a const Json is undefined.
    for (const char *kind : { "quote", "order", "invoice", "payment", "project" })
        ASSERT_TRUE(numbers.contains(kind) && numbers[kind].contains("next_number")
            && numbers[kind].contains("formatted"))
            << kind << " " << numbers.dump();
    // Always one past what exists: two quotes give 3, one payment gives 2, no order gives 1.
    EXPECT_EQ(numbers["quote"]["next_number"], 3);
    EXPECT_EQ(numbers["order"]["next_number"], 1);
    EXPECT_EQ(numbers["payment"]["next_number"], 2);
    EXPECT_EQ(numbers["project"]["formatted"], "P-00001");
    // A new payment and a new quote are made after the announcement was read, and each must carry
    // exactly the text announced.
    EXPECT_EQ(payment()["payment_number"], numbers["payment"]["formatted"]);
    EXPECT_EQ(
        backend.json("POST", u"/quotes"_s, Json { { "title", "Pantry" } }, ann).data()["number"],
        numbers["quote"]["formatted"]);
}

TEST_F(DocumentNumbering, AStartBelowTheNextNumberIsRefused)
{
    // Quotes have reached 3 and payments 2; orders have none.
    struct Case {
        // Doubles as the field sent and as the key the refusal has to name under "errors".
        const char *key;
        int start;
        int status;
    };
    // The cases run in order against one company, and accepted starts stay in force. The limit is
    // the next number itself: with two quotes made, 2 is refused and 3 is taken.
    for (const Case &c :
        { Case { "quote_number_start", 2, 422 }, Case { "quote_number_start", 3, 200 },
            Case { "payment_number_start", 1, 422 }, Case { "order_number_start", 1, 200 },
            Case { "invoice_number_start", 500, 200 }, Case { "project_code_start", 1, 200 } }) {
        const Reply saved = backend.json("PUT", company, Json { { c.key, c.start } }, ann);
        EXPECT_EQ(saved.status, c.status)
            << c.key << " " << c.start << " " << saved.bytes.toStdString();
        if (c.status == 422)
            EXPECT_TRUE(saved.json["errors"].contains(c.key)) << saved.bytes.toStdString();
    }
    const Json numbers = next();
    // No invoice exists, so the start alone decides the number.
    EXPECT_EQ(numbers["invoice"]["next_number"], 500);
    // The refused 2 left no trace, and a start of 3 equals what was due anyway.
    EXPECT_EQ(numbers["quote"]["next_number"], 3);
    // A start once set high can be lowered again down to what the documents reached.
    EXPECT_EQ(
        backend.json("PUT", company, Json { { "invoice_number_start", 1 } }, ann).status, 200);
    EXPECT_EQ(next()["invoice"]["next_number"], 1);
}

} // namespace documentnumberingtest
