#pragma once

#include <QMargins>
#include <QScrollArea>

/// A wide table that scrolls sideways, with its scroll bar always shown below it.
class HorizontalTableScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit HorizontalTableScroll(
        QWidget *child, QMargins padding = QMargins(0, 0, 0, 12), QWidget *parent = nullptr);
};
