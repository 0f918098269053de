#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class LayoutEditorState;
class QWidget;

/// Lets the user give one island or peninsula its own cabinet line and door colour, or the
/// kitchen's again, and moves the run's boxes to that line. Nothing changes when the line lacks
/// one of the run's cabinets; the snack bar names them.
QCoro::Task<void> changeRunLook(QWidget *view, LayoutEditorState &state, QString runId);
