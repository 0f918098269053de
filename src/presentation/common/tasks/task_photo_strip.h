#pragma once

#include "data/models/calendar/task.h"

#include <QList>
#include <QWidget>

/// A task's photos as square thumbnails of the given size; a click shows the photo on a black
/// page over the window. With no photo it takes no space.
class TaskPhotoStrip : public QWidget {
    Q_OBJECT
public:
    TaskPhotoStrip(const QList<TaskPhoto> &photos, int size, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openFullScreen(const TaskPhoto &photo);

    QList<TaskPhoto> _photos;
    QList<QWidget *> _thumbnails;
};
