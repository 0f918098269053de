#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct ProjectType;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The type a first kitchen gets: the company's first type named "kitchen" in any case and
/// with any surrounding blanks, when there is one.
const ProjectType *kitchenProjectType(const QList<ProjectType> &types);

/// Creates the first kitchen and opens the layout editor on it over `caller`, until the editor
/// closes. A failure is shown over `caller` and opens nothing; it never reaches the caller.
QCoro::Task<> openFirstKitchen(QWidget *caller, state::Scope &scope);
