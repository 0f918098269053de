#pragma once

#include "data/models/projects/project_pending_warning.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <qcoro/qcorotask.h>

class DashboardSection;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How many columns the pending tiles take in a card `width` wide: three from 1200, two from
/// 600, else one, and never more than there are tiles.
int pendingTileColumns(int width, int tiles);

/// The dashboard card of the projects whose stages have open requirements, twelve at a time
/// with "Load More" for the next twelve. It takes no room when there is nothing pending or the
/// list could not be read.
class DashboardPendingActions : public QWidget {
    Q_OBJECT
public:
    explicit DashboardPendingActions(state::Scope &scope, QWidget *parent = nullptr);

    /// The records on show, the first page's and those loaded after it.
    [[nodiscard]] QList<ProjectPendingWarning> shownRecords() const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void sourceChanged();
    void render();
    [[nodiscard]] bool offersMore() const;
    QWidget *buildTiles(const QList<ProjectPendingWarning> &records);
    QWidget *buildMoreControl();
    void loadMore(int offset);

    state::Scope &_scope;
    DashboardSection *_section;
    QList<ProjectPendingWarning> _further;
    bool _hasMore = false;
    bool _loadingMore = false;
    int _columns = 0;
    state::Subscription _watched;
};
