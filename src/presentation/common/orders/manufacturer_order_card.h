#pragma once

#include "data/models/quotes/fulfillment.h"
#include "presentation/common/widgets/status/state_mark.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

class AppLocalizations;
class QLabel;
class StateMarksView;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The marks of an order's manufacturer order: its status ("Not ordered yet" until it was
/// sent), the number of boxes, and the claims still open or sent.
QList<StateMark> manufacturerOrderMarks(
    const OrderFulfillment &fulfillment, const AppLocalizations &l10n);

/// The manufacturer order of an order at a glance, on the order's page: its manufacturer, its
/// marks, and the way to the manufacturer order screen. While it loads it takes no room, nor
/// for an order that has no manufacturer side; a failed read shows its failure with a retry.
class ManufacturerOrderCard : public QWidget {
    Q_OBJECT
public:
    ManufacturerOrderCard(state::Scope &scope, QString orderId, QWidget *parent = nullptr);

    [[nodiscard]] const QList<StateMark> &marks() const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    QString _orderId;
    QWidget *_summary;
    QLabel *_title;
    StateMarksView *_marks;
    QWidget *_failure;
    QLabel *_failureText;
    state::Subscription _watch;
};

/// The path of an order's manufacturer order screen.
QString fulfillmentPath(const QString &orderId);
