#pragma once

#include <QList>

#include <qcoro/qcorotask.h>

class QWidget;
enum class ProjectDetailCardId;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The cards the user may show, hide and reorder, less those the company switched off. Every
/// change applies at once; the dialog ends when the user closes it.
QCoro::Task<> customizeProjectCards(
    QWidget *context, state::Scope &scope, QList<ProjectDetailCardId> switchedOff);
