#pragma once

#include "ui/dialog.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace ui {
class TextField;
} // namespace ui

/// Asks where the look's test e-mail goes. "Send" closes it only with an address that passes
/// the shared e-mail rule, so that a malformed one is never sent.
class TestEmailDialog : public ui::Dialog {
    Q_OBJECT
public:
    TestEmailDialog(const QString &address, QWidget *parent);

    /// The address, or none when the dialog was cancelled or closed.
    static QCoro::Task<std::optional<QString>> ask(QWidget *context, QString address);

    [[nodiscard]] QString address() const;

private:
    void send();
    void check();

    ui::TextField *_field;
};
