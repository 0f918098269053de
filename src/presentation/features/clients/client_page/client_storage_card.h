#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;
struct ClientStorage;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How much storage a client's projects use: the size with its level, the number of files and
/// of projects with files, and the files by type. A tap runs `onTap`; a failed load hides it.
class ClientStorageCard : public QWidget {
    Q_OBJECT
public:
    ClientStorageCard(state::Scope &scope, QString clientId, std::function<void()> onTap = {},
        QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();
    QWidget *buildPlaceholder();
    QWidget *buildStorage(const ClientStorage &storage);

    state::Scope &_scope;
    QString _clientId;
    std::function<void()> _onTap;
    bool _tappable = false;
    QVBoxLayout *_body;
    QWidget *_shown = nullptr;
    state::Subscription _storageWatch;
};
