#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The picked contacts checked for duplicates, with the import's settings, before they become
/// clients.
class ContactImportPreviewScreen : public QWidget {
    Q_OBJECT
public:
    ContactImportPreviewScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
