/*
 * Builds a bottom sheet about a chat's visitor. The chat is first turned into a list of rows, each
 * an icon name, a label and a value, and each row then becomes a widget under a header with
 * avatar, name and close button. Every text goes through one label helper that fixes the format to
 * plain text. An empty list gives a single line saying there is no data.
 */
#include "presentation/common/support/visitor_info_sheet.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/support/live_chat_rules.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

bool visitorInfoSheetBlank(const std::optional<QString> &text)
{
    // True for a missing text, an empty one and one of spaces only, so a caller may dereference
    // the optional whenever this is false.
    return !text || text->trimmed().isEmpty();
}

QLabel *visitorInfoSheetPlainLabel(const QString &text, const QColor &color, int pixelSize)
{
    auto *label = new QLabel;
    // Names and page texts come from the visitor's side; by default QLabel guesses the format and
    // would render a value such as "<b>x</b>" as markup instead of showing it as written.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

QWidget *visitorInfoSheetRowWidget(const VisitorInfoRow &row)
{
    const ui::Theme &theme = ui::theme();
    auto *widget = new QWidget;
    auto *line = new QHBoxLayout(widget);
    line->setContentsMargins(ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.lg,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    line->setSpacing(ui::theme().spacing.md);
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(row.icon, theme.colors.onSurfaceVariant, 18).pixmap(18, 18));
    // Top alignment keeps the icon beside the label when a long value wraps over several lines.
    line->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    texts->addWidget(visitorInfoSheetPlainLabel(row.label, theme.colors.onSurfaceVariant, 12));
    auto *value = visitorInfoSheetPlainLabel(row.value, theme.colors.onSurface, 14);
    // Every row's value has this same name, so a lookup by name finds one per row and has to tell
    // them apart by order.
    value->setObjectName(QStringLiteral("visitorInfoValue"));
    value->setWordWrap(true);
    // Lets the value be selected and copied by mouse or keyboard; no link flag is set, so a page
    // address cannot be clicked.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texts->addWidget(value);
    // The stretch of 1 gives the texts all the width the icon leaves, which is the width the value
    // wraps to.
    line->addLayout(texts, 1);
    return widget;
}

} // namespace

QList<VisitorInfoRow> visitorInfoRows(const Conversation &chat, const AppLocalizations &l10n)
{
    QList<VisitorInfoRow> rows;
    // The order of these checks is the order shown, and an entry that does not apply leaves no
    // gap: a chat with only a phone and a locale gives two rows, phone then language.
    if (const auto email = chat.visitorEmail())
        rows.append({ QStringLiteral("email"), QStringLiteral("Email"), *email });
    if (const auto phone = chat.visitorPhone())
        rows.append({ QStringLiteral("phone"), texts::phone(l10n), *phone });
    // The three page texts must also be non-blank: a title of two spaces gives no row.
    if (const auto title = visitorMetadataText(chat, "page_title"); !visitorInfoSheetBlank(title))
        rows.append({ QStringLiteral("title"), texts::page(l10n), *title });
    if (const auto url = visitorMetadataText(chat, "page_url"); !visitorInfoSheetBlank(url))
        rows.append({ QStringLiteral("link"), QStringLiteral("URL"), *url });
    if (const auto referrer = visitorMetadataText(chat, "referrer");
        !visitorInfoSheetBlank(referrer))
        rows.append({ QStringLiteral("north_east"), QStringLiteral("Referrer"), *referrer });
    // From here on being present is enough, so whatever visitorMetadataText returns is shown as it
    // is.
    if (const auto locale = visitorMetadataText(chat, "locale"))
        rows.append({ QStringLiteral("language"), texts::language(l10n), *locale });
    if (const auto zone = visitorMetadataText(chat, "timezone"))
        rows.append({ QStringLiteral("schedule"), texts::timezone(l10n), *zone });
    if (const auto screen = visitorMetadataText(chat, "screen"))
        rows.append({ QStringLiteral("desktop_windows"), texts::screen(l10n), *screen });
    return rows;
}

ui::BottomSheet *showVisitorInfo(QWidget *context, const Conversation &chat)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    const QString name = liveChatDisplayName(chat, l10n);
    const QList<VisitorInfoRow> rows = visitorInfoRows(chat, l10n);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("visitorInfo"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.lg);
    auto *head = new QHBoxLayout;
    head->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.sm, ui::theme().spacing.sm);
    head->addWidget(new UserAvatar({ .name = name, .radius = 20 }));
    QLabel *title = visitorInfoSheetPlainLabel(name, ui::theme().colors.onSurface, 18);
    // Starts from the label's own font, so the pixel size of 18 set by the helper stays and only
    // the weight changes.
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    // The title takes the spare width, which pushes the close button to the right edge.
    head->addWidget(title, 1);
    auto *close = new ui::IconButton(QStringLiteral("close"));
    close->setObjectName(QStringLiteral("visitorInfoClose"));
    head->addWidget(close);
    column->addLayout(head);
    // Without this line the sheet would show only its header, as the loop below adds nothing for
    // an empty list.
    if (rows.isEmpty()) {
        QLabel *none = visitorInfoSheetPlainLabel(
            texts::noDataAvailable(l10n), ui::theme().colors.onSurfaceVariant, 14);
        none->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
            ui::theme().spacing.lg, ui::theme().spacing.sm);
        column->addWidget(none);
    }
    for (const VisitorInfoRow &row : rows)
        column->addWidget(visitorInfoSheetRowWidget(row));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, false);
    // Connected only now because the button is made before the sheet that it closes.
    QObject::connect(close, &QAbstractButton::clicked, sheet, &QDialog::reject);
    // The sheet deletes itself once closed, so a caller that keeps the returned pointer needs a
    // QPointer or the destroyed signal.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}
