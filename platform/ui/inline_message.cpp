#include "ui/inline_message.h"

#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace ui {

InlineMessage::InlineMessage(QWidget *parent)
    : QWidget(parent)
    , _icon(new QLabel)
    , _text(new QLabel)
    , _action(new Button(QString(), Button::Variant::Text))
{
    _text->setObjectName(u"inlineMessageText"_s);
    _text->setWordWrap(true);
    _action->setObjectName(u"inlineMessageAction"_s);
    _action->hide();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(
        theme().spacing.lg, theme().spacing.sm, theme().spacing.sm, theme().spacing.sm);
    layout->setSpacing(theme().spacing.md);
    layout->addWidget(_icon, 0, Qt::AlignVCenter);
    layout->addWidget(_text, 1);
    layout->addWidget(_action, 0, Qt::AlignVCenter);
    connect(_action, &Button::clicked, this, &InlineMessage::actionTriggered);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        [this] { showMessage(_kind, _text->text(), _action->text()); });
}

void InlineMessage::showError(const QString &message, const QString &actionLabel)
{
    showMessage(Kind::Error, message, actionLabel);
}

void InlineMessage::showMessage(Kind kind, const QString &message, const QString &actionLabel)
{
    const Theme &t = theme();
    _kind = kind;
    _text->setText(message);
    _text->setFont(t.font(t.text.bodyMedium));
    const QColor content = contentColor();
    _text->setStyleSheet(
        u"color: %1; background: transparent;"_s.arg(content.name(QColor::HexArgb)));
    static const char *const kIcons[] = { "error", "warning", "info", "check_circle" };
    const QString iconName
        = _iconName.isEmpty() ? QString::fromLatin1(kIcons[int(kind)]) : _iconName;
    _icon->setPixmap(icon(iconName, content, 20).pixmap(20));
    _action->setText(actionLabel);
    _action->setContentColor(content);
    _action->setVisible(!actionLabel.isEmpty());
    _action->updateGeometry();
    update();
}

QString InlineMessage::message() const
{
    return _text->text();
}

QColor InlineMessage::containerColor() const
{
    const ColorScheme &c = theme().colors;
    switch (_kind) {
    case Kind::Error:
        return c.errorContainer;
    case Kind::Warning:
        return c.tertiaryContainer;
    case Kind::Info:
        return c.secondaryContainer;
    case Kind::Success:
        return c.primaryContainer;
    }
    return c.secondaryContainer;
}

QColor InlineMessage::contentColor() const
{
    const ColorScheme &c = theme().colors;
    switch (_kind) {
    case Kind::Error:
        return c.onErrorContainer;
    case Kind::Warning:
        return c.onTertiaryContainer;
    case Kind::Info:
        return c.onSecondaryContainer;
    case Kind::Success:
        return c.onPrimaryContainer;
    }
    return c.onSecondaryContainer;
}

void InlineMessage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(QRectF(rect()), theme().components.card.radius), containerColor());
}

} // namespace ui
