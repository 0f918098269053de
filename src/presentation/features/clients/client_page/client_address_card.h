#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

struct Client;

/// The client's own address with a copy button and, when the place is known, a small map and
/// directions; the marker and the button open the place in the outside map service through `open`.
class ClientAddressCard : public QWidget {
    Q_OBJECT
public:
    ClientAddressCard(
        const Client &client, std::function<void(QUrl)> open, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *_map = nullptr;
};
