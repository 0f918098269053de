/*
 * Opens the shortcuts help over a window in three languages and reads its labels back by object
 * name. The counts of categories and shortcuts are the same in each language, while the first
 * category and the footer must come out translated. The last step clicks the close button and
 * checks that the dialog is really deleted, not just hidden.
 */
#include "presentation/common/shell/shortcuts_help_dialog.h"

#include "l10n/localization_scope.h"

#include "ui/buttons/icon_button.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An object name that matches nothing gives an empty list, so a renamed label shows up as a wrong
// count.
QStringList textsOf(const QWidget *root, const QString &objectName)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>(objectName))
        texts << label->text();
    return texts;
}

struct HelpCase {
    const char *name;
    QLocale locale;
    QString firstCategory;
    QString footer;
};

class ShortcutsHelp : public testing::TestWithParam<HelpCase> { };

TEST_P(ShortcutsHelp, ListsEveryCategoryAndShortcutAndClosesFromItsButton)
{
    QWidget window;
    LocalizationScope scope(&window, GetParam().locale);
    window.resize(1000, 800);
    window.show();

    // The pointer turns null when the dialog is deleted, which the last check relies on.
    QPointer<ShortcutsHelpDialog> dialog = showShortcutsHelpDialog(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    const QStringList categories = textsOf(dialog, u"shortcutsCategory"_s);
    // Ends the test on a wrong count, because first() below needs a list that isn't empty.
    ASSERT_EQ(categories.size(), 6);
    EXPECT_EQ(categories.first(), GetParam().firstCategory);
    EXPECT_EQ(textsOf(dialog, u"shortcutLabel"_s).size(), 32);
    EXPECT_TRUE(textsOf(dialog, u"shortcutKeys"_s).contains(u"Ctrl+Shift+F"_s));
    EXPECT_EQ(textsOf(dialog, u"shortcutsHelpFooter"_s), QStringList { GetParam().footer });
    EXPECT_LE(dialog->surface()->width(), 600);
    EXPECT_LE(dialog->surface()->height(), 600);

    QTest::mouseClick(dialog->findChild<ui::IconButton *>(u"shortcutsHelpClose"_s), Qt::LeftButton);
    // Deletions put off with deleteLater() wait for an event loop; this carries them out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, ShortcutsHelp,
    testing::Values(HelpCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
                        u"Global Navigation"_s, u"Press Ctrl+/ to open this help"_s },
        HelpCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"Navegação Global"_s, u"Pressione Ctrl+/ para abrir esta ajuda"_s },
        HelpCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain), u"Navegación Global"_s,
            u"Presione Ctrl+/ para abrir esta ayuda"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
