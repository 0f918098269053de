#pragma once

#include "data/models/projects/project.h"

class QWidget;

/// The summary bar's count of projects of one priority: a large neutral status badge with a
/// flag, coloured from the priority's colour.
QWidget *priorityCountBadge(ProjectPriority priority, int count, QWidget *parent = nullptr);
