#pragma once

#include "Utils/Codec/GameSettings.h"
#include "engine/base/Variant.h"
#include "server/groups/GroupStore.h"
#include "server/groups/Payloads.h"
#include "server/http/Form.h"
#include "server/http/HttpServer.h"

namespace server {

/// The protocol of README.md, from a request to the JSON text of its reply. It knows none of the game's rules.
class GroupApi {
public:
    /// Seconds since 1970.
    using Clock = std::function<double()>;

    /// Of the settings it uses the salt and the payload passphrase. Throws when the database cannot be opened.
    GroupApi(const std::string& databasePath, GameSettings secrets, Clock clock);

    [[nodiscard]] std::string handle(const HttpRequest& request);

private:
    struct Call {
        std::string groupId;
        Form form;

        /// Refuses the request when it lacks the field.
        [[nodiscard]] const std::string& field(const std::string& name) const;
    };

    VariantMap route(const HttpRequest& request);

    // One for each path. Each checks shape, signature, group, sender, and then version and lock, in that order.

    VariantMap createGroup(const Call& call);
    VariantMap readGroup(const Call& call);
    VariantMap readBoss(const Call& call);
    VariantMap writeGroup(const Call& call);
    VariantMap lockBoss(const Call& call);
    VariantMap writeBoss(const Call& call);
    VariantMap deleteGroup(const Call& call);

    // These refuse the request when they fail.

    [[nodiscard]] GroupPayload groupOf(const std::string& payload) const;
    [[nodiscard]] BossPayload bossOf(const std::string& payload) const;
    void checkSignature(const Call& call, const std::vector<std::string>& signedValues) const;
    /// Checks the signature and finds the group.
    [[nodiscard]] StoredGroup admit(const Call& call, const std::vector<std::string>& signedValues = {}) const;

    [[nodiscard]] bool isLocked(const StoredGroup& group) const;
    [[nodiscard]] std::string unusedId() const;

    GroupStore store;
    GameSettings secrets;
    Clock now;
};

} // namespace server
