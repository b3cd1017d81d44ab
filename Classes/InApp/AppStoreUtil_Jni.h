#pragma once

#include <string>

// The services of the host, one function for each of its static methods. Main thread only. A method that the host
// lacks is not called, and no caller hears of it.

/// The kind of screen in front.
enum class ScreenCode { Main = 0, Popup = 3, Standalone = 5 };

void onSceneEnter(ScreenCode code);
/// The device's identifier; "" without a host.
[[nodiscard]] std::string getNativeUUID();
/// Whether offers and the review request may be shown.
[[nodiscard]] bool getIsNeedToDisplay();

void showFreeUpdateJNI();
void buyItemJNI(const char* productId);
void restoreJNI();
void setWindowSize(float width, float height);
void rankingShowLeaderBoard(int board);
void rankingReportScore(long long score, int board);
void launchWebView(const char* address);
void addWebViewJNI(const char* address);
void closeWebViewJNI();
void launchTwitter(int kind, long long value, const char* text);
void showReviewPopup();
void showReview();
void reportFlurryWithGameCount(int count);
void reportFlurryWithEvent(const char* event);
void showWallAd();
void setAmoadTriggerButton(int id, bool shown, float x, float y, float width, float height);
void showInterstitialAdWithCount(int count);
void showInterstitialAdEveryTime();
void showExitAd();
void showFelloLocalNotification(const char* message, int delaySeconds, const char* tag);
void cancelFelloLocalNotification(const char* tag);
void showTapJoyWall();
void showPopAdInterstitialWithTag(const char* tag);
void copyTextToClipBoad(const char* text);
