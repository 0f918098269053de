#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class AppDropdownField;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// The account's payment term, chosen among the company's terms ("None" for no term), with the
/// button beside it that opens the editing of the company's list.
class PaymentTermsField : public QWidget {
    Q_OBJECT
public:
    PaymentTermsField(state::Scope &scope, QString term, QWidget *parent = nullptr);

    /// The chosen term; empty for none.
    [[nodiscard]] QString term() const { return _term; }
    [[nodiscard]] AppDropdownField *selector() const { return _selector; }
    [[nodiscard]] ui::IconButton *manageButton() const { return _manage; }

private:
    void refresh();
    void manage();

    state::Scope &_scope;
    QString _term;
    AppDropdownField *_selector = nullptr;
    ui::IconButton *_manage = nullptr;
    state::Subscription _settings;
};
