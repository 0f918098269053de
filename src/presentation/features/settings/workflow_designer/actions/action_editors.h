#pragma once

#include <QString>

class ActionEditHost;
class QWidget;

/// The editor inside the card of an automatic action type, built from the type's current
/// action (its defaults while the type is off).
QWidget *actionEditor(ActionEditHost &host, const QString &type);
