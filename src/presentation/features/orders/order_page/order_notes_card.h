#pragma once

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class NoteText;
class QLabel;

/// The order's notes, edited in a dialog. A save that fails reopens the editor with the text the
/// user typed, so nothing typed is lost.
class OrderNotesCard : public QWidget {
    Q_OBJECT
public:
    /// `save` writes the new notes (an empty text clears them) and throws when refused.
    OrderNotesCard(std::optional<QString> notes, std::function<QCoro::Task<void>(QString)> save,
        QWidget *parent = nullptr);

    /// Opens the editor on `text`; on "Save" with a changed text, saves it.
    void edit(const QString &text);

private:
    QString _notes;
    std::function<QCoro::Task<void>(QString)> _save;
};

/// The notes editor: "Save" gives the text trimmed, anything else none.
std::optional<QString> askOrderNotes(QWidget *parent, const QString &text);
