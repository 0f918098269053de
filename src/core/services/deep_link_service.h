#pragma once

#include <QMetaObject>
#include <QString>
#include <QUrl>

namespace plugins {
class DeepLinks;
}
namespace router {
class Router;
}

/// Navigates to the links the system hands the running application. A link only navigates:
/// whether the user may see the page is the router's redirect's decision.
class DeepLinkService {
public:
    DeepLinkService(router::Router &router, plugins::DeepLinks *links);
    ~DeepLinkService();
    DeepLinkService(const DeepLinkService &) = delete;
    DeepLinkService &operator=(const DeepLinkService &) = delete;

    void initialize();
    void dispose();
    /// Navigates to the link the application was started with, once; nothing without one.
    void handleInitialLink();

    /// The in-app location of a link: the custom scheme's host is its first segment, old detail
    /// paths become detail routes, the query stays and the fragment goes.
    static QString targetOf(const QUrl &uri);
    void handleDeepLink(const QUrl &uri);

private:
    router::Router &_router;
    plugins::DeepLinks *_links;
    QMetaObject::Connection _received;
    QMetaObject::Connection _failed;
};
