#include "presentation/common/chat/floating_project_chat_window.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/chat/floating_chat_geometry.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/minimized_chat_pill.h"
#include "presentation/common/chat/project_chat_panel_provider.h"
#include "presentation/common/widgets/discard_widget.h"
#include "presentation/common/widgets/floating_layer.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

constexpr int kFloatingProjectChatWindowPillRight = 16;
constexpr int kFloatingProjectChatWindowPillBottom = 90;
constexpr int kFloatingProjectChatWindowGrip = 18;

/// Reports the pointer's moves while the left button is held on it.
class DragArea : public QWidget {
public:
    DragArea(std::function<void()> started, std::function<void(QPointF)> moved, QWidget *parent)
        : QWidget(parent)
        , _started(std::move(started))
        , _moved(std::move(moved))
    { }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        _last = event->globalPosition();
        _held = true;
        _started();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!_held)
            return;
        const QPointF now = event->globalPosition();
        _moved(now - _last);
        _last = now;
    }
    void mouseReleaseEvent(QMouseEvent *) override { _held = false; }

private:
    std::function<void()> _started;
    std::function<void(QPointF)> _moved;
    QPointF _last;
    bool _held = false;
};

/// The title bar: the project and the minimise and close buttons, in the primary colour.
class ChatTitleBar final : public DragArea {
public:
    using DragArea::DragArea;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), ui::theme().colors.primary);
    }
};

/// The lower right corner's grip.
class ChatResizeGrip final : public DragArea {
public:
    using DragArea::DragArea;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::paintIcon(painter, QRectF(2, 2, 14, 14), QStringLiteral("south_east"),
            ui::theme().colors.outline);
    }
};

QString floatingProjectChatWindowTitleOf(const FloatingProjectChatRequest &request)
{
    if (request.projectCode)
        return *request.projectCode + QStringLiteral(" · ") + request.projectTitle;
    return request.projectTitle;
}

} // namespace

FloatingProjectChatWindow::FloatingProjectChatWindow(state::Scope &scope, QWidget *host)
    : QWidget(host)
    , _scope(scope)
    , _host(host)
    , _pill(new MinimizedChatPill(host))
{
    setObjectName(QStringLiteral("floatingProjectChatWindow"));
    setAutoFillBackground(true);
    const auto fillWithSurface = [this] {
        QPalette surface = palette();
        surface.setColor(QPalette::Window, ui::theme().colors.surface);
        setPalette(surface);
    };
    fillWithSurface();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        fillWithSurface);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(ui::withAlpha(argb(fixedcolors::kBlack), 0.3));
    setGraphicsEffect(shadow);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    buildTitleBar();
    column->addWidget(_titleBar);
    _grip = new ChatResizeGrip([] {}, [this](QPointF delta) { resizeBy(delta); }, this);
    _grip->setObjectName(QStringLiteral("floatingChatResizeGrip"));
    _grip->setCursor(Qt::SizeFDiagCursor);
    _grip->setFixedSize(kFloatingProjectChatWindowGrip, kFloatingProjectChatWindowGrip);
    connect(_pill, &MinimizedChatPill::tapped, this,
        [this] { _scope.notifier(floatingProjectChatProvider)->restore(); });
    connect(_pill, &MinimizedChatPill::closeRequested, this,
        [this] { _scope.notifier(floatingProjectChatProvider)->close(); });
    hide();
    _pill->hide();
}

FloatingProjectChatWindow::~FloatingProjectChatWindow()
{
    delete _pill;
}

