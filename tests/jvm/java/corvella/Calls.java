package corvella;

import corvella.Advertising.Providers.AppDriverHelper;
import corvella.Advertising.Providers.TapJoyHelper;
import corvella.Morrowkeep.Morrowkeep;
import corvella.Purchase.PurchaseActivity;
import java.util.Arrays;

/** The test's side of the host: it records what the library called, and calls the library's exports. */
public class Calls {
    private static final StringBuilder noted = new StringBuilder();

    public static void note(String method, Object... arguments) {
        noted.append(method).append(Arrays.toString(arguments)).append(' ');
    }

    public static String take() {
        String text = noted.toString();
        noted.setLength(0);
        return text;
    }

    public static void load(String library) {
        System.load(library);
    }

    /** What the store reports: a product "bought", the end of its purchase, or the end of a restore. */
    public static void storeReports(String what, String id) {
        switch (what) {
            case "bought" -> PurchaseActivity.appStoreUtilCallbackDidBuyItem(id);
            case "ended" -> PurchaseActivity.appStoreUtilCallbackDidFinishBuyItemOperation(id);
            default -> PurchaseActivity.appStoreUtilCallbackDidFinishRestoreOperation();
        }
    }

    public static String reportFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            PurchaseActivity.appStoreUtilCallbackDidBuyItem("金😀");
            PurchaseActivity.appStoreUtilCallbackDidFinishBuyItemOperation("done");
            PurchaseActivity.appStoreUtilCallbackDidRestore(6);
            PurchaseActivity.appStoreUtilCallbackDidFinishRestoreOperation();
            PurchaseActivity.addRewardPoint(1);
            AppDriverHelper.addRewardPoint(20);
            TapJoyHelper.addRewardPoint(300);
        });
        thread.start();
        thread.join();
        return PurchaseActivity.getVelmarAPIHost() + " " + Morrowkeep.windowSizeX() + " " + Morrowkeep.windowSizeY();
    }
}
