package corvella.Purchase;

import corvella.Calls;

public class PurchaseActivity {
    public static native void appStoreUtilCallbackDidFinishBuyItemOperation(String id);
    public static native void appStoreUtilCallbackDidFinishRestoreOperation();
    public static native void appStoreUtilCallbackDidBuyItem(String id);
    public static native void appStoreUtilCallbackDidRestore(int item);
    public static native void addRewardPoint(int points);
    public static native String getVelmarAPIHost();

    public static void buyItem(String id) { Calls.note("buyItem", id); }
    public static void restore() { Calls.note("restore"); }
}
