#include "presentation/common/shell/shell_drawer_layer.h"

#include "ui/theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kPanelWidth = 304;

} // namespace

ShellDrawerLayer::ShellDrawerLayer(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , _panel(new QWidget(this))
    , _content(content)
{
    setObjectName(QStringLiteral("shellDrawer"));
    setFocusPolicy(Qt::StrongFocus);
    _panel->setObjectName(QStringLiteral("shellDrawerPanel"));
    _panel->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(_panel);
    layout->setContentsMargins({});
    layout->addWidget(content);
    parent->installEventFilter(this);
    hide();
}

void ShellDrawerLayer::open()
{
    fitParent();
    QPalette palette = _panel->palette();
    palette.setColor(QPalette::Window, ui::theme().colors.surfaceContainerLow);
    _panel->setPalette(palette);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void ShellDrawerLayer::close()
{
    hide();
}

void ShellDrawerLayer::fitParent()
{
    setGeometry(parentWidget()->rect());
    _panel->setGeometry(0, 0, qMin(kPanelWidth, width() - 56), height());
}

bool ShellDrawerLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitParent();
    return QWidget::eventFilter(watched, event);
}

void ShellDrawerLayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor scrim = ui::theme().colors.scrim;
    scrim.setAlphaF(0.32);
    painter.fillRect(rect(), scrim);
}

void ShellDrawerLayer::mousePressEvent(QMouseEvent *event)
{
    if (!_panel->geometry().contains(event->position().toPoint()))
        close();
}

void ShellDrawerLayer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
