#pragma once

#include "prefs/preferences.h"
#include "state/container.h"

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class StandInShop;

namespace router {
class Router;
} // namespace router

/// The application's route table in a shown window, over a container signed in as the owner of
/// the stand-in shop, with preferences in a temporary folder and the session kept in memory.
class SignedInWindow {
public:
    SignedInWindow(StandInShop &shop, const QString &firstLocation, QSize size);
    ~SignedInWindow();

    /// Whether the owner was signed in with the shop's company.
    [[nodiscard]] bool signedIn() const { return _signedIn; }
    state::Container &container() { return _container; }
    router::Router &router() { return *_router; }
    QWidget &window() { return _window; }

    /// Shows `location` and waits for its page; the page's class, or empty when it did not show.
    QString open(const QString &location);
    /// Lets the deferred deletes and the container's disposals of a closed page run.
    void drain();

private:
    QTemporaryDir _folder;
    prefs::Preferences _store;
    state::Container _container;
    bool _signedIn = false;
    std::shared_ptr<router::Router> _router;
    QWidget _window;
};
