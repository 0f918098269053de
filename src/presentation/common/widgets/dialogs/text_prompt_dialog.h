#pragma once

#include "ui/dialog.h"

#include <QString>

#include <optional>

class QPlainTextEdit;
namespace ui {
class Button;
class TextField;
} // namespace ui

/// What a one-field dialog asks.
struct TextPrompt {
    QString title;
    QString label;
    QString hint;
    QString initial;
    /// The confirming action's text; "Save" when empty.
    QString confirmLabel;
    /// Several lines in a text box instead of one line in a field.
    bool multiline = false;
};

/// Asks for one text: a focused field holding the initial text, confirmed by Enter (on one line)
/// or the confirming action.
class TextPromptDialog : public ui::Dialog {
    Q_OBJECT
public:
    TextPromptDialog(const TextPrompt &prompt, QWidget *parent);
    TextPromptDialog(
        const QString &title, const QString &label, const QString &initial, QWidget *parent);

    /// The text as typed when confirmed; none when cancelled or dismissed.
    [[nodiscard]] std::optional<QString> savedText() const;
    /// The confirmed text trimmed; none also when it was confirmed blank.
    [[nodiscard]] std::optional<QString> answer() const;
    void setText(const QString &text);
    /// The one-line field; null for several lines.
    [[nodiscard]] ui::TextField *field() const { return _field; }
    [[nodiscard]] ui::Button *saveButton() const { return _save; }
    [[nodiscard]] ui::Button *cancelButton() const { return _cancel; }

    /// Opens the prompt and waits for its answer (`answer()`).
    static std::optional<QString> ask(
        QWidget *context, const QString &title, const QString &label, const QString &initial);
    /// Opens the prompt and waits for the confirmed text trimmed, which may be blank.
    static std::optional<QString> ask(QWidget *context, const TextPrompt &prompt);

private:
    static constexpr int kSaved = 10;
    static constexpr int kCancelled = 11;

    ui::TextField *_field = nullptr;
    QPlainTextEdit *_lines = nullptr;
    ui::Button *_cancel = nullptr;
    ui::Button *_save = nullptr;
};
