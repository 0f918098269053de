#pragma once

#include "router/route.h"
#include "state/subscription.h"

#include <QWidget>

#include <optional>

class KeptTabPages;
class TrashTabStrip;
enum class TrashEntityType;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's deleted records by kind, searched, filtered, sorted and restored.
class TrashScreen : public QWidget {
    Q_OBJECT
public:
    /// Opens on the tab that the route's `tab` names, else on the first.
    TrashScreen(state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    /// The kind a `tab` of the route names; none for an absent or unknown one.
    static std::optional<TrashEntityType> initialKind(const router::RouteState &route);

private:
    state::Scope &_scope;
    TrashTabStrip *_strip;
    KeptTabPages *_pages;
    state::Subscription _summary;
};
