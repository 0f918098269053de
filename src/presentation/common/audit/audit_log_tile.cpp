/*
 * Builds one audit entry as an icon beside a column: the headline, the byline, then a line for
 * each recorded change. Two helpers make the upper rows as widgets without a parent, and the
 * tile's layout takes them over. Texts, time zone and people can be passed in, or come from the
 * page and the system through the shorter constructor.
 */
#include "presentation/common/audit/audit_log_tile.h"

#include "data/models/administration/audit_log.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *auditHeadline(
    const AppLocalizations &l10n, const AuditLog &log, const AuditEventLook &look)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    auto *title = new ElidedLine(auditTitle(l10n, log));
    title->setObjectName(u"auditTitle"_s);
    QFont titleFont = theme.font(theme.text.bodyMedium);
    titleFont.setWeight(QFont::Medium);
    title->setFont(titleFont);
    // The stretch gives the title all the spare width, while the event label keeps its own size.
    layout->addWidget(title, 1);
    auto *event = new QLabel(look.label);
    event->setObjectName(u"auditEvent"_s);
    // Without this, QLabel guesses the format and could render a label that looks like markup as
    // rich text.
    event->setTextFormat(Qt::PlainText);
    QFont eventFont = theme.font(theme.text.labelSmall);
    eventFont.setWeight(QFont::DemiBold);
    event->setFont(eventFont);
    // Readable on the theme in force, also after it changes.
    keepAccentText(event, look.color);
    layout->addWidget(event);
    return line;
}

QWidget *auditByRow(const AppLocalizations &l10n, const AuditLog &log, const QTimeZone &zone)
{
    const ui::Theme &theme = ui::theme();
    auto *line = new QWidget;
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    layout->addWidget(new IconView(u"person"_s, 12, theme.colors.onSurfaceVariant));
    auto *by = new ElidedLine(auditByline(l10n, log, zone));
    by->setObjectName(u"auditBy"_s);
    by->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(by);
    layout->addWidget(by, 1);
    return line;
}

} // namespace

// Looks up the texts through the parent and passes no people, so the change texts are made with a
// null `people`.
AuditLogTile::AuditLogTile(const AuditLog &log, QWidget *parent)
    : AuditLogTile(log, pageTexts(parent), QTimeZone::systemTimeZone(), nullptr, parent)
{ }

AuditLogTile::AuditLogTile(const AuditLog &log, const AppLocalizations &l10n, const QTimeZone &zone,
    const AuditPeople *people, QWidget *parent)
    : LogEntryBox(parent)
{
    // The id makes the tile findable by name: an entry with id "42" becomes "auditLogTile_42".
    setObjectName(u"auditLogTile_"_s + log.id);
    const AuditEventLook look = auditEventLook(l10n, log);
    auto *icon = new IconView(look.icon, 18, look.color);
    icon->setObjectName(u"auditEventIcon"_s);
    row()->addWidget(icon, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    column->addWidget(auditHeadline(l10n, log, look));
    column->addWidget(auditByRow(l10n, log, zone));
    // An entry without changes shows just the two upper rows. The lines share one object name, so
    // a search by that name can return several.
    for (const AuditChange &change : log.changes()) {
        auto *line = new ElidedLine(auditChangeText(l10n, log, change, zone, people), 2);
        line->setObjectName(u"auditChange"_s);
        line->setFont(ui::theme().font(ui::theme().text.bodySmall));
        column->addWidget(line);
    }
    // The column had no parent widget while it was filled; joining the row is what gives its
    // widgets their parent, and with it their owner.
    row()->addLayout(column, 1);
}
