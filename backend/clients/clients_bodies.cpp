#include "backend/clients/clients_bodies.h"

#include "backend/server/body_shape.h"

namespace backend {

const BodyShape &clientBody()
{
    static const BodyShape shape {
        optional("name", FieldShape::text(255)),
        optional("type", FieldShape::choice({ "customer", "dealer" })),
        optional("status", FieldShape::choice({ "active", "inactive" })),
        optional("dealer_type",
            FieldShape::choice({ "contractor", "dealer", "designer", "other" }).orNull()),
        optional("dealer_type_custom", FieldShape::shortText().orNull()),
        optional("account_id", FieldShape::reference().orNull()),
        optional("account_name", FieldShape::shortText().orNull()),
        optional("create_account", FieldShape::boolean()),
        optional("price_list_id", FieldShape::reference().orNull()),
        optional("default_pricing_tier_id", FieldShape::reference().orNull()),
        optional("discount_percentage", FieldShape::percent().orNull()),
        optional("email", FieldShape::shortText().orNull()),
        optional("locale", FieldShape::text(35).orNull()),
        optional("phone", FieldShape::shortText().orNull()),
        optional("cell", FieldShape::shortText().orNull()),
        optional("phone2", FieldShape::shortText().orNull()),
        optional("cell_phone", FieldShape::shortText().orNull()),
        optional("contact_name", FieldShape::shortText().orNull()),
        optional("address", FieldShape::text(500).orNull()),
        optional("address_line_2", FieldShape::shortText().orNull()),
        optional("city", FieldShape::shortText().orNull()),
        optional("state", FieldShape::shortText().orNull()),
        optional("zip_code", FieldShape::shortText().orNull()),
        optional("country", FieldShape::shortText().orNull()),
        optional("latitude", FieldShape::number(-90, 90).orNull()),
        optional("longitude", FieldShape::number(-180, 180).orNull()),
        optional("place_id", FieldShape::shortText().orNull()),
        optional("formatted_address", FieldShape::text(500).orNull()),
        optional("notes", FieldShape::text(2000).orNull()),
        optional("source", FieldShape::shortText().orNull()),
        optional("salesperson", FieldShape::shortText().orNull()),
        // Counted by the service from the client's activities, which the stand-in keeps no
        // record of: it keeps what it is given.
        optional("days_since_last_activity", FieldShape::integer(0, 1000000).orNull()),
        optional("tags", FieldShape::arrayOf(FieldShape::text(255), 100)),
        optional("avatar_url", FieldShape::text(2048).orNull()),
        // Sent with the form; the client's own actions change them once it exists.
        optional("po_required", FieldShape::boolean()),
        optional("credit_limit", FieldShape::money().orNull()),
        optional("credit_limit_enabled", FieldShape::boolean()),
        optional("credit_limit_notes", FieldShape::text(2000).orNull()),
        optional("tax_exempt", FieldShape::boolean()),
        optional("surcharge_override", FieldShape::boolean().orNull()),
        optional("commission_enabled", FieldShape::boolean()),
        optional("commission_type", FieldShape::choice({ "inclusive", "deductive" }).orNull()),
        optional(
            "commission_rate_type", FieldShape::choice({ "percentage", "fixed", "both" }).orNull()),
        optional("commission_percentage", FieldShape::percent().orNull()),
        optional("commission_fixed_amount", FieldShape::money().orNull()),
        optional("commission_visible_to_customer", FieldShape::boolean()),
        optional("commission_notes", FieldShape::text(2000).orNull()),
    };
    return shape;
}

const BodyShape &accountBody()
{
    static const BodyShape shape {
        optional("name", FieldShape::text(255)),
        // The company's own account types name them.
        optional("type", FieldShape::text(100).orNull()),
        optional("status", FieldShape::choice({ "active", "inactive" }).orNull()),
        optional("email", FieldShape::shortText().orNull()),
        optional("locale", FieldShape::text(35).orNull()),
        optional("phone", FieldShape::shortText().orNull()),
        optional("cell", FieldShape::shortText().orNull()),
        optional("fax", FieldShape::shortText().orNull()),
        optional("website", FieldShape::text(2048).orNull()),
        optional("tax_id", FieldShape::shortText().orNull()),
        optional("notes", FieldShape::text(2000).orNull()),
        optional("address", FieldShape::text(500).orNull()),
        optional("address_line_2", FieldShape::shortText().orNull()),
        optional("city", FieldShape::shortText().orNull()),
        optional("state", FieldShape::shortText().orNull()),
        optional("zip_code", FieldShape::shortText().orNull()),
        optional("country", FieldShape::shortText().orNull()),
        optional("latitude", FieldShape::number(-90, 90).orNull()),
        optional("longitude", FieldShape::number(-180, 180).orNull()),
        optional("place_id", FieldShape::shortText().orNull()),
        optional("formatted_address", FieldShape::text(500).orNull()),
        optional("po_required", FieldShape::boolean()),
        optional("tax_exempt", FieldShape::boolean()),
        optional("surcharge_override", FieldShape::boolean().orNull()),
        optional("avatar_url", FieldShape::text(2048).orNull()),
        optional("default_tax_rate_id", FieldShape::reference().orNull()),
        optional("discount_percentage", FieldShape::percent().orNull()),
        optional("payment_terms", FieldShape::shortText().orNull()),
        optional("default_price_list_id", FieldShape::reference().orNull()),
        optional("lock_price_list", FieldShape::boolean()),
        optional("default_project_manager_id", FieldShape::reference().orNull()),
        optional("credit_limit_enabled", FieldShape::boolean()),
        optional("credit_limit", FieldShape::money().orNull()),
        optional("credit_limit_notes", FieldShape::text(2000).orNull()),
        optional("create_client", FieldShape::boolean()),
        optional("default_commission_enabled", FieldShape::boolean()),
        optional(
            "default_commission_type", FieldShape::choice({ "inclusive", "deductive" }).orNull()),
        optional("default_commission_rate_type",
            FieldShape::choice({ "percentage", "fixed", "both" }).orNull()),
        optional("default_commission_percentage", FieldShape::percent().orNull()),
        optional("default_commission_fixed_amount", FieldShape::money().orNull()),
    };
    return shape;
}

const BodyShape &contactBody()
{
    static const BodyShape shape {
        optional("first_name", FieldShape::text(255)),
        optional("last_name", FieldShape::shortText().orNull()),
        optional("title", FieldShape::shortText().orNull()),
        optional("email", FieldShape::shortText().orNull()),
        optional("phone", FieldShape::shortText().orNull()),
        optional("cell", FieldShape::shortText().orNull()),
        optional("receive_quotes", FieldShape::boolean()),
        optional("receive_invoices", FieldShape::boolean()),
        optional("is_primary", FieldShape::boolean()),
        optional("notes", FieldShape::text(2000).orNull()),
    };
    return shape;
}

const BodyShape &clientAddressBody()
{
    static const BodyShape shape {
        optional("client_id", FieldShape::reference()),
        optional("addressable_type", FieldShape::choice({ "client" })),
        optional("addressable_id", FieldShape::reference()),
        optional("type", FieldShape::text(64)),
        optional("label", FieldShape::shortText().orNull()),
        optional("address_line_1", FieldShape::text(500)),
        optional("address_line_2", FieldShape::shortText().orNull()),
        optional("city", FieldShape::text(255)),
        optional("state", FieldShape::shortText().orNull()),
        optional("zip_code", FieldShape::shortText().orNull()),
        optional("country", FieldShape::shortText().orNull()),
        optional("contact_name", FieldShape::shortText().orNull()),
        optional("contact_phone", FieldShape::shortText().orNull()),
        optional("contact_email", FieldShape::shortText().orNull()),
        optional("is_primary", FieldShape::boolean()),
        optional("is_billing", FieldShape::boolean()),
        optional("notes", FieldShape::text(2000).orNull()),
        optional("access_instructions", FieldShape::text(2000).orNull()),
    };
    return shape;
}

const BodyShape &clientGroupingBody()
{
    static const BodyShape shape {
        required("client_ids", FieldShape::arrayOf(FieldShape::reference()).atLeast(1)),
        optional("account_id", FieldShape::reference().orNull()),
        optional("name", FieldShape::text(255)),
        optional("type", FieldShape::text(100)),
    };
    return shape;
}

namespace {

constexpr std::size_t kMostContacts = 5000;

} // namespace

const BodyShape &contactDuplicatesBody()
{
    static const BodyShape shape { required("contacts",
        FieldShape::arrayOf(FieldShape::object({ optional("phone", FieldShape::shortText()),
                                optional("email", FieldShape::shortText()),
                                optional("name", FieldShape::shortText()) }),
            kMostContacts)) };
    return shape;
}

const BodyShape &contactImportBody()
{
    static const BodyShape shape {
        required("contacts",
            FieldShape::arrayOf(FieldShape::object({ optional("name", FieldShape::shortText()),
                                    optional("company_name", FieldShape::shortText().orNull()),
                                    optional("phone", FieldShape::shortText().orNull()),
                                    optional("email", FieldShape::shortText().orNull()),
                                    optional("address", FieldShape::text(500).orNull()),
                                    optional("notes", FieldShape::text(2000).orNull()),
                                    optional("device_contact_id", FieldShape::shortText()) }),
                kMostContacts)),
        optional("duplicate_strategy", FieldShape::choice({ "skip", "merge", "createNew" })),
    };
    return shape;
}

} // namespace backend
