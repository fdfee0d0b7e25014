#include "shop/StoreEventHandler.h"

#include "data/UserDataManager.h"
#include "services/AnalyzeBridge.h"

StoreEventHandler::~StoreEventHandler() {
    if (s_StoreEventHandler == this) s_StoreEventHandler = nullptr;
}

void StoreEventHandler::itemPurchased(const std::string& itemId) {
    AnalyzeBridge::addCustomEvent("purchase_ok_by_gold", itemId);
}

void StoreEventHandler::marketPurchase(std::string /*itemId*/) {
    UserDataManager::sharedUserDataManager()->setIsVip(true);
}
