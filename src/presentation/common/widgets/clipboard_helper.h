#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// Copies texts to the system clipboard and confirms it with a short success snack bar.
class ClipboardHelper {
public:
    struct Action {
        QString label;
        std::function<void()> onPressed;
    };
    struct Options {
        QString message;
        std::optional<Action> action;
    };

    /// Fills the clipboard; the confirmation shows only while `context` is still there.
    static void copy(const QPointer<QWidget> &context, const AppLocalizations &l10n,
        const QString &text, const Options &options = {});
};
