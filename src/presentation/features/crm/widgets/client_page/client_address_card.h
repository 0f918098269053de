#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

struct Client;

/// Whether the client has a street or a city to show in an address card.
[[nodiscard]] bool clientHasAddress(const Client &client);
/// The client's address as stored, one part a line (`clientAddressLines`).
[[nodiscard]] QString clientAddressText(const Client &client);
/// What copying the client's address puts on the clipboard: the formatted address when the client
/// has one, otherwise the composed lines.
[[nodiscard]] QString clientAddressCopyText(const Client &client);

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
