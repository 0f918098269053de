#pragma once

#include "../quickbooks_screen_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/labels/copyable_text.h"
#include "presentation/common/widgets/rows/info_row_inline.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_sheet_frame.h"

#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/when_shown.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>

namespace browsesheetstest {

using quickbookstest::Json;
using quickbookstest::ScriptedReply;

/// The browse screen's sheets opened over a window of the signed-in shop, one at a time.
class BrowseSheetsTest : public quickbookstest::QuickBooksScreenTest {
protected:
    /// A shown window of `size` in `locale` for a sheet to open over.
    QWidget *host(QSize size = { 1280, 720 }, const QLocale &locale = QLocale(QLocale::English))
    {
        delete window;
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    /// Runs `drive` on the link sheet once it shows; call before the sheet is opened.
    static void whenLinkSheetShown(std::function<void(LinkSheet *)> drive)
    {
        testsupport::whenShown<ui::BottomSheet>([drive](ui::BottomSheet *sheet) {
            auto *body = sheet->findChild<LinkSheet *>();
            ASSERT_NE(body, nullptr);
            drive(body);
        });
    }

    /// Types `text` into the sheet's search field, after what it holds.
    static void type(LinkSheet *sheet, const QString &text)
    {
        QTest::keyClicks(sheet->searchField()->lineEdit(), text);
    }

    static void clearSearch(LinkSheet *sheet)
    {
        QLineEdit *field = sheet->searchField()->lineEdit();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }

    /// Clicks the listed row `shownRow` once the list has laid it out.
    static void clickRow(LinkSheet *sheet, int shownRow)
    {
        QListView *list = sheet->list();
        const QModelIndex index = list->model()->index(shownRow, 0);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return list->isVisible() && list->visualRect(index).isValid(); }));
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    static QStringList shownTitles(const LinkSheet *sheet)
    {
        QStringList titles;
        for (int row = 0; row < sheet->shown().size(); ++row)
            titles << sheet->row(row).title;
        return titles;
    }

    /// The texts of the value rows under `root`.
    static QStringList rowTexts(const QWidget *root)
    {
        QStringList texts;
        for (const InfoRowInline *row : root->findChildren<InfoRowInline *>())
            texts << row->valueText()->text();
        return texts;
    }

    /// Closes the sheet with its header's close button.
    static void closeSheet(QWidget *sheet)
    {
        QTest::mouseClick(sheet->findChild<DialogHeader *>()->closeButton(), Qt::LeftButton);
    }

    /// Opens a sheet by `open` in the light theme and again in the dark one (a sheet takes the
    /// theme's colours when it is built), and saves it once `ready` holds as
    /// build/ui-renders/<name>-light.png and -dark.png, checking that every text on it can be read.
    static void pictureSheet(const QString &name, const std::function<bool(QWidget *)> &ready,
        const std::function<void()> &open)
    {
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            const QString file = name + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            testsupport::whenShown<ui::BottomSheet>([&](ui::BottomSheet *sheet) {
                ASSERT_TRUE(testsupport::waitUntil([&] { return ready(sheet); }))
                    << file.toStdString();
                testsupport::settleWindow(*sheet);
                EXPECT_TRUE(
                    sheet->grab().save(QDir(testsupport::renderFolder())
                                           .absoluteFilePath(file + QStringLiteral(".png"))));
                const QStringList unreadable = testsupport::unreadableTexts(sheet);
                EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                                  << unreadable.join(u'\n').toStdString();
                sheet->reject();
            });
            open();
        }
        ui::applyTheme(ui::Theme::light());
    }
};

/// A language the sheets are pictured in, with the user's locale and currency.
struct RenderLanguage {
    const char *name;
    const char *locale;
    const char *currency;
};

inline const auto kRenderLanguages = testing::Values(RenderLanguage { "en", "en-US", "USD" },
    RenderLanguage { "ptBR", "pt-BR", "BRL" }, RenderLanguage { "es", "es-ES", "EUR" });

inline std::string renderLanguageName(const testing::TestParamInfo<RenderLanguage> &info)
{
    return info.param.name;
}

/// Pictures of the sheets in each language: signed in with the language's locale and currency.
class BrowseSheetPictureTest : public BrowseSheetsTest,
                               public testing::WithParamInterface<RenderLanguage> {
protected:
    void signIn()
    {
        signInToShop(Json { { "locale", GetParam().locale }, { "currency", GetParam().currency } });
    }
    [[nodiscard]] QLocale locale() const { return QLocale(QString::fromLatin1(GetParam().locale)); }
    [[nodiscard]] QString named(const char *what) const
    {
        return QStringLiteral("qb-") + QString::fromLatin1(what) + QStringLiteral("-")
            + QString::fromLatin1(GetParam().name);
    }
};

} // namespace browsesheetstest
