/*
 * Builds the dialog that edits a quote's payment terms on a draft it holds. The fields write what
 * is entered straight into _draft, and a change that affects other rows queues rebuild(), which
 * discards the scrolled content and builds it again from the draft. Those calls are queued because
 * the widget sending the signal sits inside the content about to be deleted. The block functions
 * return a widget, or null when there is nothing to show, and editorColumn() stacks them. Saving
 * is left to the listener of saveRequested, which can use setSaving() and showRefusal() to report
 * back.
 */
#include "presentation/features/quotes/quote_page/terms/terms_editor_dialog.h"
#include "presentation/common/payments/payment_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/terms/payment_terms_texts.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The order must match the segments added in kindChoice(), which turns a segment's index into a
// kind through this list.
const QStringList kTermsEditorKinds { u"pay_in_full"_s, u"custom"_s, u"installments"_s };
// The dropdown in paidBlock() is filled in this order and its index is read back through this
// list, so items must not be added there separately.
const QStringList kDepositMethods { u"cash"_s, u"check"_s, u"credit_card"_s, u"bank_transfer"_s,
    u"other"_s };

// Drops the decimals of a whole percentage and keeps one otherwise: 30 gives "30", 33.333 gives
// "33.3". The rounding is for display; the draft keeps the full value.
QString editorPercentText(double percent)
{
    return percent == std::floor(percent) ? QString::number(percent, 'f', 0)
                                          : QString::number(percent, 'f', 1);
}

QLabel *editorCaption(const QString &text, bool muted = false)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    if (muted)
        keepMutedText(label);
    else
        label->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    return label;
}

// Makes a text field that formats its input as an amount in the currency. The name must be unique
// in the content, because rebuild() uses it to give the focus back to the same field.
ui::TextField *moneyField(const QString &label, const QString &currency, const QString &name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency) });
    return field;
}

// Stacks the parts in order and becomes their parent through the layout. Null parts are skipped,
// which lets callers pass a block that does not apply.
QWidget *editorColumn(const QList<QWidget *> &parts)
{
    auto *block = new QWidget;
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    for (QWidget *part : parts) {
        if (part)
            layout->addWidget(part);
    }
    return block;
}

} // namespace

QuoteTermsEditorDialog::QuoteTermsEditorDialog(
    TermsEditorDraft draft, Context context, QWidget *parent)
    : ui::Dialog(texts::editPaymentTerms(pageTexts(parent)), parent)
    , _draft(std::move(draft))
    , _context(std::move(context))
{
    setObjectName(u"quoteTermsEditor"_s);
    const AppLocalizations l10n = pageTexts(parent);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"quoteTermsEditorCancel"_s);
    // Save gets no dialog result here, unlike Cancel: it emits saveRequested, so the draft can be
    // refused with the dialog still open.
    _save = addAction(texts::save(l10n), ActionRole::Primary);
    _save->setObjectName(u"quoteTermsEditorSave"_s);
    connect(_save, &ui::Button::clicked, this, &QuoteTermsEditorDialog::saveRequested);
    _refusal = new QLabel;
    _refusal->setObjectName(u"quoteTermsEditorRefusal"_s);
    // Plain text shows a reason literally, even when it contains characters that would otherwise
    // be taken for markup.
    _refusal->setTextFormat(Qt::PlainText);
    _refusal->setWordWrap(true);
    keepTextColor(_refusal, [] { return ui::theme().colors.error; });
    _refusal->hide();
    contentLayout()->addWidget(_refusal);
    _scroll = new QScrollArea;
    _scroll->setObjectName(u"quoteTermsEditorScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The dialog's surface shows through.
    _scroll->viewport()->setAutoFillBackground(false);
    contentLayout()->addWidget(_scroll);
    // Comes last because rebuild() needs the scroll area to exist.
    rebuild();
}

// Blocks a second save request while one is running. The fields stay editable meanwhile.
void QuoteTermsEditorDialog::setSaving(bool saving)
{
    _save->setEnabled(!saving);
}

// An empty reason hides the line again, so the same call clears an earlier refusal.
void QuoteTermsEditorDialog::showRefusal(const QString &reason)
{
    _refusal->setText(reason);
    _refusal->setVisible(!reason.isEmpty());
}

