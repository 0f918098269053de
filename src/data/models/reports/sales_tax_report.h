#pragma once

#include <QList>
#include <QString>

#include "data/models/reports/analytics_reports.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The sales-tax report of a period: what was sold, what of it was taxable and the tax charged, in
// total, per tax rate and per customer. Read-only: the report is never written back.
struct SalesTaxTotals {
    qint64 orders = 0;
    double totalSales = 0;
    double taxableSales = 0;
    double nonTaxableSales = 0;
    double tax = 0;

    static SalesTaxTotals fromJson(const nlohmann::ordered_json &json);
};

struct SalesTaxRateRow {
    // A percent value: 8.875 is 8.875 %.
    std::optional<double> rate;
    // Absent for a rate the backend could not identify.
    std::optional<QString> name;
    std::optional<QString> state;
    qint64 orders = 0;
    double taxableSales = 0;
    double tax = 0;

    static SalesTaxRateRow fromJson(const nlohmann::ordered_json &json);
};

struct SalesTaxCustomerRow {
    std::optional<QString> name;
    std::optional<QString> contactName;
    bool taxExempt = false;
    SalesTaxTotals totals;

    static SalesTaxCustomerRow fromJson(const nlohmann::ordered_json &json);
};

struct SalesTaxReport {
    SalesTaxTotals summary;
    QList<SalesTaxRateRow> byRate;
    QList<SalesTaxCustomerRow> byCustomer;
    /// The currency every figure is in; the invoices of the others are listed apart.
    QString currency;
    QList<RevenueOtherCurrency> otherCurrencies;

    static SalesTaxReport fromJson(const nlohmann::ordered_json &json);
};