void FloatingProjectChatWindow::buildTitleBar()
{
    const AppLocalizations l10n = AppLocalizations::of(_host);
    _titleBar
        = new ChatTitleBar([this] { startDrag(); }, [this](QPointF delta) { dragBy(delta); }, this);
    _titleBar->setObjectName(QStringLiteral("floatingChatTitleBar"));
    _titleBar->setCursor(Qt::SizeAllCursor);
    _titleBar->setFixedHeight(44);
    auto *row = new QHBoxLayout(_titleBar);
    row->setContentsMargins(ui::theme().spacing.md, 0, ui::theme().spacing.xs, 0);
    row->setSpacing(ui::theme().spacing.sm);
    auto *icon = new QLabel;
    row->addWidget(icon);
    _titleText = new QLabel;
    _titleText->setObjectName(QStringLiteral("floatingChatTitle"));
    QFont font = ui::theme().font(ui::theme().text.titleSmall);
    font.setWeight(QFont::DemiBold);
    _titleText->setFont(font);
    keepTextColor(_titleText, [] { return ui::theme().colors.onPrimary; });
    _titleText->setMinimumWidth(0);
    _titleText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(_titleText, 1);
    auto *minimize = new ui::IconButton(QStringLiteral("remove"));
    minimize->setObjectName(QStringLiteral("floatingChatMinimize"));
    minimize->setToolTip(texts::minimize(l10n));
    connect(minimize, &QAbstractButton::clicked, this,
        [this] { _scope.notifier(floatingProjectChatProvider)->minimize(); });
    row->addWidget(minimize);
    auto *close = new ui::IconButton(QStringLiteral("close"));
    close->setObjectName(QStringLiteral("floatingChatClose"));
    close->setToolTip(texts::close(l10n));
    connect(close, &QAbstractButton::clicked, this,
        [this] { _scope.notifier(floatingProjectChatProvider)->close(); });
    row->addWidget(close);
    // The bar takes the primary colour of the theme in force, and its content the colour on it.
    const auto paintOnPrimary = [icon, minimize, close] {
        const QColor onPrimary = ui::theme().colors.onPrimary;
        icon->setPixmap(ui::icon(QStringLiteral("forum"), onPrimary, 18).pixmap(18, 18));
        minimize->setContentColor(onPrimary);
        close->setContentColor(onPrimary);
    };
    paintOnPrimary();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, _titleBar,
        paintOnPrimary);
}

QString FloatingProjectChatWindow::title() const
{
    return _request ? floatingProjectChatWindowTitleOf(*_request) : QString();
}

void FloatingProjectChatWindow::show(const std::optional<FloatingProjectChatRequest> &request)
{
    const std::optional<FloatingProjectChatRequest> before = std::exchange(_request, request);
    if (!request) {
        hide();
        _pill->hide();
        discardWidget(_panel);
        _panelProject.clear();
        return;
    }
    // Another project, or the same one asked for on its other tab, starts a fresh chat;
    // minimising and restoring keep the one shown.
    if (!_panel || _panelProject != request->projectId
        || (before && before->startOnClientTab != request->startOnClientTab))
        showPanel(*request);
    _titleText->setText(floatingProjectChatWindowTitleOf(*request));
    _titleText->setToolTip(floatingProjectChatWindowTitleOf(*request));
    setVisible(!request->minimized);
    _pill->setVisible(request->minimized);
    place();
}

void FloatingProjectChatWindow::showPanel(const FloatingProjectChatRequest &request)
{
    discardWidget(_panel);
    _panel = _scope.read(projectChatPanelProvider)(_scope, request, this);
    _panel->setObjectName(QStringLiteral("floating_") + request.projectId);
    _panelProject = request.projectId;
    static_cast<QVBoxLayout *>(layout())->addWidget(_panel, 1);
}

void FloatingProjectChatWindow::setUnread(qint64 unread)
{
    _unread = unread;
    place();
}

void FloatingProjectChatWindow::place()
{
    if (!_request)
        return;
    const QRectF frame = floatingChatGeometry(_storedSize, _storedPosition, _host->size());
    setGeometry(frame.toAlignedRect());
    _grip->move(
        width() - kFloatingProjectChatWindowGrip, height() - kFloatingProjectChatWindowGrip);
    _grip->raise();
    raiseFloatingLayer(this, FloatingLayer::projectChat);
    _pill->setContent(_request->projectCode.value_or(_request->projectTitle), _unread);
    _pill->move(_host->width() - kFloatingProjectChatWindowPillRight - _pill->width(),
        _host->height() - kFloatingProjectChatWindowPillBottom - _pill->height());
    raiseFloatingLayer(_pill, FloatingLayer::projectChat);
}

void FloatingProjectChatWindow::startDrag()
{
    if (_storedPosition)
        return;
    const QRectF frame = floatingChatGeometry(_storedSize, std::nullopt, _host->size());
    _storedPosition
        = QPointF(_host->width() - frame.width() - 16, _host->height() - frame.height() - 16);
}

void FloatingProjectChatWindow::dragBy(QPointF delta)
{
    _storedPosition = _storedPosition.value_or(QPointF()) + delta;
    place();
}

void FloatingProjectChatWindow::resizeBy(QPointF delta)
{
    _storedSize = resizedFloatingChat(_storedSize, delta);
    place();
}
