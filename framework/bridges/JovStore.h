// In-app purchases, which the host's store class performs. The host may answer on any thread; the flags change and
// the receivers run on the main loop, at the start of the next frame.
#pragma once

#include <cstddef>

struct sJovProductInfo {
    const char* id;
    bool consumable;
    int listPrice; // US cents
};

// Any other status is a failure.
enum eJovPurchaseStatus {
    kJovPurchase_Waiting = -1,
    kJovPurchase_Purchased = 1,
    kJovPurchase_Cancelled = 2,
    kJovPurchase_AlreadyOwned = 4,
};

// The state is class-wide; the one object only bounds the life of the receivers.
class CJovStore {
public:
    using ProductsReceiver = void (*)(void* object);
    using BuyReceiver = void (*)(void* object, const char* productId, int status);
    using ConsumeReceiver = void (*)(void* object, const char* productId, bool success);

    CJovStore();
    CJovStore(const CJovStore&) = delete;
    ~CJovStore();

    static void SetRequestProductsCallBack(void* object, ProductsReceiver function);
    static void SetBuyProductCallback(void* object, BuyReceiver function);
    static void SetConsumeProductCallback(void* object, ConsumeReceiver function);

    static void InitStore(const char* publicKey);
    static void StartIAPService();
    static bool IsStoreAvailable();
    static bool CanMakePurchases();

    static void LoadStore(int count, const sJovProductInfo* products);
    static void LoadStore(int /*count*/, const sJovProductInfo* /*products*/, const char* const* /*names*/) {}
    // Answered through m_bIsStoreReady.
    static void RequestProductList();
    // Leaves `out` as it is when the host does not say.
    static void GetItemPrice(const char* productId, char* out, size_t size);

    // Answered through m_bTransactionComplete and m_nTransactionStatus.
    static void PurchaseItem(const char* productId);
    static void ConsumeProduct(const char* productId, bool consumable);
    // Has the host report what was paid for but never consumed.
    static void ProcessConsumables(int count, const sJovProductInfo* products);

    // The host's answers, once they have reached the main loop.
    static void ProductRequestCallback();
    static void ProductBuyCallback(const char* productId, int status);
    static void ConsumeProductCallback(const char* productId, bool success);

    static inline bool m_bIsStoreReady = false;
    static inline bool m_bTransactionComplete = false;
    static inline int m_nTransactionStatus = kJovPurchase_Waiting;

private:
    static void ClearReceivers();

    static inline void* m_pRequestProductsObj = nullptr;
    static inline ProductsReceiver m_RequestProductsCallback = nullptr;
    static inline void* m_pBuyProductObj = nullptr;
    static inline BuyReceiver m_TransactionCallback = nullptr;
    static inline void* m_pConsumeProductObj = nullptr;
    static inline ConsumeReceiver m_ConsumeCallback = nullptr;
};
