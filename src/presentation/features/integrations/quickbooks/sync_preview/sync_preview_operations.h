#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>

class AppLocalizations;

/// The four things a manual sync can do, in the order the preview shows and sends them.
enum class SyncOperation { importCustomers, importPayments, syncProducts, exportOrders };

struct SyncOperationInfo {
    SyncOperation operation;
    // Its section of the preview, its name when run, and its key in the run's result.
    const char *section;
    const char *name;
    const char *resultKey;
    const char *icon;
    QRgb colour;
    QString (*title)(const AppLocalizations &);
};

[[nodiscard]] const std::array<SyncOperationInfo, 4> &syncOperations();
[[nodiscard]] const SyncOperationInfo &syncOperationInfo(SyncOperation operation);

/// The user's choices on the preview: which operations are switched on (all but the export at
/// first) and which orders to export.
struct SyncPreviewChoices {
    std::array<bool, 4> switchedOn { true, true, true, false };
    QStringList selectedOrderIds;

    [[nodiscard]] bool isOn(SyncOperation operation) const
    {
        return switchedOn.at(static_cast<size_t>(operation));
    }
};

/// What a run sends: the operations' names and, for an export, the orders.
struct SyncExecution {
    QStringList operations;
    std::optional<QStringList> orderIds;
    bool operator==(const SyncExecution &) const = default;
};

/// Whether the preview has the section and says it can run.
[[nodiscard]] bool syncSectionAvailable(const nlohmann::ordered_json &preview, const char *section);

/// The ids, in text form, of the orders the preview lists for export.
[[nodiscard]] QStringList previewOrderIds(const nlohmann::ordered_json &preview);

/// What running the choices sends: each operation switched on whose section the preview has
/// and offers (products only for a company that has them), the export only with orders chosen
/// among those listed. Nothing to send gives no operations.
[[nodiscard]] SyncExecution syncExecution(const nlohmann::ordered_json &preview,
    const SyncPreviewChoices &choices, bool productsAvailable);

/// A value as the preview shows it: a text as it stands, anything else as its JSON; empty for
/// null.
[[nodiscard]] QString previewText(const nlohmann::ordered_json &value);

/// What failed in one operation's result, line by line: its `error`, a failed count above 0,
/// its error messages; none when all went well.
[[nodiscard]] QStringList syncResultFailures(
    const nlohmann::ordered_json &value, const AppLocalizations &l10n);

/// An operation's result in one line: its counts in the user's words, else an object's entries
/// as "key: value", joined by " | "; any other value as its text.
[[nodiscard]] QString syncResultText(
    const nlohmann::ordered_json &value, const AppLocalizations &l10n);

/// The title of a result's entry: its operation's, else the key itself.
[[nodiscard]] QString syncResultLabel(const std::string &key, const AppLocalizations &l10n);
