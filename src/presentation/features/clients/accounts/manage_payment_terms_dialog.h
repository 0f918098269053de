#pragma once

#include "ui/dialog.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

class AppLoader;
class QLabel;
class PaymentTermsList;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class TextField;
} // namespace ui

/// Edits the company's list of payment terms on a copy: terms are added, removed and dragged
/// into order, and only Save sends the list to the company's pricing settings. A failed save
/// keeps the dialog open with the edited list.
class ManagePaymentTermsDialog : public ui::Dialog {
    Q_OBJECT
public:
    ManagePaymentTermsDialog(state::Scope &scope, QStringList terms, QWidget *parent = nullptr);

    /// The terms of the copy, in their order now.
    [[nodiscard]] QStringList terms() const { return _terms; }
    /// Moves the term at `from` to `to`, as dropping a dragged row does.
    void moveTerm(int from, int to);
    [[nodiscard]] bool saving() const { return _saving; }

    /// Opens the dialog over `context`'s window; true once the list was saved.
    static QCoro::Task<bool> show(QWidget *context, state::Scope &scope, QStringList terms);

private:
    void addTyped();
    void showTerms();
    QWidget *rowOf(int index);
    void save();
    void setSaving(bool saving);

    state::Scope &_scope;
    QStringList _terms;
    bool _saving = false;
    PaymentTermsList *_list = nullptr;
    QLabel *_empty = nullptr;
    ui::TextField *_input = nullptr;
    ui::Button *_cancel = nullptr;
    ui::Button *_save = nullptr;
    AppLoader *_saveLoader = nullptr;
};
