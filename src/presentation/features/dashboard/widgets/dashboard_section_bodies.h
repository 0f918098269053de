#pragma once

#include <QString>

class QWidget;

/// The body of a card with nothing to list: the icon, faded, above the message.
QWidget *dashboardEmptyBody(const QString &icon, const QString &message);

/// The body of a card whose list is on its way: a small loader.
QWidget *dashboardLoadingBody();
