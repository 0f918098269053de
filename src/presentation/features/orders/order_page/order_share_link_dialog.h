#pragma once

#include "presentation/features/orders/order_page/order_share_link.h"

#include "ui/dialog.h"

#include <qcoro/qcorofwd.h>

#include <functional>

class AppDropdownField;
class QLabel;
class QVBoxLayout;
namespace ui {
class Button;
class SegmentedButton;
class SurfaceFrame;
} // namespace ui

/// Makes one link of the order's quote.
using OrderShareLinkFetch = std::function<QCoro::Task<QString>(OrderShareRequest request)>;

/// Makes the client's approval link, or the link to a kept copy of the quote's document, for
/// the chosen pricing and (for the document) validity day, and passes it on: opened, copied, or
/// copied inside a ready-made message. A generation that fails is told and keeps the links as
/// they were.
class OrderShareLinkDialog : public ui::Dialog {
    Q_OBJECT
public:
    OrderShareLinkDialog(state::Scope &scope, QString quoteId, OrderShareLinkState initial,
        OrderShareLinkFetch fetch, QWidget *parent);

    [[nodiscard]] const OrderShareLinkState &linkState() const { return _state; }
    [[nodiscard]] bool isGenerating() const { return _generating; }

private:
    QWidget *kindChoice();
    QWidget *validUntilRow();
    QWidget *pricingField();
    QWidget *linkBox();
    void render();
    void renderLinkBox();
    void renderActions();
    void pickValidUntil();
    void generate();
    void copyLink();
    void copyMessage();
    void openLink();

    state::Scope &_scope;
    QString _quoteId;
    OrderShareLinkState _state;
    OrderShareLinkFetch _fetch;
    bool _generating = false;
    ui::SegmentedButton *_kind = nullptr;
    QLabel *_description = nullptr;
    QWidget *_validUntilRow = nullptr;
    ui::Button *_validUntil = nullptr;
    AppDropdownField *_pricing = nullptr;
    ui::SurfaceFrame *_box = nullptr;
    QVBoxLayout *_boxLayout = nullptr;
    QVBoxLayout *_actionsLayout = nullptr;
};

/// The order page's share action: reads the company's name and document settings afresh (their
/// defaults when they cannot be read) and shows the dialog until it is closed. An order made
/// from no quote does nothing.
QCoro::Task<void> showOrderShareLinkDialog(QWidget *page, state::Scope &scope, Order order);
