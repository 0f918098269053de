#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

enum class GlobalSearchResultType {
    Client,
    Project,
    Quote,
    Activity,
    Order,
    Invoice,
    Facility,
    Account
};

inline constexpr std::array<jsonio::EnumName<GlobalSearchResultType>, 8>
    kGlobalSearchResultTypeNames { {
        { GlobalSearchResultType::Client, "client" },
        { GlobalSearchResultType::Project, "project" },
        { GlobalSearchResultType::Quote, "quote" },
        { GlobalSearchResultType::Activity, "activity" },
        { GlobalSearchResultType::Order, "order" },
        { GlobalSearchResultType::Invoice, "invoice" },
        { GlobalSearchResultType::Facility, "facility" },
        { GlobalSearchResultType::Account, "account" },
    } };

// One hit of the global search.
struct GlobalSearchItem {
    QString id;
    GlobalSearchResultType type = GlobalSearchResultType::Client;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> extra;
    std::optional<double> amount;
    std::optional<QString> currency;
    std::optional<QString> date;
    std::optional<QString> time;
    std::optional<QString> deadline;
    std::optional<QString> paymentStatus;
    bool isDeleted = false;
    std::optional<QString> sku;
    std::optional<QString> location;
    std::optional<QString> address;
    std::optional<QString> phone;
    std::optional<QString> email;
    // An amount this side could not read, written back unchanged.
    OpaqueJson unread;

    static GlobalSearchItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GlobalSearchItem &) const = default;
};

std::size_t qHash(const GlobalSearchItem &value, std::size_t seed = 0);

struct GlobalSearchCounts {
    qint64 clients = 0;
    qint64 projects = 0;
    qint64 quotes = 0;
    qint64 activities = 0;
    qint64 orders = 0;
    qint64 invoices = 0;
    qint64 facilities = 0;
    qint64 accounts = 0;

    static GlobalSearchCounts fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GlobalSearchCounts &) const = default;
};

std::size_t qHash(const GlobalSearchCounts &value, std::size_t seed = 0);

struct GlobalSearchMeta {
    QString query;
    qint64 total = 0;
    GlobalSearchCounts counts;

    static GlobalSearchMeta fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GlobalSearchMeta &) const = default;
};

std::size_t qHash(const GlobalSearchMeta &value, std::size_t seed = 0);

// The hits of one kind, best first, with the score of the best.
struct GlobalSearchSection {
    GlobalSearchResultType type = GlobalSearchResultType::Client;
    QList<GlobalSearchItem> items;
    double score = 0;
};

// The backend's hits of one query, by kind. The backend decides what matches; this side decides
// the order in which the hits are shown.
struct GlobalSearchResult {
    QList<GlobalSearchItem> clients;
    QList<GlobalSearchItem> projects;
    QList<GlobalSearchItem> quotes;
    QList<GlobalSearchItem> activities;
    QList<GlobalSearchItem> orders;
    QList<GlobalSearchItem> invoices;
    QList<GlobalSearchItem> facilities;
    QList<GlobalSearchItem> accounts;
    std::optional<GlobalSearchMeta> meta;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] GlobalSearchResult copyWith(
        const std::function<void(GlobalSearchResult &)> &edit) const;
    static GlobalSearchResult fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const GlobalSearchResult &) const = default;

    // The kinds with hits, the one holding the closest match to the query first.
    [[nodiscard]] QList<GlobalSearchSection> orderedSections(const QString &query) const;
    // No hits of any kind; the meta does not count.
    [[nodiscard]] bool isEmpty() const;
};

std::size_t qHash(const GlobalSearchResult &value, std::size_t seed = 0);
