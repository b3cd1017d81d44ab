/*
 * Hands the player's EXP to the host's share screen and, three seconds later, announces the share
 * as sent. The wait runs as an action on the caller's node, and listeners test the event with
 * wasSent().
 */
#include "Game/Layer/Local/PopUp/Sharing.h"

#include "Game/Logic/GameLogicManager.h"
#include "Game/Model/EventValueCustom.h"
#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/Saturate.h"
#include "engine/actions/Actions.h"
#include "engine/scene/GraphNode.h"

namespace sharing {
namespace {

constexpr int kExpShareKind = 0;
constexpr float kWaitSeconds = 3;

} // namespace

long long expForHost() {
    // Larger values are capped: an EXP of 1e20 comes out as 9223372036854775807.
    return saturate<long long>(GameLogicManager::getInstance()->getEXP());
}

void shareExp(GraphNode& screen, std::function<void()> afterWait) {
    launchTwitter(kExpShareKind, expForHost(), "EXP");
    // The callback runs before the event is posted, so listeners find its effects in place.
    screen.runAction(act::sequence(act::after(kWaitSeconds, std::move(afterWait)), act::call([] {
                                       EventBus::getInstance()->post(EventValueCustom(kSentEvent, true));
                                   })));
}

bool wasSent(const NamedEvent& event) {
    return EventValueCustom::valueOf(event) == Variant(true);
}

} // namespace sharing
