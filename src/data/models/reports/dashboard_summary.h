#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

struct InvoiceStatsData {
    qint64 overdueCount = 0;
    double overdueTotal = 0;

    static InvoiceStatsData fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InvoiceStatsData &) const = default;
};

std::size_t qHash(const InvoiceStatsData &value, std::size_t seed = 0);

struct PaymentStatsData {
    double totalCompleted = 0;

    static PaymentStatsData fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentStatsData &) const = default;
};

std::size_t qHash(const PaymentStatsData &value, std::size_t seed = 0);

struct OpenQuotesData {
    qint64 count = 0;
    double total = 0;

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
