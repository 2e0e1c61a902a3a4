/*
 * Sends purchase requests to the host's store class and carries its answers back to the game.
 * Requests are plain host calls that return no outcome. An answer enters through one of the
 * registered natives, which posts a task to the scheduler; that task updates the shared flags and
 * then calls the receiver, if one is set. InitStore registers the natives, so it has to run before
 * an answer can arrive.
 */
#include "framework/bridges/JovStore.h"

#include "framework/core/JovHostClasses.h"
#include "framework/core/JovString.h"
#include "platform/engine/Scheduler.h"
#include "platform/hostcall/HostCall.h"

using namespace JovHost;
using hostcall::Arguments;
using hostcall::text;

namespace {

// The task owns a copy of the product id, because it runs after the native has returned. The
// pointer handed to the callback lasts only for that call, so a receiver that needs the id later
// must copy it.
template <class Outcome>
void PostOutcome(void (*callback)(const char*, Outcome), const hostcall::Value& productId, Outcome outcome) {
    engine::Scheduler::shared().post([=, id = std::get<std::string>(productId)] { callback(id.c_str(), outcome); });
}

void OnProductList(Arguments /*none*/) {
    engine::Scheduler::shared().post(CJovStore::ProductRequestCallback);
}

void OnBuy(Arguments arguments) {
    PostOutcome(CJovStore::ProductBuyCallback, arguments[0], std::get<int32_t>(arguments[1]));
}

// A restore comes without a status and is reported as a purchase with status 1. The explicit int
// is needed: the callback takes an int and the constant is an enum, so deduction would find two
// different types.
void OnRestore(Arguments arguments) {
    PostOutcome<int>(CJovStore::ProductBuyCallback, arguments[0], kJovPurchase_Purchased);
}

void OnConsume(Arguments arguments) {
    PostOutcome(CJovStore::ConsumeProductCallback, arguments[0], std::get<bool>(arguments[1]));
}

// Each row ties a host-side name to a signature and a handler. The handlers pick their arguments
// by position and type, so a signature and its handler must change together.
constexpr hostcall::Native kNatives[] = {
    {"ProductRequestCallback", kPlain, OnProductList},
    {"BuyProductCallback", kTakesTextAndInt, OnBuy},
    {"RestoreProductCallback", kTakesText, OnRestore},
    {"ConsumeProductCallback", kTakesTextAndFlag, OnConsume},
};

} // namespace

// The transaction flags are not reset here and keep the values of the last purchase.
CJovStore::CJovStore() {
    ClearReceivers();
    m_bIsStoreReady = false;
}

// An answer already posted may still run after this. It then finds no receiver and changes only
// the flags.
CJovStore::~CJovStore() {
    ClearReceivers();
}

void CJovStore::ClearReceivers() {
    SetRequestProductsCallBack(nullptr, nullptr);
    SetBuyProductCallback(nullptr, nullptr);
    SetConsumeProductCallback(nullptr, nullptr);
}

void CJovStore::SetRequestProductsCallBack(void* object, ProductsReceiver function) {
    m_pRequestProductsObj = object;
    m_RequestProductsCallback = function;
}

void CJovStore::SetBuyProductCallback(void* object, BuyReceiver function) {
    m_pBuyProductObj = object;
    m_TransactionCallback = function;
}

void CJovStore::SetConsumeProductCallback(void* object, ConsumeReceiver function) {
    m_pConsumeProductObj = object;
    m_ConsumeCallback = function;
}

void CJovStore::InitStore(const char* publicKey) {
    // Registered before the call, so that the host can answer as soon as it starts up.
    hostcall::registerNatives(kStore, kNatives);
    hostcall::call({kStore, "InitStore", kTakesText}, {text(publicKey)});
}

void CJovStore::StartIAPService() {
    hostcall::call({kStore, "StartIAPService", kPlain});
}

bool CJovStore::IsStoreAvailable() {
    // No answer counts as available here, whereas CanMakePurchases takes it as a no.
    return hostcall::ask<bool>({kStore, "IsStoreAvailable", kGivesFlag}).value_or(true);
}

bool CJovStore::CanMakePurchases() {
    return hostcall::ask<bool>({kStore, "CanMakePurchases", kGivesFlag}).value_or(false);
}

void CJovStore::LoadStore(int count, const sJovProductInfo* products) {
    // The new list replaces the old one. A count of zero leaves the host's list empty, and list
    // prices are not sent.
    hostcall::call({kStore, "ClearProductList", kPlain});
    for (int i = 0; i < count; ++i)
        hostcall::call({kStore, "AddToProductList", kTakesTextAndFlag}, {text(products[i].id), products[i].consumable});
}

void CJovStore::RequestProductList() {
    m_bIsStoreReady = false;
    hostcall::call({kStore, "RequestProductList", kPlain});
}

void CJovStore::GetItemPrice(const char* productId, char* out, size_t size) {
    if (const auto price = hostcall::ask<std::string>({kStore, "GetItemPrice", kTakesTextGivesText}, {text(productId)}))
        JovStrCopy({out, size}, *price);
}

void CJovStore::PurchaseItem(const char* productId) {
    // Reset before the host is asked, so that code polling the flags does not take the previous
    // outcome for this one.
    m_bTransactionComplete = false;
    m_nTransactionStatus = kJovPurchase_Waiting;
    hostcall::call({kStore, "PurchaseItem", kTakesText}, {text(productId)});
}

void CJovStore::ConsumeProduct(const char* productId, bool consumable) {
    hostcall::call({kStore, "ConsumeProduct", kTakesTextAndFlag}, {text(productId), consumable});
}

void CJovStore::ProcessConsumables(int /*count*/, const sJovProductInfo* /*products*/) {
    // The arguments are ignored, and no product list goes to the host here.
    hostcall::call({kStore, "CheckForPurchasedConsumables", kPlain});
}

void CJovStore::ProductRequestCallback() {
    m_bIsStoreReady = true;
    if (m_pRequestProductsObj && m_RequestProductsCallback)
        m_RequestProductsCallback(m_pRequestProductsObj);
}

void CJovStore::ProductBuyCallback(const char* productId, int status) {
    // The flags are set before the receiver runs. It can read them, and if it starts another
    // purchase, the reset made by PurchaseItem stays in force.
    m_bTransactionComplete = true;
    m_nTransactionStatus = status;
    if (m_pBuyProductObj && m_TransactionCallback)
        m_TransactionCallback(m_pBuyProductObj, productId, status);
}

// No flag records this outcome, so without a receiver it is lost.
void CJovStore::ConsumeProductCallback(const char* productId, bool success) {
    if (m_pConsumeProductObj && m_ConsumeCallback)
        m_ConsumeCallback(m_pConsumeProductObj, productId, success);
}
