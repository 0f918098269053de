/*
 * Builds a popup menu from a flat list of entries and answers with the key of the row that was
 * clicked. Rows are widgets inside QWidgetActions and handle the mouse themselves: a click stores
 * the key in the menu and closes it, which ends the blocking exec in choose. Closing the menu in
 * any other way leaves the key unset, so choose answers nothing.
 */
#include "presentation/common/projects/board_views/board_menu.h"

#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/icons.h"
#include "ui/popup_placement.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBoardMenuRowHeight = 48;
constexpr int kBoardMenuMarkWidth = 24;

/// The check mark or its gap, then the icon with its optional dot.
class BoardMenuMarks final : public QWidget {
public:
    BoardMenuMarks(const BoardMenuEntry &entry, QWidget *parent)
        : QWidget(parent)
        , _entry(entry)
    {
        // Without an icon the width is 24; with one it is 24 + 26 = 50, of which the icon covers
        // 24 to 42 and 8 pixels stay free on the right.
        setFixedSize(kBoardMenuMarkWidth + (entry.icon.isEmpty() ? 0 : 26), kBoardMenuRowHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (_entry.checked)
            ui::paintIcon(painter, QRectF(0, (kBoardMenuRowHeight - 18) / 2.0, 18, 18), u"check"_s,
                theme.colors.primary);
        if (_entry.icon.isEmpty())
            return;
        // A default-constructed QColor is invalid, so entries that set no colour get the theme's.
        const QColor color = _entry.iconColor.isValid() ? _entry.iconColor : theme.colors.onSurface;
        // (48 - 18) / 2 = 15 pixels above and below centre the icon in the row.
        const QRectF icon(kBoardMenuMarkWidth, (kBoardMenuRowHeight - 18) / 2.0, 18, 18);
        ui::paintIcon(painter, icon, _entry.icon, color);
        if (_entry.iconBadge) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.colors.error);
            // The centre is at (42, 17), the icon's upper right corner; with radius 3.5 the dot
            // ends at 45.5, inside the widget's 50 pixels.
            painter.drawEllipse(QPointF(icon.right(), icon.top() + 2), 3.5, 3.5);
        }
    }

private:
    BoardMenuEntry _entry;
};

/// A clickable row of the menu.
class BoardMenuRow final : public QWidget {
public:
    BoardMenuRow(const BoardMenuEntry &entry, std::function<void()> onClick)
        : _onClick(std::move(onClick))
    {
        setObjectName(u"boardMenu_"_s + entry.key);
        setFixedHeight(kBoardMenuRowHeight);
        setMinimumWidth(200);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves, which the highlight in
        // paintEvent depends on.
        setAttribute(Qt::WA_Hover);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.md, 0, ui::theme().spacing.lg, 0);
        row->setSpacing(ui::theme().spacing.sm);
        row->addWidget(new BoardMenuMarks(entry, this));
        if (entry.avatar) {
            auto *avatar = new UserAvatar({ entry.avatarUrl, entry.text, 10 });
            row->addWidget(avatar);
        }
        auto *text = new QLabel(entry.text);
        // Keeps a name that contains markup characters from being rendered as rich text.
        text->setTextFormat(Qt::PlainText);
        row->addWidget(text, 1);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release has to fall inside the row, so dragging off it before letting go chooses
        // nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onClick();
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!underMouse())
            return;
        QPainter painter(this);
        painter.fillRect(rect(), ui::withAlpha(ui::theme().colors.onSurface, 0.08));
    }

private:
    std::function<void()> _onClick;
};

} // namespace

BoardMenu::BoardMenu(const QList<BoardMenuEntry> &entries, QWidget *parent)
    : QMenu(parent)
{
    setObjectName(u"boardMenu"_s);
    for (const BoardMenuEntry &entry : entries) {
        if (entry.divider) {
            addSeparator();
            continue;
        }
        auto *action = new QWidgetAction(this);
        // The key is captured by value because the entries may be gone when the row is clicked. It
        // is stored before close, so it is in place when exec returns.
        action->setDefaultWidget(new BoardMenuRow(entry, [this, key = entry.key] {
            _chosen = key;
            close();
        }));
        addAction(action);
    }
}

void BoardMenu::showEvent(QShowEvent *event)
{
    QMenu::showEvent(event);
    ui::placeInsideWindow(*this);
}

std::optional<QString> BoardMenu::choose(QWidget *anchor)
{
    // Clears the answer of an earlier call, which a dismissed menu would otherwise return again.
    _chosen.reset();
    // Blocks in its own event loop until the menu closes. The point is the anchor's lower left
    // corner in screen coordinates.
    exec(anchor->mapToGlobal(QPoint(0, anchor->height())));
    return _chosen;
}

BoardMenuEntry boardMenuItem(const QString &key, const QString &text, const QString &icon,
    bool checked, const QColor &iconColor)
{
    // The dot and avatar fields keep their defaults; a caller that wants them sets them on the
    // returned row.
    BoardMenuEntry row;
    row.key = key;
    row.text = text;
    row.icon = icon;
    row.checked = checked;
    row.iconColor = iconColor;
    return row;
}

BoardMenuEntry boardMenuDivider()
{
    // The key stays null, as the menu's constructor tests `divider` first and reads nothing else
    // of such an entry.
    BoardMenuEntry row;
    row.divider = true;
    return row;
}
