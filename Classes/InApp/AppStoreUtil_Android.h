#pragma once

#include "InApp/AppStoreUtil.h"

#include <string>

/// Passes requests to the host, and its answers to the delegate of the last request.
class AppStoreUtil_Android final : public AppStoreUtil, public AppStoreUtilDelegate {
public:
    static AppStoreUtil_Android& instance();
    /// The host name of the ad-reward service.
    [[nodiscard]] static std::string getVelmarAPIHost();

    void showFreeUpdate() override;
    void buyItem(const char* productId, AppStoreUtilDelegate* receiver) override;
    void restore(AppStoreUtilDelegate* receiver) override;
    /// Credits the points as gold, and saves.
    void addRewardPoint(int points) override;

    [[nodiscard]] AppStoreUtilDelegate* getDelegate() const { return delegate; }
    void setDelegate(AppStoreUtilDelegate* receiver) { delegate = receiver; }

    void appStoreUtilCallbackDidFinishStoreOperation(const char* itemId) override;
    void appStoreUtilCallbackDidBuyItem(const char* itemId) override;
    void appStoreUtilCallbackDidRestore(_InAppRestoreItem item) override;

private:
    AppStoreUtil_Android() { share(); }

    AppStoreUtilDelegate* delegate = nullptr;
};
