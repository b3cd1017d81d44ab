#pragma once

/// How a request ended. Any other "error" of the server is carried along unchanged.
enum class OnlineResultCode : int {
    MissingError = -1, ///< The reply had no "error".
    Success = 0,
    Locked = 1,       ///< Another member's fight holds the boss.
    BossChanged = 11, ///< The server's boss differs from the stored one.
    GroupVersionStale = 12,
    GroupNotFound = 404,
    JoinFailed = 10001,        ///< The group was read, but writing it back failed.
    NoValidResponse = 1000001, ///< No reply in time, or one that cannot be read.
};
