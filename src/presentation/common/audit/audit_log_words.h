#pragma once

#include <QColor>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;
class QDateTime;
class QTimeZone;
struct AuditLog;

/// How an audit entry names what happened: the icon, its colour and the word.
struct AuditEventLook {
    QString icon;
    QColor color;
    QString label;
};

[[nodiscard]] AuditEventLook auditEventLook(const AppLocalizations &l10n, const AuditLog &log);
/// The record kind's word, then a blank and the record's label when there is one.
[[nodiscard]] QString auditTitle(const AppLocalizations &l10n, const AuditLog &log);
/// The catalogue's word for a backend record class; an unknown class shows as itself.
[[nodiscard]] QString auditSubjectWord(const AppLocalizations &l10n, const QString &subjectType);
/// "total_amount" reads "Total amount".
[[nodiscard]] QString auditFieldName(const QString &name);
/// A changed value as text; nothing and empty text read as a dash.
[[nodiscard]] QString auditValueText(const nlohmann::ordered_json &value);
/// "by <name> · <date>", the name "System" when nobody caused the change; the date in `zone`.
[[nodiscard]] QString auditByline(
    const AppLocalizations &l10n, const AuditLog &log, const QTimeZone &zone);
[[nodiscard]] QString auditByline(const AppLocalizations &l10n, const AuditLog &log);
/// A moment as the logs show it, "Mar 5, 2026 14:07" in local time, in the catalogue's language.
[[nodiscard]] QString logMomentText(const AppLocalizations &l10n, const QDateTime &moment);
/// The same moment in `zone`.
[[nodiscard]] QString logMomentText(
    const AppLocalizations &l10n, const QDateTime &moment, const QTimeZone &zone);
