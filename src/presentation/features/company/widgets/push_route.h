#pragma once

#include <QString>

class QWidget;

/// Puts `location` on top of the page that the router of `page` shows; nothing without one.
void pushRouteFrom(QWidget *page, const QString &location);
