#pragma once

#include "ui/dialog.h"

#include <QString>

#include <optional>

namespace ui {
class Button;
class TextField;
} // namespace ui

/// Asks for one text: a focused field holding `initial`, saved by Enter or the save action.
class TextPromptDialog : public ui::Dialog {
    Q_OBJECT
public:
    TextPromptDialog(
        const QString &title, const QString &label, const QString &initial, QWidget *parent);

    /// The field's text as typed when saved; none when cancelled or dismissed.
    [[nodiscard]] std::optional<QString> savedText() const;
    /// The saved text trimmed; none also when it was saved blank.
    [[nodiscard]] std::optional<QString> answer() const;
    [[nodiscard]] ui::TextField *field() const { return _field; }
    [[nodiscard]] ui::Button *saveButton() const { return _save; }
    [[nodiscard]] ui::Button *cancelButton() const { return _cancel; }

    /// Opens the prompt and waits for its answer.
    static std::optional<QString> ask(
        QWidget *context, const QString &title, const QString &label, const QString &initial);

private:
    static constexpr int kSaved = 10;
    static constexpr int kCancelled = 11;

    ui::TextField *_field;
    ui::Button *_cancel;
    ui::Button *_save;
};
