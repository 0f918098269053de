#pragma once

#include <QWidget>

#include <functional>

class AppLocalizations;
class QColor;
class QLabel;

/// A line of a chat view's message area in one of its states: centred, wrapped, plain, in the
/// colour `color` gives for the theme in force.
QLabel *chatStateLabel(const QString &text, QColor (*color)(), QWidget *parent);

/// A chat view's failed read, the same in every view of a thread: the error icon, "Failed to
/// load", the failure in words (`chatFailureText`) and a retry (`chatRetry`).
class ChatFailureBox : public QWidget {
    Q_OBJECT
public:
    ChatFailureBox(
        const AppLocalizations &l10n, std::function<void()> onRetry, QWidget *parent = nullptr);

    void setFailure(const QString &text);

private:
    QLabel *_text;
};