// Replaces the scrolled content with one built from the current draft, keeping the focus and the
// scroll position. Whatever is not in _draft is lost here, so a new field has to write its value
// there.
void QuoteTermsEditorDialog::rebuild()
{
    // The field being typed in is found again by its name in the new content.
    const QWidget *focused = QApplication::focusWidget();
    // The focus sits on the line edit inside a field, while the name is set on the field around
    // it, hence the step to the parent. The name is copied now because the old content is deleted
    // below.
    const QString focusName
        = focused && focused->parentWidget() ? focused->parentWidget()->objectName() : QString();
    const int scrolled = _scroll->verticalScrollBar()->value();
    const bool instalments = _draft.kind == u"installments";
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *description = new ui::TextArea(texts::paymentTermsDescription(l10n), 2);
    description->setObjectName(u"quoteTermsEditorDescription"_s);
    description->setHint(texts::paymentTermsExample(l10n));
    // Set before the signal is connected, so that filling the area does not write back into the
    // draft. The other fields follow the same order.
    description->setText(_draft.description);
    connect(description, &ui::TextArea::textChanged, this,
        [this](const QString &text) { _draft.description = text; });
    // Pay in full has no deposit block, and instalments carry their own due dates, so the single
    // date row is left out for them. Without a date that row's picker opens 30 days from today,
    // and it goes back at most 365 days.
    _body = editorColumn({ editorCaption(texts::paymentTerms(l10n)), kindChoice(),
        _draft.kind == u"pay_in_full" ? nullptr : depositBlock(),
        instalments
            ? nullptr
            : dueDateRow(_draft.dueDate, u"quoteTermsEditorDueDate"_s,
                _draft.dueDate.value_or(_context.today.addDays(30)), _context.today.addDays(-365),
                [this](std::optional<QDate> date) { _draft.dueDate = date; }),
        instalments ? instalmentsBlock() : nullptr, description, invoicingBlock() });
    // Room for the scroll bar.
    _body->layout()->setContentsMargins(0, 0, ui::theme().spacing.md, 0);
    // takeWidget() hands the old content over to the caller, so it must be deleted here or it
    // would leak.
    delete _scroll->takeWidget();
    _scroll->setWidget(_body);
    // After setWidget, which fills the content's background.
    _body->setAutoFillBackground(false);
    // The horizontal scroll bar is off, so the area must be wide enough for the content or its
    // right edge could not be reached.
    _scroll->setMinimumWidth(_body->minimumSizeHint().width() + 16);
    // As tall as the content, within the window; the rest scrolls.
    const int room
        = std::max(240, (parentWidget() ? parentWidget()->window()->height() : 720) - 260);
    // With a window 900 high the limit is 640: content of 500 gets 500, content of 800 gets 640
    // and scrolls. A window of 400 still gives a limit of 240, and without a parent it is 460.
    _scroll->setMinimumHeight(std::min(_body->sizeHint().height(), room));
    _scroll->verticalScrollBar()->setValue(scrolled);
    // Repositions the dialog for its new size once control is back in the event loop. A dialog
    // that is gone or not visible by then is left alone.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
            if (self && self->isVisible())
                self->placeSurface();
        },
        Qt::QueuedConnection);
    // Must return before the search: findChildren() with a null name matches every child, and the
    // focus would jump to some unrelated field.
    if (focusName.isEmpty())
        return;
    for (QWidget *child : _body->findChildren<QWidget *>(focusName)) {
        if (auto *field = qobject_cast<ui::TextField *>(child)) {
            // Puts the cursor at the end without selecting, so that typing goes on instead of
            // replacing the text.
            field->lineEdit()->setFocus();
            field->lineEdit()->end(false);
        }
    }
}

