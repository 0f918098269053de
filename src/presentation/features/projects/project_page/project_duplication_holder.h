#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace state {
class Container;
}

/// What duplicating a project asks of its drawing, for the duplication flow.

/// Whether the project holds a kitchen drawing; a failed look counts as none, so the flow
/// offers no drawing to copy.
QCoro::Task<bool> projectHasDrawing(state::Container &container, QString projectId);

/// Copies the drawing of project `fromId` onto the copy `copyId`; a refusal throws. The layouts'
/// change notice reloads what shows the copy's drawing.
QCoro::Task<void> copyProjectDrawing(state::Container &container, QString copyId, QString fromId);
