#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;
struct ProjectEstimate;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project's estimates under the billing tree, each row opening the estimate's page; not
/// shown while the project has none.
class ProjectEstimatesList : public QWidget {
    Q_OBJECT
public:
    ProjectEstimatesList(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *estimateRow(const ProjectEstimate &estimate);
    void openEstimate(const QString &estimateId);

    state::Scope &_scope;
    QString _projectId;
    QVBoxLayout *_rows;
    state::Subscription _estimates;
    state::Subscription _visibility;
};