QWidget *QuoteTermsEditorDialog::kindChoice()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *kind = new ui::SegmentedButton;
    kind->setObjectName(u"quoteTermsEditorKind"_s);
    kind->addSegment(texts::payInFull(l10n), u"paid"_s);
    kind->addSegment(texts::customPayment(l10n), u"tune"_s);
    kind->addSegment(texts::installments(l10n), u"calendar_month"_s);
    // A kind missing from the list has index -1 and shows as the first segment. The draft keeps
    // its own value until the user picks another segment.
    kind->setSelected({ int(std::max<qsizetype>(0, kTermsEditorKinds.indexOf(_draft.kind))) });
    connect(kind, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
        if (chosen.isEmpty())
            return;
        const QString next = kTermsEditorKinds.at(*chosen.begin());
        if (next == _draft.kind)
            return;
        _draft.kind = next;
        // The deposit goes, but its percentage and the instalments stay in the draft, so they are
        // there again if the user switches back.
        if (next == u"pay_in_full") {
            _draft.depositRequired = false;
            _draft.depositAmount.reset();
        }
        // Instalments start with one row, and an existing list is kept. Together with the rule
        // that a single row has no remove button, this keeps the list from being emptied here.
        if (next == u"installments" && _draft.instalments.isEmpty())
            _draft.addInstalment(_context.total, _context.today, _context.texts);
        QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
    });
    return kind;
}

// Called when the deposit changes, since that changes the balance left for the instalments, and by
// the button that spreads it evenly. Amounts typed by hand are replaced. The notes are refreshed
// after the amounts because their lines are written from the instalments.
void QuoteTermsEditorDialog::respread()
{
    if (!_draft.instalments.isEmpty())
        _draft.distributeEvenly(_context.total);
    _draft.refreshNotes(_context.texts);
}

QWidget *QuoteTermsEditorDialog::depositBlock()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const QuoteMoneyFormat &money = _context.texts.money;
    const double total = _context.total;
    auto *toggle = new ui::Switch(texts::depositRequired(l10n));
    toggle->setObjectName(u"quoteTermsEditorDeposit"_s);
    toggle->setChecked(_draft.depositRequired);
    // Switching the deposit off clears its amount but not its percentage. Switching it on again
    // works the amount out from that percentage; with a total of zero the amount stays empty.
    connect(toggle, &ui::Switch::toggled, this, [this, total](bool on) {
        _draft.depositRequired = on;
        if (!on)
            _draft.depositAmount.reset();
        else if (!_draft.depositAmount && total > 0)
            _draft.setPercent(_draft.percent, total);
        respread();
        QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
    });
    if (!_draft.depositRequired)
        return toggle;

    auto *mode = new ui::SegmentedButton;
    mode->setObjectName(u"quoteTermsEditorDepositMode"_s);
    // Formats zero and strips digits, separators and spaces, which leaves the currency sign as the
    // label: "$0.00" becomes "$".
    mode->addSegment(money(0).remove(QRegularExpression(u"[\\d.,\\s]"_s)), u"payments"_s);
    mode->addSegment(u"%"_s, u"percent"_s);
    mode->setSelected({ _draft.byPercent ? 1 : 0 });
    connect(mode, &ui::SegmentedButton::selectionChanged, this, [this, total](const QSet<int> &s) {
        const bool byPercent = s.contains(1);
        if (byPercent == _draft.byPercent)
            return;
        // Carries the deposit over to the other way of entering it. An amount of 300 on a total of
        // 1000 becomes 30 percent; back the other way, 30 percent becomes 300. A total of zero
        // skips both, which also avoids dividing by zero.
        _draft.byPercent = byPercent;
        if (byPercent && _draft.depositAmount && total > 0)
            _draft.percent = *_draft.depositAmount / total * 100;
        else if (!byPercent && total > 0)
            _draft.setPercent(_draft.percent, total);
        respread();
        QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
    });

    auto *share = new QLabel;
    share->setObjectName(u"quoteTermsEditorDepositShare"_s);
    keepMutedText(share);
    ui::TextField *field = nullptr;
    if (_draft.byPercent) {
        field = new ui::TextField(texts::depositPercentage(l10n));
        field->setObjectName(u"quoteTermsEditorPercent"_s);
        field->setSuffixText(u"%"_s);
        InputFormatterBinding::bind(
            field->lineEdit(), { std::make_shared<NumericInputFormatter>(2) });
        // Connecting the handler before this line would store the rounded text: 33.333 percent
        // would become 33.3 in the draft.
        field->setText(editorPercentText(_draft.percent));
        if (total > 0)
            share->setText(money(_draft.depositAmount.value_or(total * _draft.percent / 100)));
        // Empty or unreadable input counts as 0 percent. The share label is updated directly,
        // because rebuilding at each keystroke would replace the field being typed in.
        connect(field, &ui::TextField::textChanged, this, [this, total, share](const QString &t) {
            bool ok = false;
            const double read = t.toDouble(&ok);
            _draft.setPercent(ok ? read : 0, total);
            respread();
            if (total > 0)
                share->setText(_context.texts.money(total * _draft.percent / 100));
        });
        // Once the entry is finished, the rebuild brings the balance and the instalment rows in
        // line with the new deposit.
        connect(field, &ui::TextField::editingFinished, this, &QuoteTermsEditorDialog::rebuild,
            Qt::QueuedConnection);
    } else {
        field = moneyField(texts::depositAmount(l10n), money.currency, u"quoteTermsEditorAmount"_s);
        if (_draft.depositAmount)
            field->setText(CurrencyInputFormatter::format(money.currency, *_draft.depositAmount));
        // Shows the reverse of the percentage view: 300 on a total of 1000 reads 30.0%. A missing
        // amount counts as 0, and without a positive total the label stays empty.
        const auto showShare = [this, total, share] {
            if (total > 0) {
                share->setText(
                    QString::number(_draft.depositAmount.value_or(0) / total * 100, 'f', 1)
                    + u"% "_s + texts::total(pageTexts(parentWidget())).toLower());
            }
        };
        showShare();
        connect(field, &ui::TextField::textChanged, this, [this, showShare](const QString &t) {
            // Zero or less is stored as no amount at all, not as a deposit of 0.
            const double read = CurrencyInputFormatter::parse(t);
            _draft.depositAmount = read > 0 ? std::optional(read) : std::nullopt;
            respread();
            showShare();
        });
        connect(field, &ui::TextField::editingFinished, this, &QuoteTermsEditorDialog::rebuild,
            Qt::QueuedConnection);
    }
    auto *note = new ui::TextField;
    note->setObjectName(u"quoteTermsEditorDepositNote"_s);
    note->setHint(texts::paymentTermsDescription(l10n));
    note->setText(_draft.depositNote);
    // Marks the note as typed by the user. Since the text is set before this connection, filling
    // in a generated note does not count as typing.
    connect(note, &ui::TextField::textChanged, this, [this](const QString &text) {
        _draft.depositNote = text;
        _draft.depositNoteTyped = true;
    });
    return editorColumn({ toggle, mode, field, share, note, paidBlock() });
}

