#pragma once

#include "data/models/quotes/fulfillment.h"
#include "presentation/features/orders/fulfillment/delivery_check_rules.h"

#include "state/state.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class DeliveryCheckBoxRow;
class HolderArea;
class SignaturePad;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// The check of a manufacturer delivery, box by box over the boxes still due: each marked OK,
/// missing, damaged, wrong or not on this truck, a problem with its count, photo and note; the
/// receiver's name and signature. Saving records the delivery, marks the order delivered when no
/// box is left for a later truck, then goes on to the delivery's claims when a box had a
/// problem, or closes.
class DeliveryCheckScreen : public QWidget {
    Q_OBJECT
public:
    DeliveryCheckScreen(state::Scope &scope, QString orderId, QWidget *parent = nullptr);

    [[nodiscard]] const BoxChecks &checks() const { return _checks; }

signals:
    /// No photo is uploading any more.
    void uploadsSettled();

private:
    void render();
    QWidget *buildContent(const OrderFulfillment &fulfillment);
    QWidget *buildHeader(const FulfillmentOrder &order);
    QWidget *buildReceiver();
    void choose(qint64 box, const QString &status);
    void step(qint64 box, int delta);
    void markAllOk();
    void showBox(qint64 box);
    void showSaveButton();
    void takePhoto(qint64 box);
    void setUploading(qint64 box, bool uploading);
    void save();
    QCoro::Task<void> saveSteps(QString receivedBy);
    void leave();

    struct Recorded {
        QString deliveryId;
        bool withProblems = false;
    };

    state::Scope &_scope;
    QString _orderId;
    HolderArea *_area;
    state::Subscription _watch;
    QList<OrderBox> _boxes;
    BoxChecks _checks;
    QMultiHash<qint64, DeliveryCheckBoxRow *> _rows;
    ui::TextField *_receivedBy = nullptr;
    SignaturePad *_pad = nullptr;
    ui::Button *_save = nullptr;
    bool _saving = false;
    // The delivery once recorded: a save retried after the status update failed does not
    // record it again.
    std::optional<Recorded> _recorded;
};
