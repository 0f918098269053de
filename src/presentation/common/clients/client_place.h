#pragma once

#include <QStringList>
#include <QUrl>

struct Client;

/// The client's address as lines: street, second line, "city, state", postal code, country,
/// each when present.
[[nodiscard]] QStringList clientAddressLines(const Client &client);

/// Whether the client has a street or a city to show in an address card.
[[nodiscard]] bool clientHasAddress(const Client &client);
/// The client's address as stored, one part a line (`clientAddressLines`).
[[nodiscard]] QString clientAddressText(const Client &client);
/// What copying the client's address puts on the clipboard: the formatted address when the client
/// has one, otherwise the composed lines.
[[nodiscard]] QString clientAddressCopyText(const Client &client);

/// The outside map's search page for a point, the coordinates in their shortest exact form.
[[nodiscard]] QUrl clientMapSearchLink(double latitude, double longitude);
