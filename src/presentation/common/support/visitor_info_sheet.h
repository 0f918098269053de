#pragma once

#include "data/models/messaging/conversation.h"

#include <QList>
#include <QString>

class AppLocalizations;
class QWidget;

namespace ui {
class BottomSheet;
}

/// One line of what is known about a website visitor.
struct VisitorInfoRow {
    QString icon;
    QString label;
    QString value;
    bool operator==(const VisitorInfoRow &) const = default;
};

/// The lines that apply, in order: e-mail, phone, page title, page address, referrer, language,
/// time zone and screen. Blank page texts are left out; the other entries show when present.
QList<VisitorInfoRow> visitorInfoRows(const Conversation &chat, const AppLocalizations &l10n);

/// Opens the sheet about the chat's visitor over `context`'s window; the values are those of
/// the moment it opens. Every value is plain text; the page address is shown, not opened.
ui::BottomSheet *showVisitorInfo(QWidget *context, const Conversation &chat);