// Offers to mark the deposit as paid, with the method and reference. A user who may not record
// deposits gets nothing, unless the deposit was paid before; then the block appears with its
// controls disabled.
QWidget *QuoteTermsEditorDialog::paidBlock()
{
    if (!_context.mayRecordDeposit && !_draft.paidBefore)
        return nullptr;
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *paid = new ui::Switch(texts::markAsPaid(l10n));
    paid->setObjectName(u"quoteTermsEditorPaid"_s);
    paid->setChecked(_draft.paid);
    // A paid deposit is a recorded payment: it is changed where the payments are, not here.
    paid->setEnabled(!_draft.paidBefore && _context.mayRecordDeposit);
    connect(paid, &ui::Switch::toggled, this, [this](bool on) {
        _draft.paid = on;
        // Method and reference describe a payment, so they are cleared with it and do not come
        // back if the switch is turned on again.
        if (!on) {
            _draft.method.reset();
            _draft.reference.clear();
        }
        QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
    });
    if (!_draft.paid)
        return paid;
    auto *method = new ui::Dropdown(texts::depositPaymentMethod(l10n));
    method->setObjectName(u"quoteTermsEditorMethod"_s);
    for (const QString &code : kDepositMethods)
        method->addItem(paymentMethodLabel(code, l10n), code);
    // No method, or a stored code missing from the list, gives -1 and leaves the dropdown without
    // a selection.
    method->setCurrentIndex(_draft.method ? int(kDepositMethods.indexOf(*_draft.method)) : -1);
    method->setEnabled(!_draft.paidBefore);
    connect(method, &ui::Dropdown::currentIndexChanged, this, [this](int index) {
        _draft.method = index >= 0 ? std::optional(kDepositMethods.at(index)) : std::nullopt;
    });
    auto *reference = new ui::TextField(texts::depositPaymentReference(l10n));
    reference->setObjectName(u"quoteTermsEditorReference"_s);
    reference->setText(_draft.reference);
    reference->setEnabled(!_draft.paidBefore);
    connect(reference, &ui::TextField::textChanged, this,
        [this](const QString &text) { _draft.reference = text; });
    auto *subtitle = editorCaption(texts::depositPaid(l10n), true);
    return editorColumn({ paid, subtitle, method, reference });
}

