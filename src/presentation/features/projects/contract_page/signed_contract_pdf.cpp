/*
 * Shows a loader until the signed PDF has arrived, then its pages or an error text. The
 * constructor puts the loader into the stack, the first showEvent starts load(), and load() adds
 * its result to the same stack and switches to it. Since _started is not reset, this widget loads
 * at most once, also after a failure.
 */
#include "presentation/features/projects/contract_page/signed_contract_pdf.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/debug_log.h"
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "ui/page_scroll.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSignedPdfPageWidth = 520;

} // namespace

SignedContractPdf::SignedContractPdf(state::Scope &scope, QString contractId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _contractId(std::move(contractId))
    , _stack(new QStackedLayout(this))
{
    setObjectName(u"signedContractPdf"_s);
    _stack->addWidget(new AppLoader(40));
}

void SignedContractPdf::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_started)
        return;
    // Show events come again whenever the widget is hidden and shown. Setting the flag before
    // load() also keeps a second one from starting another fetch while the first still runs.
    _started = true;
    load();
}

void SignedContractPdf::load()
{
    runForOwner(this, [this]() -> QCoro::Task<void> {
        // Taken before the await, because the widget may be destroyed while the fetch runs.
        const QPointer<SignedContractPdf> self(this);
        QByteArray bytes;
        std::exception_ptr failure;
        try {
            bytes = co_await loadSignedContractPdf(_scope, _contractId);
        } catch (...) {
            // Only kept here and handled below, so that the one check of `self` covers success and
            // failure alike.
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        QWidget *shown = nullptr;
        if (failure) {
            debugLog(u"Error loading signed PDF: "_s + friendlyErrorMessage(failure));
            auto *error
                = new QLabel(u"Error loading signed PDF: "_s + friendlyErrorMessage(failure));
            error->setObjectName(u"signedContractPdfError"_s);
            error->setWordWrap(true);
            error->setAlignment(Qt::AlignCenter);
            error->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
                ui::theme().spacing.lg, ui::theme().spacing.lg);
            setTextColor(error, QColor::fromRgba(fixedcolors::kBrick));
            shown = error;
        } else {
            auto *scroll = new QScrollArea;
            scroll->setObjectName(u"signedContractPdfPages"_s);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            ui::setScrolledPage(scroll, new PdfPageView(bytes, kSignedPdfPageWidth));
            shown = scroll;
        }
        _stack->addWidget(shown);
        // Adding to a stack that already has a page does not change the page shown; without this
        // call the loader would stay in front.
        _stack->setCurrentWidget(shown);
    });
}
