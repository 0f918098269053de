/*
 * Builds a file's tile from a JSON record whose fields may be missing or of the wrong type. The
 * constructor reads the record once through fileText(), fills the labels and the kind icon, and
 * wires the tap and hold callbacks; the record is not kept, so a changed one needs a new tile. The
 * card behind the content is painted by the tile itself, and its bottom inset belongs with the
 * layout's bottom margin.
 */
#include "presentation/common/widgets/files/file_list_item.h"

#include "presentation/common/widgets/images/file_icon.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/press_and_hold.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty string when the key is absent or holds anything but a string, so a numeric size
// shows as nothing and does not throw. The type test must come before get(), which throws on a
// mismatch.
QString fileText(const nlohmann::ordered_json &file, const char *key)
{
    const auto found = file.find(key);
    if (found == file.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

/// The kind's icon on a square tinted with its colour.
class FileKindIcon : public QWidget {
public:
    explicit FileKindIcon(const FileIconAndColor &kind)
        : _color(kind.color)
    {
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
            ui::theme().spacing.sm, ui::theme().spacing.sm);
        box->addWidget(new IconView(kind.icon, 20, kind.color));
        // Fixed both ways, so the square keeps the size of icon plus margins and is not stretched
        // to the height of the row.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_color, 0.15));
        // The theme scales the radius; one corner is enough to read because all four are given the
        // same value.
        const qreal radius = scaledRadius(CornerRadii::circular(8)).topLeft.width();
        painter.drawRoundedRect(rect(), radius, radius);
    }

private:
    QColor _color;
};

} // namespace

QString fileListItemName(const nlohmann::ordered_json &file)
{
    // An empty value counts as missing: with name "" and original_name "a.pdf" the result is
    // "a.pdf".
    for (const char *key : { "name", "original_name", "filename" }) {
        const QString value = fileText(file, key);
        if (!value.isEmpty())
            return value;
    }
    return u"File"_s;
}

FileListItem::FileListItem(const nlohmann::ordered_json &file, std::function<void()> onTap,
    std::function<void()> onLongPress, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    const FileIconAndColor kind = fileIconAndColor(fileText(file, "mime_type"));
    auto *outer = new QVBoxLayout(this);
    // The bottom margin is the gap to the next tile, kept inside this widget and left unpainted by
    // paintEvent().
    outer->setContentsMargins(0, 0, 0, ui::theme().spacing.sm);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.lg);
    outer->addLayout(row);
    row->addWidget(new FileKindIcon(kind));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new QLabel;
    name->setObjectName(u"fileName"_s);
    // Plain text, so a name that contains HTML tags is shown literally.
    name->setTextFormat(Qt::PlainText);
    name->setFont(theme.font(theme.text.bodyMedium.withWeight(500)));
    name->setText(fileListItemName(file));
    // Ignored drops the label's width hint, so a long name cannot widen the tile.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(name);
    auto *size = new QLabel(fileText(file, "human_size"));
    size->setObjectName(u"fileSize"_s);
    size->setTextFormat(Qt::PlainText);
    size->setFont(theme.font(theme.text.labelSmall));
    keepMutedText(size);
    texts->addWidget(size);
    row->addLayout(texts, 1);
    row->addWidget(new IconView(u"open_in_new"_s, 18, theme.colors.onSurfaceVariant));

    auto *press = new PressAndHold(this);
    // An empty std::function throws when called, so it is connected only if set.
    if (onTap)
        connect(press, &PressAndHold::tapped, this, std::move(onTap));
    if (onLongPress)
        connect(press, &PressAndHold::held, this, std::move(onLongPress));
    setCursor(Qt::PointingHandCursor);
}

void FileListItem::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme.colors.outlineVariant, 1));
    painter.setBrush(theme.colors.surfaceContainerLow);
    const qreal radius = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    // The half-pixel insets put the 1-pixel line on whole pixels. The bottom takes 8 more to leave
    // the gap below the card, so change it together with the outer layout's bottom margin.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -8.5), radius, radius);
}
