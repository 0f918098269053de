/*
 * Lays out the page content together with the support panel, its scrim or resize handle, and the
 * edge tab. Changes of user, open flag, tab visibility or shell size go through refresh, which
 * picks the panel mode, creates or discards widgets and then calls place for the geometry. A
 * change of the panel's width needs only place. Clicks on the tab or scrim do not touch the
 * widgets directly: they change the provider's state, and the watchers bring the layout in line.
 */
#include "presentation/common/support/support_sidebar_shell.h"

#include "core/constants/app_constants.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/navigation/deferred_screen.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/common/support/support_fab_visible_provider.h"
#include "presentation/common/support/support_panel_resize_handle.h"
#include "presentation/common/support/support_sidebar_panel_provider.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/common/support/tickets/ticket_context_capture.h"
#include "presentation/common/widgets/discard_widget.h"
#include "presentation/common/widgets/edge_tab.h"

#include "state/widgets.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRgb kSupportSidebarShellEdgeTabColor = fixedcolors::kBlue500;
// Has to match the share in supportPanelWidth; otherwise a drag could set a width that the layout
// then refuses to show.
constexpr double kSupportSidebarShellLargestShare = 0.7;

/// The dim layer behind the laid-over panel; a click on it closes the panel.
class SupportScrim final : public QWidget {
public:
    SupportScrim(std::function<void()> onClick, QWidget *parent)
        : QWidget(parent)
        , _onClick(std::move(onClick))
    {
        setObjectName(QStringLiteral("supportScrim"));
    }

protected:
    // Accepting the press keeps it from passing on to the shell and makes sure the release arrives
    // here.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *) override { _onClick(); }
    void paintEvent(QPaintEvent *) override
    {
        // An opacity of 0.4 gives an alpha of 102 out of 255.
        QPainter(this).fillRect(rect(), argb(fixedcolors::kBlack, qRound(0.4 * 255)));
    }

private:
    std::function<void()> _onClick;
};

} // namespace

