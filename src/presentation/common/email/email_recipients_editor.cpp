/*
 * Shows addresses as chips above an entry field and turns each edit into a whole new list for the
 * owner. The chips and _recipients are set in the constructor and stay as they are, so the owner
 * has to build a new editor from the list it receives before a change appears. Return, the add
 * button and leaving the field all end in addTyped(), and a chip's delete request ends in
 * removeAddress().
 */
#include "presentation/common/email/email_recipients_editor.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/widgets/outlined_group_frame.h"
#include "ui/flow_layout.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Checks the shape only, not whether the address exists. With "b.co" after the "@" it passes; with
// just "b" it fails for want of a dot. The pattern is static so that it is compiled once.
bool isAcceptedEmailAddress(const QString &typed)
{
    static const QRegularExpression pattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    return pattern.match(typed.trimmed()).hasMatch();
}

EmailRecipientsEditor::EmailRecipientsEditor(
    const QStringList &recipients, OnChanged onChanged, const QString &label, QWidget *parent)
    : QWidget(parent)
    , _recipients(recipients)
    , _onChanged(std::move(onChanged))
    , _field(new ui::TextField)
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new OutlinedGroupFrame(u"mail_outline"_s, label, {}, this);
    layout->addWidget(frame);
    if (!_recipients.isEmpty()) {
        auto *chips = new QWidget(frame);
        chips->setObjectName(u"recipientChips"_s);
        auto *flow = new ui::FlowLayout(chips, 8);
        flow->setContentsMargins(0, 0, 0, 0);
        for (qsizetype i = 0; i < _recipients.size(); ++i) {
            const QString address = _recipients.at(i);
            auto *chip = new ui::Chip(address, ui::Chip::Kind::Input, chips);
            chip->setObjectName(u"recipientChip"_s + QString::number(i));
            connect(chip, &ui::Chip::deleteRequested, this,
                [this, address] { removeAddress(address); });
            flow->addWidget(chip);
        }
        frame->body()->addWidget(chips);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.sm);
    _field->setParent(frame);
    _field->setObjectName(u"recipientField"_s);
    _field->setHint(texts::addRecipientEmail(l10n));
    _field->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // Sends the line edit's events through eventFilter(), which picks out the loss of focus.
    _field->lineEdit()->installEventFilter(this);
    connect(_field, &ui::TextField::returnPressed, this, &EmailRecipientsEditor::add);
    row->addWidget(_field, 1);
    auto *addButton = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Standard, frame);
    addButton->setObjectName(u"recipientAddButton"_s);
    connect(addButton, &ui::IconButton::clicked, this, &EmailRecipientsEditor::add);
    row->addWidget(addButton, 0, Qt::AlignTop);
    frame->body()->addLayout(row);
}

void EmailRecipientsEditor::add()
{
    addTyped(true);
}

void EmailRecipientsEditor::addTyped(bool keepFocus)
{
    const QString typed = _field->text().trimmed();
    // An empty field is no error; the cursor just goes there. eventFilter() tests for text first,
    // so leaving an empty field does not pull the focus back through here.
    if (typed.isEmpty()) {
        _field->lineEdit()->setFocus();
        return;
    }
    // A rejected address stays in the field, so that it can be corrected.
    if (!isAcceptedEmailAddress(typed)) {
        _field->setErrorText(texts::invalidEmail(AppLocalizations::of(this)));
        return;
    }
    // The field is emptied before the owner is told. If the callback then takes the focus away,
    // eventFilter() finds no text left to add a second time.
    _field->setErrorText({});
    _field->setText({});
    if (keepFocus)
        _field->lineEdit()->setFocus();
    // A repeated address clears the field but is not reported. The comparison is case-sensitive,
    // so the same address in other capitals is added as a new one.
    if (_recipients.contains(typed))
        return;
    QStringList changed = _recipients;
    changed.append(typed);
    _onChanged(changed);
}

void EmailRecipientsEditor::removeAddress(const QString &address)
{
    QStringList changed = _recipients;
    // Takes out every copy, should the list given to the constructor hold the address more than
    // once.
    changed.removeAll(address);
    _onChanged(changed);
}

void EmailRecipientsEditor::mousePressEvent(QMouseEvent *event)
{
    _field->lineEdit()->setFocus();
    QWidget::mousePressEvent(event);
}

bool EmailRecipientsEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only looks on: the event still goes to the line edit, which has its own work to do when it
    // loses focus.
    if (watched == _field->lineEdit() && event->type() == QEvent::FocusOut
        && !_field->text().trimmed().isEmpty())
        addTyped(false);
    return QWidget::eventFilter(watched, event);
}
