#pragma once

#include <QColor>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <QHash>

#include <optional>

class AppLocalizations;
class QDateTime;
class QTimeZone;
struct AuditChange;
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
/// The catalogue's name of a field the backend records; another reads with blanks for
/// underscores and a capital first letter, "total_amount" as "Total amount".
[[nodiscard]] QString auditFieldName(const AppLocalizations &l10n, const QString &name);
/// A changed value as text; nothing and empty text read as a dash.
[[nodiscard]] QString auditValueText(const nlohmann::ordered_json &value);
/// The same, with a day or a moment in ISO form shown in the catalogue's language, the moment
/// in `zone` as the byline shows it.
[[nodiscard]] QString auditValueText(
    const AppLocalizations &l10n, const nlohmann::ordered_json &value, const QTimeZone &zone);
/// The names of the people a trail may point at, by user id.
using AuditPeople = QHash<QString, QString>;
/// "Field: old → new", the values as `auditValueText` reads them in `zone`, an activity's
/// status by the calendar's name for it. With `people`, a field that holds users (the
/// responsible, the participants) names them, one not among them as "Unknown".
[[nodiscard]] QString auditChangeText(const AppLocalizations &l10n, const AuditLog &log,
    const AuditChange &change, const QTimeZone &zone, const AuditPeople *people = nullptr);
/// "by <name> · <date>", the name "System" when nobody caused the change; the date in `zone`.
[[nodiscard]] QString auditByline(
    const AppLocalizations &l10n, const AuditLog &log, const QTimeZone &zone);
/// A moment as the logs show it in `zone`, in the catalogue's language and the user's clock:
/// "Mar 5, 2026, 2:07 PM", "5 de mar. de 2026, 14:07".
[[nodiscard]] QString logMomentText(
    const AppLocalizations &l10n, const QDateTime &moment, const QTimeZone &zone);
