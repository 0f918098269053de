/*
 * Builds one row of an e-mail log and reports when the user acts on it. The constructor lays
 * everything out once from the tile's own copy of the entry: the status icon, then a column of
 * text lines, then a resend button if one applies. Nothing is refreshed later, so a changed entry
 * needs a new tile. The free functions judge an entry and read its optional metadata, for the tile
 * and for its callers, while the mouse, the keys and the button hand the stored entry to the
 * owner's actions.
 */
#include "presentation/common/email/email_log_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/mail_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int kResendHeight = 32;

// Failed is tested first, then queued. A status that neither isFailed() nor isQueued() claims gets
// the green check mark, so it looks like a success. The queued icon falls back to the secondary
// colour when the theme has no valid tertiary one.
IconView *emailStatusIcon(const EmailLog &log, const AppLocalizations &l10n)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    IconView *icon = nullptr;
    if (log.isFailed())
        icon = new IconView(u"error"_s, 22, colors.error);
    else if (log.isQueued())
        icon = new IconView(
            u"schedule"_s, 22, colors.tertiary.isValid() ? colors.tertiary : colors.secondary);
    else
        icon = new IconView(u"check_circle"_s, 22, argb(fixedcolors::kGreen600));
    icon->setObjectName(u"emailStatusIcon"_s);
    icon->setToolTip(mailStatusLabel(log.status, l10n));
    return icon;
}

// Both colours are written as HexArgb because the ground is half transparent: the default form of
// name() leaves the alpha out and would paint it solid.
QLabel *emailTypeBadge(const EmailLog &log, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *badge = new QLabel(mailTypeLabel(log.type, l10n));
    badge->setObjectName(u"emailTypeBadge"_s);
    badge->setTextFormat(Qt::PlainText);
    QFont font = theme.font(theme.text.labelSmall);
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    badge->setFont(font);
    badge->setContentsMargins(ui::theme().spacing.xs + ui::theme().spacing.xxs, 1,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, 1);
    // Text and ground in one rule: a second style sheet would replace the first.
    badge->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 4px; }"_s.arg(
        readableAccent(theme.colors.primary).name(QColor::HexArgb),
        ui::withAlpha(theme.colors.primaryContainer, 0.5).name(QColor::HexArgb)));
    return badge;
}

