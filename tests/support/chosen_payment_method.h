#pragma once

#include "presentation/common/payments/payment_method_selector_field.h"

#include "support/wait.h"

#include "ui/bottom_sheet.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace testsupport {

/// Picks the company's method called `name` in `field` as a user does: its sheet opened, the
/// method's tile pressed with the mouse. False when the list never loads or holds no such method.
inline bool choosePaymentMethod(PaymentMethodSelectorField *field, const QString &name)
{
    if (!field || !waitUntil([&] {
            field->openPicker();
            return field->picker() != nullptr;
        }))
        return false;
    QAbstractButton *tile = nullptr;
    for (auto *each : field->picker()->findChildren<QAbstractButton *>()) {
        if (!each->objectName().startsWith(QStringLiteral("paymentMethodTile_")))
            continue;
        for (const QLabel *label : each->findChildren<QLabel *>())
            if (label->text() == name)
                tile = each;
    }
    if (!tile)
        return false;
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    return waitUntil([&] { return field->value() && field->value()->name == name; });
}

} // namespace testsupport
