#pragma once

#include "ui/dialog.h"

class PhoneInputField;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class TextField;
} // namespace ui

/// Verifies a number for the SMS sandbox: the number first, to which the backend sends a code,
/// then that six-digit code. A refused step says why and stays; a click outside does not close.
class SandboxVerificationDialog : public ui::Dialog {
    Q_OBJECT
public:
    SandboxVerificationDialog(state::Scope &scope, QWidget *parent);

private:
    void sendCode();
    void confirm();
    void showCodeStep();
    void setRunning(bool running);

    state::Scope &_scope;
    QString _phone;
    bool _codeSent = false;
    bool _running = false;
    QWidget *_phoneStep;
    QWidget *_codeStep = nullptr;
    ui::TextField *_code = nullptr;
    ui::Button *_cancel;
    ui::Button *_next;
};
