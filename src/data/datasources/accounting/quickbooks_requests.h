#pragma once

#include "data/models/accounting/quickbooks_payment_link.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

enum class QuickBooksSyncDirection;
enum class QuickBooksSyncStatus;
enum class QuickBooksSyncType;

// What approving every pending change came to.
struct PendingChangesApproval {
    qint64 applied = 0;
    qint64 failed = 0;
};

// Which sync runs the history lists; each filter is sent only when given.
struct SyncHistoryFilter {
    std::optional<QuickBooksSyncType> syncType;
    std::optional<QuickBooksSyncDirection> direction;
    std::optional<QuickBooksSyncStatus> status;
};

// A QuickBooks customer to import as a client; the optional values are sent only when given.
struct QuickBooksCustomerImport {
    QString quickBooksCustomerId;
    QString name;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> cell;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> address;
};

// A QuickBooks invoice to import as an order; the optional values are sent only when given.
struct QuickBooksInvoiceImport {
    QString quickBooksInvoiceId;
    QString customerName;
    double totalAmount = 0;
    std::optional<QString> docNumber;
    std::optional<double> balance;
    std::optional<QString> txnDate;
    std::optional<QString> dueDate;
    // Objects passed on as they are.
    std::optional<nlohmann::ordered_json> lineItems;
};

// A tax category and the QuickBooks tax code it takes; no code clears the category's code.
using TaxCategoryCodes = std::vector<std::pair<QString, std::optional<QString>>>;
