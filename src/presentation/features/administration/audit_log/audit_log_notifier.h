#pragma once

#include "data/models/administration/audit_log.h"

#include "state/paged_list.h"
#include "state/state.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// What the audit log is narrowed to; each filter applies only when set.
struct AuditLogQuery {
    std::optional<QString> causerId;
    std::optional<QString> subjectType;
    std::optional<QString> event;
    std::optional<QDate> from;
    std::optional<QDate> to;
    QString search; // trimmed; applies when not empty

    [[nodiscard]] bool filtered() const
    {
        return causerId || subjectType || event || from || !search.isEmpty();
    }
    bool operator==(const AuditLogQuery &) const = default;
};

/// The company's audit trail as far as it was scrolled, for the filters last set: a reply to
/// filters set before is dropped, and filters set while a page loads start again from the first.
class AuditLogNotifier final : public state::PagedList<AuditLog, AuditLogQuery> {
public:
    AuditLogNotifier();

protected:
    QCoro::Task<state::Page<AuditLog>> fetchPage(AuditLogQuery query, int page) override;
};

/// Lives while the log is shown: each visit starts from the first page, without filters.
inline const auto auditLogProvider = state::notifierProvider<AuditLogNotifier>();
