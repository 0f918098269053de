#pragma once

class QWidget;

/// The widget in a box with room above and below it, so that the room hides and shows with it.
QWidget *withRoom(QWidget *content, int above, int below);
