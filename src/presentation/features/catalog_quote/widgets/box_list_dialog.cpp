/*
 * Turns pasted text or a chosen file into boxes matched against the items of one catalog line. The
 * primary button works in two steps: primaryAction() first runs match(), which loads the items and
 * fills `_result`; once something has matched, the next press copies the matches to `_added` and
 * accepts the dialog. A change of the text drops `_result`, so the boxes added belong to the text
 * on show. refresh() derives labels and buttons from `_result`, `_busy` and the text, and must run
 * after a change to the first two.
 */
#include "presentation/features/catalog_quote/widgets/box_list_dialog.h"

#include "core/errors/failure_log.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/catalog_quote/box_list/kit_parser.h"

#include "ui/buttons/button.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBoxListLines = 8;

QLabel *boxListText(const QString &name, const ui::TextStyle &style, QWidget *parent)
{
    // The texts name SKUs the user pasted: shown as they stand.
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

// Passed to keepTextColor() as a function, so the colour is looked up in the current theme at each
// call instead of being stored.
QColor missingSkusColour()
{
    return ui::theme().colors.error;
}

// Adds up quantities, not entries: two matched entries of 2 and 3 boxes give 5, while
// `matched.size()` is 2.
qint64 pastedBoxCount(const BoxListMatch &match)
{
    qint64 count = 0;
    for (const auto &[item, entry] : match.matched)
        count += entry.qty;
    return count;
}

} // namespace

BoxListDialog::BoxListDialog(std::shared_ptr<LayoutPricingHolder> catalog, QString lineId,
    BoxListFilePicker picker, QWidget *parent)
    : ui::Dialog(texts::catalogQuotePasteList(pageTexts(parent)), parent)
    , _catalog(std::move(catalog))
    , _lineId(std::move(lineId))
    , _picker(std::move(picker))
    , _input(new ui::TextArea(QString(), kBoxListLines, this))
    , _openFile(new ui::Button(QString(), ui::Button::Variant::Text, this))
    , _found(boxListText(u"catalog-quote-paste-found"_s, ui::theme().text.labelLarge, this))
    , _missing(boxListText(u"catalog-quote-paste-missing"_s, ui::theme().text.bodySmall, this))
    , _primary(nullptr)
{
    setObjectName(u"catalog-quote-box-list"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const bool metric = layout::ShopUnits::current().metric;
    QVBoxLayout *content = contentLayout();
    auto *hint = boxListText(u"catalog-quote-paste-hint"_s, ui::theme().text.bodySmall, this);
    hint->setText(l10n.catalogQuotePasteListHint());
    keepMutedText(hint);
    content->addWidget(hint);
    _input->setObjectName(u"catalog-quote-paste-input"_s);
    _input->textEdit()->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The sample lines show a quantity in front ("2 B24"), behind ("W3030 x2") and left out
    // ("SB36").
    _input->setHint(metric ? u"2 BASE 40\nWALL 60 x2\nSINK 90"_s : u"2 B24\nW3030 x2\nSB36"_s);
    content->addWidget(_input);
    _openFile->setObjectName(u"catalog-quote-paste-open"_s);
    _openFile->setText(texts::catalogQuotePasteOpenFile(l10n));
    _openFile->setIconName(u"upload_file"_s);
    content->addWidget(_openFile, 0, Qt::AlignLeft);
    content->addWidget(_found);
    keepTextColor(_missing, missingSkusColour);
    content->addWidget(_missing);

    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"catalog-quote-paste-cancel"_s);
    _primary = addAction(texts::catalogQuotePasteMatch(l10n), ActionRole::Primary);
    _primary->setObjectName(u"catalog-quote-paste-primary"_s);
    connect(_primary, &ui::Button::clicked, this, &BoxListDialog::primaryAction);
    connect(_openFile, &ui::Button::clicked, this, &BoxListDialog::openFile);
    connect(_input, &ui::TextArea::textChanged, this, [this] {
        _result.reset();
        refresh();
    });
    // Comes last because refresh() uses `_primary`, which is null until addAction() has returned
    // it.
    refresh();
}

