#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

struct Client;
class UniversalMap;

/// Whether the client's place is known well enough for a map: both coordinates.
[[nodiscard]] bool clientHasLocation(const Client &client);
/// The outside map service's search for the client's coordinates.
[[nodiscard]] QUrl clientMapLink(const Client &client);

/// Opens the client's place in the outside map service through `open`; nothing without `open`.
[[nodiscard]] std::function<void()> clientPlaceOpener(
    const Client &client, std::function<void(QUrl)> open);

/// A map centred on the client's place at street level with one marker there, labelled with the
/// client's name; tapping the marker runs `onTap`. Only for a client with both coordinates.
[[nodiscard]] UniversalMap *clientPlaceMap(
    const Client &client, const std::function<void()> &onTap, bool zoomButtons);

/// The client's place on a map with its address under it and a button for directions; the
/// marker and the button open the place in the outside map service through `open`.
class ClientMapCard : public QWidget {
    Q_OBJECT
public:
    ClientMapCard(const Client &client, const QString &address, std::function<void(QUrl)> open,
        QWidget *parent = nullptr);
};
