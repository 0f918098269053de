#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ClockTimer;

namespace http {
class Client;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Looks for the picture an e-mail address has at the avatar service, once typing has paused
/// for 800 ms. Once the user chose or removed a picture by hand, the address changes nothing.
class ClientEmailPicture : public QObject {
    Q_OBJECT
public:
    explicit ClientEmailPicture(state::Scope &scope, QObject *parent = nullptr);

    void emailChanged(const QString &text);
    /// The user set the picture himself: no later address replaces it.
    void userChosePicture();
    /// A look-up waits for the pause to end.
    [[nodiscard]] bool isWaiting() const;

signals:
    /// The address has a picture at this URL.
    void found(const QString &url);

private:
    QCoro::Task<> probe(QString email);

    std::shared_ptr<http::Client> _service;
    ClockTimer *_pause;
    QString _pending;
    bool _userChose = false;
};
