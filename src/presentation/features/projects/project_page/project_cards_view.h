#pragma once

#include "presentation/features/projects/project_page/project_page_arrangement.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QBoxLayout;

/// The project page's cards in their arrangement. Each card is built the first time it is
/// placed and kept, so a new arrangement moves cards without building them again.
class ProjectCardsView : public QWidget {
    Q_OBJECT
public:
    using CardBuilder = std::function<QWidget *(ProjectDetailCardId)>;

    /// `header` and `footer` belong to the view; `footer` may be null.
    ProjectCardsView(
        QWidget *header, CardBuilder build, QWidget *footer, QWidget *parent = nullptr);

    void apply(const ProjectPageArrangement &arrangement);
    [[nodiscard]] const ProjectPageArrangement &arrangement() const { return _arrangement; }

private:
    QWidget *placed(const ProjectPageSlot &slot);
    QWidget *cardOf(ProjectDetailCardId card);
    QWidget *columns(const QList<ProjectPageSlot> &positions, int count);
    QWidget *belowRow(const QList<ProjectDetailCardId> &cards);
    /// Takes the kept widgets out of the current arrangement, which then goes.
    void detachKept();

    QWidget *_header;
    CardBuilder _build;
    QWidget *_footer;
    QHash<ProjectDetailCardId, QWidget *> _cards;
    QList<QWidget *> _placedNow; // what the arrangement being built shows
    QWidget *_content = nullptr;
    ProjectPageArrangement _arrangement;
    bool _applied = false;
};
