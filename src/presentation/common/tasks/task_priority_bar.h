#pragma once

#include "data/models/calendar/task.h"

class QWidget;

/// The thin upright bar in a priority's colour by which task rows and sheets mark it.
QWidget *taskPriorityBar(TaskPriority priority, int height, QWidget *parent);
