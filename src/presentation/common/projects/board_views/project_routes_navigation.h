#pragma once

#include <QString>

class QWidget;

/// The project page's location: /projects/detail/<id>.
QString projectDetailLocation(const QString &projectId);
/// The project form's location: /projects/edit/<id>.
QString projectEditLocation(const QString &projectId);

/// Pushes `location` on the router that shows `from`; nothing when none does.
void pushLocation(QWidget *from, const QString &location);
