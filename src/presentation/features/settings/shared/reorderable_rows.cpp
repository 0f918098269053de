/*
 * Stacks rows and turns mouse drags and Alt+arrow keys on their handles into `moved` signals. An
 * event filter on each handle finds its row by position in `_handles`; while `_dragging` is set,
 * moves place the marker and the release ends in `finishDrag`. The row order is never changed
 * here.
 */
#include "presentation/features/settings/shared/reorderable_rows.h"

#include "ui/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReorderableRows::ReorderableRows(QWidget *parent)
    : QWidget(parent)
    , _layout(new QVBoxLayout(this))
    , _marker(new QWidget(this))
{
    _layout->setContentsMargins({});
    _layout->setSpacing(ui::theme().spacing.xs);
    _layout->addStretch(1);
    _marker->setObjectName(u"reorderMarker"_s);
    _marker->setAttribute(Qt::WA_StyledBackground);
    _marker->hide();
}

void ReorderableRows::addRow(QWidget *row, QWidget *handle)
{
    // The index counts the rows so far, which keeps the new one above the closing stretch.
    _layout->insertWidget(int(_rows.size()), row);
    _rows.append(row);
    // A missing handle is stored too, so that both lists share the same indices.
    _handles.append(handle);
    if (!handle)
        return;
    handle->setCursor(Qt::OpenHandCursor);
    handle->setFocusPolicy(Qt::StrongFocus);
    handle->installEventFilter(this);
}

int ReorderableRows::dropIndexAt(int y) const
{
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        const QRect shown = _rows.at(i)->geometry();
        // The middle of a row decides. With rows 40 high at 0, 44 and 88, y = 50 is past the first
        // middle (19) but before the second (63), giving 1; y = 200 gives 3.
        if (y < shown.center().y())
            return int(i);
    }
    return int(_rows.size());
}

bool ReorderableRows::eventFilter(QObject *watched, QEvent *event)
{
    const int index = int(_handles.indexOf(qobject_cast<QWidget *>(watched)));
    if (index < 0)
        return QWidget::eventFilter(watched, event);
    auto *handle = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            _dragging = index;
            handle->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (_dragging >= 0) {
            // The event counts from the handle, the row geometry from this widget.
            const QPoint at
                = handle->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint());
            showMarker(dropIndexAt(at.y()));
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (_dragging >= 0) {
            handle->setCursor(Qt::OpenHandCursor);
            finishDrag(
                handle->mapTo(this, static_cast<QMouseEvent *>(event)->position().toPoint()).y());
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::AltModifier) {
            if (key->key() == Qt::Key_Up && index > 0) {
                emit moved(index, index - 1);
                return true;
            }
            if (key->key() == Qt::Key_Down && index + 1 < _rows.size()) {
                // Places count the row itself, so from 1 place 2 changes nothing and 3 lands below
                // the next row.
                emit moved(index, index + 2);
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ReorderableRows::showMarker(int index)
{
    const int y = index < _rows.size() ? _rows.at(index)->geometry().top() - 2
                                       : _rows.constLast()->geometry().bottom() + 1;
    _marker->setStyleSheet(u"background: %1;"_s.arg(ui::theme().colors.primary.name()));
    // A first row at the top would put the marker at -2, outside the widget.
    _marker->setGeometry(0, std::max(0, y), width(), 2);
    _marker->show();
    _marker->raise();
}

void ReorderableRows::finishDrag(int y)
{
    const int from = _dragging;
    // Cleared before the signal, so an owner that reacts to it finds no drag under way.
    _dragging = -1;
    _marker->hide();
    const int to = dropIndexAt(y);
    // Both edges of the dragged row mean its present place: for row 1 these are 1 and 2.
    if (to != from && to != from + 1)
        emit moved(from, to);
}
