#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

/// What a figure holds in one currency, never added to another's: how many and their total.
struct CurrencyTotal {
    QString currency;
    qint64 count = 0;
    double total = 0;

    static CurrencyTotal fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CurrencyTotal &) const = default;
};

std::size_t qHash(const CurrencyTotal &value, std::size_t seed = 0);

// Each money figure is the company's currency's (`overdueTotal`, `total`, `totalCompleted`, in
// `currency`, empty from a backend that names none) and each currency's apart (`totals`, the
// company's first; empty from a backend that sends none).
struct InvoiceStatsData {
    qint64 overdueCount = 0;
    double overdueTotal = 0;
    QString currency;
    QList<CurrencyTotal> totals;

    static InvoiceStatsData fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InvoiceStatsData &) const = default;
};

std::size_t qHash(const InvoiceStatsData &value, std::size_t seed = 0);

struct PaymentStatsData {
    double totalCompleted = 0;
    QString currency;
    QList<CurrencyTotal> totals;

    static PaymentStatsData fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentStatsData &) const = default;
};

std::size_t qHash(const PaymentStatsData &value, std::size_t seed = 0);

struct OpenQuotesData {
    qint64 count = 0;
    double total = 0;
    QString currency;
    QList<CurrencyTotal> totals;

    static OpenQuotesData fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const OpenQuotesData &) const = default;
};

std::size_t qHash(const OpenQuotesData &value, std::size_t seed = 0);

// The dashboard's figures; a default-built one is the all-zero summary shown after a failure.
struct DashboardSummary {
    InvoiceStatsData invoiceStats;
    PaymentStatsData paymentStats;
    OpenQuotesData openQuotes;
    qint64 activeProjectsCount = 0;
    qint64 todayTasksCount = 0;
    qint64 pendingWarningsCount = 0;
    bool isGettingStarted = false;

    static DashboardSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DashboardSummary &) const = default;
};

std::size_t qHash(const DashboardSummary &value, std::size_t seed = 0);
