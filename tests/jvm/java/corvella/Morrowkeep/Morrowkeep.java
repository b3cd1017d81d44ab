package corvella.Morrowkeep;

import corvella.Calls;

public class Morrowkeep {
    public static native float windowSizeX();
    public static native float windowSizeY();

    public static void setWindowSize(float width, float height) { Calls.note("setWindowSize", width, height); }
    public static void onSceneEnter(int code) { Calls.note("onSceneEnter", code); }
    public static void rankingShowLeaderBoard(int board) { Calls.note("rankingShowLeaderBoard", board); }
    public static void rankingReportScore(long score, int board) { Calls.note("rankingReportScore", score, board); }
    public static void launchWebView(String address) { Calls.note("launchWebView", address); }
    public static void addWebView(String address) { Calls.note("addWebView", address); }
    public static void closeWebView() { Calls.note("closeWebView"); }
    public static void launchTwitter(int kind, long value, String text) { Calls.note("launchTwitter", kind, value, text); }
    public static void showReviewPopup() { Calls.note("showReviewPopup"); }
    public static void showReview() { Calls.note("showReview"); }
    public static void reportFlurryWithGameCount(int count) { Calls.note("reportFlurryWithGameCount", count); }
    public static void reportFlurryWithEvent(String event) { Calls.note("reportFlurryWithEvent", event); }
    public static void showWallAd() { Calls.note("showWallAd"); }
    public static void setAmoadButton(int id, boolean shown, float x, float y, float w, float h) { Calls.note("setAmoadButton", id, shown, x, y, w, h); }
    public static void showOptionalAd(int count) { Calls.note("showOptionalAd", count); }
    public static void showOptionalAdRank() { Calls.note("showOptionalAdRank"); }
    public static void showExitAd() { Calls.note("showExitAd"); }
    public static void showFelloLocalNotification(String text, int delay, String tag) { Calls.note("showFelloLocalNotification", text, delay, tag); }
    public static void cancelFelloLocalNotification(String tag) { Calls.note("cancelFelloLocalNotification", tag); }
    public static void showPopAdInterstitialWithTag(String tag) { Calls.note("showPopAdInterstitialWithTag", tag); }
    public static void copyTextToClipBoad(String text) { Calls.note("copyTextToClipBoad", text); }
    public static String getNativeUUID() { return "端末😀"; }
}