// The format is set to plain because QLabel otherwise guesses it, and a text that looks like HTML
// would be rendered instead of shown as written.
QLabel *emailMutedLine(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

int emailAttachmentCount(const EmailLog &log)
{
    if (!log.metadata)
        return 0;
    const nlohmann::ordered_json &attachments = log.metadata->at("attachments");
    return attachments.is_array() ? int(attachments.size()) : 0;
}

std::optional<QString> emailSenderName(const EmailLog &log)
{
    if (!log.metadata)
        return std::nullopt;
    const nlohmann::ordered_json &name = log.metadata->at("sent_by_user_name");
    // This test has to come before get<std::string>(), which throws on any other JSON type. A null
    // name therefore counts as no sender.
    if (!name.is_string())
        return std::nullopt;
    return QString::fromStdString(name.get<std::string>());
}

// The resendable flag is needed in both cases. With it, a custom e-mail passes even after it was
// sent without trouble, while another type passes only once it has failed. Without it, even a
// failed e-mail gets no button.
bool emailCanBeResent(const EmailLog &log)
{
    return log.resendable && (log.isFailed() || log.type == u"custom");
}

// Only the presence of a message counts, so one that is set but empty still leads to the error
// details.
bool emailOpensErrorDetails(const EmailLog &log)
{
    return log.isFailed() && log.errorMessage.has_value();
}

EmailLogTile::EmailLogTile(EmailLog log, Actions actions, QTimeZone zone, QWidget *parent)
    : LogEntryBox(parent)
    , _log(std::move(log))
    , _actions(std::move(actions))
    , _zone(std::move(zone))
{
    setObjectName(u"emailLogTile_"_s + _log.id);
    setCursor(Qt::PointingHandCursor);
    // The tile takes the focus by Tab as well as by click, so that keyPressEvent() can open it
    // without a mouse.
    setFocusPolicy(Qt::StrongFocus);
    const ui::ColorScheme &colors = ui::theme().colors;
    if (_log.isFailed())
        setColors(ui::withAlpha(colors.error, 0.3), ui::withAlpha(colors.errorContainer, 0.1));
    row()->addWidget(emailStatusIcon(_log, pageTexts(parent)), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    const AppLocalizations l10n = pageTexts(parent);
    column->addWidget(firstLine(l10n));
    column->addWidget(secondLine());
    // Other types leave this line out even when their metadata names a sender.
    if (const auto sender = emailSenderName(_log); sender && _log.type == u"custom") {
        auto *line = new QWidget;
        auto *layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(ui::theme().spacing.xs);
        layout->addWidget(new IconView(u"send"_s, 12, colors.onSurfaceVariant));
        QLabel *by = emailMutedLine(texts::sentBy(l10n) + u' ' + *sender);
        by->setObjectName(u"emailSentBy"_s);
        layout->addWidget(by, 1);
        column->addWidget(line);
    }
    if (_log.isFailed() && _log.errorMessage) {
        auto *error = new ElidedLine(*_log.errorMessage);
        error->setObjectName(u"emailErrorLine"_s);
        error->setFont(ui::theme().font(ui::theme().text.bodySmall));
        setTextColor(error, readableAccent(colors.error));
        column->addWidget(error);
    }
    // The stretch gives the column the spare width, which keeps the resend button at the far edge
    // and gives the elided lines their room.
    row()->addLayout(column, 1);
    if (emailCanBeResent(_log)) {
        auto *resend = new ui::Button(texts::resend(l10n), ui::Button::Variant::Outlined);
        resend->setObjectName(u"emailResend"_s);
        resend->setIconName(u"replay"_s);
        resend->setFixedHeight(kResendHeight);
        // The action gets a reference to the tile's own entry, so an action that needs it beyond
        // the tile's life has to copy it. The test is needed because calling an empty
        // std::function throws.
        connect(resend, &ui::Button::clicked, this, [this] {
            if (_actions.resend)
                _actions.resend(_log);
        });
        row()->addWidget(resend, 0, Qt::AlignVCenter);
    }
}

QWidget *EmailLogTile::firstLine(const AppLocalizations &l10n)
{
    auto *line = new QWidget;
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    layout->addWidget(emailTypeBadge(_log, l10n));
    if (const int count = emailAttachmentCount(_log); count > 0) {
        layout->addWidget(new IconView(u"attach_file"_s, 14, ui::theme().colors.onSurfaceVariant));
        QLabel *number = emailMutedLine(QString::number(count));
        number->setObjectName(u"emailAttachmentCount"_s);
        layout->addWidget(number);
    }
    // Only a missing subject is replaced by the type's label; a subject that is set but empty
    // stays empty.
    auto *subject = new ElidedLine(_log.subject.value_or(mailTypeLabel(_log.type, l10n)));
    subject->setObjectName(u"emailSubject"_s);
    QFont font = ui::theme().font(ui::theme().text.bodyMedium);
    font.setWeight(QFont::Medium);
    subject->setFont(font);
    layout->addWidget(subject, 1);
    return line;
}

QWidget *EmailLogTile::secondLine()
{
    auto *line = new QWidget;
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    layout->addWidget(new IconView(u"person"_s, 12, ui::theme().colors.onSurfaceVariant));
    auto *recipient = new ElidedLine(_log.recipientEmail);
    recipient->setObjectName(u"emailRecipient"_s);
    recipient->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(recipient);
    layout->addWidget(recipient, 1);
    // An entry without a sent time shows the time it was created instead. Either one is converted
    // to the zone given to the constructor.
    QLabel *when = emailMutedLine(logMomentText(
        pageTexts(parentWidget()), _log.sentAt.value_or(_log.createdAt).toQDateTime(), _zone));
    when->setObjectName(u"emailWhen"_s);
    layout->addWidget(when);
    return line;
}

// A click counts on release, and only while the pointer is still inside, so dragging off the tile
// before letting go cancels it. The event's position is relative to the tile, just as rect() is.
void EmailLogTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && _actions.open)
        _actions.open(_log);
    LogEntryBox::mouseReleaseEvent(event);
}

// Return and the keypad's Enter are separate key codes, so both are listed. A key that opens the
// entry stops here; other keys, or these when no open action is set, go on to the base class.
void EmailLogTile::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)
        && _actions.open) {
        _actions.open(_log);
        return;
    }
    LogEntryBox::keyPressEvent(event);
}
