/*
 * Turns plain C++ calls into calls of static Java methods on the host's classes. Each function
 * names a class, a method and a JNI signature and passes its arguments to callHost, which hands
 * them to the Java bridge. Nothing ties these strings to the Java side at compile time, so a
 * change to a method there must be repeated here. Most functions ignore the result; the
 * free-update, purchase and restore calls log when there is none.
 */
#include "InApp/AppStoreUtil_Jni.h"

#include "engine/base/Log.h"
#include "engine/java/JavaBridge.h"

namespace {

constexpr const char* kActivity = "corvella/Morrowkeep/Morrowkeep";
constexpr const char* kPurchaseActivity = "corvella/Purchase/PurchaseActivity";
constexpr const char* kAppDriverHelper = "corvella/Advertising/Providers/AppDriverHelper";
constexpr const char* kTapJoyHelper = "corvella/Advertising/Providers/TapJoyHelper";

// An absent result means the call failed, for void methods too. The arguments must match the
// signature in number, order and type.
std::optional<std::string> callHost(const char* classPath, const char* method, const char* signature,
                                    std::vector<JavaArgument> arguments = {}) {
    return JavaBridge::getInstance()->callStatic({classPath, method, signature, std::move(arguments)});
}

std::string javaText(const char* text) {
    // Building a std::string from a null pointer is undefined behaviour, so null becomes an empty
    // string.
    return text ? text : "";
}

// The line comes from the caller, because __LINE__ in here would give the same number for each
// failure.
void logMissingMethod(int line) {
    DebugLog("%s %d: error to get methodInfo", "Classes/InApp/AppStoreUtil_Jni", line);
}

} // namespace

void onSceneEnter(ScreenCode code) {
    callHost(kActivity, "onSceneEnter", "(I)V", {static_cast<int>(code)});
}

std::string getNativeUUID() {
    const auto identifier = callHost(kActivity, "getNativeUUID", "()Ljava/lang/String;");
    if (identifier)
        DebugLog("nativeUUID: %s", identifier->c_str());
    // A failed call gives an empty string, which callers cannot tell from an empty identifier.
    return identifier.value_or("");
}

bool getIsNeedToDisplay() {
    // A fixed answer; the host is not asked.
    return true;
}

void showFreeUpdateJNI() {
    if (!callHost(kAppDriverHelper, "showFreeUpdate", "()V"))
        logMissingMethod(__LINE__);
}

void buyItemJNI(const char* productId) {
    // The test is for a missing result, not for empty text. A failure is logged but not returned
    // to the caller.
    if (!callHost(kPurchaseActivity, "buyItem", "(Ljava/lang/String;)V", {javaText(productId)}))
        logMissingMethod(__LINE__);
}

void restoreJNI() {
    if (!callHost(kPurchaseActivity, "restore", "()V"))
        logMissingMethod(__LINE__);
}

void setWindowSize(float width, float height) {
    callHost(kActivity, "setWindowSize", "(FF)V", {width, height});
}

void rankingShowLeaderBoard(int board) {
    callHost(kActivity, "rankingShowLeaderBoard", "(I)V", {board});
}

void rankingReportScore(long long score, int board) {
    // J is Java's 64-bit long, so the score is passed as std::int64_t, while the board stays a
    // 32-bit I.
    callHost(kActivity, "rankingReportScore", "(JI)V", {std::int64_t{score}, board});
}

void launchWebView(const char* address) {
    callHost(kActivity, "launchWebView", "(Ljava/lang/String;)V", {javaText(address)});
}

void addWebViewJNI(const char* address) {
    callHost(kActivity, "addWebView", "(Ljava/lang/String;)V", {javaText(address)});
}

void closeWebViewJNI() {
    callHost(kActivity, "closeWebView", "()V");
}

void launchTwitter(int kind, long long value, const char* text) {
    callHost(kActivity, "launchTwitter", "(IJLjava/lang/String;)V", {kind, std::int64_t{value}, javaText(text)});
}

void showReviewPopup() {
    callHost(kActivity, "showReviewPopup", "()V");
}

void showReview() {
    callHost(kActivity, "showReview", "()V");
}

void reportFlurryWithGameCount(int count) {
    callHost(kActivity, "reportFlurryWithGameCount", "(I)V", {count});
}

void reportFlurryWithEvent(const char* event) {
    callHost(kActivity, "reportFlurryWithEvent", "(Ljava/lang/String;)V", {javaText(event)});
}

void showWallAd() {
    callHost(kActivity, "showWallAd", "()V");
}

void setAmoadTriggerButton(int id, bool shown, float x, float y, float width, float height) {
    // Z is Java's boolean and the four F are position and size. The Java method has a shorter name
    // than this function.
    callHost(kActivity, "setAmoadButton", "(IZFFFF)V", {id, shown, x, y, width, height});
}

void showInterstitialAdWithCount(int count) {
    // The Java names of this call and the next differ from the C++ ones, so searching the host for
    // the C++ name will not find them.
    callHost(kActivity, "showOptionalAd", "(I)V", {count});
}

void showInterstitialAdEveryTime() {
    callHost(kActivity, "showOptionalAdRank", "()V");
}

void showExitAd() {
    callHost(kActivity, "showExitAd", "()V");
}

void showFelloLocalNotification(const char* message, int delaySeconds, const char* tag) {
    // The delay stands between the two strings in the signature, and the argument list must keep
    // that order.
    callHost(kActivity, "showFelloLocalNotification", "(Ljava/lang/String;ILjava/lang/String;)V",
             {javaText(message), delaySeconds, javaText(tag)});
}

void cancelFelloLocalNotification(const char* tag) {
    callHost(kActivity, "cancelFelloLocalNotification", "(Ljava/lang/String;)V", {javaText(tag)});
}

void showTapJoyWall() {
    callHost(kTapJoyHelper, "showOffersWall", "()V");
}

void showPopAdInterstitialWithTag(const char* tag) {
    callHost(kActivity, "showPopAdInterstitialWithTag", "(Ljava/lang/String;)V", {javaText(tag)});
}

void copyTextToClipBoad(const char* text) {
    // JNI finds the method by its exact name, so this spelling must stay equal to the Java one.
    callHost(kActivity, "copyTextToClipBoad", "(Ljava/lang/String;)V", {javaText(text)});
}
