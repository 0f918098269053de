#include "presentation/features/clients/accounts/payment_terms_list.h"

#include <QDropEvent>

PaymentTermsList::PaymentTermsList(std::function<void(int from, int to)> onMoved, QWidget *parent)
    : QListWidget(parent)
    , _onMoved(std::move(onMoved))
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void PaymentTermsList::dropEvent(QDropEvent *event)
{
    const int from = currentRow();
    const QModelIndex target = indexAt(event->position().toPoint());
    const int to = target.isValid() ? target.row() : count() - 1;
    // The list is rebuilt by the owner: the view's own move would drop the rows' widgets.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (_onMoved)
        _onMoved(from, to);
}
