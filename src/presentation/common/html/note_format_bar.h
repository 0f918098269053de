#pragma once

#include <QWidget>

class AppLocalizations;
class QPlainTextEdit;

/// Buttons that mark the selected text of a note editor bold, italic or highlighted; each
/// button wraps the selection, or unwraps it when it already carries that mark.
class NoteFormatBar : public QWidget {
    Q_OBJECT
public:
    NoteFormatBar(QPlainTextEdit *target, const AppLocalizations &l10n, QWidget *parent = nullptr);

private:
    void toggleMark(const QString &mark);
    void applyHighlight(const QString &colorName);

    QPlainTextEdit *_target;
};
