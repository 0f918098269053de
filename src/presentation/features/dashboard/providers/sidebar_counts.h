#pragma once

#include <QHash>
#include <QString>

/// Counter key ("calendar", "reminders", "invoices", ...) to count.
using SidebarCounts = QHash<QString, int>;
