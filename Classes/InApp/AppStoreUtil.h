#pragma once

// NOLINTBEGIN(bugprone-reserved-identifier): the host's own names for its codes.
/// From 0 to 3; their meaning is the host's.
enum class _InAppRestoreItem : int {};
enum class _FreeUpdateStatus : int {};
// NOLINTEND(bugprone-reserved-identifier)

/// Hears how a store request went. An id may be null.
class AppStoreUtilDelegate {
public:
    virtual void appStoreUtilCallbackDidFinishStoreOperation(const char* itemId) = 0;
    virtual void appStoreUtilCallbackDidBuyItem(const char* itemId) = 0;
    virtual void appStoreUtilCallbackDidRestore(_InAppRestoreItem item) = 0;
    virtual void appStoreUtilCallbackFreeUpdateAvailable(_FreeUpdateStatus) {}

protected:
    ~AppStoreUtilDelegate() = default;
};

/// The store as screens see it. What a platform's store does not override does nothing.
class AppStoreUtil {
public:
    /// The store of this platform.
    static AppStoreUtil* sharedAppStoreUtil();

    virtual void showStore(AppStoreUtilDelegate*) {}
    /// Shows the offer wall.
    virtual void showFreeUpdate() {}
    virtual _FreeUpdateStatus getFreeUpdateStatus() { return {}; }
    virtual void confirmFreeUpdateStatus(AppStoreUtilDelegate*) {}
    /// The delegate gets every result from now on, so it must live until another takes its place.
    virtual void buyItem(const char* /*productId*/, AppStoreUtilDelegate*) {}
    virtual void restore(AppStoreUtilDelegate*) {}
    virtual int getStock(const char*) { return 0; }
    virtual void setStock(const char*, int) {}
    virtual void addStock(const char*, int) {}
    virtual int popStock(const char*, int) { return 0; }
    virtual void addRewardPoint(int /*points*/) {}

protected:
    ~AppStoreUtil() = default;

    /// Makes this the store of the platform.
    void share() { _sharedAppStoreUtil = this; }

private:
    static inline AppStoreUtil* _sharedAppStoreUtil = nullptr;
};
