#pragma once

#include <QWidget>

#include <functional>

class AppLocalizations;
class SafeRichTextEdit;
class QTextCharFormat;
class QTextListFormat;

/// A rich-text editor for e-mail bodies and document templates that reads and writes HTML, with
/// a toolbar for bold, italic, underline, lists and clearing the format. HTML given to it loses
/// scripts, event handlers and unsafe links; it loads no picture.
class HtmlEditorWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString initialHtml;
        /// Called with the editor's whole HTML after every change.
        std::function<void(const QString &)> onChanged;
        /// The flat look of the compose dialog: no outline around the editor.
        bool seamless = false;
    };

    HtmlEditorWidget(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// Replaces the content; the change is reported through onChanged.
    void setHtml(const QString &html);
    /// The content as an HTML fragment (what lies inside the document's body).
    [[nodiscard]] QString getHtml() const;
    /// Whether the content holds nothing but blanks and line breaks.
    [[nodiscard]] bool isEmpty() const;
    /// Puts "{{name}}" in place of the selection, or at the caret, and leaves the caret after it.
    void insertVariable(const QString &name);

    [[nodiscard]] SafeRichTextEdit *textEdit() const { return _edit; }

private:
    QWidget *buildToolbar(const AppLocalizations &l10n);
    void mergeFormat(const QTextCharFormat &format);
    void toggleList(int style);
    void clearFormatting();

    SafeRichTextEdit *_edit;
    Args _args;
};
