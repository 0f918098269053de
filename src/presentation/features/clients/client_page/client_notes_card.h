#pragma once

#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The client's notes with their markup, or a prompt to add some; the pencil and a tap on the
/// notes open them in the note editor.
class ClientNotesCard : public QWidget {
    Q_OBJECT
public:
    ClientNotesCard(
        state::Scope &scope, QString clientId, QString notes, QWidget *parent = nullptr);

private:
    void edit();

    state::Scope &_scope;
    QString _clientId;
    QString _notes;
};