QCoro::Task<QList<std::pair<layout::CatalogItem, BoxListEntry>>> BoxListDialog::ask(
    QWidget *context, std::shared_ptr<LayoutPricingHolder> catalog, QString lineId,
    BoxListFilePicker picker)
{
    QPointer dialog
        = new BoxListDialog(std::move(catalog), std::move(lineId), std::move(picker), context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Outlives the dialog, which deletes itself on closing: the list is read after the wait, when
    // the dialog may be gone. It stays empty unless the dialog was accepted.
    auto added = std::make_shared<QList<std::pair<layout::CatalogItem, BoxListEntry>>>();
    connect(dialog, &QDialog::accepted, dialog,
        [added, raw = dialog.data()] { *added = raw->added(); });
    dialog->open();
    co_await DialogClosed(dialog);
    co_return *added;
}

void BoxListDialog::primaryAction()
{
    // A result without a match does not close the dialog; the press matches the text again.
    if (_result && !_result->matched.isEmpty()) {
        _added = _result->matched;
        accept();
        return;
    }
    match();
}

QCoro::Task<void> BoxListDialog::match()
{
    // The busy check keeps a second press from starting another load while the first is waiting.
    if (_busy || _input->text().trimmed().isEmpty())
        co_return;
    _busy = true;
    refresh();
    QPointer self(this);
    try {
        // The line's items are loaded for the first match and kept in `_matcher`. A failed load
        // leaves it empty, so the next press loads again.
        if (!_matcher) {
            auto loading = _catalog->allItems(_lineId, std::nullopt, std::nullopt);
            const QList<CatalogItem> items = co_await std::move(loading);
            if (!self)
                co_return;
            _matcher.emplace(layoutItemsOf(items));
        }
        // The text is read after the wait, so what was typed during the load is matched too.
        _result = matchBoxList(parseBoxList(_input->text()), *_matcher);
    } catch (...) {
        if (!self)
            co_return;
        SnackBarHelper::showApiError(this, std::current_exception());
    }
    // Reached after a failure as well; otherwise the button for opening a file would stay
    // disabled.
    _busy = false;
    refresh();
}

void BoxListDialog::openFile()
{
    QPointer self(this);
    QString text;
    try {
        // The picker may run the event loop while its own window is open, so this dialog can be
        // gone when it returns. An empty file is treated like no choice.
        const std::optional<QByteArray> bytes = _picker(this);
        if (!self || !bytes || bytes->isEmpty())
            return;
        // A kit becomes list text in the input, so the user can edit it and it takes the same way
        // through match() as a pasted list.
        text = isKitFile(*bytes) ? kitListText(parseKit(*bytes)) : QString::fromUtf8(*bytes);
    } catch (...) {
        // A damaged drawing or an unreadable file: the text typed so far stays.
        logIgnoredFailure(u"[BoxList] reading the chosen file"_s, std::current_exception());
        if (self)
            SnackBarHelper::showError(this, texts::catalogQuotePasteNothing(pageTexts(this)));
        return;
    }
    _input->setText(text);
    _result.reset();
    refresh();
}

void BoxListDialog::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    _openFile->setEnabled(!_busy);
    const bool adding = _result && !_result->matched.isEmpty();
    _primary->setText(adding ? texts::catalogQuotePasteAdd(l10n, pastedBoxCount(*_result))
                             : texts::catalogQuotePasteMatch(l10n));
    _primary->setEnabled(adding || (!_busy && !_input->text().trimmed().isEmpty()));
    _found->setVisible(_result.has_value());
    _missing->setVisible(_result && !_result->missing.isEmpty());
    if (!_result)
        return;
    // Neither matched nor missing entries means that the text held no box entry, which gets its
    // own message instead of a count of 0.
    const bool read = !_result->matched.isEmpty() || !_result->missing.isEmpty();
    _found->setText(read
            ? texts::catalogQuotePasteFound(l10n, pastedBoxCount(*_result), _result->matched.size())
            : texts::catalogQuotePasteNothing(l10n));
    QStringList missing;
    for (const BoxListEntry &entry : _result->missing)
        missing.append(entry.sku);
    _missing->setText(texts::catalogQuotePasteMissing(l10n, missing.join(u", "_s)));
}
