#pragma once

/// A fellow that the player owns.
struct UserSoldier {
    UserSoldier() = default;
    UserSoldier(int soldierId, int soldierLevel) : id(soldierId), level(soldierLevel) {}
    bool operator==(const UserSoldier&) const = default;

    int id = 0;
    int level = 0;
};
