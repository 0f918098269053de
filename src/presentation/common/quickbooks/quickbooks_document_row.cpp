/*
 * Builds the row of one document held in QuickBooks: title and detail on the left, then the mark
 * for a document the app already holds, the button that opens it and, where allowed, the import
 * button. The row is a snapshot without members of its own. Its owner builds a new one when an
 * import starts or ends.
 */
#include "presentation/common/quickbooks/quickbooks_document_row.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/quickbooks/quickbooks_address.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/quickbooks/quickbooks_only_rules.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDocRowIcon = 14;

// Plain text keeps document numbers and other data from being read as markup by QLabel.
QLabel *docRowLabel(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

QbDocRow::QbDocRow(state::Scope &scope, const QbOnlyRow &row,
    const std::function<QString(double)> &money, bool importing, std::function<void()> onImport,
    QWidget *parent)
    : QWidget(parent)
{
    // The id makes the name distinct per document: id 42 gives "qbDocRow_42".
    setObjectName(u"qbDocRow_"_s + row.quickbooksId);
    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    auto *lines = new QVBoxLayout;
    QString title = qbOnlyEntityLabel(l10n, row);
    // The number is optional and may also be empty; either way the title is the bare type, without
    // a trailing space.
    if (row.docNumber && !row.docNumber->isEmpty())
        title += u' ' + *row.docNumber;
    auto *heading = docRowLabel(title, u"qbDocTitle"_s);
    QFont medium = ui::theme().font(ui::theme().text.bodySmall);
    medium.setWeight(QFont::Medium);
    heading->setFont(medium);
    lines->addWidget(heading);
    auto *detail = docRowLabel(qbOnlyDetailLine(l10n, row, money), u"qbDocDetail"_s);
    detail->setFont(ui::theme().font(ui::theme().text.labelSmall));
    keepMutedText(detail);
    lines->addWidget(detail);
    layout->addLayout(lines, 1);

    if (row.inApp) {
        const QColor green = qbToneColor(QbTone::success);
        auto *check = new QLabel;
        check->setPixmap(ui::icon(u"check"_s, readableAccent(green), kDocRowIcon)
                             .pixmap(kDocRowIcon, kDocRowIcon));
        layout->addWidget(check);
        QString held = texts::qbCustomerDocsInApp(l10n);
        if (row.localNumber && !row.localNumber->isEmpty())
            held += u" · "_s + *row.localNumber;
        auto *inApp = docRowLabel(held, u"qbDocInApp"_s);
        inApp->setFont(ui::theme().font(ui::theme().text.labelSmall));
        keepAccentText(inApp, green);
        layout->addWidget(inApp);
    }
    auto *open = new ui::IconButton(u"open_in_new"_s);
    open->setObjectName(u"qbDocOpen"_s);
    open->setToolTip(texts::viewOnQuickbooks(l10n));
    // The path is worked out now and captured by value, since `row` is only borrowed for the
    // constructor. `scope` is captured by reference and must outlive the row.
    connect(open, &ui::IconButton::clicked, this,
        [this, &scope, path = qbOnlyDocPath(row)] { openInQuickBooks(this, scope, path); });
    layout->addWidget(open);
    // Both are needed: an action from the owner and a document that qualifies. The open button is
    // in place by now, so it does not depend on either.
    if (!onImport || !qbOnlyImportable(row))
        return;
    auto *import = new ui::IconButton(importing ? u"hourglass_top"_s : u"download"_s);
    import->setObjectName(u"qbDocImport"_s);
    import->setToolTip(texts::qbOnlyImport(l10n));
    import->setEnabled(!importing);
    import->setContentColor(readableAccent(qbToneColor(QbTone::warning)));
    // The button was disabled above if an import is running, so a click cannot start it twice.
    connect(import, &ui::IconButton::clicked, this, std::move(onImport));
    layout->addWidget(import);
}