// Builds a date button with a clear button beside it once a date is set. The picked function
// receives the new date, or none when cleared, and writes it to the draft. It is copied into the
// handlers because they run long after this call; date is read only while building.
QWidget *QuoteTermsEditorDialog::dueDateRow(const std::optional<QDate> &date, const QString &name,
    QDate start, QDate first, std::function<void(std::optional<QDate>)> picked)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pick = new ui::Button(date ? _context.texts.date(*date) : texts::dueDateLabel(l10n),
        ui::Button::Variant::Outlined);
    pick->setObjectName(name);
    pick->setIconName(u"calendar_today"_s);
    layout->addWidget(pick, 1);
    connect(pick, &ui::Button::clicked, this, [this, start, first, picked] {
        const AppLocalizations l10n = pageTexts(parentWidget());
        // A start before the earliest date is moved up to it: with a stored date of 1 March and an
        // earliest date of 10 March, the picker opens on 10 March.
        ui::DatePicker picker(
            { texts::dueDateLabel(l10n), texts::confirm(l10n), texts::cancel(l10n) },
            std::max(start, first), this);
        picker.setRange(first, _context.today.addDays(1095));
        if (picker.exec() != QDialog::Accepted)
            return;
        picked(picker.selectedDate());
        QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
    });
    if (date) {
        auto *clear = new ui::IconButton(u"close"_s);
        clear->setObjectName(name + u"Clear"_s);
        connect(clear, &ui::IconButton::clicked, this, [this, picked] {
            picked(std::nullopt);
            QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
        });
        layout->addWidget(clear);
    }
    return editorColumn({ editorCaption(texts::dueDateLabel(l10n)), row });
}

