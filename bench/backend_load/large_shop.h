#pragma once

#include <QByteArray>
#include <QString>

namespace backendload {

/// How many of each growing record a seeded shop holds.
struct ShopSize {
    int clients = 0;
    int projects = 0; // each of a client, in turn
    int activities = 0; // each of a project, in turn
    int checklistItems = 0; // each on an activity's checklist, in turn
    int payments = 0; // four to an invoice of the same client
};

/// A large shop: twenty thousand clients and what they brought in over the years.
ShopSize largeShop();

/// A shop written into a data folder, and who may sign in to it.
struct SeededShop {
    QByteArray token; // the owner's session
    double seconds = 0; // how long the seeding took
    int requests = 0; // how many writes it sent
};

/// Opens a shop in the stand-in's data folder `folder` and seeds it with `size`, through the
/// stand-in's own routes in this process (no HTTP between), so that every row is one the
/// routes write. The owner signs in as load@example.com.
SeededShop seedShop(const QString &folder, const ShopSize &size);

} // namespace backendload
