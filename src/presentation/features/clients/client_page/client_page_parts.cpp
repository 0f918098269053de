/*
 * Provides the pieces that the client page's cards share: text lines, a user's name taken from raw
 * JSON, a replaceable content area, a record menu and a tinted clickable row. The free functions
 * keep no state of their own; `renewCardContent` changes the caller's `content` pointer, and
 * `chooseRecordAction` holds its caller until the menu returns.
 */
#include "presentation/features/clients/client_page/client_page_parts.h"

#include "core/utils/json/opaque_json.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

QLabel *clientPageLine(const QString &text, bool muted)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (muted)
        keepMutedText(label);
    return label;
}

std::optional<QString> clientPageUserName(const std::optional<OpaqueJson> &user)
{
    if (!user)
        return std::nullopt;
    const auto &name = user->at("name");
    return name.is_string() ? QString::fromStdString(name.get<std::string>()) : QString();
}

QVBoxLayout *renewCardContent(QVBoxLayout *body, QWidget *&content)
{
    if (content) {
        body->removeWidget(content);
        // `deleteLater` keeps the old widgets alive until control is back in the event loop, so a
        // signal handler of one of them that leads here can still finish.
        content->deleteLater();
    }
    content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    body->addWidget(content);
    return layout;
}

QString chooseRecordAction(QWidget *anchor, const QString &menuName,
    const QList<RecordMenuEntry> &entries, const QObject *card)
{
    // Has to be taken before the menu opens. A null `card` on entry also gives an empty result,
    // whatever is picked.
    const QPointer<const QObject> cardAlive(card);
    ui::PopupMenu menu(anchor);
    menu.setObjectName(menuName);
    for (const RecordMenuEntry &entry : entries) {
        if (entry.destructive)
            menu.addDestructiveItem(entry.icon, entry.label, entry.value);
        else
            menu.addItem(entry.icon, entry.label, entry.value);
    }
    // The point is the anchor's lower left corner: an anchor 32 pixels high at global (100, 200)
    // puts the menu at (100, 232).
    const std::optional<QVariant> chosen
        = menu.choose(anchor->mapToGlobal(QPoint(0, anchor->height())));
    return chosen && cardAlive ? chosen->toString() : QString();
}

TintedRow::TintedRow(std::function<void()> onClick, qreal opacity, int radius, QWidget *parent)
    : ClickableRow(std::move(onClick), parent)
    , _opacity(opacity)
    , _radius(radius)
{ }

void TintedRow::paintEvent(QPaintEvent *)
{
    // The colour is read at each paint, so the panel follows a change of theme.
    QColor tint = ui::theme().colors.surfaceContainerHighest;
    // Scales the theme's own alpha instead of replacing it: 0.8 in the colour with an `_opacity`
    // of 0.5 paints at 0.4.
    tint.setAlphaF(tint.alphaF() * _opacity);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(rect(), _radius, _radius);
}
