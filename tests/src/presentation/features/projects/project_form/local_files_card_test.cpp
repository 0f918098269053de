// The project form's files card writes sizes and counts in the page's language. Texts are read
// once the rebuilt body has been shown.

#include "presentation/features/projects/project_form/local_files_card.h"

#include "ui/text_field.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace localfilescardtest {

// isVisible() also needs the parents to be shown, so labels of a hidden part of the card are left
// out.
QStringList shownTexts(const QWidget &root)
{
    QStringList texts;
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (label->isVisible())
            texts.append(label->text());
    return texts;
}

TEST(LocalFilesCard, SizesAndFolderCountsFollowTheLanguage)
{
    struct Case {
        const char *language;
        const char *country;
        QString size;
        QString oneFile;
    };
    const QList<Case> cases { { "en", "US", u"1.5 KB"_s, u"1 file"_s },
        { "pt", "BR", u"1,5 KB"_s, u"1 arquivo"_s }, { "es", "ES", u"1,5 KB"_s, u"1 archivo"_s } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // A new card for each language starts without folders, which the wait for exactly one
        // folder below relies on.
        LocalFilesCard card(
            AppLocalizations(QString::fromLatin1(c.language), QString::fromLatin1(c.country)));
        card.resize(500, 700);
        card.show();
        card.createFolder();
        // Looked up without waiting, so createFolder() has to have built the field by the time it
        // returns.
        auto *name = card.findChild<ui::TextField *>(u"projectFilesFolderName"_s);
        ASSERT_NE(name, nullptr);
        name->setText(u"Plans"_s);
        auto *create = card.findChild<QAbstractButton *>(u"projectFilesFolderCreate"_s);
        ASSERT_NE(create, nullptr);
        create->click();
        ASSERT_TRUE(testsupport::waitUntil([&] { return card.tree().folders().size() == 1; }));
        // The file must land inside the folder: its size is read here, and the folder's count
        // later from the root.
        card.openFolder(card.tree().folders().first().id);
        // 1536 bytes are 1.5 times 1024, so the text has a decimal sign, a point in English and a
        // comma in Portuguese and Spanish.
        card.addFiles({ { QByteArray(1536, 'x'), u"elevation.pdf"_s } });
        EXPECT_TRUE(testsupport::waitUntil([&] { return shownTexts(card).contains(c.size); }))
            << shownTexts(card).join(u'|').toStdString();
        auto *root = card.findChild<QAbstractButton *>(u"projectFilesCrumbRoot"_s);
        ASSERT_NE(root, nullptr);
        // Back at the root the folder is listed instead of its file, with a count in the singular.
        root->click();
        EXPECT_TRUE(testsupport::waitUntil([&] { return shownTexts(card).contains(c.oneFile); }))
            << shownTexts(card).join(u'|').toStdString();
    }
}

} // namespace localfilescardtest
