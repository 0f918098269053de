#pragma once

#include "data/models/calendar/activity_photo.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class HolderArea;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The photos taken during the project's calendar activities, one strip of thumbnails per
/// activity under its type, date and photo count, with a way to the activity; a thumbnail opens
/// the activity's photos over the whole window at that photo.
class ProjectActivityPhotosSection : public QWidget {
    Q_OBJECT
public:
    ProjectActivityPhotosSection(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *groupView(const ProjectActivityPhotoGroup &group);
    QWidget *emptyBox();

    state::Scope &_scope;
    QString _projectId;
    QVBoxLayout *_layout;
    HolderArea *_area;
    state::Subscription _photos;
};

/// The title of a group: its type's label (else its type) and, when it has one, " — " and its
/// date written out in the words of the language and country given.
[[nodiscard]] QString activityPhotoGroupTitle(
    const ProjectActivityPhotoGroup &group, const QString &language, const QString &country);
