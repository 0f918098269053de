#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Where a link or route of the support chat leads: the browser (web and mail addresses only), a
/// page of this application, or nowhere.
struct SupportChatLink {
    enum class Kind { Nowhere, Browser, InApp };
    Kind kind = Kind::Nowhere;
    QString location;
    bool operator==(const SupportChatLink &) const = default;
};

/// From this window width on the support panel stays open beside the page it navigates.
inline constexpr int kSupportSidebarBesidePageFromWidth = 900;

/// Whether a path (query left out) is a page of the application's route table.
using KnownRoute = std::function<bool(const QString &path)>;

/// A route or address the assistant gave (chips, cards, tool calls): normalised, then a web
/// address opens in the browser and an in-app path only when it is a known page.
SupportChatLink supportChatRouteLink(const QString &route, const KnownRoute &isKnown);
/// A tapped Markdown link: only its target counts, never the text shown for it.
SupportChatLink supportChatMarkdownLink(const QString &target, const KnownRoute &isKnown);

/// Follows `link`: the browser through the platform's launcher, or the page on the shell's
/// target router (closing the support panel first on windows narrower than 900). `extra` goes
/// with an in-app navigation.
void followSupportChatLink(
    QWidget *context, state::Scope &scope, const SupportChatLink &link, const QVariant &extra = {});

/// The known-page test of the router that navigation from `context` drives.
KnownRoute supportChatKnownRoutes(QWidget *context, state::Scope &scope);
