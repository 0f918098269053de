/*
 * Lays out what is known about a website visitor as a titled column of rows. Everything happens
 * once, in the constructor: it draws the title line with its close button, then either a single
 * line for missing data or one row for each known entry that has text. The values are read through
 * `visitorstrip::entryText`, so numbers and flags appear as text here just as they do in the
 * chips. Nothing is kept for later updates, so changed metadata needs a new sheet. `show` makes
 * the widget and puts it into a bottom sheet over the caller's window.
 */
#include "presentation/common/chat/project_sheet/visitor_info_sheet.h"

#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/chat/project_sheet/widget_chat_visitor_strip.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int kVisitorRowIconSize = 18;

// The colours are handed on as functions, not as values, so that a label can ask again when the
// theme changes.
QColor visitorInfoMuted()
{
    return ui::theme().colors.onSurfaceVariant;
}

QColor visitorInfoText()
{
    return ui::theme().colors.onSurface;
}

} // namespace

VisitorInfoSheet::VisitorInfoSheet(
    const std::optional<OpaqueJson> &metadata, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"visitorInfoSheet"_s);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    const int margin = theme.spacing.lg;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(theme.spacing.md);

    auto *title = new QHBoxLayout;
    title->setSpacing(theme.spacing.sm);
    title->addWidget(chatHeaderIcon(u"public"_s, theme.spacing.xl, theme.colors.primary));
    title->addWidget(chatHeaderText(texts::visitorInfo(l10n), theme.text.titleMedium,
                         visitorInfoText, u"visitorInfoTitle"_s),
        1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"visitorInfoClose"_s);
    close->setToolTip(texts::close(l10n));
    // `window()` is whatever top-level widget holds this content. When the widget is itself the
    // window, the click does nothing.
    connect(close, &ui::IconButton::clicked, this, [this] {
        if (QWidget *sheet = window(); sheet != this)
            sheet->close();
    });
    title->addWidget(close);
    column->addLayout(title);

    // The order matters: the optional is read only once it is known to hold a value, and
    // `json().empty()` is asked only of an object. Absent metadata, a list or a bare text, and
    // `{}` all end in the same line.
    const bool empty = !metadata || !metadata->isObject() || metadata->json().empty();
    if (empty) {
        column->addWidget(chatHeaderText(texts::visitorInfoEmpty(l10n), theme.text.bodyMedium,
            visitorInfoMuted, u"visitorInfoEmpty"_s));
        column->addStretch(1);
        return;
    }
    // The order of this table is the order on screen. `key` serves twice: it looks the entry up in
    // the metadata and ends the row's object name, as in `visitorInfo_locale`.
    const struct {
        const char *key;
        const char *icon;
        QString label;
    } rows[] = {
        { "page_url", "link", texts::visitorPageUrl(l10n) },
        { "referrer", "subdirectory_arrow_right", texts::visitorReferrer(l10n) },
        { "ip", "lan", texts::visitorIpAddress(l10n) },
        { "locale", "language", texts::visitorLocale(l10n) },
        { "user_agent", "devices", texts::visitorUserAgent(l10n) },
    };
    for (const auto &entry : rows) {
        const std::optional<QString> value = visitorstrip::entryText(metadata, entry.key);
        // An entry that is missing, null or an empty text gets no row at all, so no label stands
        // without a value.
        if (!value || value->isEmpty())
            continue;
        auto *row = new QWidget;
        row->setObjectName(u"visitorInfo_"_s + QString::fromLatin1(entry.key));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(theme.spacing.md);
        line->addWidget(chatHeaderIcon(QString::fromLatin1(entry.icon), kVisitorRowIconSize,
                            theme.colors.onSurfaceVariant),
            0, Qt::AlignTop);
        auto *pair = new QVBoxLayout;
        pair->setSpacing(theme.spacing.xxs);
        pair->addWidget(
            chatHeaderText(entry.label, theme.text.labelSmall.withWeight(600), visitorInfoMuted));
        // The value does not use `chatHeaderText`, which would cut it to one line: a long page
        // address has to wrap and stay selectable in full. Plain text is set because a `QLabel`
        // otherwise guesses the format, and markup inside a visitor's value would be rendered.
        QLabel *shown = styledLabel(*value, theme.text.bodyMedium);
        shown->setObjectName(u"visitorInfoValue"_s);
        shown->setTextFormat(Qt::PlainText);
        keepTextColor(shown, visitorInfoText);
        shown->setWordWrap(true);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        pair->addWidget(shown);
        line->addLayout(pair, 1);
        column->addWidget(row);
    }
    // The stretch takes the spare height, so the rows stay together at the top.
    column->addStretch(1);
}

void VisitorInfoSheet::show(QWidget *context, const std::optional<OpaqueJson> &metadata)
{
    auto *content = new VisitorInfoSheet(metadata, pageTexts(context));
    AppBottomSheet::build(context, content, 0.5)->open();
}
