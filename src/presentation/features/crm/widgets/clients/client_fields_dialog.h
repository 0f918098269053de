#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

/// One input of a small client dialog: its name for tests, its label and its check.
struct ClientDialogField {
    QString name;
    QString label;
    /// Empty text: the value passes.
    std::function<QString(const QString &)> problem = {};
};

/// Asks for a few texts in a dialog; the trimmed texts in field order once saved and checked,
/// none when cancelled.
QCoro::Task<std::optional<QStringList>> askClientFields(
    QWidget *context, QString title, QList<ClientDialogField> fields);
