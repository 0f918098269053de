#pragma once

#include "data/models/clients/account.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class QLabel;
class QStackedLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
class TextField;
} // namespace ui

/// The client form's account: a bar while the accounts load, a drop-down that opens the
/// account sheet once they have, and a plain name input when they cannot be loaded.
class ClientAccountField : public QWidget {
    Q_OBJECT
public:
    ClientAccountField(state::Scope &scope, QWidget *parent = nullptr);

    /// Shows the form's account: the loaded account of `id`, else "Select Account"; `text` is
    /// what the plain input holds.
    void show(const std::optional<QString> &id, const QString &text);
    [[nodiscard]] ui::TextField *textField() const { return _text; }

signals:
    /// An account was chosen in the sheet or created there.
    void chosen(const Account &account, bool created);
    void cleared();
    /// A name typed in the plain input.
    void typed(const QString &text);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();
    void openSheet();

    state::Scope &_scope;
    std::optional<QString> _id;
    QStackedLayout *_states;
    ui::TextField *_text;
    QWidget *_picker;
    QLabel *_shown;
    ui::IconButton *_clear;
    state::Subscription _accounts;
};
