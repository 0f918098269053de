#pragma once

#include <functional>

class AppLocalizations;
class QWidget;
struct Client;

/// The banners at the top of a client page: locked (its reason and who locked it), then
/// inactive (its reason or what being inactive means, and who deactivated it). The inactive one
/// offers to reactivate when `onReactivate` is given. Hidden when the client is neither. Built in
/// `parent`, the page that places it.
[[nodiscard]] QWidget *clientStatusBanners(const AppLocalizations &l10n, const Client &client,
    std::function<void()> onReactivate, QWidget *parent);
