#pragma once

#include <nlohmann/json_fwd.hpp>

class AppLocalizations;
class QWidget;

/// What a run did, one card per operation in the order the backend answered: the failures in
/// red with their reason, the rest with their counts; the heading says whether anything
/// failed.
QWidget *syncPreviewResults(const nlohmann::ordered_json &results, const AppLocalizations &l10n);

/// Whether any operation of the run failed.
[[nodiscard]] bool syncPreviewRunFailed(
    const nlohmann::ordered_json &results, const AppLocalizations &l10n);
