#pragma once

#include "presentation/common/support/support_panel_width.h"

#include "state/subscription.h"

#include <QPointer>

#include <QWidget>
#include <optional>

class EdgeTab;
class SupportPanelResizeHandle;
struct AuthUser;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Holds the page and, for a business user allowed to reach support, the support panel: docked
/// beside the page from a window 900 wide (the page shrinks; the panel's left edge resizes it),
/// laid over the page behind a dim scrim below that, or, while closed, a tab at the right edge
/// that opens it. The page is the boundary of support screenshots.
class SupportSidebarShell : public QWidget {
    Q_OBJECT
public:
    SupportSidebarShell(state::Scope &scope, QWidget *content, QWidget *parent = nullptr);
    ~SupportSidebarShell() override;

    /// Whether `user` may reach support: a signed-in business user of a company whose permission
    /// map does not deny "company.support".
    [[nodiscard]] static bool isEligible(const std::optional<AuthUser> &user);

    [[nodiscard]] QWidget *content() const { return _content; }
    [[nodiscard]] QWidget *panel() const { return _panel; }
    [[nodiscard]] QWidget *scrim() const { return _scrim; }
    [[nodiscard]] EdgeTab *edgeTab() const;
    [[nodiscard]] SupportPanelResizeHandle *resizeHandle() const;
    [[nodiscard]] SupportPanelMode mode() const { return _panelMode; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void showPanel(SupportPanelMode mode);
    [[nodiscard]] QWidget *deferredPanel();
    void showEdgeTab(bool visible);
    void place();
    void open();
    void captureTicketContext();

    state::Scope &_scope;
    QWidget *_content;
    QPointer<QWidget> _panel;
    QPointer<QWidget> _scrim;
    QPointer<SupportPanelResizeHandle> _handle;
    QPointer<EdgeTab> _edgeTab;
    SupportPanelMode _panelMode = SupportPanelMode::closed;
    bool _eligible = false;
    bool _edgeTabWide = false;
    state::Subscription _auth;
    state::Subscription _open;
    state::Subscription _width;
    state::Subscription _tabVisible;
};
