#pragma once

#include "presentation/features/imports/csv/csv_import_provider.h"

#include <QWidget>

#include <functional>

class AppLocalizations;
class QLabel;

namespace ui {
class LinearProgress;
}

/// The type's name as the import shows it: clients, customers and contacts all as "Clients".
[[nodiscard]] QString csvTypeLabel(const AppLocalizations &l10n, CsvType type);

/// What the backend read of the file: its count, its kind, its columns and its first records.
QWidget *csvPreviewCard(const AppLocalizations &l10n, const CsvPreviewResult &preview);
/// The running import's progress, with its cancel: made as the import starts and given each
/// batch's counts in place, so that nothing on the page moves while the import runs.
class CsvProgressCard : public QWidget {
    Q_OBJECT
public:
    CsvProgressCard(const AppLocalizations &l10n, std::function<void()> cancel);

    void setProgress(const AppLocalizations &l10n, const CsvImportState &state);

private:
    ui::LinearProgress *_bar;
    QLabel *_counts;
    QLabel *_running;
};
/// The failure of a preview or an import.
QWidget *csvErrorCard(const QString &error);
/// Why the chosen file cannot be read, in the user's words.
[[nodiscard]] QString csvFileRefusalText(
    const AppLocalizations &l10n, const CsvFileRefusal &refusal);
/// Why a row was left out of the import.
[[nodiscard]] QString csvUnfitRowText(const AppLocalizations &l10n, const CsvUnfitRow &row);

struct CsvResultActions {
    std::function<void()> goToClients;
    std::function<void()> importAnother;
};
/// The outcome of the last import, or its cancellation.
QWidget *csvResultCard(
    const AppLocalizations &l10n, const CsvImportState &state, const CsvResultActions &actions);