SupportSidebarShell::SupportSidebarShell(state::Scope &scope, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _content(content)
{
    setObjectName(QStringLiteral("supportSidebarShell"));
    _content->setParent(this);
    // Shown with the shell unless it was hidden: shown now, it would be styled before the shell
    // is placed, and styled again once the shell moves into its window.
    if (_content->isHidden())
        _content->show();
    // Only the content is registered, so captures leave out the shell's own children: panel,
    // scrim, handle and tab.
    _scope.read(screenshotServiceProvider)->setBoundary(_content);
    const auto follow = [this](const auto &) { refresh(); };
    _auth = state::watch(_scope, signedInAuthUserProvider, this, follow);
    _open = state::watch(_scope, supportSidebarProvider, this, follow);
    _width = state::watch(_scope, supportSidebarWidthProvider, this, [this](double) { place(); });
    _tabVisible = state::watch(_scope, supportFabVisibleProvider, this, follow);
}

SupportSidebarShell::~SupportSidebarShell() = default;

bool SupportSidebarShell::isEligible(const std::optional<AuthUser> &user)
{
    if (!user || user->userType != UserType::Fabricator || !user->company)
        return false;
    const auto &permissions = user->company->userPermissions;
    // Only an explicit false denies support; a missing permission set or a missing entry allows
    // it.
    return !permissions || permissions->value(u"company.support").value_or(true);
}

void SupportSidebarShell::refresh()
{
    _eligible = isEligible(_scope.read(signedInAuthUserProvider));
    // For a user who is not eligible the panel counts as closed, but the provider's flag stays as
    // it is and applies again once an eligible user is signed in.
    const bool open = _eligible && _scope.read(supportSidebarProvider);
    showPanel(supportPanelMode(open, width()));
    showEdgeTab(_eligible && !open && _scope.read(supportFabVisibleProvider));
    // Must come last, since place uses the widgets that belong to the mode chosen above.
    place();
}

// The panel's code is made ready on its first opening, with a loader meanwhile and a retry
// when that fails.
QWidget *SupportSidebarShell::deferredPanel()
{
    state::Scope &scope = _scope;
    const auto load = [&scope]() -> QCoro::Task<void> {
        if (scope.read(supportPanelLoadedProvider))
            co_return;
        co_await scope.read(supportPanelLoaderProvider)();
        // Reached only when the loader succeeded. If it throws, the flag stays false and the next
        // attempt runs the loader again.
        scope.set(supportPanelLoadedProvider, true);
    };
    auto *panel = new DeferredScreen(
        load, [this] { return _scope.read(supportSidebarPanelProvider)(_scope, this); }, this);
    panel->setObjectName(u"supportPanel"_s);
    return panel;
}

// The panel starts afresh whenever it opens or moves between docked and laid over.
void SupportSidebarShell::showPanel(SupportPanelMode mode)
{
    // refresh runs on every resize, so an unchanged mode must keep its panel, or resizing would
    // reset what the user sees in it. Going from 1000 to 950 wide keeps it; going on to 880
    // switches to the overlay and builds a new one.
    if (mode == _panelMode && (mode == SupportPanelMode::closed || _panel))
        return;
    _panelMode = mode;
    discardWidget(_panel);
    discardWidget(_scrim);
    discardWidget(_handle);
    if (mode == SupportPanelMode::closed)
        return;
    // The scrim exists only for the overlay and the handle only for the docked panel; place relies
    // on this when it uses them unchecked.
    if (mode == SupportPanelMode::overlay) {
        _scrim
            = new SupportScrim([this] { _scope.notifier(supportSidebarProvider)->close(); }, this);
        _scrim->show();
    }
    _panel = deferredPanel();
    _panel->show();
    if (mode == SupportPanelMode::docked) {
        // Each drag step changes the width state, which leads to place through its watcher. Only
        // the end of the drag writes to the store.
        _handle = new SupportPanelResizeHandle(
            { .resizeBy =
                    [this](double delta) {
                        _scope.notifier(supportSidebarWidthProvider)
                            ->resizeBy(delta, kSupportSidebarShellLargestShare * width());
                    },
                .dragEnded = [this] { _scope.notifier(supportSidebarWidthProvider)->persist(); } },
            this);
        _handle->show();
    }
}

void SupportSidebarShell::showEdgeTab(bool visible)
{
    if (!visible) {
        discardWidget(_edgeTab);
        return;
    }
    const bool wide = !AppBreakpoints::isMobile(width());
    // The label is fixed when the tab is made, so the tab is rebuilt only when the width crosses
    // the mobile breakpoint. The narrow tab has no word but keeps its accessible name.
    if (_edgeTab && _edgeTabWide == wide)
        return;
    discardWidget(_edgeTab);
    _edgeTabWide = wide;
    const QString word = texts::support(AppLocalizations::of(this));
    _edgeTab = new EdgeTab({ .color = QColor::fromRgba(kSupportSidebarShellEdgeTabColor),
                               .icon = QStringLiteral("room_service"),
                               .verticalLabel = wide ? word : QString(),
                               .accessibleName = word },
        this);
    _edgeTab->setObjectName(QStringLiteral("supportEdgeTab"));
    connect(_edgeTab, &EdgeTab::clicked, this, &SupportSidebarShell::open);
    _edgeTab->show();
}

void SupportSidebarShell::place()
{
    const int w = width();
    const int h = height();
    // Limited for the layout only: a stored 800 shows as 700 in a 1000 wide shell and returns to
    // 800 when the shell is wide enough.
    const double panelWidth = supportPanelWidth(_scope.read(supportSidebarWidthProvider), w);
    switch (_panelMode) {
    case SupportPanelMode::closed:
        // The tucked tab keeps a strip of its own at the edge, so it covers nothing of the page.
        _content->setGeometry(0, 0, _edgeTab ? w - _edgeTab->tuckedWidth() : w, h);
        break;
    case SupportPanelMode::docked: {
        // Rounded once and used for both sides, so content and panel meet without a gap or
        // overlap.
        const int panel = qRound(panelWidth);
        _content->setGeometry(0, 0, w - panel, h);
        _panel->setGeometry(w - panel, 0, panel, h);
        // Covers the first 8 pixels of the panel, so it must stay above it to receive the mouse.
        _handle->setGeometry(w - panel, 0, SupportPanelResizeHandle::kWidth, h);
        _handle->raise();
        break;
    }
    case SupportPanelMode::overlay: {
        const int overlay = qRound(supportOverlayWidth(panelWidth, w));
        _content->setGeometry(0, 0, w, h);
        _scrim->setGeometry(0, 0, w, h);
        // The order of the raises matters: the scrim goes over the content, then the panel over
        // the scrim. The other way round the scrim would dim the panel and take its clicks.
        _scrim->raise();
        _panel->setGeometry(w - overlay, 0, overlay, h);
        _panel->raise();
        break;
    }
    }
    if (_edgeTab) {
        // Centred vertically: a tab 100 high in a shell 800 high starts at 350.
        _edgeTab->anchorAt(w, (h - _edgeTab->height()) / 2);
        _edgeTab->raise();
    }
}

void SupportSidebarShell::open()
{
    captureTicketContext();
    // Taken before the panel opens: the picture shows the page alone.
    _scope.read(screenshotServiceProvider)->capture();
    // Runs whether or not the capture gave a picture; a successful one waits in the service as the
    // pending capture.
    _scope.notifier(supportSidebarProvider)->open();
}

void SupportSidebarShell::captureTicketContext()
{
    captureTicketContextFor(_scope, window(), QStringLiteral("support_sidebar"));
}

void SupportSidebarShell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A new width can cross the docking limit or the mobile breakpoint, so moving the existing
    // widgets would not be enough.
    refresh();
}

void SupportSidebarShell::changeEvent(QEvent *event)
{
    // The tab's word follows the language.
    if (event->type() == QEvent::LocaleChange && _edgeTab) {
        // The old tab has to go first, because showEdgeTab keeps an existing tab while the
        // breakpoint side is unchanged, and with it the old word.
        discardWidget(_edgeTab);
        refresh();
    }
    QWidget::changeEvent(event);
}

EdgeTab *SupportSidebarShell::edgeTab() const
{
    return _edgeTab;
}

SupportPanelResizeHandle *SupportSidebarShell::resizeHandle() const
{
    // Created only for the docked mode, so callers must be ready for null.
    return _handle;
}
