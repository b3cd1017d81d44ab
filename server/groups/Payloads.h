#pragma once

#include <optional>
#include <string>
#include <vector>

/// The little that the server reads out of payloads. It takes none that the game could not read back.
namespace server {

struct GroupPayload {
    struct Member {
        std::string id;
        std::string name;
    };

    std::string id;
    double version = 0;
    std::vector<Member> members;
};

struct BossPayload {
    struct Attack {
        std::string memberId;
        double seconds = 0;
    };

    double version = 0;
    std::optional<Attack> lastAttack;
};

[[nodiscard]] std::optional<GroupPayload> readGroupPayload(const std::string& passphrase, const std::string& payload);
[[nodiscard]] std::optional<BossPayload> readBossPayload(const std::string& passphrase, const std::string& payload);

} // namespace server
