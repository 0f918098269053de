#include "presentation/features/administration/audit_log/audit_log_screen.h"

AuditLogScreen::AuditLogScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
