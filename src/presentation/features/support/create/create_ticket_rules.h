#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;
enum class TicketCategory;

/// A ticket's subject from its description: the first line, trimmed (the whole text trimmed
/// when that is empty), cut to 77 characters and "..." past 80.
[[nodiscard]] QString deriveTicketSubject(const QString &description);
/// The category as the backend names it ("bug_report").
[[nodiscard]] QString ticketCategoryWireName(TicketCategory category);
/// The label of a module key of a ticket context ("crm" is "CRM"); "Other" for unknown keys.
[[nodiscard]] QString ticketModuleLabel(const QString &module, const AppLocalizations &l10n);
/// The module a context names under "inferred_module"; none when it names none.
[[nodiscard]] std::optional<QString> ticketContextModule(const nlohmann::ordered_json &context);
/// The short line that tells where a ticket was started: the module's label and "v" with the
/// version, joined by " · "; none when the context names neither.
[[nodiscard]] std::optional<QString> ticketContextLine(
    const nlohmann::ordered_json &context, const AppLocalizations &l10n);
