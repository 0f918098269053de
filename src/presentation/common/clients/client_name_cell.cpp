#include "presentation/common/clients/client_name_cell.h"

#include "presentation/common/tables/table_cell_text.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNameAvatarRadius = 16;
// The letters of the name that still make the avatar worth its room.
constexpr int kLeastNameBesideAvatar = 48;

} // namespace

ClientNameCell::ClientNameCell(
    const QString &name, const QString &avatarUrl, const QString &fallback, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    if (name.isEmpty()) {
        auto *text = new TableCellText(fallback);
        text->setObjectName(u"clientNameFallback"_s);
        text->setMinimumWidth(0);
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(text, 1);
        return;
    }
    UserAvatar::Args args;
    args.avatarUrl = avatarUrl;
    args.name = name;
    // Large enough for two initials to read in a table row (about 10 px).
    args.radius = kNameAvatarRadius;
    _avatar = new UserAvatar(args);
    row->addWidget(_avatar);
    // Copyable, but only once the pointer reaches it: a list scrolled past builds no text
    // document per row.
    auto *text = new TableCellText(name);
    text->becomeCopyableOnReach();
    text->setMaximumHeight(text->fontMetrics().lineSpacing());
    text->setObjectName(u"clientName"_s);
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(text, 1);
}

int ClientNameCell::avatarRoom()
{
    return 2 * kNameAvatarRadius + ui::theme().spacing.sm;
}

void ClientNameCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (_avatar)
        _avatar->setVisible(width() >= avatarRoom() + kLeastNameBesideAvatar);
}
