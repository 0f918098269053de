/*
 * Shows a card with a checkbox and an icon in its header and one replaceable editor in its
 * expandable part. A click on the checkbox is reported through `onToggled`; the card's icon
 * colour, font and tint change when setOn() is called, which updates the box without reporting
 * back. The constructor and setOn() both end in restyle(), which requests the repaint in which
 * paintEvent() draws the tint.
 */
#include "action_type_card.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"

#include "ui/buttons/checkbox.h"
#include "ui/expansion_tile.h"
#include "ui/icons.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The fill and border of a card whose type is on.
constexpr qreal kOnFill = 0.10;
constexpr qreal kOnBorder = 0.55;
constexpr qreal kActionCardRadius = 12;
constexpr int kActionIconSize = 18;

QColor cardOnColour(qreal alpha)
{
    QColor colour = QColor::fromRgb(fixedcolors::kForest);
    colour.setAlphaF(alpha);
    return colour;
}

} // namespace

QString ActionTypeCard::iconOf(const QString &type)
{
    static const std::pair<const char *, const char *> kIcons[] = { { "update_field", "edit" },
        { "create_activity", "event" }, { "notify_client", "notifications_active" },
        { "notify_team", "groups" }, { "send_email", "email" }, { "send_contract", "description" },
        { "request_review", "star" }, { "request_deposit", "payments" },
        { "create_task", "task_alt" } };
    // An unlisted key isn't an error: it falls out of the loop and gets the "bolt" icon.
    for (const auto &[key, icon] : kIcons) {
        if (type == QLatin1StringView(key))
            return QString::fromLatin1(icon);
    }
    return u"bolt"_s;
}

ActionTypeCard::ActionTypeCard(
    const AutoActionType &type, std::function<void(bool)> onToggled, QWidget *parent)
    : QFrame(parent)
    , _type(type.key)
    , _name(type.name)
    , _check(new ui::Checkbox)
    , _tile(new ui::ExpansionTile(type.name, type.description, this))
    , _editorHost(new QWidget)
    , _editorLayout(new QVBoxLayout(_editorHost))
{
    setObjectName(u"actionCard_"_s + type.key);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_tile);
    _check->setObjectName(u"actionSwitch_"_s + type.key);
    _check->setCheckedColors(QColor::fromRgb(fixedcolors::kForest), theme.colors.onPrimary);
    // A partly checked state counts as off. `onToggled` must hold a function, since calling an
    // empty std::function throws.
    connect(_check, &ui::Checkbox::checkStateChanged, this,
        [onToggled = std::move(onToggled)](
            Qt::CheckState state) { onToggled(state == Qt::Checked); });
    auto *leading = new QWidget;
    auto *row = new QHBoxLayout(leading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.sm);
    row->addWidget(_check);
    auto *icon = new QLabel(leading);
    // restyle() finds the label by this name and is called at the end of the constructor, so the
    // label has to be inside the card by then.
    icon->setObjectName(u"actionIcon"_s);
    // The icon and the room around the box open the card as the rest of its header does.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon);
    _tile->header()->setLeadingControl(leading);
    _editorLayout->setContentsMargins(
        theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    _tile->contentLayout()->addWidget(_editorHost);
    restyle();
}

void ActionTypeCard::setOn(bool on)
{
    _on = on;
    // Without the blocker a state set by the program would reach `onToggled` just like a click.
    const QSignalBlocker quiet(_check);
    _check->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    restyle();
}

bool ActionTypeCard::isOpen() const
{
    return _tile->isExpanded();
}

void ActionTypeCard::setOpen(bool open)
{
    _tile->setExpanded(open);
}

// The layout makes `editor` a child of the card's editor area, so the card owns it. Pass a new
// widget each time: the current one handed in again would be hidden and deleted.
void ActionTypeCard::setEditor(QWidget *editor)
{
    // Later: the old editor may be the one whose signal asked for the new one.
    if (_editor) {
        // Hidden at once, because it stays in the layout beside the new editor until the deferred
        // deletion runs.
        _editor->hide();
        _editor->deleteLater();
    }
    _editor = editor;
    _editorLayout->addWidget(editor);
}

void ActionTypeCard::restyle()
{
    const ui::Theme &theme = ui::theme();
    auto *icon = findChild<QLabel *>(u"actionIcon"_s);
    icon->setPixmap(ui::icon(iconOf(_type),
        _on ? QColor::fromRgb(fixedcolors::kForest) : theme.colors.onSurfaceVariant,
        kActionIconSize)
                        .pixmap(kActionIconSize));
    QFont font = theme.font(theme.text.titleSmall);
    font.setWeight(_on ? QFont::DemiBold : QFont::Normal);
    _tile->header()->setFont(font);
    update();
}

void ActionTypeCard::paintEvent(QPaintEvent *)
{
    if (!_on)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = scaledRadius(CornerRadii::circular(kActionCardRadius)).topLeft.width();
    painter.setPen(QPen(cardOnColour(kOnBorder), 1));
    painter.setBrush(cardOnColour(kOnFill));
    // A 1 px pen is centred on its path, so the half-pixel inset keeps the border inside the card:
    // at a width of 200 the path runs from 0.5 to 199.5 and the stroke covers 0 to 200.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
