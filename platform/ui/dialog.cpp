#include "ui/dialog.h"

#include "ui/button.h"
#include "ui/icons.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui {

DialogConstraints dialogConstraintsFor(qreal windowWidth)
{
    return {400, int(qBound(560.0, windowWidth * 0.7, 1120.0))};
}

Dialog::Dialog(const QString &title, QWidget *parent)
    : ModalOverlay(parent)
    , _icon(new QLabel)
    , _title(new QLabel(title))
    , _message(new QLabel)
    , _content(new QVBoxLayout)
    , _actions(new QHBoxLayout)
{
    const Theme &t = theme();
    const DialogTheme &d = t.components.dialog;
    auto *card = new SurfaceFrame(surface());
    card->setObjectName(u"dialogSurface"_s);
    card->setColors(d.background.value_or(t.colors.surfaceContainerHigh),
                    d.border.value_or(Qt::transparent));
    card->setRadius(d.radius);
    auto *outer = new QVBoxLayout(surface());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);

    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(d.padding);
    layout->setSpacing(t.spacing.lg);
    _icon->setVisible(false);
    _icon->setAlignment(Qt::AlignHCenter);
    layout->addWidget(_icon);
    _title->setObjectName(u"dialogTitle"_s);
    _title->setFont(t.font(t.text.headlineSmall));
    _title->setWordWrap(true);
    QPalette titlePalette = _title->palette();
    titlePalette.setColor(QPalette::WindowText, t.colors.onSurface);
    _title->setPalette(titlePalette);
    layout->addWidget(_title);
    _message->setObjectName(u"dialogMessage"_s);
    _message->setFont(t.font(t.text.bodyMedium));
    _message->setWordWrap(true);
    _message->setVisible(false);
    QPalette messagePalette = _message->palette();
    messagePalette.setColor(QPalette::WindowText, t.colors.onSurfaceVariant);
    _message->setPalette(messagePalette);
    _message->setStyleSheet(u"color: %1;"_s.arg(t.colors.onSurfaceVariant.name()));
    layout->addWidget(_message);
    layout->addLayout(_content);
    _actions->setSpacing(t.spacing.sm);
    _actions->addStretch();
    layout->addSpacing(t.spacing.sm);
    layout->addLayout(_actions);
}

void Dialog::setIconName(const QString &name, const QColor &color)
{
    const int size = 24;
    _icon->setPixmap(icon(name, color.isValid() ? color : theme().colors.secondary, size).pixmap(size));
    _icon->setVisible(!name.isEmpty());
    _title->setAlignment(name.isEmpty() ? Qt::AlignLeft : Qt::AlignHCenter);
}

void Dialog::setMessage(const QString &message)
{
    _message->setText(message);
    _message->setVisible(!message.isEmpty());
}

Button *Dialog::addAction(const QString &label, ActionRole role, int result)
{
    const bool primary = role == ActionRole::Primary || role == ActionRole::Destructive;
    auto *button = new Button(label, primary ? Button::Variant::Filled : Button::Variant::Outlined);
    button->setDestructive(role == ActionRole::Destructive || role == ActionRole::DestructiveSecondary);
    _actions->addWidget(button);
    if (result >= 0)
        connect(button, &Button::clicked, this, [this, result] { done(result); });
    if (primary)
        button->setFocus(Qt::OtherFocusReason);
    return button;
}

QRect Dialog::surfaceGeometry(const QSize &overlay) const
{
    const DialogTheme &d = theme().components.dialog;
    const int margin = 24;
    const QSize hint = surface()->sizeHint();
    const int width = qBound(d.minWidth, hint.width(), qMax(d.minWidth, qMin(d.maxWidth, overlay.width() - 2 * margin)));
    const int height = qMin(surface()->heightForWidth(width) > 0 ? surface()->heightForWidth(width)
                                                               : hint.height(),
                            overlay.height() - 2 * margin);
    return {(overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height};
}

} // namespace ui
