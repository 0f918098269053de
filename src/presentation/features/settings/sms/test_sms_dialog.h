#pragma once

#include "ui/dialog.h"

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Asks for the number a test SMS goes to, beside the message the backend will compose; Send
/// closes it with the number, which may be empty, and Cancel with none.
class TestSmsDialog : public ui::Dialog {
    Q_OBJECT
public:
    TestSmsDialog(state::Scope &scope, QWidget *parent);

    [[nodiscard]] QString phone() const { return _phone; }

private:
    QString _phone;
};
