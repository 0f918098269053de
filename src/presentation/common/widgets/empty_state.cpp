/*
 * Shows a centred icon above a title and an optional message. `_icon` is a blank widget that
 * merely reserves a square in the layout; the parent's paintEvent draws the glyph into that
 * square's geometry. Fonts are taken from the theme at construction, while the fallback icon
 * colour is read at each paint.
 */
#include "presentation/common/widgets/empty_state.h"

#include "presentation/common/widgets/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEmptyIconSize = 64;

} // namespace

EmptyState::EmptyState(QString iconName, QColor iconColor, QWidget *parent)
    : QWidget(parent)
    , _iconName(std::move(iconName))
    , _iconColor(std::move(iconColor))
    , _icon(new QWidget(this))
    , _title(new QLabel(this))
    , _message(new QLabel(this))
{
    const ui::Theme &theme = ui::theme();
    _icon->setFixedSize(kEmptyIconSize, kEmptyIconSize);
    _title->setObjectName(u"emptyStateTitle"_s);
    _message->setObjectName(u"emptyStateMessage"_s);
    _title->setFont(theme.font(theme.text.titleLarge));
    _message->setFont(theme.font(theme.text.bodyMedium));
    for (QLabel *label : { _title, _message }) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    keepMutedText(_message);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(theme.spacing.md);
    layout->addStretch();
    layout->addWidget(_icon, 0, Qt::AlignHCenter);
    layout->addWidget(_title);
    layout->addWidget(_message);
    layout->addStretch();
}

void EmptyState::setTexts(const QString &title, const QString &message)
{
    _title->setText(title);
    _message->setText(message);
    // A hidden label drops out of the layout together with its spacing, so no gap is left under
    // the title when there is no message.
    _message->setVisible(!message.isEmpty());
}

void EmptyState::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An invalid `_iconColor` selects the theme's onSurfaceVariant.
    ui::paintIcon(painter, QRectF(_icon->geometry()), _iconName,
        _iconColor.isValid() ? _iconColor : ui::theme().colors.onSurfaceVariant);
}
