/*
 * Shows a payment method field in one of three states by emptying a single row and filling it
 * again. Each public show method first clears the row, then sets the icons, the content and
 * whether a press counts as a tap. Only the choice state reacts to presses, so the field cannot be
 * opened while methods load or after loading has failed.
 */
#include "presentation/common/payments/payment_method_field_box.h"

#include "presentation/common/payments/payment_method_icon.h"
#include "presentation/common/payments/processor_badge.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLoadingSpinnerSize = 16;
constexpr QSize kChosenIconSize(30, 20);

} // namespace

// Delegates so that the row exists before the base class is built and the same pointer can also be
// kept in _row.
PaymentMethodFieldBox::PaymentMethodFieldBox(const QString &label, QWidget *parent)
    : PaymentMethodFieldBox(new QWidget, label, parent)
{ }

PaymentMethodFieldBox::PaymentMethodFieldBox(QWidget *row, const QString &label, QWidget *parent)
    : ui::FieldFrame(row, parent)
    , _row(row)
{
    _layout = new QHBoxLayout(_row);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(ui::theme().spacing.sm);
    setObjectName(u"paymentMethodField"_s);
    setLabel(label);
}

void PaymentMethodFieldBox::clearRow()
{
    // Taking an item out of a layout deletes neither the item nor its widget, so both are deleted
    // here. An item without a widget gives nullptr, which delete accepts.
    while (QLayoutItem *item = _layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The label was just deleted with the row; without this reset shownText() would read a
    // dangling pointer.
    _text = nullptr;
    setErrorText({});
}

void PaymentMethodFieldBox::showLoading()
{
    clearRow();
    _tappable = false;
    setPrefixIcon(u"payment"_s);
    setSuffixIcon({});
    _text = new QLabel(u"..."_s, _row);
    keepMutedText(_text);
    _layout->addWidget(_text, 1);
    auto *spinner = new ui::CircularProgress(_row);
    spinner->setObjectName(u"paymentMethodLoading"_s);
    spinner->setDiameter(kLoadingSpinnerSize);
    spinner->setStrokeWidth(2);
    _layout->addWidget(spinner);
}

void PaymentMethodFieldBox::showFailure(const QString &message)
{
    clearRow();
    _tappable = false;
    setPrefixIcon(u"payment"_s);
    setSuffixIcon({});
    setErrorText(message);
}

void PaymentMethodFieldBox::showChoice(
    const std::optional<PaymentMethod> &method, const QString &prompt)
{
    // Clearing the row also wipes the error, so it is saved first. It returns while no method is
    // chosen and disappears once there is one.
    const QString keptError = errorText();
    clearRow();
    setErrorText(method ? QString() : keptError);
    _tappable = true;
    setSuffixIcon(u"arrow_drop_down"_s);
    if (!method) {
        setPrefixIcon(u"payment"_s);
        _text = new QLabel(prompt, _row);
        keepMutedText(_text);
        _layout->addWidget(_text, 1);
        return;
    }
    setPrefixIcon({});
    _layout->addWidget(new PaymentMethodIcon(method->name, kChosenIconSize, _row));
    _text = new QLabel(_row);
    _text->setTextFormat(Qt::PlainText);
    // Leaves 160 pixels for the rest of the box but never goes below 80: a width of 400 gives the
    // name 240, a width of 200 gives 80. The tooltip carries the full name, while shownText()
    // returns the shortened one.
    _text->setText(
        _text->fontMetrics().elidedText(method->name, Qt::ElideRight, qMax(width() - 160, 80)));
    _text->setToolTip(method->name);
    _layout->addWidget(_text, 1);
    if (method->paymentGatewayId)
        _layout->addWidget(new ProcessorBadge(method->gatewayName, _row));
}

QString PaymentMethodFieldBox::shownText() const
{
    return _text ? _text->text() : QString();
}

// A tap ends here and does not reach the base class; other presses, including those while loading,
// are passed on.
void PaymentMethodFieldBox::mousePressEvent(QMouseEvent *event)
{
    if (_tappable && event->button() == Qt::LeftButton && isEnabled()) {
        emit tapped();
        return;
    }
    ui::FieldFrame::mousePressEvent(event);
}
