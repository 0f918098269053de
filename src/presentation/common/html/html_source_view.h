#pragma once

#include <QWidget>

class AppLocalizations;
class HtmlPreviewWidget;
class QPlainTextEdit;

/// An HTML document edited as its source text, with a preview of it beside the text that follows
/// every change. The text is kept exactly as written.
class HtmlSourceView : public QWidget {
    Q_OBJECT
public:
    explicit HtmlSourceView(const AppLocalizations &l10n, QWidget *parent = nullptr);

    void setSource(const QString &html);
    [[nodiscard]] QString source() const;
    /// Puts `text` in place of the selection, or at the caret, and leaves the caret after it.
    void insertText(const QString &text);

    [[nodiscard]] QPlainTextEdit *textEdit() const { return _text; }
    [[nodiscard]] HtmlPreviewWidget *preview() const { return _preview; }

signals:
    /// The user changed the text.
    void edited();

private:
    QPlainTextEdit *_text;
    HtmlPreviewWidget *_preview;
    bool _loading = false;
};
