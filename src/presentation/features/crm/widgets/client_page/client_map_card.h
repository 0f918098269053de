#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

struct Client;

/// Whether the client's place is known well enough for a map: both coordinates.
[[nodiscard]] bool clientHasLocation(const Client &client);
/// The outside map service's search for the client's coordinates.
[[nodiscard]] QUrl clientMapLink(const Client &client);

/// The client's place on a map with its address under it and a button for directions; the
/// marker and the button open the place in the outside map service through `open`.
class ClientMapCard : public QWidget {
    Q_OBJECT
public:
    ClientMapCard(const Client &client, const QString &address, std::function<void(QUrl)> open,
        QWidget *parent = nullptr);
};
