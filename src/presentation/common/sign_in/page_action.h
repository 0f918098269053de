#pragma once

#include "core/tasks/run_for_owner.h"

class QWidget;

/// Starts an action of a sign-in page for the page; a failure that the action lets through is
/// shown on the page as an error notice while the page lives.
void runPageAction(QWidget *page, OwnedWork action);
