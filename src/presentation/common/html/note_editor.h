#pragma once

#include <QWidget>

#include <optional>

class AppLocalizations;
class QPlainTextEdit;
class QTextDocument;

/// The format bar above an outlined multi-line field. It keeps no note of its own: the caller
/// owns the document, keeps it alive while the editor lives and reads the marked-up text from it.
class NoteEditor : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString hint;
        std::optional<int> minLines;
        int maxLines = 1;
        /// Typing and pasting stop at this many characters; the format bar's marks may go past it.
        std::optional<int> maxLength;
        bool autofocus = false;
    };

    NoteEditor(QTextDocument *document, const AppLocalizations &l10n, Options options,
        QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *textEdit() const { return _edit; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyLines();
    void applyStyle();

    QPlainTextEdit *_edit;
    Options _options;
    bool _focused = false;
};
