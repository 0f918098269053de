#pragma once

#include "../../../../core/network/network_fixture.h"

#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace selectorfieldtest {

using Json = nlohmann::ordered_json;

/// A window over a container whose client talks to the scripted server, signed in to company 5.
class SelectorFieldTest : public nettest::SharedClientTest {
protected:
    SelectorFieldTest()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        container.overrideWith(currentCompanyIdProvider,
            [](state::Ref &) { return std::optional<QString>(QStringLiteral("5")); });
        column = new QVBoxLayout(&window);
        window.resize(560, 760);
    }

    template <typename W> W *place(W *widget)
    {
        column->addWidget(widget);
        column->addStretch();
        window.show();
        return widget;
    }

    /// Answers `path` under /api/v1 with an envelope around `data`; a status of 400 or more
    /// answers a failure with a message instead.
    void reply(const QByteArray &method, const QString &path, const Json &data, int status = 200,
        int delayMs = 0)
    {
        Json body = status < 400 ? Json { { "success", true }, { "data", data } }
                                 : Json { { "success", false }, { "message", "Server down" } };
        auto scripted = testsupport::ScriptedReply::json(status, body);
        scripted.delayMs = delayMs;
        server.script(method, QStringLiteral("/api/v1") + path, scripted);
    }

    /// Clicks the searchable field and waits for its sheet.
    static SearchableBottomSheet *openSheet(SearchableDropdownField *field)
    {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(60, 28));
        return field->sheet();
    }

    QWidget window;
    QVBoxLayout *column = nullptr;
};

/// The sheet's rows as shown: a group heading's text, or the name label of an item's row.
inline QStringList sheetRows(SearchableBottomSheet *sheet)
{
    QStringList rows;
    QListWidget *list = sheet->list();
    if (list->isHidden())
        return rows;
    for (int i = 0; i < list->count(); ++i) {
        QWidget *view = list->itemWidget(list->item(i));
        if (view == nullptr) {
            rows.append(list->item(i)->text());
            continue;
        }
        for (const char *name : { "clientName", "accountName", "projectTitle" }) {
            if (auto *label = view->findChild<QLabel *>(QString::fromLatin1(name))) {
                rows.append(label->toolTip());
                break;
            }
        }
    }
    return rows;
}

/// The sheet's message (empty list, nothing found, failure), or empty when it shows rows.
inline QString sheetMessage(SearchableBottomSheet *sheet)
{
    auto *text = sheet->findChild<QLabel *>(QStringLiteral("sheetMessageText"));
    return text != nullptr && text->isVisibleTo(sheet) ? text->text() : QString();
}

/// Clicks the sheet row whose shown name is `name`.
inline bool clickSheetRow(SearchableBottomSheet *sheet, const QString &name)
{
    const int index = int(sheetRows(sheet).indexOf(name));
    if (index < 0)
        return false;
    QListWidget *list = sheet->list();
    const QRect box = list->visualItemRect(list->item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    return true;
}

} // namespace selectorfieldtest
