// What the shared library offers to a Java host.

#include "App/GameApplication.h"
#include "InApp/AppStoreUtil_Android.h"
#include "InApp/HostCallbacks.h"
#include "engine/base/Log.h"
#include "engine/jni/JniBridge.h"
#include "engine/scene/VisibleArea.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    static JniBridge bridge(*machine);
    JavaBridge::install(&bridge);
    return JNI_VERSION_1_6;
}

/// Creates the one application object, to which the host then reports its life cycle.
JNIEXPORT Application* morrowkeep_app_init(JNIEnv*, jobject) {
    static const auto application = GameApplication::create();
    return application.get();
}

JNIEXPORT void Java_corvella_Purchase_PurchaseActivity_appStoreUtilCallbackDidFinishBuyItemOperation(JNIEnv* env,
                                                                                                     jobject,
                                                                                                     jstring itemId) {
    DebugLog("appStoreUtilCallbackDidFinishStoreOperation(JNI)");
    host_callbacks::didFinishOperation(JniBridge::fromJava(*env, itemId));
}

JNIEXPORT void Java_corvella_Purchase_PurchaseActivity_appStoreUtilCallbackDidFinishRestoreOperation(JNIEnv*, jobject) {
    host_callbacks::didFinishOperation(std::nullopt);
}

JNIEXPORT void Java_corvella_Purchase_PurchaseActivity_appStoreUtilCallbackDidBuyItem(JNIEnv* env, jobject,
                                                                                      jstring itemId) {
    DebugLog("appStoreUtilCallbackDidBuyItem(JNI)");
    host_callbacks::didBuyItem(JniBridge::fromJava(*env, itemId));
}

JNIEXPORT void Java_corvella_Purchase_PurchaseActivity_appStoreUtilCallbackDidRestore(JNIEnv*, jobject, jint item) {
    host_callbacks::didRestore(item);
}

JNIEXPORT void Java_corvella_Purchase_PurchaseActivity_addRewardPoint(JNIEnv*, jobject, jint points) {
    DebugLog("addRewardPoint(JNI)");
    host_callbacks::addRewardPoint(points);
}

JNIEXPORT void Java_corvella_Advertising_Providers_AppDriverHelper_addRewardPoint(JNIEnv*, jobject, jint points) {
    DebugLog("addRewardPoint(JNI)_AppDriverHelper:%01d", points);
    host_callbacks::addRewardPoint(points);
}

JNIEXPORT void Java_corvella_Advertising_Providers_TapJoyHelper_addRewardPoint(JNIEnv*, jobject, jint points) {
    DebugLog("addRewardPoint(JNI)_TapJoy:%01d", points);
    host_callbacks::addRewardPoint(points);
}

JNIEXPORT jstring Java_corvella_Purchase_PurchaseActivity_getVelmarAPIHost(JNIEnv* env, jobject) {
    return JniBridge::toJava(*env, AppStoreUtil_Android::getVelmarAPIHost());
}

JNIEXPORT jfloat Java_corvella_Morrowkeep_Morrowkeep_windowSizeX(JNIEnv*, jobject) {
    DebugLog("windowSizeX");
    DebugLog("windowSizeX %f", VisibleArea::size().width);
    return VisibleArea::size().width;
}

JNIEXPORT jfloat Java_corvella_Morrowkeep_Morrowkeep_windowSizeY(JNIEnv*, jobject) {
    DebugLog("windowSizeY");
    DebugLog("windowSizeY %f", VisibleArea::size().height);
    return VisibleArea::size().height;
}

} // extern "C"
