/*
 * Relays store requests to the host through the JNI functions, and passes the host's answers on
 * through the callback methods. One delegate serves both purchases and restores, so a new request
 * also redirects answers still due to an earlier one. While it is null, answers are dropped.
 */
#include "InApp/AppStoreUtil_Android.h"

#include "InApp/AppStoreUtil_Jni.h"
#include "Utils/Codec/GameSettings.h"

// Defined here, so that whoever asks for the store also links it.
AppStoreUtil* AppStoreUtil::sharedAppStoreUtil() {
    // The first call constructs the store, whose constructor registers it through share. Without
    // this line the pointer could still be null.
    AppStoreUtil_Android::instance();
    return _sharedAppStoreUtil;
}

AppStoreUtil_Android& AppStoreUtil_Android::instance() {
    static AppStoreUtil_Android store;
    return store;
}

std::string AppStoreUtil_Android::getVelmarAPIHost() {
    return GameSettings::current().adRewardHost;
}

void AppStoreUtil_Android::showFreeUpdate() {
    showFreeUpdateJNI();
}

void AppStoreUtil_Android::buyItem(const char* productId, AppStoreUtilDelegate* receiver) {
    // Set before the host is called, so that an answer arriving during the call already finds its
    // receiver.
    delegate = receiver;
    buyItemJNI(productId);
}

void AppStoreUtil_Android::restore(AppStoreUtilDelegate* receiver) {
    delegate = receiver;
    restoreJNI();
}

void AppStoreUtil_Android::appStoreUtilCallbackDidFinishStoreOperation(const char* itemId) {
    if (delegate)
        delegate->appStoreUtilCallbackDidFinishStoreOperation(itemId);
}

void AppStoreUtil_Android::appStoreUtilCallbackDidBuyItem(const char* itemId) {
    if (delegate)
        delegate->appStoreUtilCallbackDidBuyItem(itemId);
}

void AppStoreUtil_Android::appStoreUtilCallbackDidRestore(_InAppRestoreItem item) {
    if (delegate)
        delegate->appStoreUtilCallbackDidRestore(item);
}
