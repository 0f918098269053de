#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

struct AnalyticsReportPeriod {
    DateTime start;
    DateTime end;
    static AnalyticsReportPeriod fromJson(const nlohmann::ordered_json &json);
};

struct AnalyticsJobLine {
    QString id;
    QString code;
    QString name;
    QString clientName;
    double value = 0;
    static AnalyticsJobLine fromJson(const nlohmann::ordered_json &json);
};

/// The name a row of no salesperson reads as, until a page names it in the user's language.
inline constexpr QStringView kNoSalespersonName = u"Unassigned";

struct SalespersonReport {
    QString name;
    qint64 jobs = 0;
    double revenue = 0;
    double avgTicket = 0;
    QList<AnalyticsJobLine> jobsDetail;
    static SalespersonReport fromJson(const nlohmann::ordered_json &json);
};

struct QuoteConversionReport {
    QString name;
    qint64 projectsOpened = 0;
    qint64 quotesCreated = 0;
    double quotesCreatedValue = 0;
    qint64 quotesApproved = 0;
    double quotesApprovedValue = 0;
    double conversionRate = 0;
    static QuoteConversionReport fromJson(const nlohmann::ordered_json &json);
};

struct ActivityTypeBreakdown {
    QString type;
    QString label;
    qint64 count = 0;
    static ActivityTypeBreakdown fromJson(const nlohmann::ordered_json &json);
};

struct PendingActivitiesReport {
    qint64 totalPending = 0;
    qint64 overdue = 0;
    QList<ActivityTypeBreakdown> byType;
    static PendingActivitiesReport fromJson(const nlohmann::ordered_json &json);
};

struct RevenueStatusBreakdown {
    /// "paid", "partially_paid", "overdue" or "sent", when the backend names it.
    QString status;
    /// The backend's word for it, in the company's language.
    QString label;
    double amount = 0;
    qint64 count = 0;
    static RevenueStatusBreakdown fromJson(const nlohmann::ordered_json &json);
};

struct RevenueMonth {
    QString label;
    double amount = 0;
    /// The month as "2026-03", when the backend names it.
    QString month;
    static RevenueMonth fromJson(const nlohmann::ordered_json &json);
};

/// The invoices (or, of the jobs, the quotes) of one currency other than the report's, which
/// none of its figures counts.
struct RevenueOtherCurrency {
    QString currency;
    qint64 invoices = 0;
    qint64 quotes = 0;
    double total = 0;
    static RevenueOtherCurrency fromJson(const nlohmann::ordered_json &json);
};

struct RevenueReport {
    qint64 ordersCount = 0;
    double totalRevenue = 0;
    double paid = 0;
    double partial = 0;
    double unpaid = 0;
    double balanceDue = 0;
    QList<RevenueStatusBreakdown> byStatus;
    QList<RevenueMonth> byMonth;
    QList<RevenueOtherCurrency> otherCurrencies;
    static RevenueReport fromJson(const nlohmann::ordered_json &json);
};

struct PaidCustomerInvoice {
    QString id;
    QString invoiceNumber;
    double total = 0;
    std::optional<DateTime> paidAt;
    static PaidCustomerInvoice fromJson(const nlohmann::ordered_json &json);
};

struct PaidCustomerReport {
    std::optional<QString> clientId;
    std::optional<QString> name;
    std::optional<QString> contactName;
    std::optional<QString> email;
    qint64 invoiceCount = 0;
    double totalPaid = 0;
    std::optional<DateTime> lastPaidAt;
    QList<PaidCustomerInvoice> invoices;
    static PaidCustomerReport fromJson(const nlohmann::ordered_json &json);
};

// The reports screen's figures for one period; built whole or not at all.
struct AnalyticsReports {
    std::optional<AnalyticsReportPeriod> period; // none when the backend sent none
    QList<SalespersonReport> jobsBySalesperson;
    QList<QuoteConversionReport> quotesBySalesperson;
    QList<std::pair<QString, qint64>> jobsByStage;
    QList<std::pair<QString, QList<AnalyticsJobLine>>> jobsByStageJobs;
    PendingActivitiesReport pendingActivities;
    RevenueReport revenue;
    QList<PaidCustomerReport> paidByCustomer;
    /// The currency every figure is in; what the others hold is listed apart.
    QString currency;
    QList<RevenueOtherCurrency> paidOtherCurrencies;
    QList<RevenueOtherCurrency> jobsOtherCurrencies;
    static AnalyticsReports fromJson(const nlohmann::ordered_json &json);
};
