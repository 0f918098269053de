#pragma once

#include "data/models/calendar/calendar_requests.h"

#include <QWidget>

#include <functional>

#include <qcoro/qcorofwd.h>

struct ActivityPhotosArgs {
    ActivityPhotoGroups groups;
    // Adding and deleting offered; a cancelled activity's photos are only shown.
    bool editable = false;
    // Adds photos of a section's type ("before", "during", "after").
    std::function<void(QString type)> onAdd;
    // Deletes one photo; the gallery waits for it, the card does not.
    std::function<QCoro::Task<bool>(QString photoId)> onDelete; // answers whether it is gone
};

// The activity's photos in sections by the phase of the work: before and after always, during
// when there are any. A tile opens the section's photos in the gallery.
class ActivityPhotosCard : public QWidget {
    Q_OBJECT
public:
    explicit ActivityPhotosCard(ActivityPhotosArgs args, QWidget *parent = nullptr);

private:
    QWidget *section(const QString &type, const QString &label, QRgb colour);
    QWidget *tile(const QList<ActivityPhoto> &photos, int index);
    void confirmDelete(const QString &photoId);

    ActivityPhotosArgs _args;
};
