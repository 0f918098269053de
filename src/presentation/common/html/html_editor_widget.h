#pragma once

#include <QWidget>

#include <functional>

class AppLocalizations;
class HtmlSourceView;
class SafeRichTextEdit;
class QStackedWidget;
class QTextCharFormat;
class QTextListFormat;

/// An editor for e-mail bodies and document templates that reads and writes HTML. What the
/// rich-text view can hold opens there, with a toolbar for bold, italic, underline, lists and
/// clearing the format; what it cannot (comments, style sheets, tables with styles it drops,
/// placeholders inside styles, whole documents, ...) opens as source text with a preview beside
/// it, so nothing of it is rewritten. HTML left unedited is handed back exactly as it was given.
/// The rich view loads no picture, and what is pasted into it loses scripts, event handlers and
/// unsafe links.
class HtmlEditorWidget : public QWidget {
    Q_OBJECT
public:
    enum class View { rich, source };

    struct Args {
        QString initialHtml;
        /// Called with the editor's whole HTML after every change.
        std::function<void(const QString &)> onChanged;
        /// The flat look of the compose dialog: no outline around the editor.
        bool seamless = false;
    };

    HtmlEditorWidget(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// Replaces the content, in the view that can hold it; the change is reported through
    /// onChanged.
    void setHtml(const QString &html);
    /// The HTML as it was given while nothing has been edited; after an edit, the rich view's
    /// content as an HTML fragment (what lies inside the document's body), or the source text.
    [[nodiscard]] QString getHtml() const;
    /// Whether the content holds nothing but blanks and line breaks.
    [[nodiscard]] bool isEmpty() const;
    /// Puts "{{name}}" in place of the selection, or at the caret, and leaves the caret after it.
    void insertVariable(const QString &name);

    [[nodiscard]] View view() const;
    [[nodiscard]] SafeRichTextEdit *textEdit() const { return _edit; }
    [[nodiscard]] HtmlSourceView *sourceView() const { return _source; }

private:
    QWidget *buildToolbar(const AppLocalizations &l10n);
    void mergeFormat(const QTextCharFormat &format);
    void toggleList(int style);
    void clearFormatting();
    void reportChange();

    SafeRichTextEdit *_edit;
    HtmlSourceView *_source;
    QStackedWidget *_views;
    Args _args;
    /// The HTML last given, handed back while the rich view holds it unedited.
    QString _givenHtml;
    bool _loading = false;
};
