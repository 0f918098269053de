#pragma once

#include "data/datasources/billing/billing_requests.h"
#include "data/models/billing/payment.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace http {
class Client;
}

struct Installment;
struct PaymentPlan;
struct Invoice;

/// Invoices, payments, the instalments of payment plans and billing statistics on the backend.
/// A failed request arrives as its typed `AppException`; a reply of the wrong shape as an
/// `AppException` whose message names the operation.
class BillingDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit BillingDatasource(std::shared_ptr<http::Client> client);
    virtual ~BillingDatasource() = default;

    // Invoices
    QCoro::Task<QList<Invoice>> getInvoices(InvoiceFilter filter = {});
    /// The first `count` invoices that match, earliest due first: one page, asked sorted.
    QCoro::Task<QList<Invoice>> getFirstDueInvoices(InvoiceFilter filter, int count);
    QCoro::Task<Invoice> getInvoice(QString invoiceId);
    QCoro::Task<Invoice> createInvoice(Json body);
    QCoro::Task<Invoice> createInvoiceFromOrder(QString orderId, bool depositFirst = false);
    QCoro::Task<Invoice> updateInvoice(QString invoiceId, Json body);
    QCoro::Task<Invoice> sendInvoice(QString invoiceId, InvoiceSending sending, Json extra);
    QCoro::Task<Invoice> resendInvoice(QString invoiceId, InvoiceSending sending, Json extra);
    QCoro::Task<> shareInvoicePdf(QString invoiceId, SharedInvoicePdf pdf);
    QCoro::Task<Json> invoiceEmailPreview(QString invoiceId, QString customMessage);
    QCoro::Task<QString> getPaymentLink(QString invoiceId);
    QCoro::Task<Invoice> activateInvoice(QString invoiceId);
    QCoro::Task<> deleteInvoice(QString invoiceId);
    QCoro::Task<Invoice> exportInvoiceToQuickBooks(QString invoiceId);
    QCoro::Task<Invoice> pullInvoiceQuickBooksPayments(QString invoiceId);
    /// The backend's defaults for a new invoice; an empty object when they cannot be had.
    QCoro::Task<Json> getInvoiceDefaults(std::optional<QString> projectId = std::nullopt);

    // Payments
    using PaymentFilter = BillingPaymentFilter;
    QCoro::Task<QList<Payment>> getPayments(int pageSize, PaymentFilter filter = {});
    /// Every payment that matches, page after page until the reply's last page.
    QCoro::Task<QList<Payment>> getEveryPayment(PaymentFilter filter = {});
    QCoro::Task<Payment> getPayment(QString paymentId);
    QCoro::Task<QList<Payment>> getInvoicePayments(QString invoiceId);
    QCoro::Task<Payment> createPayment(Json body);
    QCoro::Task<Payment> updatePayment(QString paymentId, Json body);
    QCoro::Task<> deletePayment(QString paymentId, bool deleteInQuickBooks = false);
    QCoro::Task<Payment> refundPayment(QString paymentId, double amount);
    QCoro::Task<> exportPaymentToQuickBooks(QString paymentId);
    QCoro::Task<GatewaySync> syncPaymentGatewayStatus(QString paymentId);

    // Instalments of payment plans
    /// `invoice_id`, `frequency`, `start_date` and `total_installments`; the backend splits the
    /// invoice's balance and answers the plan with its instalments.
    QCoro::Task<PaymentPlan> createPaymentPlan(Json plan);
    QCoro::Task<> saveInstallments(QString planId, Json installments);
    QCoro::Task<Installment> updateInstallment(
        QString installmentId, std::optional<double> amount, std::optional<QString> dueDate);
    QCoro::Task<> deleteInstallment(QString installmentId);
    QCoro::Task<> splitInstallment(QString installmentId, Json installments);
    QCoro::Task<Installment> linkInstallmentPayment(QString installmentId, QString paymentId);
    QCoro::Task<Installment> unlinkInstallmentPayment(QString installmentId);
    QCoro::Task<Json> sendInstallmentInvoice(QString installmentId, InstallmentSending sending);

    // Statistics
    QCoro::Task<Json> getInvoiceStats(std::optional<QDate> from = std::nullopt,
        std::optional<QDate> to = std::nullopt, std::optional<QString> salesperson = std::nullopt);
    QCoro::Task<Json> getPaymentStats();

private:
    std::shared_ptr<http::Client> _client;
};
