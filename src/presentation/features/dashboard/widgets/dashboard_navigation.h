#pragma once

#include <QString>

class QWidget;

/// Pushes `location` on the router that shows `from`; nothing when none does.
void openFromDashboard(const QWidget *from, const QString &location);
