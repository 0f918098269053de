#pragma once

#include <QWidget>

#include <nlohmann/json_fwd.hpp>

class AppLocalizations;

/// The counts of the sync log; a count the backend left out is 0, and what is neither a success
/// nor a failure is pending.
struct SyncSummaryCounts {
    long long total = 0;
    long long successful = 0;
    long long failed = 0;
    long long pending = 0;
    bool operator==(const SyncSummaryCounts &) const = default;
};

SyncSummaryCounts syncSummaryCounts(const nlohmann::ordered_json &summary);

/// The sync log's totals above the history: all, successful, failed and pending.
class SyncSummaryCard : public QWidget {
    Q_OBJECT
public:
    SyncSummaryCard(const AppLocalizations &l10n, const nlohmann::ordered_json &summary,
        QWidget *parent = nullptr);
};
