#pragma once

#include <QString>

#include <functional>

class AppLocalizations;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

/// "Available Variables:" and one chip per variable (":client", ":project", ":stage"); a tapped
/// chip hands its variable to `onVariable`.
QWidget *variableChips(
    const AppLocalizations &l10n, std::function<void(const QString &)> onVariable);

/// Remembers, on the editor, whether it ever had focus: until then it has no cursor of the
/// user's, and a variable goes at the end.
void markFocus(QWidget *editor);

/// Puts the variable in place of the editor's selection, or at its cursor, or at the end while
/// it never had focus; the cursor lands right after it. The editor then reports the new text as
/// if the user had typed it.
void insertVariableInto(QLineEdit *edit, const QString &variable);
void insertVariableInto(QPlainTextEdit *edit, const QString &variable);
