#pragma once

#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/audit/log_entry_box.h"

class AppLocalizations;
class QTimeZone;
struct AuditLog;

/// One entry of an audit trail: what happened to which record, by whom and when, and each
/// changed field from its old to its new value. It only shows; a click does nothing.
class AuditLogTile : public LogEntryBox {
    Q_OBJECT
public:
    /// In the page's language, its time in the machine's zone.
    explicit AuditLogTile(const AuditLog &log, QWidget *parent = nullptr);
    /// In the words and the zone given, for a tile built before it joins its page; with
    /// `people`, the users a change points at by their names.
    AuditLogTile(const AuditLog &log, const AppLocalizations &l10n, const QTimeZone &zone,
        const AuditPeople *people = nullptr, QWidget *parent = nullptr);
};
