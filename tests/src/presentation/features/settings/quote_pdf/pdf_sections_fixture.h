/*
 * Builds a visible window holding the customizer's cards and plays the part of their owner, so
 * tests can drive real widgets and read the outcome. An action on a control makes its card call
 * the shared update callback, which records the settings in `updates`, replaces `working` and
 * passes them back to the cards through `showSettings`. Tests usually start from `shopSettings`,
 * look widgets up by object name, act on them and compare the recorded settings with a changed
 * copy. The window must be exposed before any input is sent, which the constructor waits for.
 */
#pragma once

#include "presentation/features/settings/quote_pdf/sections/pdf_colors_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_custom_texts_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_document_defaults_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_page_layout_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_section_switches_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_typography_section.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "state/container.h"

#include "support/wait.h"

#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace pdfsectionstest {

/// A cabinet shop's stored look, away from the defaults wherever the cards can show it.
inline QuotePdfSettings shopSettings()
{
    // Parses anew on each call, so tests can change one result and compare it with a fresh one. In
    // the raw string the \n of the address is two characters, which the JSON parser turns into a
    // real line break.
    return QuotePdfSettings::fromJson(nlohmann::ordered_json::parse(R"({
        "primary_color": "#1F3A5F", "accent_color": "#8A5A2B", "text_color": "#2B2B2B",
        "header_bg_color": "#F3EEE6", "table_header_color": "#E4DCCF", "border_color": "#A89F91",
        "font_family": "times", "header_font_size": 22, "body_font_size": 11,
        "footer_font_size": 9, "logo_width": 120.4, "logo_height": 64, "logo_position": "center",
        "margin_size": 36.6, "page_format": "letter", "show_logo": true,
        "show_company_address": true, "show_company_contacts": true, "show_company_phone": false,
        "show_company_email": true, "show_client_info": true, "show_project_info": false,
        "show_project_address": true, "show_project_description": true,
        "project_description_in_notes_box": true, "show_notes": true, "show_valid_until": false,
        "show_footer": true, "show_page_numbers": true, "show_portal_qr_code": false,
        "show_salesperson": true, "show_assigned_user": true, "show_purchase_order": false,
        "default_pricing_mode": "detailed", "default_show_price_details": true,
        "hide_exports_in_files": false, "items_as_table": true, "show_quantities": false,
        "show_signature": true, "header_title": "ESTIMATE",
        "header_address_text": "1180 Birch Lane, Unit 4\nPortland, OR 97214",
        "header_custom_text": "License #CCB-204417", "header_custom_text_font_size": 9,
        "header_custom_text_justify": false, "assigned_user_label": "Project Lead",
        "footer_text": "Oak & Co Cabinetry", "terms_text": "50% deposit, balance on install.",
        "thank_you_message": "Thank you, Marta!",
        "element_styles": {"totals": {"is_bold": true, "font_size": 12.5}},
        "created_at": "2026-03-02T14:05:00.000Z", "updated_at": "2026-11-20T09:41:27.000Z"
    })"));
}

/// The six cards in one scrolled column, over the working settings as the customizer's form
/// keeps them: every change a card hands over becomes the working settings and is shown to
/// every card again.
class PdfSectionsForm {
public:
    explicit PdfSectionsForm(const QuotePdfSettings &initial,
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(900, 1000))
        : working(initial)
    {
        window.resize(size);
        new LocalizationScope(&window, locale);
        auto *scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        // Reaches the cards through members that are assigned only further down, so no card may
        // call it from its constructor. It also runs inside the handler of the card that changed:
        // `showSettings` gets called on that card before its own call returns, and must not hand
        // over again, or the two would recurse.
        const UpdateQuotePdfSettings update = [this](const QuotePdfSettings &changed) {
            updates.append(changed);
            working = changed;
            colors->showSettings(changed);
            typography->showSettings(changed);
            layout->showSettings(changed);
            switches->showSettings(changed);
            defaults->showSettings(changed);
            texts->showSettings(changed);
        };
        colors = new PdfColorsSection(scope, initial, update, content);
        typography = new PdfTypographySection(initial, update, content);
        layout = new PdfPageLayoutSection(initial, update, content);
        switches = new PdfSectionSwitchesSection(initial, update, content);
        defaults = new PdfDocumentDefaultsSection(initial, update, content);
        texts = new PdfCustomTextsSection(initial, update, content);
        for (QWidget *card :
            QList<QWidget *> { colors, typography, layout, switches, defaults, texts })
            column->addWidget(card);
        // The scroll area takes ownership of `content`, which was created without a parent, and
        // with it of the cards.
        scroll->setWidget(content);
        (new QVBoxLayout(&window))->addWidget(scroll);
        window.show();
        // Visibility checks and simulated clicks need a window that is really on screen. This is
        // an EXPECT because the ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T> T *find(const QString &name) const
    {
        T *found = window.findChild<T *>(name);
        // Records the failure but still returns null, as a function with a result cannot use
        // ASSERT; a caller that dereferences the result at once will crash after this message.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    /// Picks the entry of `value` in the dropdown `name` with the mouse.
    void choose(const QString &name, const QString &value)
    {
        auto *field = find<AppDropdownField>(name);
        ASSERT_TRUE(field);
        QTest::mouseClick(field, Qt::LeftButton);
        // The list may open some time after the click, so it is awaited before being read. A
        // failed ASSERT leaves only this method, and the calling test goes on.
        ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() != nullptr; }));
        QListWidget *list = field->overlay()->list();
        // Held as a local copy, so the loop can finish even if the click closes the overlay. Entry
        // i is taken to be row i of the list.
        const QList<DropdownItem> items = field->overlay()->filteredItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).value.toString() == value)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(int(i))).center());
        }
        // A value that no entry carries leads to no click, so the list stays open and this wait
        // reports it.
        ASSERT_TRUE(testsupport::waitUntil([field] { return field->overlay() == nullptr; }));
    }

    // Declared before `window` and so destroyed after it, which keeps the container alive as long
    // as the colors card that was given it.
    state::Container scope;
    QWidget window;
    QuotePdfSettings working;
    // Every hand-over in order, including those that changed nothing.
    QList<QuotePdfSettings> updates;
    // Plain pointers into the window's widget tree, which owns the cards; they must not be deleted
    // here.
    PdfColorsSection *colors;
    PdfTypographySection *typography;
    PdfPageLayoutSection *layout;
    PdfSectionSwitchesSection *switches;
    PdfDocumentDefaultsSection *defaults;
    PdfCustomTextsSection *texts;
};

} // namespace pdfsectionstest
