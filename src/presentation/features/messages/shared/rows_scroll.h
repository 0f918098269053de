#pragma once

class QScrollArea;
class QWidget;

/// `rows` in a frameless area that scrolls up and down only, as the chat lists do.
QScrollArea *scrolledRows(QWidget *rows);
