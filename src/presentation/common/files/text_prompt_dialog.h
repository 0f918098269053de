#pragma once

#include "ui/dialog.h"

#include <QString>

#include <optional>

class QPlainTextEdit;
namespace ui {
class TextField;
}

/// What a one-field dialog asks.
struct TextPrompt {
    QString title;
    QString label;
    QString hint;
    QString initial;
    QString confirmLabel;
    bool multiline = false;
};

/// One focused field with Cancel and a confirm action; answers the text without outer blanks.
class TextPromptDialog : public ui::Dialog {
    Q_OBJECT
public:
    TextPromptDialog(const TextPrompt &prompt, QWidget *parent);

    /// The trimmed text when confirmed, none otherwise.
    [[nodiscard]] std::optional<QString> answer() const;
    void setText(const QString &text);

    /// Asks and waits for the answer.
    static std::optional<QString> ask(QWidget *context, const TextPrompt &prompt);

private:
    static constexpr int kConfirmed = 10;
    static constexpr int kCancelled = 11;

    ui::TextField *_field = nullptr;
    QPlainTextEdit *_lines = nullptr;
};
