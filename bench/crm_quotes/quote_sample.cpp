/*
 * Builds a deterministic quote whose number changes only its id, project and name, so the samples
 * stay nearly equal in size.
 */
#include "quote_sample.h"

#include <string>

nlohmann::ordered_json sampleQuote(int number)
{
    using Json = nlohmann::ordered_json;
    Json items = Json::array();
    for (int line = 1; line <= 3; ++line) {
        items.push_back({ { "type", "cabinet" },
            { "name", "Base cabinet B" + std::to_string(line * 12) }, { "qty", line },
            { "unit_price", 189.5 * line }, { "total", 189.5 * line * line }, { "unit", "ea" },
            { "discount_type", "none" }, { "discount_value", 0 }, { "tax_category", "goods" } });
    }
    // Project ids run from 1 to 97: number 96 gives 97, and number 97 gives 1 again.
    return { { "id", std::to_string(number) }, { "company_id", "1" },
        { "project_id", std::to_string(number % 97 + 1) }, { "client_id", "7" },
        { "name", "Kitchen remodel quote " + std::to_string(number) }, { "status", "sent" },
        { "currency", "USD" }, { "subtotal", 2653.0 }, { "tax", 212.24 }, { "total", 2865.24 },
        { "discount_value", 0 }, { "discount_amount", 0 }, { "line_items", items },
        { "notes", "Soft-close hinges, crown moulding on the upper run, filler strips as needed." },
        { "valid_until", "2026-01-31" }, { "created_at", "2025-12-01T10:00:00.000000Z" },
        { "updated_at", "2025-12-02T10:00:00.000000Z" } };
}
