#pragma once

/// A shop item that the player has bought.
struct UserItem {
    UserItem() = default;
    /// An item bought just now.
    explicit UserItem(int itemId);
    bool operator==(const UserItem&) const = default;

    int id = 0;
    double bought = 0; ///< When the effect began, in ms since 1970.
    double used = 0;   ///< The effect time taken so far, in ms.
};
