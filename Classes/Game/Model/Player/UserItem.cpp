/*
 * Stamps a new item with the current time; used stays 0.
 */
#include "Game/Model/Player/UserItem.h"

#include "Utils/TimerHelper.h"

UserItem::UserItem(int itemId) : id(itemId), bought(TimerHelper::getTimeMilliSeconds()) {}
