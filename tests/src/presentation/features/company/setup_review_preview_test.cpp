/*
 * Opens the public profile preview from the set-up's review page with a real mouse click and reads
 * the dialog's labels. A timer queued before the click does the reading and closes the dialog,
 * because the test itself is held inside the click while the dialog is open.
 */
#include "presentation/features/company/widgets/profile/company_preview_dialog.h"
#include "presentation/features/company/widgets/setup/setup_review_page.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include "ui/buttons/button.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace setupreviewpreviewtest {

// The preview opened from the review page shows the values as typed, before anything is saved.
TEST(SetupReviewPreview, OpensThePublicProfileWithTheTypedValues)
{
    QWidget window;
    new LocalizationScope(&window, QLocale(u"en"_s));
    window.resize(900, 700);
    auto *page = new SetupReviewPage(AppLocalizations(u"en"_s), &window);
    page->resize(900, 700);
    window.show();
    page->showReview({ .name = u"Oak Shop LLC"_s,
        .tradeName = u"Oak Cabinets"_s,
        .email = u"sales@oak.example"_s,
        .city = u"Austin"_s });

    QStringList shown;
    bool opened = false;
    // Must be queued before the click: it fires in the event loop the dialog runs, and its
    // reject() lets mouseClick return. The captured locals are filled by then, as the checks below
    // need.
    QTimer::singleShot(0, page, [&] {
        auto *dialog = window.findChild<CompanyPreviewDialog *>();
        opened = dialog != nullptr;
        // Without a dialog opened stays false, and the assertion after the click reports it.
        if (!dialog)
            return;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            shown.append(label->text());
        dialog->reject();
    });
    auto *button = page->findChild<ui::Button *>(u"viewPublicProfileButton"_s);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_TRUE(opened);
    EXPECT_TRUE(shown.contains(u"Oak Cabinets"_s)) << shown.join(u" | "_s).toStdString();
    // The labels are joined because the city may be only part of a longer line.
    EXPECT_TRUE(shown.join(u" "_s).contains(u"Austin"_s)) << shown.join(u" | "_s).toStdString();
}

} // namespace setupreviewpreviewtest
