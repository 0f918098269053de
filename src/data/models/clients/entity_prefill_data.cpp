/*
 * Copies the known values of a team member, client or account into one common set for filling a
 * form. Each source sets just the fields it names and leaves the rest without a value, so a form
 * can tell unknown from known. The copies are plain assignments with no trimming or checking.
 */
#include "data/models/clients/entity_prefill_data.h"

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"
#include "data/models/team/team_member.h"

EntityPrefillData EntityPrefillData::fromTeamMember(const TeamMember &member)
{
    // A member without a user has nothing to copy, and the check must come before `member.user` is
    // followed.
    if (!member.user)
        return {};
    return {
        .name = member.user->name,
        .email = member.user->email,
        .phone = member.user->phone,
    };
}

EntityPrefillData EntityPrefillData::fromClient(const Client &client)
{
    // Designated initializers must keep the declaration order of the struct; `website` and `taxId`
    // are left out and stay empty.
    return {
        .name = client.name,
        .email = client.email,
        .phone = client.phone,
        .phone2 = client.phone2,
        .notes = client.notes,
        .address = client.address,
        .addressLine2 = client.addressLine2,
        .city = client.city,
        .state = client.state,
        .zipCode = client.zipCode,
        .country = client.country,
        .latitude = client.latitude,
        .longitude = client.longitude,
        .placeId = client.placeId,
        .formattedAddress = client.formattedAddress,
    };
}

EntityPrefillData EntityPrefillData::fromAccount(const Account &account)
{
    // An account also brings `website` and `taxId`, but no `phone2`.
    return {
        .name = account.name,
        .email = account.email,
        .phone = account.phone,
        .website = account.website,
        .taxId = account.taxId,
        .notes = account.notes,
        .address = account.address,
        .addressLine2 = account.addressLine2,
        .city = account.city,
        .state = account.state,
        .zipCode = account.zipCode,
        .country = account.country,
        .latitude = account.latitude,
        .longitude = account.longitude,
        .placeId = account.placeId,
        .formattedAddress = account.formattedAddress,
    };
}
