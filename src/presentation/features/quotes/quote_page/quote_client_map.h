#pragma once

#include <QUrl>

#include <functional>

class AppLocalizations;
class QWidget;
struct Client;

/// The "Location" card of the quote's client: a still map of the client's place with its pin
/// and the address under it; a tap hands the outside map's link to `launch`. Nothing when the
/// client lacks a coordinate.
[[nodiscard]] QWidget *quoteClientMap(const AppLocalizations &l10n, const Client &client,
    const std::function<void(const QUrl &link)> &launch);
