#pragma once

#include <QColor>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// What a status change with an optional reason asks (deactivating or locking a client).
struct ClientReasonQuestion {
    QString icon;
    QColor iconColor;
    QString title;
    QString message;
    QString reasonLabel;
    QString reasonHint;
    QString confirmLabel;
    /// The confirm button's fill; invalid: the theme's.
    QColor confirmColor;
};

/// Asks the question with a two-line reason field; the reason as typed (empty for none) once
/// confirmed, none when cancelled or closed.
QCoro::Task<std::optional<QString>> askClientReason(
    QWidget *context, ClientReasonQuestion question);
