#pragma once

#include "presentation/common/audit/log_entry_box.h"

struct AuditLog;

/// One entry of an audit trail: what happened to which record, by whom and when, and each
/// changed field from its old to its new value. It only shows; a click does nothing.
class AuditLogTile : public LogEntryBox {
    Q_OBJECT
public:
    explicit AuditLogTile(const AuditLog &log, QWidget *parent = nullptr);
};
