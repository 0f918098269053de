#pragma once

#include "presentation/features/settings/numbering/document_numbering_rules.h"

#include "state/subscription.h"

#include <QWidget>

class NumberingField;
class SaveButtonBar;
struct AuthState;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class InlineMessage;
class TextField;
} // namespace ui

/// The numbers the company's quotes, orders, invoices, payment receipts and project codes start
/// from, beside the next number of each that the backend announces.
class DocumentNumberingSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit DocumentNumberingSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    QWidget *buildForm(int year);
    // Fills the form from the session's company and loads the next numbers, once, when the
    // session grants the right to edit the company.
    void start(const AuthState &session);
    void showNext();
    [[nodiscard]] DocumentNumbering typed() const;
    // Shows each field's refusal under it; true when none is refused.
    bool validate();
    void save();

    state::Scope &_scope;
    DocumentNumbering _stored;
    NextDocumentNumbers _next;
    NumberingField *_quote = nullptr;
    NumberingField *_order = nullptr;
    NumberingField *_invoice = nullptr;
    NumberingField *_payment = nullptr;
    NumberingField *_project = nullptr;
    ui::TextField *_prefix = nullptr;
    ui::TextField *_projectStart = nullptr;
    ui::InlineMessage *_loadError = nullptr;
    SaveButtonBar *_saveBar = nullptr;
    state::Subscription _numbers;
    state::Subscription _session;
};
