#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;
struct VisualizerPhotoRender;
struct VisualizerPhotoSession;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// The renders of all the project's sessions that have a picture, in the order of the reply.
[[nodiscard]] QList<VisualizerPhotoRender> shownRenders(
    const QList<VisualizerPhotoSession> &sessions);

/// What the project's clients made with the AI visualizer: their renders, a new link to send
/// them, and the removal of every session of the project.
class ProjectVisualizerCard : public QWidget {
    Q_OBJECT
public:
    ProjectVisualizerCard(
        state::Scope &scope, QString projectId, QString clientId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *renderTile(const VisualizerPhotoRender &render);
    void shareLink();
    void removeSessions();

    state::Scope &_scope;
    QString _projectId;
    QString _clientId;
    ui::IconButton *_delete;
    QVBoxLayout *_column;
    QWidget *_content = nullptr;
    state::Subscription _sessions;
};