// Builds the balance, the running sum and the rows of the instalments. The handlers hold a row's
// index and the balance as they were when built, so adding, removing or spreading must be followed
// by a rebuild.
QWidget *QuoteTermsEditorDialog::instalmentsBlock()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const QuoteMoneyFormat &money = _context.texts.money;
    const double balance = _draft.balance(_context.total);
    auto *summary
        = editorCaption(texts::balanceToDistribute(l10n) + u": "_s + money(balance), true);
    summary->setObjectName(u"quoteTermsEditorBalance"_s);
    auto *sum = new QLabel;
    sum->setObjectName(u"quoteTermsEditorSum"_s);
    const auto showSum = [this, sum, balance] {
        double added = 0;
        for (const TermsInstalment &instalment : _draft.instalments)
            added += instalment.amount;
        sum->setText(texts::installmentsTotal(pageTexts(parentWidget())) + u": "_s
            + _context.texts.money(added));
        // The tolerance absorbs tiny floating-point differences in the sum. With a balance of 700,
        // amounts of 350 and 340 add up to 690 and turn the line to the error colour.
        const bool off = std::abs(added - balance) > 0.01;
        if (off)
            keepTextColor(sum, [] { return ui::theme().colors.error; });
        else
            keepTextColor(sum, [] { return ui::theme().colors.primary; });
    };
    showSum();
    auto *spread = new ui::Button(texts::distributeEvenly(l10n), ui::Button::Variant::Text);
    spread->setObjectName(u"quoteTermsEditorSpread"_s);
    spread->setIconName(u"auto_fix_high"_s);
    connect(spread, &ui::Button::clicked, this, [this] {
        respread();
        QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
    });
    QList<QWidget *> parts { summary, sum, editorCaption(texts::installmentBreakdown(l10n)),
        spread };
    for (int i = 0; i < _draft.instalments.size(); ++i) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(_context.texts.instalmentLabel(i + 1));
        label->setFixedWidth(72);
        layout->addWidget(label);
        auto *amount = moneyField({}, money.currency, u"quoteTermsEditorInstalment%1"_s.arg(i));
        amount->setText(
            CurrencyInputFormatter::format(money.currency, _draft.instalments[i].amount));
        // Changes this instalment and the sum line alone; the other amounts are not spread again,
        // so the user can set them one by one.
        connect(amount, &ui::TextField::textChanged, this, [this, i, showSum](const QString &t) {
            _draft.instalments[i].amount = CurrencyInputFormatter::parse(t);
            showSum();
        });
        layout->addWidget(amount, 1);
        // The last remaining instalment cannot be removed.
        if (_draft.instalments.size() >= 2) {
            auto *remove = new ui::IconButton(u"remove_circle_outline"_s);
            remove->setObjectName(u"quoteTermsEditorRemove%1"_s.arg(i));
            remove->setContentColor(ui::theme().colors.error);
            connect(remove, &ui::IconButton::clicked, this, [this, i] {
                _draft.removeInstalment(i, _context.total, _context.texts);
                QMetaObject::invokeMethod(
                    this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
            });
            layout->addWidget(remove);
        }
        parts.append(row);
        // Without a date the picker opens 30 days later for each row, so the third instalment
        // starts at 90 days from today. Dates before today are not offered.
        parts.append(dueDateRow(_draft.instalments[i].due, u"quoteTermsEditorDue%1"_s.arg(i),
            _draft.instalments[i].due.value_or(_context.today.addDays((i + 1) * 30)),
            _context.today, [this, i](std::optional<QDate> date) {
                _draft.instalments[i].due = date;
                // The note is rewritten for the new date unless the user typed it. An index with
                // no stored flag reads as not typed.
                if (i < _draft.instalmentNotes.size() && !_draft.typedNotes.value(i))
                    _draft.instalmentNotes[i]
                        = _context.texts.instalmentLine(i, _draft.instalments[i]);
            }));
        // The notes can be fewer than the instalments; a row without one gets no note field, which
        // also keeps the index below valid.
        if (i < _draft.instalmentNotes.size()) {
            auto *note = new ui::TextField;
            note->setObjectName(u"quoteTermsEditorNote%1"_s.arg(i));
            note->setHint(texts::paymentTermsDescription(l10n));
            note->setText(_draft.instalmentNotes[i]);
            connect(note, &ui::TextField::textChanged, this, [this, i](const QString &text) {
                _draft.instalmentNotes[i] = text;
                _draft.typedNotes[i] = true;
            });
            parts.append(note);
        }
    }
    auto *add = new ui::Button(texts::addInstallment(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"quoteTermsEditorAdd"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, [this] {
        _draft.addInstalment(_context.total, _context.today, _context.texts);
        QMetaObject::invokeMethod(this, &QuoteTermsEditorDialog::rebuild, Qt::QueuedConnection);
    });
    parts.append(add);
    return editorColumn(parts);
}

// Chooses how this quote is invoiced. No value in the draft means the company default, which is
// why the first item carries no code and index 0 clears the choice.
QWidget *QuoteTermsEditorDialog::invoicingBlock()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *choice = new ui::Dropdown(texts::invoicing(l10n));
    choice->setObjectName(u"quoteTermsEditorInvoicing"_s);
    choice->addItem(texts::companyDefaultLabel(l10n));
    choice->addItem(texts::invoicingOverrideSingle(l10n), u"proportional"_s);
    choice->addItem(texts::invoicingOverrideDepositFinal(l10n), u"last_invoice"_s);
    // A stored choice of another kind reads as the company default until changed.
    const int index = _draft.invoicing == u"proportional" ? 1
        : _draft.invoicing == u"last_invoice"             ? 2
                                                          : 0;
    // Set before the handler is connected, so a stored choice that merely reads as the default is
    // not erased by opening the dialog.
    choice->setCurrentIndex(index);
    auto *hint = editorCaption(texts::invoicingOverrideHint(l10n), true);
    connect(choice, &ui::Dropdown::currentIndexChanged, this, [this, choice, hint](int chosen) {
        _draft.invoicing
            = chosen > 0 ? std::optional(choice->currentValue().toString()) : std::nullopt;
        hint->setVisible(_draft.invoicing.has_value());
    });
    QWidget *column = editorColumn({ editorCaption(texts::invoicing(l10n)),
        editorCaption(texts::companyDefaultLabel(l10n) + u": "_s + _context.companyInvoicing, true),
        choice, hint });
    // Done after the column has taken the hint as its child: showing a widget that has no parent
    // would open it as a window of its own.
    hint->setVisible(_draft.invoicing.has_value());
    return column;
}
