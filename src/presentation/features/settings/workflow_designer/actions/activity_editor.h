#pragma once

#include <QString>

class ActionEditHost;
class QWidget;

/// The editor of a `create_activity` action: one card per activity (type, title, day, time,
/// assignees, confirmation), and "Add activity".
QWidget *activityEditor(ActionEditHost &host, const QString &type);
