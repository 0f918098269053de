#pragma once

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Chip;
class Switch;
class TextField;
class Button;
} // namespace ui

/// Edits how many days after its creation a new project's deadline falls (1 to 365), or that
/// new projects get none; saves the company setting and puts the answer into the session.
class DefaultDeadlineDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kSaved = 10;
    static constexpr int kCancelled = 11;

    DefaultDeadlineDialog(state::Scope &scope, QWidget *parent);

    /// Opens over `context`: true after a save, false after Cancel, none when dismissed.
    static QCoro::Task<std::optional<bool>> show(QWidget *context, state::Scope &scope);

    void selectPreset(int days);
    [[nodiscard]] ui::TextField *daysInput() const { return _days; }
    [[nodiscard]] ui::Switch *noDeadlineSwitch() const { return _noDeadline; }
    [[nodiscard]] std::optional<int> selectedPreset() const { return _preset; }

private:
    void redraw();
    void submit();
    QCoro::Task<> save();

    state::Scope &_scope;
    bool _saving = false;
    std::optional<int> _preset;
    ui::Switch *_noDeadline;
    QLabel *_noDeadlineNote;
    QWidget *_custom;
    QList<ui::Chip *> _chips;
    ui::TextField *_days;
    ui::Button *_cancel = nullptr;
    ui::Button *_save = nullptr;
};
