#pragma once

#include "presentation/common/tasks/task_display.h"

#include <QWidget>

class IconView;
class QLabel;

/// One date of a task: a small symbol and a text in the colour of the date's tone, kept
/// readable when the theme changes.
class TaskDateChip : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString icon;
        QString text;
        TaskDateTone tone = TaskDateTone::Muted;
        int iconSize = 10;
        qreal pointSize = 10;
        /// Muted dates at 70 % of the muted colour.
        bool faded = false;
    };

    explicit TaskDateChip(Args args, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    [[nodiscard]] TaskDateTone tone() const { return _args.tone; }

private:
    void applyColor();

    Args _args;
    IconView *_icon;
    QLabel *_label;
};

/// The text colour of a date tone on the theme in force.
QColor taskDateToneColor(TaskDateTone tone, bool faded);
