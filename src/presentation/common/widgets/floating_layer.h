#pragma once

class QWidget;

/// The layers that float over every page, from the lowest: the project's chat window and its
/// pill, the running jobs' timers, and a timer opened to its panel.
enum class FloatingLayer { projectChat = 1, activityTimers = 2, openTimer = 3 };

/// Raises `widget` over its siblings but keeps it under those of a higher layer, so that the
/// layers keep their order whichever of them was placed last.
void raiseFloatingLayer(QWidget *widget, FloatingLayer layer);
