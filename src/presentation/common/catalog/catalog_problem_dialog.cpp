#include "presentation/common/catalog/catalog_problem_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/catalog/catalog_problem_manager.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProblemNoteLines = 3;

} // namespace

CatalogProblemDialog::CatalogProblemDialog(const CatalogProblem &problem, QWidget *parent)
    : ui::Dialog(problem.sku ? texts::catReportItemTitle(pageTexts(parent), *problem.sku)
                             : texts::catReportLineTitle(pageTexts(parent)),
        parent)
    , _reason(problem.sku ? u"price"_s : u"missing"_s)
    , _note(nullptr)
{
    setObjectName(u"catalog-problem"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    QVBoxLayout *content = contentLayout();
    auto *line = plainTextLabel(this, "catalog-problem-line", theme.text.bodySmall);
    line->setWordWrap(true);
    line->setText(problem.lineTitle);
    keepMutedText(line);
    content->addWidget(line);
    auto *reasons = new QWidget(this);
    auto *flow = new ui::FlowLayout(reasons, theme.spacing.sm);
    flow->setContentsMargins({});
    for (const QString &reason : catalogProblemReasons()) {
        auto *chip
            = new ui::Chip(texts::catReportReason(l10n, reason), ui::Chip::Kind::Choice, reasons);
        chip->setObjectName(u"catalog-problem-"_s + reason);
        chip->setProperty("reason", reason);
        connect(chip, &ui::Chip::clicked, this, [this, reason] { choose(reason); });
        flow->addWidget(chip);
        _chips.append(chip);
    }
    content->addWidget(reasons);
    _note = new ui::TextArea(texts::catReportNote(l10n), kProblemNoteLines, this);
    _note->setObjectName(u"catalog-problem-note"_s);
    _note->setHint(texts::catReportNoteHint(l10n));
    content->addWidget(_note);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"catalog-problem-cancel"_s);
    addAction(texts::catReportSend(l10n), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"catalog-problem-send"_s);
    choose(_reason);
}

QString CatalogProblemDialog::note() const
{
    return _note->text();
}

void CatalogProblemDialog::choose(const QString &reason)
{
    _reason = reason;
    for (ui::Chip *chip : _chips)
        chip->setChecked(chip->property("reason").toString() == reason);
}

QCoro::Task<> reportCatalogProblem(
    QWidget *context, state::Container &scope, CatalogProblem problem)
{
    QPointer guard(context);
    QPointer dialog = new CatalogProblemDialog(problem, context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto answer = std::make_shared<std::optional<std::pair<QString, QString>>>();
    QObject::connect(dialog, &QDialog::accepted, dialog,
        [answer, raw = dialog.data()] { *answer = std::pair(raw->reason(), raw->note()); });
    dialog->open();
    co_await DialogClosed(dialog);
    if (!guard || !*answer)
        co_return;
    problem.reason = (*answer)->first;
    problem.note = (*answer)->second;
    const auto reports = scope.notifier(catalogProblemManagerProvider);
    runAction(guard, [reports, problem]() { return reports->report(problem); }, { .done = [guard] {
        if (guard)
            SnackBarHelper::showSuccess(guard, texts::catReportSent(pageTexts(guard)));
    } });
}
