#pragma once

#include "data/models/clients/client.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ClockTimer;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Looks for clients of a similar name two seconds after the typing of a new client's name
/// stops. Only the newest check's answer is applied: every change of the name, and every
/// exact check, makes the answers of earlier checks stale.
class ClientDuplicateCheck : public QObject {
    Q_OBJECT
public:
    /// `currentName` reads the name input again when the pause ends.
    ClientDuplicateCheck(
        state::Scope &scope, std::function<QString()> currentName, QObject *parent = nullptr);

    /// The name input changed: what was shown goes, and a new check waits for a pause.
    void nameChanged(const QString &text);
    /// Whether clients of exactly this name exist; they become the candidates. A name already
    /// checked is not checked again, so a second press goes on.
    QCoro::Task<bool> hasExactMatches(QString name);

    [[nodiscard]] bool isSearching() const { return _searching; }
    [[nodiscard]] const QList<Client> &candidates() const { return _candidates; }
    [[nodiscard]] int generation() const { return _generation; }

signals:
    /// The searching flag or the candidates changed.
    void changed();

private:
    QCoro::Task<> runCheck(int generation);
    void show(bool searching, QList<Client> candidates);

    state::Scope &_scope;
    std::function<QString()> _currentName;
    ClockTimer *_pause;
    int _generation = 0;
    bool _searching = false;
    QList<Client> _candidates;
    std::optional<QString> _lastSearchedName;
};
