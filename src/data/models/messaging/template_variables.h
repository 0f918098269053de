#pragma once

#include <QList>
#include <QString>

#include <utility>

/// Variable name to the text the backend describes it with, in the backend's order.
using TemplateVariableList = QList<std::pair<QString, QString>>;
/// Trigger event key to the variables a template sent on it may use, in the backend's order.
using TriggerEventVariables = QList<std::pair<QString, TemplateVariableList>>;
