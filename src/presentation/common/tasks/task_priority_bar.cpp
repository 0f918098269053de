/*
 * Makes a plain widget 4 pixels wide and as high as the caller asks, coloured through its palette;
 * without the automatic background fill that colour would not be painted.
 */
#include "presentation/common/tasks/task_priority_bar.h"

#include "core/theme/argb.h"
#include "presentation/common/tasks/task_display.h"

#include <QPalette>
#include <QWidget>

using namespace Qt::StringLiterals;

QWidget *taskPriorityBar(TaskPriority priority, int height, QWidget *parent)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"taskPriorityBar"_s);
    bar->setFixedSize(4, height);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, argb(taskPriorityColor(priority)));
    bar->setPalette(palette);
    return bar;
}
