#pragma once

class QUrl;
namespace state {
class Container;
}

/// Directions, event pages and calls only: a link from elsewhere never opens anything else.
[[nodiscard]] bool isOutsideRouteLink(const QUrl &url);
/// Opens a route link in the user's own application; false when it is not one or did not open.
bool openOutsideRouteLink(state::Container &scope, const QUrl &url);

/// Links to reach a person: web pages, mail and calls only.
[[nodiscard]] bool isOutsideContactLink(const QUrl &url);
/// Opens a contact link in the user's own application; false when it is not one, the system has
/// no application for it or it did not open.
bool openOutsideContactLink(state::Container &scope, const QUrl &url);
