#pragma once

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

class LayoutEditorState;
class QWidget;

namespace state {
class Container;
}

/// The editor's ways to price its drawing: the catalog quote, the comparison of lines, prices
/// by the foot for boxes without one and a ready line from the library. Each checks after every
/// wait that the editor is still shown.
class EditorPricing : public QObject {
    Q_OBJECT
public:
    EditorPricing(state::Container &scope, LayoutEditorState &state, QWidget *view);

    /// Checks the boxes outside the kitchen's line and the prices, saves, and opens the
    /// catalog quote of the drawing.
    QCoro::Task<void> price(bool askRates = true);
    /// True when the starter rates were applied.
    QCoro::Task<bool> priceStarterByRun(bool beforeQuote = false);
    QCoro::Task<void> compareLines();
    QCoro::Task<void> useReadyCatalog();

private:
    /// Saves unsaved edits quietly; false when that failed (its failure shown) or the editor
    /// went.
    QCoro::Task<bool> saveFirst();

    state::Container &_scope;
    QPointer<LayoutEditorState> _state;
    QPointer<QWidget> _view;
};
